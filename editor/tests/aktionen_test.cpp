// The page's buttons, switches and pipe choosers, with a window that records
// what it is asked and scripted messages and dialog answers.
#include "common/Message.h"
#include "common/Str.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite_Aktionen.h"
#include "editor/Haltungsseite_Steuerung.h"
#include "project/Katalog.h"
#include "editor/tests/seite_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace aktionen_test {

using F = Feld;
using Calls = std::vector<std::string>;

namespace {

// Plays the window, the commit target and the dimensions dialog in one object, so their calls land
// in one list and their order can be compared. Recalculation and transfer really move values
// between page and records, which lets the tests check the stored data as well as the calls.
class Test_Fenster : public Haltungsseite_Fenster, public Feld_Protokoll_Ziel, public Abmessungen_Anzeige {
public:
    Test_Fenster(Projekt_Dokument& d, Haltungsseite_Modell& s) : dokument(d), seite(s) {}
    void Set_Values() override { ::Set_Values(dokument.Daten(), seite); }
    // Reports success but leaves aktiv alone; a test sets the focused control itself.
    bool Set_Focus_Safe(Feld f) override
    {
        calls.push_back("Set_Focus_Safe(" + Feld_Name(f).toStdString() + ")");
        return true;
    }
    void Next_Focus() override {}
    QString Active_Control() const override { return aktiv; }
    bool Is_Visible(Feld) const override { return true; }
    void Focus_Later(Feld) override {}

    void set_Save(bool) override { calls.push_back("set_Save"); }
    // Both flags are logged as 0 or 1, show first and get_value second. The page is read before it
    // is filled again, otherwise the user's entries would be overwritten by the stored values.
    void Neu_Berechnen(bool show, bool get_value) override
    {
        calls.push_back("Neu_Berechnen(" + std::to_string(show) + "," + std::to_string(get_value) + ")");
        // In place, as the session's recalculation takes the fields by an edit.
        if (get_value) ::Get_Values(seite, Bearbeiten(dokument));
        ::Set_Values(dokument.Daten(), seite);
    }
    // Takes the page into the records without filling the page again.
    void Felder_Übernehmen() override
    {
        calls.push_back("Felder_Übernehmen");
        ::Get_Values(seite, Bearbeiten(dokument), Behalten::Ja);
    }

    // Logged before the script runs, so the opening shows up in the list even when the dialog is
    // cancelled.
    void Abmessungen_Zeigen(Abmessungen_Modell& m, int32_t x, int32_t y) override
    {
        calls.push_back("Dialog(" + std::to_string(x) + "," + std::to_string(y) + ")");
        if (dialog) dialog(m);
    }
    // The two corners differ, so the logged position tells which manhole's button the dialog was
    // opened at: 1500 for the start, 3000 for the end.
    void Knopf_Ecke(bool ende, int32_t& x, int32_t& y) override
    {
        x = ende ? 3000 : 1500;
        y = 900;
    }

    Projekt_Dokument& dokument;
    Haltungsseite_Modell& seite;
    Calls calls;
    QString aktiv;
    std::function<void(Abmessungen_Modell&)> dialog;  // empty: cancelled
};

}  // namespace

class Aktionen_Test : public Seite_Fixture {
protected:
    // Each catalogue row gives material, DN, wall thickness, trench width and nominal width. PVC
    // 300 has a trench width of 0, and PVC 400 is listed twice; several tests below depend on
    // these rows. The project defaults are set before section 2, with manholes 2 and 3, is shown.
    void SetUp() override
    {
        Seite_Fixture::SetUp();
        Material_Liste_Lesen(projekt.Katalog,
                             QStringLiteral("STZ 300 35 0.9 300\r\nSTZ 400 41 1.1 400\r\nPVC 285 7.7 0 300\r\n"
                                            "PVC 380 9.8 1.3 400\r\nPVC 381 9.9 1.4 400\r\n"));
        projekt.Parameter.Wandstärke = 0.24f;
        projekt.Parameter.Zusätzliche_Tiefe = 0.2f;
        projekt.Parameter.S_Verbaudicke = 0.16f;
        Zeige(2);
    }
    // The user clicks switch f to value v.
    void Klick(Feld f, int16_t v)
    {
        // A switch counts as clicked by the user when it has the focus, so the focus is put on it
        // first. The list is cleared to leave only the calls of this click.
        seite[f].Value = v;
        fenster.aktiv = Feld_Name(f);
        fenster.calls.clear();
        aktionen.Schalter_Click(f);
    }

