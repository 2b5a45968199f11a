// The project's soil-disposal group: enabled states, the switches' clicks,
// the shares' commits.
#include "grundeinstellungen/tests/seite1_fixture.h"

#include <gtest/gtest.h>

namespace deponie_test {

namespace {

// The zone switches, in the same order as their shares below. The tests of Set_DP walk both lists,
// so a zone left out of them goes unchecked there.
const std::vector<GF> Zonen = {GF::DP_SA,   GF::DP_HV,   GF::DP_LZ,   GF::DP_BV,
                               GF::DP_S_SA, GF::DP_S_AS, GF::DP_S_FS, GF::DP_S_SS};
const std::vector<GF> Anteile = {GF::DP_SA_Prozent,   GF::DP_HV_Prozent,   GF::DP_LZ_Prozent,   GF::DP_BV_Prozent,
                                 GF::DP_S_SA_Prozent, GF::DP_S_AS_Prozent, GF::DP_S_FS_Prozent, GF::DP_S_SS_Prozent};

// Every zone on with a share of 100, while Berechnung and GA keep the defaults of the record; a
// test that needs the calculation turns it on itself.
void Neues_Projekt(Deponie_Parameter& d)
{
    d = Deponie_Parameter{};
    // Pairs of member pointers, each a switch with its share, so one loop body fills all eight
    // zones. GA is left out because its switch has to stay off; only its share is set below.
    for (auto [s, a] : {std::pair{&Deponie_Parameter::SA, &Deponie_Parameter::SA_Prozent},
                        std::pair{&Deponie_Parameter::HV, &Deponie_Parameter::HV_Prozent},
                        std::pair{&Deponie_Parameter::LZ, &Deponie_Parameter::LZ_Prozent},
                        std::pair{&Deponie_Parameter::BV, &Deponie_Parameter::BV_Prozent},
                        std::pair{&Deponie_Parameter::S_SA, &Deponie_Parameter::S_SA_Prozent},
                        std::pair{&Deponie_Parameter::S_AS, &Deponie_Parameter::S_AS_Prozent},
                        std::pair{&Deponie_Parameter::S_FS, &Deponie_Parameter::S_FS_Prozent},
                        std::pair{&Deponie_Parameter::S_SS, &Deponie_Parameter::S_SS_Prozent}}) {
        d.*s = 1;
        d.*a = 100;
    }
    d.GA_Prozent = 100;
}

}  // namespace

TEST(Set_DP, EnabledStatesFollowCalculationAndMode)
{
    struct Fall {
        int16_t berechnung, ga;
        bool ga_frei, tm_frei, ga_prozent_frei, zonen_frei;
        int16_t tm;  // -1: unchanged
    };
    // Without the calculation everything is locked, whatever GA says. With it GA and TM open, and
    // beside them either the share of GA or the zones, never both.
    const std::vector<Fall> fälle = {
        {0, 0, false, false, false, false, -1},
        {0, 1, false, false, false, false, -1},
        {1, 1, true, true, true, false, 0},
        {1, 0, true, true, false, true, 1},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.berechnung) + "/" + std::to_string(f.ga));
        Seite1 s;
        (*s)[GF::DP_TM].Value = 1;
        s.ziel.projekt.Deponie.Berechnung = f.berechnung;
        s.ziel.projekt.Deponie.GA = f.ga;
        s->Set_DP();
        EXPECT_TRUE((*s)[GF::DP_Berechnung].Enabled);
        EXPECT_EQ((*s)[GF::DP_GA].Enabled, f.ga_frei);
        EXPECT_EQ((*s)[GF::DP_TM].Enabled, f.tm_frei);
        EXPECT_EQ((*s)[GF::DP_GA_Prozent].Enabled, f.ga_prozent_frei);
        for (GF z : Zonen) EXPECT_EQ((*s)[z].Enabled, f.zonen_frei);
        for (GF a : Anteile) EXPECT_EQ((*s)[a].Enabled, f.zonen_frei);
        // TM was preset to 1, so -1 expects that 1 again. With the calculation on it is the
        // opposite of GA: GA 1 gives 0.
        EXPECT_EQ((*s)[GF::DP_TM].Value, f.tm == -1 ? 1 : f.tm);
    }
}

TEST(Set_DP, ANewProjectShowsEveryShareAtHundredAndTheZonesOn)
{
    Seite1 s;
    Neues_Projekt(s.ziel.projekt.Deponie);
    s->Set_Parameter();
    for (GF a : Anteile) EXPECT_EQ((*s)[a].Text, QStringLiteral("100"));
    for (GF z : Zonen) EXPECT_EQ((*s)[z].Value, 1);
    EXPECT_EQ((*s)[GF::DP_GA].Value, 0);
    // GA is locked because a new project has the calculation off.
    EXPECT_FALSE((*s)[GF::DP_GA].Enabled);
    // Filling the fields from the records is no edit: nothing is marked and nothing recalculated.
    EXPECT_TRUE(s.ziel.calls.empty());
}

