// The project defaults: warnings, the two commit groups, the fresh-line
// step, the bedding angle, the VOB switch, Enter, and the transfer.
#include "grundeinstellungen/tests/seite1_fixture.h"

#include "common/Str.h"

#include <gtest/gtest.h>

namespace vorgaben_test {

TEST(Set_BW, WarnsAtTheBoundariesOfTheRecommendedRanges)
{
    struct Fall {
        GF feld;
        const char* text;
        bool warnung;
        // The whole expected tooltip: the unit, and with a warning also the limit that was
        // crossed.
        const char* hinweis;
    };
    const QString sa = QStringLiteral("(z.B. Straßenaufbau/Oberboden) - [m]");
    // Most pairs sit on both sides of a limit and show whether the limit itself warns: an angle of
    // 45 does not (below 45 does), a cover of 0.100 does (0.10 or less), a working space of 0.500
    // does not (below 0.50 does). The road structure has an upper limit as well, with 0.750 still
    // accepted. "abc" gets the low warning, so text that is no number counts as too small.
    const std::vector<Fall> fälle = {
        {GF::Vorgabe_BW_Text, "45", false, "[°]"},
        {GF::Vorgabe_BW_Text, "44", true, "[°] - < 45°"},
        {GF::S_BW_Text, "44", true, "[°] - < 45°"},
        {GF::Vorgabe_AD_Text, "0.100", true, "[m] - <= 0.10 m"},
        {GF::Vorgabe_AD_Text, "0.101", false, "[m]"},
        {GF::S_AR_Text, "0.500", false, "[m]"},
        {GF::S_AR_Text, "0.499", true, "[m] - < 0.50 m"},
        {GF::Vorgabe_SA_Text, "0.100", true, "(z.B. Straßenaufbau/Oberboden) - [m] - <= 0.10 m"},
        {GF::Vorgabe_SA_Text, "0.750", false, "(z.B. Straßenaufbau/Oberboden) - [m]"},
        {GF::Vorgabe_SA_Verfüllung_Text, "0.751", true, "(z.B. Straßenaufbau/Oberboden) - [m] - > 0.75 m"},
        {GF::Vorgabe_VD_Text, "0.100", false, "[m]"},
        {GF::S_VD_Text, "0.099", true, "[m] - < 0.10 m"},
        {GF::Vorgabe_AD_Text, "abc", true, "[m] - <= 0.10 m"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(GF_Name(f.feld).toStdString() + " " + f.text);
        Seite1 s;
        (*s)[f.feld].Text = QString::fromUtf8(f.text);
        // Set_BW judges the text in the fields, so the case only sets Text and leaves the
        // parameter as it was.
        s->Set_BW();
        EXPECT_EQ((*s)[f.feld].Farbe, f.warnung ? Warning_Color : Normal_Color);
        EXPECT_EQ((*s)[f.feld].ToolTip, QString::fromUtf8(f.hinweis));
        // The label beside the field carries the same tooltip; its number comes from the field's
        // design entry.
        const int label = Entwurf(f.feld).label;
        EXPECT_EQ(s->Label_(label).ToolTip, QString::fromUtf8(f.hinweis));
    }
}

TEST(Set_Parameter, ShowsNumbersInTheirPlainFormAndMarksNothing)
{
    Seite1 s;
    // Shown as ".05", without a leading zero, and coloured because it is not above 0.10. Whole
    // numbers such as the angle appear without decimals.
    s.ziel.projekt.Parameter.Straßenaufbau = 0.05f;
    s.ziel.projekt.Parameter.VOB = 0;
    s.ziel.projekt.Parameter.INGRADA_Dir = QString();
    s->Set_Parameter();
    EXPECT_EQ((*s)[GF::Vorgabe_SA_Text].Text, QStringLiteral(".05"));
    EXPECT_EQ((*s)[GF::Vorgabe_SA_Text].Farbe, Warning_Color);
    EXPECT_EQ((*s)[GF::VOB_Berechnung].Value, 0);
    EXPECT_EQ((*s)[GF::Vorgabe_AW_Text].Text, QStringLiteral("90"));
    EXPECT_FALSE((*s)[GF::INGRADA_Dir_Delete].Enabled);
    // Filling the page sets many fields, and none of them may be taken for an input: no report, no
    // modified mark.
    EXPECT_TRUE(s.ziel.calls.empty());
    s.ziel.projekt.Parameter.INGRADA_Dir = QStringLiteral("/daten/ingrada");
    s->Set_Parameter();
    EXPECT_TRUE((*s)[GF::INGRADA_Dir_Delete].Enabled);
    EXPECT_TRUE(s.ziel.calls.empty());
}

// What the user enters on the page goes into the parameters field by field,
// as each is left or clicked; a field still being edited is not taken.
TEST(Parameter_Felder, EachGoesIntoTheParametersAndIsShownSoAgain)
{
    Seite1 s;
    // The text is passed on leaving the field, which is what stores it. S_BW_Text below only gets
    // its text and is never left, so its parameter has to stay at 60.
    s.Eingeben(GF::Vorgabe_AD_Text, QStringLiteral("0.456"));
    (*s)[GF::S_BW_Text].Text = QStringLiteral("70");
    s->AW_Click(QStringLiteral("120"));
    // A click counts only while its control has the focus, so the focus is set before Check_Click.
    s.fenster.aktiv = GF_Name(GF::uB_Check);
    s->Check_Click(GF::uB_Check, 1);
    s.Eingeben(GF::DA11_Auftrag, QStringLiteral("  A-17  "));
    const Projekt& p = s.ziel.projekt;
    EXPECT_FLOAT_EQ(p.Parameter.Abdeckung, 0.456f);
    EXPECT_FLOAT_EQ(p.Parameter.S_Böschungswinkel, 60.0f);
    EXPECT_FLOAT_EQ(p.Parameter.Auflagerwinkel, 120.0f);
    EXPECT_EQ(p.Parameter.Untere_Bettung, 1);
    EXPECT_EQ(p.Parameter.DA11_Auftrag, QStringLiteral("A-17"));
    // Round trip: the page shows what it took.
    Seite1 t;
    // Only the parameters go to the second page; what it then shows can come from nowhere else.
    t.ziel.projekt.Parameter = p.Parameter;
    t->Set_Parameter();
    EXPECT_EQ((*t)[GF::Vorgabe_AD_Text].Text, QStringLiteral(".456"));
    EXPECT_EQ((*t)[GF::uB_Check].Value, 1);
}

TEST(Vorgaben, FreshLineStepTakesTheDefaultOnlyWhenItChangesSomething)
{
    struct Fall {
        const char* name;
        // A line counts as fresh while it has a single section and its start manhole keeps its
        // initial name; only such a line follows a changed default.
        int haltungen;   // sections of the current line
        bool umbenannt;  // start manhole renamed
        GF feld;
        const char* text;
        bool geschrieben;  // the line took the value
        int berechnungen;
        bool geändert;
    };
    // For a fresh line, cover 0.5 instead of 0.3 goes into the line too: one recalculation and a
    // modified project. "0.300" is the same number as 0.3 and does nothing. With two sections or a
    // renamed manhole the default is still stored and the project marked, but the line keeps its
    // values and nothing is recalculated.
    const std::vector<Fall> fälle = {
        {"fresh, section default changed", 1, false, GF::Vorgabe_AD_Text, "0.5", true, 1, true},
        {"fresh, section default unchanged", 1, false, GF::Vorgabe_AD_Text, "0.300", false, 0, false},
        {"fresh, working space left unchanged", 1, false, GF::S_AR_Text, "0.500", false, 0, false},
        {"fresh, manhole default changed", 1, false, GF::S_WD_Text, "0.24", true, 1, true},
        {"fresh, manhole default unchanged", 1, false, GF::S_WD_Text, "0.150", false, 0, false},
        {"two sections", 2, false, GF::Vorgabe_AD_Text, "0.5", false, 0, true},
        {"renamed manhole", 1, true, GF::S_WD_Text, "0.24", false, 0, true},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Seite1 s(1);
        Strang_Daten& st = s.ziel.projekt.Strang(1);
        if (f.haltungen == 2) {
            st.Anzahl_Haltung = 2;
            st.Haltungen.resize(2);
            // There is one manhole more than there are sections, so two sections need three.
            st.Schächte.resize(3);
        }
        if (f.umbenannt) st.Schächte(1).Schacht_Beschreibung = QStringLiteral("S1");
        // The line as the page's defaults made it.
        const float vorher_ad = st.Haltungen(1).AD;
        const float vorher_wd = st.Schächte(2).WD;
        s.Eingeben(f.feld, QString::fromUtf8(f.text));
        const float wert = static_cast<float>(Str_Val(QString::fromUtf8(f.text)));
        if (f.feld == GF::Vorgabe_AD_Text) {
            // The parameter itself takes the number in every case; only the line's share depends
            // on being fresh.
            EXPECT_FLOAT_EQ(s.ziel.projekt.Parameter.Abdeckung, wert);
            EXPECT_FLOAT_EQ(st.Haltungen(1).AD, f.geschrieben ? wert : vorher_ad);
        }
        if (f.feld == GF::S_WD_Text) {
            EXPECT_FLOAT_EQ(s.ziel.projekt.Parameter.Wandstärke, wert);
            EXPECT_FLOAT_EQ(st.Schächte(1).WD, f.geschrieben ? wert : (f.umbenannt ? vorher_wd : vorher_wd));
            // The section has a manhole at both ends, and a fresh line takes the new wall
            // thickness at both.
            EXPECT_FLOAT_EQ(st.Schächte(2).WD, f.geschrieben ? wert : vorher_wd);
        }
        EXPECT_EQ(s.ziel.berechnungen, f.berechnungen);
        EXPECT_EQ(s.ziel.geändert, f.geändert);
    }
}

TEST(Vorgaben, FirstGroupStoresAndWarnsOnEveryLeaveSecondGroupOnlyOnAChange)
{
    Seite1 s;
    // Changed behind the page's back, so a store on leaving shows up even though the text stays
    // the same: 7 turns back into 0.5.
    s.ziel.projekt.Parameter.Arbeitsraum = 7;  // not what the field shows
    s.Eingeben(GF::S_AR_Text, (*s)[GF::S_AR_Text].Text);
    EXPECT_FLOAT_EQ(s.ziel.projekt.Parameter.Arbeitsraum, 0.5f);
    // That store is silent: leaving a field without a new input must not mark the project
    // modified.
    EXPECT_TRUE(s.ziel.calls.empty());
    s.ziel.projekt.Parameter.Wandstärke = 7;
    s.Eingeben(GF::S_WD_Text, (*s)[GF::S_WD_Text].Text);
    // In the second group, unchanged text skips the store, so the 7 survives.
    EXPECT_FLOAT_EQ(s.ziel.projekt.Parameter.Wandstärke, 7.0f);
    s.Eingeben(GF::S_AR_Text, QStringLiteral("0.4"));
    EXPECT_EQ((*s)[GF::S_AR_Text].Farbe, Warning_Color);
    // Line 1 is still fresh: it takes the value and is recalculated.
    EXPECT_EQ(s.ziel.calls, (std::vector<std::string>{"set_Save(True)", "Felder_Übernehmen", "set_Save(True)",
                                                      "Neu_Berechnen(False, False)"}));
}

TEST(Vorgaben, BeddingAngleAndVobRecalculateTheWholeProject)
{
    Seite1 s;
    // The list also reports a click on the item already chosen; 90 equals the parameter, so
    // nothing may run.
    s->AW_Click(QStringLiteral("90"));
    EXPECT_TRUE(s.ziel.calls.empty());
    s->AW_Click(QStringLiteral("120"));
    EXPECT_FLOAT_EQ(s.ziel.projekt.Parameter.Auflagerwinkel, 120.0f);
    // Unlike the fresh-line step, the angle asks for Neu_Berechnen with True as its second
    // argument, and the mark follows the recalculation.
    EXPECT_EQ(s.ziel.calls, (std::vector<std::string>{"Neu_Berechnen(False, True)", "set_Save(True)"}));
    s.ziel.calls.clear();
    // A click while another control has the focus does nothing.
    s.fenster.aktiv = QStringLiteral("Vorgabe_AD_Text");
    s->Check_Click(GF::VOB_Berechnung, 0);
    EXPECT_EQ(s.ziel.projekt.Parameter.VOB, 1);
    EXPECT_TRUE(s.ziel.calls.empty());
    // While the page is filled, nothing either.
    {
        // Clicks are ignored as long as this object lives, even with the right control focused.
        // The inner block ends its life before the next click.
        Feld_Protokoll::Füllen f(s.protokoll);
        s.fenster.aktiv = QStringLiteral("VOB_Berechnung");
        s->Check_Click(GF::VOB_Berechnung, 0);
    }
    EXPECT_EQ(s.ziel.projekt.Parameter.VOB, 1);
    // The same click as inside the block, with the focus unchanged: it works now, so it was the
    // filling that held it back.
    s->Check_Click(GF::VOB_Berechnung, 0);
    EXPECT_EQ(s.ziel.projekt.Parameter.VOB, 0);
    EXPECT_EQ(s.ziel.calls, (std::vector<std::string>{"Neu_Berechnen(False, False)", "set_Save(True)"}));
    // One entry only: the focus moves on after the accepted click and not after the ignored ones.
    EXPECT_EQ(s.fenster.fokus, std::vector<std::string>{"Vorgabe_SA_Text"});
}

TEST(Vorgaben, EnterMovesOnAndTheTwoExceptionsJump)
{
    Seite1 s;
    // An ordinary field asks the window for the next control and names no target.
    s->Return_Press(GF::Vorgabe_AD_Text);
    EXPECT_EQ(s.fenster.next_focus, 1);
    s->Return_Press(GF::Vorgabe_AW_Text);
    s->Return_Press(GF::S_Frost_Text);
    s->Return_Press(GF::DA11_OZ_Maske);
    s->Return_Press(GF::DP_S_FS_Prozent);
    // One target for each of the four fields above, in that order; two of them lead to
    // Vorgabe_SA_Text.
    EXPECT_EQ(s.fenster.fokus,
              (std::vector<std::string>{"S_WD_Text", "Vorgabe_SA_Text", "Vorgabe_SA_Text", "DP_SA_Prozent"}));
    // Still 1 from the first field: a jump replaces the ordinary step and does not add to it.
    EXPECT_EQ(s.fenster.next_focus, 1);
}

TEST(Vorgaben, TheBeddingAngleListOpensOnTheAngleItShows)
{
    Seite1 s;
    s.ziel.projekt.Parameter.Auflagerwinkel = 120;
    // The angle was written straight into the records, so the page has to be filled again before
    // its field shows 120.
    s->Set_Parameter();
    s.ziel.calls.clear();
    s->Fokus_Eintritt(GF::Vorgabe_AW_Text, (*s)[GF::Vorgabe_AW_Text].Text);
    // On entry the list selects the item with the shown text. Enter then hands over that same
    // item, which matches the parameter and so changes nothing.
    EXPECT_EQ(s.fenster.listen_wahl,
              (std::vector<std::pair<std::string, QString>>{{"Vorgabe_AW_Text", QStringLiteral("120")}}));
    // Enter closing the list chooses that item: nothing changes.
    s->AW_Click(QStringLiteral("120"));
    EXPECT_TRUE(s.ziel.calls.empty());
    EXPECT_FLOAT_EQ(s.ziel.projekt.Parameter.Auflagerwinkel, 120.0f);
}

}  // namespace vorgaben_test