    // Members are built in the order they are declared: the window and the messages have to stand
    // before the objects that hold references to them.
    Test_Fenster fenster{dokument, seite};
    Feld_Protokoll protokoll{fenster};
    Scripted_Messages messages;
    Haltungsseite_Aktionen aktionen{dokument, seite, protokoll, fenster, fenster, messages, fenster};
};

// Inserting and deleting ---------------------------------------------------------

TEST_F(Aktionen_Test, InsertTakesThePageFirstThenRecalculatesAndFocusesTheLength)
{
    // Typed on the page but not yet stored. It survives because the page is taken before the chain
    // changes.
    seite[F::Länge_Text].Text = QStringLiteral("44.5");
    aktionen.Einfügen_Click(Einfügen_Art::E_neu_nach);
    // The recalculation runs with get_value 0: the page still holds the entries of section 2 while
    // Current_Index already names the new section 3.
    EXPECT_EQ(fenster.calls,
              (Calls{"Felder_Übernehmen", "Neu_Berechnen(0,0)", "set_Save", "Set_Focus_Safe(Länge_Text)"}));
    EXPECT_EQ(H(2).Länge, 44.5f);
    EXPECT_EQ(L1().Anzahl_Haltung, 4);
    EXPECT_EQ(L1().Current_Index, 3);
    // The page shows the new section: old end manhole to the new one.
    EXPECT_EQ(seite[F::A_Schacht_Text].Text, QStringLiteral("40C"));
    EXPECT_EQ(seite[F::E_Schacht_Text].Text, QStringLiteral("neuer Schacht"));
    EXPECT_EQ(seite.Schlüssel, QStringLiteral("1_3"));
}

TEST_F(Aktionen_Test, DeleteAsksAndOnlyJaDeletes)
{
    // No and cancel have to behave alike: the question is logged, but nothing is recalculated or
    // marked, and all three sections remain.
    for (const QString& antwort : {Antwort::Nein, Antwort::Abbruch}) {
        messages.Queue_Answer(antwort);
        fenster.calls.clear();
        aktionen.Löschen_Click(Lösch_Seite::Anfang);
        EXPECT_TRUE(fenster.calls.empty());
        EXPECT_EQ(L1().Anzahl_Haltung, 3);
    }
    ASSERT_EQ(messages.Log().size(), 2u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Löschen"));
    // The mask compares the low byte of the style, which carries the buttons and the icon, and
    // ignores any higher bits.
    EXPECT_EQ(messages.Log()[0].style & 0xFF, Msg::Ja_Nein_Abbruch | Msg::Frage);
    EXPECT_EQ(messages.Log()[0].prompt,
              QStringLiteral("Möchten Sie wirklich den Anfangs-Schacht und die aktuelle Haltung löschen?"));
    messages.Queue_Answer(Antwort::Ja);
    fenster.calls.clear();
    aktionen.Löschen_Click(Lösch_Seite::Ende);
    EXPECT_EQ(messages.Log().back().prompt,
              QStringLiteral("Möchten Sie wirklich den End-Schacht und die aktuelle Haltung löschen?"));
    // Unlike an insert, a delete does not take the page first. Section 2 then runs from 40B to
    // 40D, because 40C went with it.
    EXPECT_EQ(fenster.calls, (Calls{"Neu_Berechnen(0,0)", "set_Save"}));
    EXPECT_EQ(L1().Anzahl_Haltung, 2);
    EXPECT_EQ(seite[F::A_Schacht_Text].Text, QStringLiteral("40B"));
    EXPECT_EQ(seite[F::E_Schacht_Text].Text, QStringLiteral("40D"));
}

TEST_F(Aktionen_Test, AFullLineIsToldAndNothingChanges)
{
    // Fills the line up to its limit, so that the next insert returns Strang_Voll. The page is
    // shown again afterwards, since the records changed under it.
    Strang_Dimensionieren(L1(), Strang_Max_Haltungen);
    L1().Current_Index = 1;
    Set_Values(projekt, seite);
    fenster.calls.clear();
    aktionen.Einfügen_Click(Einfügen_Art::A_neu_vor);
    // The page is taken before the insert is tried, so this one call remains even for a refusal;
    // there is no recalculation and no mark.
    EXPECT_EQ(fenster.calls, (Calls{"Felder_Übernehmen"}));
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].style & 0xFF, Msg::OK | Msg::Information);
    EXPECT_TRUE(messages.Log()[0].prompt.contains(QStringLiteral("32766")));
    EXPECT_EQ(L1().Anzahl_Haltung, Strang_Max_Haltungen);
}

