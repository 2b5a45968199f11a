// A section's own soil-disposal settings: the dialog's states and handlers,
// the override switch, and Get_H_DP's transfer.
#include "grundeinstellungen/Deponie_Haltung.h"
#include "grundeinstellungen/tests/seite1_fixture.h"

#include <gtest/gtest.h>

namespace deponie_haltung_test {

namespace {

// Records what the dialog asks of its window. The focus moves land in one list in their order, so
// a test can check the path and not just where it ends; moves to the next field and hiding are
// only counted.
struct Dialog_Fenster : Deponie_Haltung_Fenster {
    QString aktiv;
    std::vector<std::string> fokus;
    int next = 0, verborgen = 0;
    // Also makes the field the active control, as a real focus move would, so a handler that looks
    // at Active_Control afterwards sees the new field.
    void Set_Focus_Safe(GF f) override
    {
        fokus.push_back(GF_Name(f).toStdString());
        aktiv = GF_Name(f);
    }
    void Speichern_Fokus() override { fokus.push_back("OK"); }
    void Next_Focus() override { ++next; }
    QString Active_Control() const override { return aktiv; }
    void Verbergen() override { ++verborgen; }
};

// The first section of the first line, as a reference into the project's records: later reads see
// what the code under test has written.
Haltung_Daten& H(Seite1& s) { return s.ziel.projekt.Haltung(1, 1); }

// Mixed values on purpose: switches on and off, shares of 50, 80 and 75.5 beside the 100s, so a
// copied block can be told from one left at uniform values.
void Projekt_Einstellungen(Deponie_Parameter& d)
{
    d.Berechnung = 1;
    d.GA = 0;
    d.GA_Prozent = 100;
    d.SA = 1, d.SA_Prozent = 50;
    d.HV = 1, d.HV_Prozent = 80;
    d.LZ = 0, d.LZ_Prozent = 100;
    d.BV = 1, d.BV_Prozent = 100;
    d.S_SA = 1, d.S_SA_Prozent = 100;
    d.S_AS = 1, d.S_AS_Prozent = 75.5f;
    d.S_FS = 0, d.S_FS_Prozent = 100;
    d.S_SS = 0, d.S_SS_Prozent = 100;
}

}  // namespace

TEST(Deponie_Haltung, EnabledStatesFollowTheDialogsOwnMode)
{
    // Mode 0 opens the zones, locks the share of GA and shows TM as 1; mode 1 turns all three
    // round. GA and TM themselves stay open in both, or the user could not switch back.
    for (int16_t ga : {int16_t(0), int16_t(1)}) {
        Deponie_Haltung d;
        d[GF::DP_GA].Value = ga;
        d.Set_DP();
        EXPECT_TRUE(d[GF::DP_GA].Enabled);
        EXPECT_TRUE(d[GF::DP_TM].Enabled);
        EXPECT_EQ(d[GF::DP_TM].Value, ga ? 0 : 1);
        EXPECT_EQ(d[GF::DP_GA_Prozent].Enabled, ga != 0);
        EXPECT_EQ(d[GF::DP_SA].Enabled, ga == 0);
        EXPECT_EQ(d[GF::DP_S_FS_Prozent].Enabled, ga == 0);
        EXPECT_EQ(d.Erstes_Feld(), ga ? GF::DP_GA_Prozent : GF::DP_SA_Prozent);
    }
}

TEST(Deponie_Haltung, TmSwitchesToWholeExcavationAndEnterGoesToSpeichern)
{
    Deponie_Haltung d;
    Dialog_Fenster f;
    d.Fenster_Setzen(&f);
    d.Set_DP();
    f.aktiv = QStringLiteral("DP_SA_Prozent");
    d.Check_Click(GF::DP_TM, 0);  // not the active control: nothing
    EXPECT_EQ(d[GF::DP_GA].Value, 0);
    f.aktiv = QStringLiteral("DP_TM");
    // TM turned off means GA turned on: the fields change sides, and the focus goes to DP_GA first
    // and from there to its share.
    d.Check_Click(GF::DP_TM, 0);
    EXPECT_EQ(d[GF::DP_GA].Value, 1);
    EXPECT_TRUE(d[GF::DP_GA_Prozent].Enabled);
    EXPECT_FALSE(d[GF::DP_SA_Prozent].Enabled);
    EXPECT_EQ(f.fokus, (std::vector<std::string>{"DP_GA", "DP_GA_Prozent"}));
    // Of the three Enters exactly one moves to the next field, and the last focus recorded is the
    // Speichern button.
    d.Return_Press(GF::DP_GA_Prozent);
    d.Return_Press(GF::DP_HV_Prozent);
    d.Return_Press(GF::DP_S_FS_Prozent);
    EXPECT_EQ(f.fokus.back(), "OK");
    EXPECT_EQ(f.next, 1);
    // A zone switch turned off moves on; on, into its share.
    f.aktiv = QStringLiteral("DP_HV");
    d.Check_Click(GF::DP_HV, 0);
    EXPECT_EQ(f.next, 2);
    d.Check_Click(GF::DP_HV, 1);
    EXPECT_EQ(f.fokus.back(), "DP_HV_Prozent");
    // A share is capped at 100 when its field is left, so 150 becomes 100 in the field too.
    d.Prozent_Verlassen(GF::DP_HV_Prozent, QStringLiteral("150"));
    EXPECT_EQ(d[GF::DP_HV_Prozent].Text, QStringLiteral("100"));
}

TEST(Get_H_DP, TakesBackOnlyAChangeConfirmedWithSpeichern)
{
    struct Fall {
        const char* name;
        bool speichern;
        const char* neuer_anteil;  // DP_HV_Prozent typed, or null
        bool geändert;
    };
    // Get_H_DP returns true, stores and recalculates only when both hold: a value differs and
    // Speichern was pressed. Each of the other rows lacks one of them.
    const std::vector<Fall> fälle = {
        {"Speichern without change", true, nullptr, false},
        {"one change, Speichern", true, "40", true},
        {"one change, Abbruch", false, "40", false},
        {"a share read as 33.33, Speichern", true, nullptr, false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Seite1 s(1);
        H(s).DP_Check = 1;
        H(s).DP_HV = 1;
        H(s).DP_HV_Prozent = 80;
        // The row is recognised by its name. If 33.33 were shown with one decimal, as 80.0 and
        // 75.5 are, storing the text would turn it into 33.3; the untouched share must come back
        // exactly and count as no change.
        H(s).DP_SA_Prozent = std::string(f.name).find("33.33") != std::string::npos ? 33.33f : 100.0f;
        // A copy, not a reference, because H(s) itself changes with the record.
        const Haltung_Daten vorher = H(s);
        Deponie_Haltung d;
        // The function passed in plays the user: it gets the filled dialog, types if the case says
        // so and ends it with one of the two buttons.
        const bool r = Get_H_DP(s.ziel, s.ziel.dokument, 1, d, [&](Deponie_Haltung& m) {
            if (f.neuer_anteil) m.Prozent_Verlassen(GF::DP_HV_Prozent, QString::fromUtf8(f.neuer_anteil));
            if (f.speichern)
                m.OK_Click();
            else
                m.Cancel_Click();
        });
        EXPECT_EQ(r, f.geändert);
        EXPECT_FLOAT_EQ(H(s).DP_HV_Prozent, f.geändert ? 40.0f : 80.0f);
        EXPECT_FLOAT_EQ(H(s).DP_SA_Prozent, vorher.DP_SA_Prozent);
        EXPECT_EQ(s.ziel.berechnungen, f.geändert ? 1 : 0);
        EXPECT_EQ(s.ziel.geändert, f.geändert);
        if (f.geändert) {
            EXPECT_EQ(s.ziel.calls, (std::vector<std::string>{"Neu_Berechnen(False, True)", "set_Save(True)"}));
        }
    }
}

TEST(DP_H_Check, OverrideOnCopiesTheProjectSettingsAndOpensTheDialog)
{
    Seite1 s(1);
    Projekt_Einstellungen(s.ziel.projekt.Deponie);
    s.ziel.projekt.Strang(1).Current_Index = 1;
    // Differs from the project's 80, so the copy shows: without it the dialog would open with 12.
    H(s).DP_HV_Prozent = 12;
    int geöffnet = 0;
    DP_H_Check_Click(s.ziel, s.ziel.dokument, 1, [&] {
        ++geöffnet;
        Deponie_Haltung d;
        // The dialog shows the copy and is cancelled.
        Get_H_DP(s.ziel, s.ziel.dokument, 1, d, [&](Deponie_Haltung& m) {
            // Checked inside the dialog, which proves that the copy is made before the dialog
            // opens.
            EXPECT_EQ(m[GF::DP_HV_Prozent].Text, QStringLiteral("80.0"));
            EXPECT_EQ(m[GF::DP_S_AS_Prozent].Text, QStringLiteral("75.5"));
            EXPECT_EQ(m[GF::DP_LZ].Value, 0);
            m.Cancel_Click();
        });
    });
    EXPECT_EQ(geöffnet, 1);
    // After "Abbruch" the copy stays; marked and recalculated with the page's values.
    EXPECT_FLOAT_EQ(H(s).DP_HV_Prozent, 80.0f);
    EXPECT_FLOAT_EQ(H(s).DP_S_AS_Prozent, 75.5f);
    // Only one recalculation: the cancelled dialog adds no call of its own.
    EXPECT_EQ(s.ziel.calls, (std::vector<std::string>{"set_Save(True)", "Neu_Berechnen(True, True)"}));

    // Off: nothing copied, no dialog, the section keeps its values.
    s.ziel.calls.clear();
    // 55 is neither the old 12 nor the project's 80, so a copy made when switching off would show.
    Bearbeiten(s.ziel.dokument)->Haltung(1, 1).DP_HV_Prozent = 55;
    DP_H_Check_Click(s.ziel, s.ziel.dokument, 0, [&] { ++geöffnet; });
    EXPECT_EQ(geöffnet, 1);
    EXPECT_FLOAT_EQ(H(s).DP_HV_Prozent, 55.0f);
    EXPECT_EQ(s.ziel.calls, (std::vector<std::string>{"set_Save(True)", "Neu_Berechnen(True, True)"}));
}

TEST(DP_H_Platz, OpensRightOfTheButtonWithBottomsLevel)
{
    int32_t x = 0, y = 0;
    DP_H_Platz(500, 600, 15, 15, 4980, x, y);
    // 500 less 2, times 15: 7470.
    EXPECT_EQ(x, 498 * 15);
    // The button's 600 times 15 is 9000; less the height of 4980 the top lies at 4020, which puts
    // the bottom edge at 9000.
    EXPECT_EQ(y, 600 * 15 - 4980);
    // A button high on the screen: y 0 or less keeps the loaded top.
    DP_H_Platz(500, 100, 15, 15, 4980, x, y);
    // 100 times 15 is 1500, less 4980 gives -3480.
    EXPECT_LE(y, 0);
}

}  // namespace deponie_haltung_test
