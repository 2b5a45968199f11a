// The page's own handlers and the navigation, with a window that records
// what it is asked, scripted messages and manual timers.
#include "common/Message.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite_Steuerung.h"
#include "hosting/Control_Environment.h"
#include "editor/tests/seite_fixture.h"

#include <string>
#include <vector>

namespace steuerung_test {

using F = Feld;

namespace {

// Plays both the window and the target of the Feld_Protokoll. Both roles write to the one list
// calls, so a test can check the order of steps across the two interfaces.
class Test_Fenster : public Haltungsseite_Fenster, public Feld_Protokoll_Ziel {
public:
    Test_Fenster(Projekt_Dokument& d, Haltungsseite_Modell& s) : dokument(d), seite(s) {}
    void Set_Values() override
    {
        calls.push_back("Set_Values");
        ::Set_Values(dokument.Daten(), seite);
    }
    // Moves aktiv as a real focus change would, so a handler that asks for Active_Control
    // afterwards gets the new field.
    bool Set_Focus_Safe(Feld f) override
    {
        calls.push_back("Set_Focus_Safe(" + Feld_Name(f).toStdString() + ")");
        aktiv = Feld_Name(f);
        return true;
    }
    void Next_Focus() override { calls.push_back("Next_Focus"); }
    QString Active_Control() const override { return aktiv; }
    bool Is_Visible(Feld) const override { return sichtbar; }
    void Focus_Later(Feld f) override { calls.push_back("Focus_Later(" + Feld_Name(f).toStdString() + ")"); }

    void set_Save(bool) override { calls.push_back("set_Save"); }
    // Calculates nothing: it takes the fields into the records if asked and shows them again,
    // which is how a typed "0.8" comes back as "0.800". The free Set_Values is called directly, so
    // this redisplay adds no "Set_Values" entry to calls.
    void Neu_Berechnen(bool, bool get_value) override
    {
        calls.push_back("Neu_Berechnen");
        // In place, as the session's recalculation takes the fields by an edit.
        if (get_value) ::Get_Values(seite, Bearbeiten(dokument));
        ::Set_Values(dokument.Daten(), seite);
    }
    // Transfers without a redisplay. Behalten::Ja keeps the page tied to its section, so a further
    // commit still finds the record to write.
    void Felder_Übernehmen() override
    {
        calls.push_back("Felder_Übernehmen");
        ::Get_Values(seite, Bearbeiten(dokument), Behalten::Ja);
    }

    Projekt_Dokument& dokument;
    Haltungsseite_Modell& seite;
    std::vector<std::string> calls;
    // Name of the control that has the focus; set by the tests and by Set_Focus_Safe.
    QString aktiv;
    bool sichtbar = true;
};

using Calls = std::vector<std::string>;

}  // namespace

class Steuerung_Test : public Seite_Fixture {
protected:
    // The base must be set up first, since Zeige(1) shows section 1 of its project.
    void SetUp() override
    {
        Seite_Fixture::SetUp();
        Zeige(1);
    }
    // The user enters field f, types text and leaves towards ziel.
    void Tippen(Feld f, const QString& text, const QString& ziel = QString())
    {
        // Entering comes before the new text, so the old text is still in the field at entry, as
        // it is for a user.
        steuerung.Fokus_Eintritt(f);
        seite[f].Text = text;
        // Drops whatever entering logged; from here calls holds only what the leave causes.
        fenster.calls.clear();
        // By the time a field is left the focus is already at its destination, so aktiv changes
        // before the leave is handled.
        fenster.aktiv = ziel;
        steuerung.Fokus_Austritt(f, ziel);
    }