// Switches --------------------------------------------------------------------------

TEST_F(Aktionen_Test, SwitchTable)
{
    struct Fall {
        Feld f;
        int16_t wert;
        Calls calls;
    };
    // Shoring and GB_Check recalculate with show 1, the other switches with show 0. Switching
    // E_Check on first moves the focus and opens the dialog, which is cancelled here as no script
    // is set; switching A_Check off opens none.
    const Fall fälle[] = {
        {F::A_V_Check, 0, {"set_Save", "Neu_Berechnen(0,1)"}},
        {F::E_V_Check, 0, {"set_Save", "Neu_Berechnen(0,1)"}},
        {F::A_Verbau_Check, 0, {"set_Save", "Neu_Berechnen(1,1)"}},
        {F::E_Verbau_Check, 1, {"set_Save", "Neu_Berechnen(1,1)"}},
        {F::Verbau_Check, 1, {"set_Save", "Neu_Berechnen(1,1)"}},
        {F::GB_Check, 1, {"set_Save", "Neu_Berechnen(1,1)"}},
        {F::O_Aushub_Check, 1, {"set_Save", "Neu_Berechnen(0,1)"}},
        {F::O_Verfüllung_Check, 1, {"set_Save", "Neu_Berechnen(0,1)"}},
        {F::A_Check, 0, {"set_Save", "Neu_Berechnen(0,1)"}},
        {F::E_Check, 1, {"Set_Focus_Safe(E_Abmessungen)", "Dialog(3000,900)", "set_Save", "Neu_Berechnen(0,1)"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(Feld_Name(f.f).toStdString());
        // Fills the page again for each case, while the records keep the changes of earlier cases.
        // The checks after the loop rely on that.
        Zeige(2);
        Klick(f.f, f.wert);
        EXPECT_EQ(fenster.calls, f.calls);
        // The page shows the stored switch afterwards.
        EXPECT_EQ(seite[f.f].Value != 0, f.wert != 0);
    }
    // Fields beginning with A_ belong to manhole 2 and those with E_ to manhole 3, the two ends of
    // section 2; the others belong to the section itself.
    EXPECT_EQ(M(2).V_Check, 0);
    EXPECT_EQ(M(3).Verbau, 1);
    EXPECT_EQ(H(2).GB_Check, 1);
    EXPECT_EQ(H(2).O_Verfüllung_Check, 1);
    EXPECT_EQ(M(3).Abmessungen_Check, 1);
}

TEST_F(Aktionen_Test, SwitchesActOnlyOnTheUsersClick)
{
    for (Feld f : {F::A_Check, F::A_V_Check, F::A_Verbau_Check, F::Verbau_Check, F::GB_Check, F::O_Aushub_Check}) {
        SCOPED_TRACE(Feld_Name(f).toStdString());
        Zeige(2);
        // While the page is filled.
        {
            // The guard lives until the end of this block. Klick gives the switch the focus, so
            // the filling alone is what holds the handler back.
            Feld_Protokoll::Füllen füllen(protokoll);
            Klick(f, 0);
        }
        EXPECT_TRUE(fenster.calls.empty());
        // While another control has the focus, or none.
        for (const QString& aktiv : {QStringLiteral("Länge_Text"), QString()}) {
            // Klick is not used here, as it would put the focus on the switch.
            seite[f].Value = 0;
            fenster.aktiv = aktiv;
            fenster.calls.clear();
            aktionen.Schalter_Click(f);
            EXPECT_TRUE(fenster.calls.empty());
        }
    }
    // The page's switch was set to 0 several times, yet the stored one is still on.
    EXPECT_FALSE(M(2).V_Check == 0);
}

// Shoring and slope exclude each other: with shoring on, the thickness can be edited and the slope
// angle cannot, and the reverse with it off. This follows the switch's value even without a user's
// click, but then nothing is marked or recalculated.
TEST_F(Aktionen_Test, ShoringSwitchesSetTheirFieldsEvenWhenNotTheUsers)
{
    Zeige(2);
    seite[F::A_Verbau_Check].Value = 1;
    fenster.aktiv = QStringLiteral("Länge_Text");
    aktionen.Schalter_Click(F::A_Verbau_Check);
    EXPECT_TRUE(seite[F::A_VD_Text].Enabled);
    EXPECT_FALSE(seite[F::A_BW_Text].Enabled);
    seite[F::Verbau_Check].Value = 0;
    aktionen.Schalter_Click(F::Verbau_Check);
    EXPECT_FALSE(seite[F::Verbaudicke_Text].Enabled);
    EXPECT_TRUE(seite[F::Böschungswinkel_Text].Enabled);
    EXPECT_TRUE(fenster.calls.empty());
}

TEST_F(Aktionen_Test, ShoringOnFillsTheDefaultThicknessOnlyWhereThereIsNone)
{
    // Manhole 2 has no thickness and gets the default 0.16, while manhole 3 keeps its own 0.3.
    M(2).Verbau = 0;
    M(2).VD = 0;
    M(3).Verbau = 0;
    M(3).VD = 0.3f;
    Zeige(2);
    Klick(F::A_Verbau_Check, 1);
    EXPECT_EQ(M(2).VD, 0.16f);
    EXPECT_EQ(seite[F::A_VD_Text].Text, QStringLiteral("0.160"));
    Klick(F::E_Verbau_Check, 1);
    EXPECT_EQ(M(3).VD, 0.3f);
    // The section's switch changes no thickness.
    H(2).Verbau = 0;
    H(2).VD = 0;
    Zeige(2);
    Klick(F::Verbau_Check, 1);
    EXPECT_EQ(H(2).VD, 0.0f);
}

TEST_F(Aktionen_Test, DimensionsSwitchOnResetsWallAndDepthAndKeepsThemWhenCancelled)
{
    // All three values differ from the defaults, so a reset can be seen.
    M(2).WD = 0.5f;
    M(2).zT = 0.6f;
    M(2).Breite = 1.2f;
    Zeige(2);
    Klick(F::A_Check, 1);
    // No script is set, so the dialog is cancelled. The switch is stored all the same, wall and
    // depth have gone to the defaults 0.24 and 0.2, and the width 1.2 is untouched.
    EXPECT_EQ(fenster.calls,
              (Calls{"Set_Focus_Safe(A_Abmessungen)", "Dialog(1500,900)", "set_Save", "Neu_Berechnen(0,1)"}));
    EXPECT_EQ(M(2).Abmessungen_Check, 1);
    EXPECT_EQ(M(2).WD, 0.24f);
    EXPECT_EQ(M(2).zT, 0.2f);
    EXPECT_TRUE(seite[F::A_Abmessungen].Enabled);
    // Off keeps everything and disables the button.
    Bearbeiten(dokument)->Schacht(1, 2).WD = 0.5f;
    // The wall was set back to 0.5 just before; had switching off reset it as well, it would read
    // 0.24 afterwards.
    Klick(F::A_Check, 0);
    EXPECT_EQ(M(2).WD, 0.5f);
    EXPECT_EQ(M(2).Breite, 1.2f);
    EXPECT_FALSE(seite[F::A_Abmessungen].Enabled);
}

TEST_F(Aktionen_Test, DimensionsSavedFromTheSwitchRecalculateBeforeTheSwitchIsStored)
{
    Zeige(2);
    // Stands for a user who enters a width and confirms with OK.
    fenster.dialog = [](Abmessungen_Modell& m) {
        m.Breite = QStringLiteral("1.500");
        m.Dialog_Result = QStringLiteral("OK");
    };
    Klick(F::E_Check, 1);
    // The first recalculation and mark come from saving the dialog, the second pair from the
    // switch itself, in the opposite order. The cancelled case shows the second pair alone.
    EXPECT_EQ(fenster.calls, (Calls{"Set_Focus_Safe(E_Abmessungen)", "Dialog(3000,900)", "Neu_Berechnen(0,1)",
                                    "set_Save", "set_Save", "Neu_Berechnen(0,1)"}));
    EXPECT_EQ(M(3).Breite, 1.5f);
}

// Material and nominal width --------------------------------------------------------

TEST_F(Aktionen_Test, ChoosingTheSameMaterialChangesNothing)
{
    // The list names each material once, in catalogue order: five rows give two names. STZ is
    // already the section's material, so choosing it makes no call.
    aktionen.Material_OpenList();
    EXPECT_EQ(seite.Material_Einträge, (QStringList{QStringLiteral("STZ"), QStringLiteral("PVC")}));
    fenster.calls.clear();
    aktionen.Material_Click(QStringLiteral("STZ"), 1);
    EXPECT_TRUE(fenster.calls.empty());
    EXPECT_EQ(seite.Rohr_Stelle.Material_Index, 1);
}

TEST_F(Aktionen_Test, AnotherMaterialTakesItsFirstEntryOfTheWidth)
{
    // The nominal width 300 stays, and the first PVC row with that width supplies DN 285 and wall
    // 7.7.
    aktionen.Material_Click(QStringLiteral("PVC"), 2);
    EXPECT_EQ(fenster.calls, (Calls{"set_Save", "Neu_Berechnen(1,1)"}));
    EXPECT_EQ(H(2).Material, QStringLiteral("PVC"));
    EXPECT_EQ(H(2).DN, 285);
    EXPECT_EQ(H(2).WD, 7.7f);
    EXPECT_TRUE(messages.Log().empty());
}

TEST_F(Aktionen_Test, AWidthTheMaterialLacksIsToldAndStillRecalculated)
{
    // PVC is listed with 300 and 400 only. The message does not stop the change: the new material
    // is stored and the recalculation runs.
    H(2).Nennweite = 250;
    Zeige(2);
    aktionen.Material_Click(QStringLiteral("PVC"), 2);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Nennweite"));
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral(" Die Nennweite '250'\r\n kann für das Material 'PVC'\r\n "
                                                       "nicht gefunden werden!"));
    EXPECT_EQ(fenster.calls, (Calls{"set_Save", "Neu_Berechnen(1,1)"}));
    EXPECT_EQ(H(2).Material, QStringLiteral("PVC"));
}

TEST_F(Aktionen_Test, AMaterialTheCatalogueNoLongerHoldsIsNoChoice)
{
    // The list was filled before the catalogue was read again.
    aktionen.Material_Click(QStringLiteral("GUSS"), 2);
    // Index 2 would be PVC, but the name decides, so the section keeps STZ.
    EXPECT_TRUE(fenster.calls.empty());
    EXPECT_EQ(H(2).Material, QStringLiteral("STZ"));
}

TEST_F(Aktionen_Test, NominalWidthChangedTable)
{
    aktionen.Nennweite_OpenList();
    EXPECT_EQ(seite.Nennweite_Einträge, (QStringList{QStringLiteral("300"), QStringLiteral("400")}));
    // The data beside each width is the 1-based number of the entry within the material.
    EXPECT_EQ(seite.Nennweite_Daten, (QList<int32_t>{1, 2}));
    struct Fall {
        const char* name;
        float gb;          // the section's trench width
        int16_t dn;        // DN shown
        float wd;          // wall thickness shown
        const char* wahl;  // the width chosen
        bool geändert;
        float gb_danach;
    };
    // The same width still counts as a change when DN, wall or trench does not fit the entry. A
    // trench of 0.2 or -1 is replaced by the entry's 0.9; one of 1.0 stays, even with width 400,
    // whose entry has 1.1.
    const Fall fälle[] = {
        {"same width, same pipe", 1.0f, 300, 35, "300", false, 1.0f},
        {"same width, other DN", 1.0f, 290, 35, "300", true, 1.0f},
        {"same width, other wall", 1.0f, 300, 30, "300", true, 1.0f},
        {"other width", 1.0f, 300, 35, "400", true, 1.0f},
        {"trench narrower than the pipe", 0.2f, 300, 35, "300", true, 0.9f},
        {"negative trench", -1.0f, 300, 35, "300", true, 0.9f},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // All four values are set anew, because the case before may have changed them.
        H(2).GB = f.gb;
        H(2).DN = f.dn;
        H(2).WD = f.wd;
        H(2).Nennweite = 300;
        Zeige(2);
        fenster.calls.clear();
        aktionen.Nennweite_Click(QString::fromUtf8(f.wahl), QString::fromUtf8(f.wahl) == QStringLiteral("300") ? 1 : 2);
        // Calls to the window are the sign that the choice was taken as a change.
        EXPECT_EQ(!fenster.calls.empty(), f.geändert);
        if (f.geändert) {
            EXPECT_EQ(H(2).GB, f.gb_danach);
            EXPECT_EQ(H(2).Nennweite, static_cast<float>(Str_Val(QString::fromUtf8(f.wahl))));
        }
    }
}

TEST_F(Aktionen_Test, AnEntryWithoutTrenchWidthNeverTouchesTheTrench)
{
    // The first PVC entry has trench width 0, so there is nothing to replace the narrow 0.2 with.
    H(2).Material = QStringLiteral("PVC");
    H(2).GB = 0.2f;
    Zeige(2);
    ASSERT_EQ(seite.Rohr_Stelle.Material_Index, 2);
    aktionen.Nennweite_Click(QStringLiteral("300"), 1);
    EXPECT_EQ(H(2).GB, 0.2f);
}

TEST_F(Aktionen_Test, AStaleWidthListIsReadByItsTexts)
{
    // The entry index names another width now: the text decides.
    aktionen.Nennweite_Click(QStringLiteral("400"), 1);
    // Index 1 was passed, but the text 400 leads to entry 2.
    EXPECT_EQ(seite.Rohr_Stelle.Rohrtyp_Index, 2);
    EXPECT_EQ(H(2).DN, 400);
    // A width the material does not list, and an index beyond its entries.
    fenster.calls.clear();
    aktionen.Nennweite_Click(QStringLiteral("500"), 9);
    EXPECT_TRUE(fenster.calls.empty());
    // Still the width from the first choice.
    EXPECT_EQ(H(2).Nennweite, 400.0f);
}

}  // namespace aktionen_test