TEST(Deponie_Schalter, EachClickStoresRecalculatesOnceAndMovesTheFocus)
{
    struct Fall {
        GF schalter;
        int16_t wert;
        int16_t ga_vorher;
        const char* rechnung;
        std::vector<std::string> fokus;
    };
    // Only DP_HV asks for Neu_Berechnen with True as its second value. A switch turned on leads
    // the focus into a share that is open afterwards; a zone or the calculation turned off moves
    // it nowhere.
    const std::vector<Fall> fälle = {
        {GF::DP_Berechnung, 1, 0, "Neu_Berechnen(False, False)", {"DP_SA_Prozent"}},
        {GF::DP_Berechnung, 0, 0, "Neu_Berechnen(False, False)", {}},
        {GF::DP_GA, 1, 0, "Neu_Berechnen(False, False)", {"DP_GA_Prozent"}},
        {GF::DP_GA, 0, 1, "Neu_Berechnen(False, False)", {"DP_SA_Prozent"}},
        {GF::DP_SA, 1, 0, "Neu_Berechnen(False, False)", {"DP_SA_Prozent"}},
        {GF::DP_SA, 0, 0, "Neu_Berechnen(False, False)", {}},
        {GF::DP_HV, 1, 0, "Neu_Berechnen(False, True)", {"DP_HV_Prozent"}},
        {GF::DP_HV, 0, 0, "Neu_Berechnen(False, True)", {}},
        {GF::DP_S_FS, 1, 0, "Neu_Berechnen(False, False)", {"DP_S_FS_Prozent"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(GF_Name(f.schalter).toStdString() + " " + std::to_string(f.wert));
        Seite1 s;
        Neues_Projekt(s.ziel.projekt.Deponie);
        // The calculation starts at the opposite of the clicked value: 1 - 1 = 0 before it is
        // turned on. For the other switches it must be on, or they would be locked.
        s.ziel.projekt.Deponie.Berechnung = f.schalter == GF::DP_Berechnung ? int16_t(1 - f.wert) : int16_t(1);
        s.ziel.projekt.Deponie.GA = f.ga_vorher;
        s->Set_Parameter();
        s.ziel.calls.clear();
        // Check_Click ignores a switch that is not the active control, so the focus has to be set
        // before the click.
        s.fenster.aktiv = GF_Name(f.schalter);
        s->Check_Click(f.schalter, f.wert);
        // The new project already holds 1 for SA, HV and S_FS, yet clicking them to 1
        // recalculates: the click is not compared with the stored value.
        EXPECT_EQ(s.ziel.calls, (std::vector<std::string>{f.rechnung, "set_Save(True)"}));
        EXPECT_EQ(s.fenster.fokus, f.fokus);
    }
}

TEST(Deponie_Schalter, TmAndGaAlwaysShowOppositeValuesAndAForeignFocusChangesNothing)
{
    Seite1 s;
    Neues_Projekt(s.ziel.projekt.Deponie);
    s.ziel.projekt.Deponie.Berechnung = 1;
    s->Set_Parameter();
    s.ziel.calls.clear();
    // The focus is on a share, so the click on TM below counts as a value set by the program and
    // does nothing.
    s.fenster.aktiv = QStringLiteral("DP_SA_Prozent");
    s->Check_Click(GF::DP_TM, 0);
    EXPECT_TRUE(s.ziel.calls.empty());
    EXPECT_EQ(s.ziel.projekt.Deponie.GA, 0);
    s.fenster.aktiv = QStringLiteral("DP_TM");
    s->Check_Click(GF::DP_TM, 0);
    EXPECT_EQ(s.ziel.projekt.Deponie.GA, 1);
    EXPECT_EQ((*s)[GF::DP_GA].Value, 1);
    EXPECT_EQ((*s)[GF::DP_TM].Value, 0);
    EXPECT_TRUE((*s)[GF::DP_GA_Prozent].Enabled);
    EXPECT_FALSE((*s)[GF::DP_SA_Prozent].Enabled);
    // The path is recorded in full: first the switch that took over, then its share, now open.
    EXPECT_EQ(s.fenster.fokus, (std::vector<std::string>{"DP_GA", "DP_GA_Prozent"}));
    // Two switches changed their value, but the project is recalculated only once.
    EXPECT_EQ(s.ziel.berechnungen, 1);
}

TEST(Deponie_Anteil, OnlyAChangedNumberIsStoredCappedAndRecalculated)
{
    Seite1 s;
    Neues_Projekt(s.ziel.projekt.Deponie);
    s.ziel.projekt.Deponie.Berechnung = 1;
    s->Set_Parameter();
    s.ziel.calls.clear();
    // The text at focus entry is what the text at exit is compared with; equal texts store
    // nothing.
    s->Fokus_Eintritt(GF::DP_SA_Prozent, QStringLiteral("100.0"));
    s->Fokus_Austritt(GF::DP_SA_Prozent, QStringLiteral("100.0"));
    EXPECT_TRUE(s.ziel.calls.empty());
    s->Fokus_Eintritt(GF::DP_SA_Prozent, QStringLiteral("100.0"));
    // 150 is capped at 100, in the record as well as in the field.
    s->Fokus_Austritt(GF::DP_SA_Prozent, QStringLiteral("150"));
    EXPECT_FLOAT_EQ(s.ziel.projekt.Deponie.SA_Prozent, 100.0f);
    EXPECT_EQ((*s)[GF::DP_SA_Prozent].Text, QStringLiteral("100"));
    s.ziel.calls.clear();
    s->Fokus_Eintritt(GF::DP_HV_Prozent, QStringLiteral("100.0"));
    // An emptied field counts as 0, not as a refused input.
    s->Fokus_Austritt(GF::DP_HV_Prozent, QString());
    EXPECT_FLOAT_EQ(s.ziel.projekt.Deponie.HV_Prozent, 0.0f);
    // set_Save comes twice: once with the committed field, once after the recalculation, the same
    // pair a switch's click gives.
    EXPECT_EQ(s.ziel.calls, (std::vector<std::string>{"set_Save(True)", "Felder_Übernehmen",
                                                      "Neu_Berechnen(False, True)", "set_Save(True)"}));
}

}  // namespace deponie_test