    Test_Fenster fenster{dokument, seite};
    Feld_Protokoll protokoll{fenster};
    Scripted_Messages messages;
    Manual_Timers timers;
    // The window is passed twice, once for each of its roles, and must be declared above as
    // protokoll and steuerung both refer to it.
    Haltungsseite_Steuerung steuerung{dokument, seite, protokoll, fenster, fenster, messages, timers};
};

TEST_F(Steuerung_Test, PlainNumericFieldCommitsAndRecalculates)
{
    Tippen(F::A_AR_Text, QStringLiteral("0.8"));
    EXPECT_EQ(fenster.calls, (Calls{"set_Save", "Neu_Berechnen"}));
    EXPECT_FLOAT_EQ(M(1).AR, 0.8f);
    EXPECT_EQ(seite[F::A_AR_Text].Text, QStringLiteral("0.800"));
    // "0.80" differs from the shown "0.800" as text but not as a number, so a plain numeric field
    // commits nothing.
    Tippen(F::A_AR_Text, QStringLiteral("0.80"));
    EXPECT_TRUE(fenster.calls.empty());
}

TEST_F(Steuerung_Test, DescriptionTransfersWithoutRecalculationAndKeepsTheSectionNamed)
{
    Tippen(F::Beschreibung_Text, QStringLiteral(" Wiesenstraße "));
    // The change is marked for saving and the field transferred, with no Neu_Berechnen.
    EXPECT_EQ(fenster.calls, (Calls{"set_Save", "Felder_Übernehmen"}));
    EXPECT_EQ(H(1).Beschreibung, QStringLiteral(" Wiesenstraße "));  // as typed
    // The next commit of the same page still reaches its section.
    Tippen(F::Länge_Text, QStringLiteral("12"));
    EXPECT_FLOAT_EQ(H(1).Länge, 12.0f);
    // A recalculation takes the whole page and not just the length, so the description is read a
    // second time, now without Behalten::Ja.
    EXPECT_EQ(H(1).Beschreibung, QStringLiteral("Wiesenstraße"));  // trimmed again by that transfer
}

TEST_F(Steuerung_Test, DuplicateNameIsRefusedWithinTheLineOnly)
{
    struct Fall {
        Feld feld;
        const char* name;
        bool abgelehnt;
    };
    projekt.Schacht(2, 1).Schacht_Beschreibung = QStringLiteral("99X");
    // The rows share one project and accepted names stay in it. The fourth row leaves "neuer
    // Schacht" at manhole 2, so the fifth, which gives it to manhole 1 as well, really tests the
    // exemption.
    const std::vector<Fall> fälle = {
        {F::A_Schacht_Text, "40C", true},             // manhole 3 of the same line
        {F::A_Schacht_Text, "40c", false},            // case differs
        {F::E_Schacht_Text, "99X", false},            // another line's
        {F::E_Schacht_Text, "neuer Schacht", false},  // exempt
        {F::A_Schacht_Text, "neuer Schacht", false},
        {F::E_Schacht_Text, "40D", true},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        Zeige(1);
        messages.Clear_Log();
        // Read before typing, because a refusal has to bring back exactly this text.
        const QString vorher = seite[f.feld].Text;
        // The blanks around the name must be gone before it is compared, shown in the message or
        // stored.
        Tippen(f.feld, QStringLiteral(" ") + QString::fromUtf8(f.name) + QStringLiteral(" "));
        if (f.abgelehnt) {
            // Fatal on failure, as the checks below index the first entry.
            ASSERT_EQ(messages.Log().size(), 1u);
            EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Schachtbezeichnung"));
            EXPECT_EQ(
                messages.Log()[0].prompt,
                QStringLiteral("Die Schachtbezeichnung '") + QString::fromUtf8(f.name) +
                    QStringLiteral("' wird bereits verwendet.\r\n\r\nDie Schachtbezeichnung wird zurückgesetzt! "));
            // Only the low byte of the style is compared; flags above it are ignored here.
            EXPECT_EQ(messages.Log()[0].style & 0xFF, Msg::OK | Msg::Information);
            EXPECT_EQ(seite[f.feld].Text, vorher);
            EXPECT_TRUE(fenster.calls.empty());
            // 50 ms later the name field has the focus again.
            timers.Advance(49);
            EXPECT_TRUE(fenster.calls.empty());
            timers.Advance(1);
            EXPECT_EQ(fenster.calls, (Calls{"Set_Focus_Safe(" + Feld_Name(f.feld).toStdString() + ")"}));
            // The timer fires once: more time brings no second focus call.
            timers.Advance(500);
            EXPECT_EQ(fenster.calls.size(), 1u);
        } else {
            EXPECT_TRUE(messages.Log().empty());
            // The end manhole's name is transferred first and only then marked and recalculated;
            // the start manhole's name goes straight to the recalculation.
            const Calls erwartet = f.feld == F::E_Schacht_Text ? Calls{"Felder_Übernehmen", "set_Save", "Neu_Berechnen"}
                                                               : Calls{"set_Save", "Neu_Berechnen"};
            EXPECT_EQ(fenster.calls, erwartet);
            // Section 1 runs from manhole 1 to 2, so the end name lands in manhole 2.
            EXPECT_EQ(M(f.feld == F::E_Schacht_Text ? 2 : 1).Schacht_Beschreibung, QString::fromUtf8(f.name));
        }
    }
}

TEST_F(Steuerung_Test, NameEqualToTheKeptOneAfterTrimmingDoesNothing)
{
    // The comparison uses the trimmed text, and the field gets that text back even though nothing
    // is committed.
    Tippen(F::A_Schacht_Text, QStringLiteral("  40A  "));
    EXPECT_TRUE(fenster.calls.empty());
    EXPECT_EQ(seite[F::A_Schacht_Text].Text, QStringLiteral("40A"));
}

TEST_F(Steuerung_Test, PositiveDepthSwitchesTheManholeToDepthsAndFillsTheSharedSide)
{
    // Section 1, start manhole: no inflow side to fill.
    M(1).Schachttiefe_an = 0;
    Tippen(F::A_Schachttiefe_Text, QStringLiteral("2.5"));
    EXPECT_EQ(fenster.calls, (Calls{"set_Save", "Neu_Berechnen"}));
    // A depth above 0 takes the place of the levels: cover, ground and both invert levels go to 0,
    // and only the depth typed remains.
    EXPECT_FLOAT_EQ(M(1).Deckelhöhe, 0.0f);
    EXPECT_FLOAT_EQ(M(1).Geländehöhe, 0.0f);
    EXPECT_FLOAT_EQ(M(1).Sohlhöhe_ab, 0.0f);
    EXPECT_FLOAT_EQ(M(1).Sohlhöhe_an, 0.0f);
    EXPECT_FLOAT_EQ(M(1).Schachttiefe_ab, 2.5f);
    EXPECT_FLOAT_EQ(M(1).Schachttiefe_an, 0.0f);

    // Section 2: the shared inflow side takes the depth when it has none.
    for (float an : {0.0f, 3.0f}) {
        // Manhole 2 ends section 1 and starts section 2, so its inflow depth belongs to the
        // section before. With 0 there it takes the typed 2.4; with 3.0 it keeps its own value.
        Bearbeiten(dokument)->Schacht(1, 2).Schachttiefe_an = an;
        Zeige(2);
        Tippen(F::A_Schachttiefe_Text, QStringLiteral("2.4"));
        EXPECT_FLOAT_EQ(M(2).Schachttiefe_ab, 2.4f);
        EXPECT_FLOAT_EQ(M(2).Schachttiefe_an, an > 0 ? an : 2.4f);
    }
    // The end manhole of the last section has no outflow side to fill.
    Bearbeiten(dokument)->Schacht(1, 4).Schachttiefe_ab = 0;
    Zeige(3);
    // Section 3 ends at manhole 4, the last of the line, so the outflow depth stays 0.
    Tippen(F::E_Schachttiefe_Text, QStringLiteral("3.1"));
    EXPECT_FLOAT_EQ(M(4).Schachttiefe_an, 3.1f);
    EXPECT_FLOAT_EQ(M(4).Schachttiefe_ab, 0.0f);
}

TEST_F(Steuerung_Test, DepthTextChangedOnlyInFormStillCommitsAndZeroMarksModified)
{
    Zeige(2);
    steuerung.Fokus_Eintritt(F::A_Schachttiefe_Text);  // shows "2.500"
    // The same number in another form. Depth fields compare the text, unlike the plain numeric
    // field above, so this commits and the levels are cleared.
    seite[F::A_Schachttiefe_Text].Text = QStringLiteral("2.5");
    fenster.calls.clear();
    steuerung.Fokus_Austritt(F::A_Schachttiefe_Text, QString());
    EXPECT_EQ(fenster.calls, (Calls{"set_Save", "Neu_Berechnen"}));
    EXPECT_FLOAT_EQ(M(2).Deckelhöhe, 0.0f);

    // Depth 0 where 2.5 stood: levels untouched, still a change to save.
    M(3).Deckelhöhe = 100;
    // The end manhole of section 2 is manhole 3. A depth of 0 is not positive, so the cover level
    // of 100 stays while the depth is still stored.
    Tippen(F::E_Schachttiefe_Text, QStringLiteral("0"));
    EXPECT_EQ(fenster.calls, (Calls{"set_Save", "Neu_Berechnen"}));
    EXPECT_FLOAT_EQ(M(3).Deckelhöhe, 100.0f);
    EXPECT_FLOAT_EQ(M(3).Schachttiefe_an, 0.0f);
    // Unchanged: nothing.
    Tippen(F::E_Schachttiefe_Text, seite[F::E_Schachttiefe_Text].Text);
    EXPECT_TRUE(fenster.calls.empty());
}

TEST_F(Steuerung_Test, InvertLevelFillsTheSharedSideOnlyWhenEmpty)
{
    // Emptied before the page is shown, so that the first commit finds an inflow side to fill.
    M(2).Sohlhöhe_an = 0;
    Zeige(2);
    Tippen(F::A_Sohlhöhe_Text, QStringLiteral("96.8"));
    EXPECT_EQ(fenster.calls, (Calls{"set_Save", "Neu_Berechnen"}));
    EXPECT_FLOAT_EQ(M(2).Sohlhöhe_ab, 96.8f);
    EXPECT_FLOAT_EQ(M(2).Sohlhöhe_an, 96.8f);
    // The inflow side now holds 96.8 from the first commit and no longer counts as empty, so only
    // the outflow side follows to 96.7.
    Tippen(F::A_Sohlhöhe_Text, QStringLiteral("96.7"));
    EXPECT_FLOAT_EQ(M(2).Sohlhöhe_ab, 96.7f);
    EXPECT_FLOAT_EQ(M(2).Sohlhöhe_an, 96.8f);
    // The last manhole: only its inflow side.
    Bearbeiten(dokument)->Schacht(1, 4).Sohlhöhe_ab = 0;
    Zeige(3);
    // An end field writes the inflow side. No section leaves manhole 4, so its outflow side is not
    // filled.
    Tippen(F::E_Sohlhöhe_Text, QStringLiteral("95"));
    EXPECT_FLOAT_EQ(M(4).Sohlhöhe_an, 95.0f);
    EXPECT_FLOAT_EQ(M(4).Sohlhöhe_ab, 0.0f);
}

TEST_F(Steuerung_Test, LengthCommitThenFocusWhereItWasGoing)
{
    // The commit shows the page again, and after it the focus is set once more to the end manhole
    // field the user was heading for.
    Tippen(F::Länge_Text, QStringLiteral("25"), QStringLiteral("E_Schacht_Text"));
    EXPECT_EQ(fenster.calls, (Calls{"set_Save", "Neu_Berechnen", "Set_Focus_Safe(E_Schacht_Text)"}));
    Tippen(F::Länge_Text, QStringLiteral("25"), QStringLiteral("E_Schachttiefe_Text"));
    // The length is unchanged, so there is no commit, yet the focus is still set.
    EXPECT_EQ(fenster.calls, (Calls{"Set_Focus_Safe(E_Schachttiefe_Text)"}));
    Tippen(F::Länge_Text, QStringLiteral("26"), QStringLiteral("Oberfläche_Aushub_Text"));
    // For a destination outside the end manhole's name and depth, no focus call follows the
    // commit.
    EXPECT_EQ(fenster.calls, (Calls{"set_Save", "Neu_Berechnen"}));
}

TEST_F(Steuerung_Test, LengthEnterLeadsToTheEndManholeWhileItLacksNameOrDepth)
{
    struct Fall {
        const char* name;
        float tiefe;
        const char* ziel;
    };
    // The name is asked for first, and "neuer Schacht" counts as no name even with a depth of 2.5.
    // With a real name a depth of 0 leads to the depth field, and with both present Enter just
    // moves on.
    const std::vector<Fall> fälle = {
        {"neuer Schacht", 2.5f, "Set_Focus_Safe(E_Schacht_Text)"},
        {"40B", 0.0f, "Set_Focus_Safe(E_Schachttiefe_Text)"},
        {"40B", 2.5f, "Next_Focus"},
    };
    for (const auto& f : fälle) {
        M(2).Schacht_Beschreibung = QString::fromUtf8(f.name);
        M(2).Schachttiefe_an = f.tiefe;
        // The records were changed directly, so the page is shown again before Enter is pressed.
        Zeige(1);
        fenster.calls.clear();
        steuerung.Return_Press(F::Länge_Text);
        EXPECT_EQ(fenster.calls, (Calls{f.ziel}));
    }
    fenster.calls.clear();
    // Enter in a name field leads to the cover level of the same manhole; A_AR_Text has no special
    // target and moves to the next control.
    steuerung.Return_Press(F::A_Schacht_Text);
    steuerung.Return_Press(F::E_Schacht_Text);
    steuerung.Return_Press(F::A_AR_Text);
    EXPECT_EQ(fenster.calls,
              (Calls{"Set_Focus_Safe(A_Deckelhöhe_Text)", "Set_Focus_Safe(E_Deckelhöhe_Text)", "Next_Focus"}));
}

TEST_F(Steuerung_Test, ButtonsStepWithinTheLine)
{
    // At the first section a step back does nothing, just as the third step forward below stays at
    // section 3, the last.
    steuerung.Zurück_Click();
    EXPECT_EQ(L1().Current_Index, 1);
    steuerung.Vor_Click();
    steuerung.Vor_Click();
    EXPECT_EQ(L1().Current_Index, 3);
    steuerung.Vor_Click();
    EXPECT_EQ(L1().Current_Index, 3);
    EXPECT_EQ(seite.Schlüssel, QStringLiteral("1_3"));
    steuerung.Anfang_Click();
    EXPECT_EQ(L1().Current_Index, 1);
    steuerung.Ende_Click();
    EXPECT_EQ(L1().Current_Index, 3);
    steuerung.Zurück_Click();
    EXPECT_EQ(L1().Current_Index, 2);
    EXPECT_EQ(seite.Schlüssel, QStringLiteral("1_2"));
}

TEST_F(Steuerung_Test, SectionChooserEntriesAndChoice)
{
    H(3).Beschreibung = QStringLiteral("Wiesenstraße");
    // A description of blanks counts as none, so the entry for section 2 shows only its two
    // manholes.
    H(2).Beschreibung = QStringLiteral("   ");
    L1().Current_Index = 2;
    steuerung.Haltungsliste_OpenList();
    EXPECT_EQ(seite.Haltungsliste_Einträge, (QStringList{QStringLiteral("40A - 40B"), QStringLiteral("40B - 40C"),
                                                         QStringLiteral("40C - 40D » Wiesenstraße")}));
    EXPECT_EQ(seite.Haltungsliste_Daten, (QList<int32_t>{1, 2, 3}));
    // The selection is a position counted from 0 while the data are section numbers from 1, so
    // section 2 is selected as 1.
    EXPECT_EQ(seite.Haltungsliste_Auswahl, 1);
    fenster.calls.clear();
    // The click takes the section number and not the position in the list.
    steuerung.Haltungsliste_Click(3);
    EXPECT_EQ(L1().Current_Index, 3);
    EXPECT_EQ(fenster.calls, (Calls{"Set_Values"}));
    steuerung.Haltungsliste_Click(3);  // the same again: shown again
    EXPECT_EQ(fenster.calls.size(), 2u);
    // Sections run from 1 to 3, so 4 and 0 are both ignored: no change of section and no
    // redisplay.
    steuerung.Haltungsliste_Click(4);  // an entry of a list gone stale
    steuerung.Haltungsliste_Click(0);
    EXPECT_EQ(L1().Current_Index, 3);
    EXPECT_EQ(fenster.calls.size(), 2u);
}

TEST_F(Steuerung_Test, LineChooserRemembersEachLinesSectionAndIgnoresTheProgram)
{
    L1().Current_Index = 3;
    // The chooser is obeyed only while it has the focus itself; that tells a user's choice from a
    // selection set by the program.
    fenster.aktiv = QStringLiteral("aktueller_Strang");
    steuerung.aktueller_Strang_Click(1);
    EXPECT_EQ(projekt.Current_Strang, 2);
    // Set again because the previous choice moved the focus on to the start manhole's name.
    fenster.aktiv = QStringLiteral("aktueller_Strang");
    steuerung.aktueller_Strang_Click(0);
    EXPECT_EQ(projekt.Current_Strang, 1);
    EXPECT_EQ(seite.Schlüssel, QStringLiteral("1_3"));
    EXPECT_EQ(fenster.calls.back(), "Set_Focus_Safe(A_Schacht_Text)");

    // The current line again: not even a redisplay.
    fenster.aktiv = QStringLiteral("aktueller_Strang");
    fenster.calls.clear();
    steuerung.aktueller_Strang_Click(0);
    EXPECT_TRUE(fenster.calls.empty());
    // A selection made while another control has the focus.
    fenster.aktiv = QStringLiteral("A_AR_Text");
    steuerung.aktueller_Strang_Click(1);
    EXPECT_EQ(projekt.Current_Strang, 1);
    // Not visible: focus later.
    fenster.aktiv = QStringLiteral("aktueller_Strang");
    // A field that is not visible cannot take the focus now, so the request goes to Focus_Later
    // instead of Set_Focus_Safe.
    fenster.sichtbar = false;
    steuerung.aktueller_Strang_Click(1);
    EXPECT_EQ(fenster.calls, (Calls{"Set_Values", "Focus_Later(A_Schacht_Text)"}));
    fenster.aktiv = QStringLiteral("aktueller_Strang");
    steuerung.aktueller_Strang_Click(5);  // no such line
    EXPECT_EQ(projekt.Current_Strang, 2);
}

}  // namespace steuerung_test
