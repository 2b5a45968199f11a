// The quantity page's handlers driven through its model, as the window's
// events would call them, over a document, scripted messages and a grid
// registry with a scripted host.
#include "testing/Dokument_Zugang.h"
#include "mengenseite/Mengen_Seite_Modell.h"

#include "common/Dateien.h"
#include "common/Ini.h"
#include "common/Message.h"
#include "grid/Grid_Host_Script.h"
#include "grid/Grid_Registry.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"
#include "quantities/DA11_Export.h"
#include "quantities/DA11_Pruefung.h"
#include "quantities/Mengen_Liste.h"
#include "quantities/Mengen_Schluessel.h"
#include "testing/Listen_Halter.h"
#include "testing/Projekt_Generator.h"
#include "testing/Unprivileged.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mengen_seite_handler_test {

namespace {

class Zeuge : public Mengen_Seite_Fenster {
public:
    void Haltung_Öffnen(int32_t s, int32_t h) override { geöffnet = {s, h}; }
    QString Position_Wählen(const QString& oz) override
    {
        ++picker;
        zelle = oz;
        return gewählt;
    }
    void Bearbeitung_Abbrechen() override { ++abgebrochen; }
    void Status_Setzen(const QString& t) override { status = t; }
    std::pair<int32_t, int32_t> geöffnet{0, 0};
    int picker = 0, abgebrochen = 0;
    QString gewählt, status;
    QString zelle;  // the cell's own number the picker was opened on
};

class Mengen_Seite_Handler : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    Projekt_Dokument dok{QStringLiteral("TEST")};
    Dokument_Listen_Halter halter{dok};
    Scripted_Messages messages;
    Ini_Cache cache;
    Scripted_Grid_Host host;
    Grid_Registry grids{messages, cache, host};
    Zeuge zeuge;
    std::unique_ptr<Mengen_Seite_Modell> m;

    void SetUp() override
    {
        {
            const Bearbeitung p(dok);
            Demo_Projekt_Erzeugen(*p);
            // Every quantity of section (i, j) is i + j / 10 (sums are easy to check).
            for (int32_t i = 1; i <= p->Strang_Anzahl(); ++i)
                for (int32_t j = 1; j <= Haltungen_Im_Strang(p->Strang(i)); ++j)
                    for (const Mengen_Schlüssel_Eintrag& e : Mengen_Schlüssel)
                        p->Haltung(i, j).*e.Quelle = static_cast<float>(i + j / 10.0);
            p->Parameter.DA11_OZ_Maske = QStringLiteral("1122PPP");
            p->Path_Standard_Lst = tmp.filePath(QStringLiteral("Standard/Standard.lst"));
        }
        Make_Dir(tmp.filePath(QStringLiteral("Standard")));
        Make_Dir(tmp.filePath(QStringLiteral("Benutzer")));
        dok.set_Save(false);
        Neu(15);
    }

    void Neu(int32_t twips)
    {
        m = std::make_unique<Mengen_Seite_Modell>(twips);
        Mengen_Seite_Dienste d;
        d.dokument = &dok;
        d.liste = &halter;
        d.messages = &messages;
        d.grids = &grids;
        d.fenster = &zeuge;
        d.path_user = tmp.filePath(QStringLiteral("Benutzer"));
        m->Verbinden(d);
        m->Laden();
    }

    // The records written in place for the length of the expression.
    Bearbeitung P() { return Bearbeiten(dok); }
    Grid_Model& G() { return m->DN(); }
    int32_t Zeile(const QString& key) { return G().Find_Row(key); }
    QString Text(const QString& key, int32_t c) { return G().Cell_Text(Zeile(key), c); }
    double Wert(const QString& key, int32_t c) { return G().Cell_Value(Zeile(key), c); }
    void DA11_An()
    {
        m->DA11_Werkzeug_Setzen(true);
        m->Werkzeug(QStringLiteral("DA11-Bearbeitung"), 1);
    }
    // A text typed into a cell, as the grid writes it before it reports the end of the edit.
    void Tippen(const QString& key, int32_t c, const QString& text)
    {
        G().Set_Cell_Text(Zeile(key), c, text);
        m->Zelle_Bearbeitet(Zeile(key), c);
    }
};

constexpr int HA = Spalte::Erste_Menge;
constexpr int HA_OZ = Spalte::Erster_OZ;

}  // namespace

TEST(Mengen_Seite_Layout, WidthsAndHeightsFollowTheScreenWithHalvesToEven)
{
    struct Fall {
        int32_t twips;
        int32_t aktiv_px, menge_px, oz_px, zeile, fuß;
    };
    // 96 dpi: round(1.25 * 50) = round(62.5) = 62, round(1.25 * 23) = 29, round(1.25 * 50) = 62.
    for (const Fall& f : {Fall{15, 62, 125, 250, 29, 62}, Fall{12, 50, 100, 200, 23, 50}}) {
        Scripted_Messages messages;
        Ini_Cache cache;
        Scripted_Grid_Host host;
        Grid_Registry grids(messages, cache, host);
        Mengen_Seite_Modell m(f.twips);
        Mengen_Seite_Dienste d;
        d.grids = &grids;
        m.Verbinden(d);
        Grid_Model& g = m.DN();
        ASSERT_EQ(g.Column_Count(), 62);
        EXPECT_EQ(g.Column(Spalte::aktiv).Width, f.aktiv_px * f.twips) << f.twips;
        EXPECT_EQ(g.Column(HA).Width, f.menge_px * f.twips);
        EXPECT_EQ(g.Column(HA_OZ).Width, f.oz_px * f.twips);
        Grid_Settings* s = grids.Settings(g);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Grid_Size_1, f.zeile);
        EXPECT_EQ(s->Grid_Size_2, f.zeile);
        EXPECT_EQ(s->Grid_Size_3, f.fuß);
        EXPECT_EQ(s->Edit_Mode, 2);
        ASSERT_EQ(s->Column_Count, 62);
        for (int32_t i = 1; i <= 62; ++i) {
            const Grid_Column& r = s->Column(i);
            EXPECT_EQ(r.Key, g.Column(i).Key);
            EXPECT_EQ(r.Position, i);
            const bool menge = i >= HA && i < HA + 26;
            EXPECT_EQ(r.Decimals, menge || i == Spalte::AT ? 3 : 0) << i;
            const bool oz = i >= HA_OZ;
            EXPECT_EQ(g.Column(i).Visible, !oz) << i;
            EXPECT_EQ(g.Column(i).Locked, i != Spalte::aktiv) << i;
            if (oz) {
                EXPECT_EQ(g.Column(i).Max_Length, 0);  // no limit: a number too wide is told, not cut
                EXPECT_TRUE(g.Column(i).Image_Shown);
                EXPECT_EQ(g.Column(i).Image, 2);
            }
        }
        EXPECT_EQ(g.Picture_Count(), 2);
        // The caption row holds four lines.
        EXPECT_GE(g.Look().Header_Height * f.twips, 900);
        EXPECT_EQ(m.Leiste().Tool_Count(), 13);
    }
}

TEST_F(Mengen_Seite_Handler, UncheckingASectionTakesItOutOfItsSubtotalAndTheTotal)
{
    // Without grouping: ZS1 over all twelve sections, then GS.
    const double vorher = Wert(QStringLiteral("GS"), HA);
    const int32_t r = Zeile(QStringLiteral("1_2"));
    G().Set_Cell_Checked(r, Spalte::aktiv, false);
    m->Check_Geändert(r);
    EXPECT_FLOAT_EQ(static_cast<float>(Wert(QStringLiteral("GS"), HA)), static_cast<float>(vorher - 1.2));
    EXPECT_FLOAT_EQ(static_cast<float>(Wert(QStringLiteral("ZS1"), HA)), static_cast<float>(vorher - 1.2));
    EXPECT_EQ(dok.Daten().Haltung(1, 2).aktiv, 0);
    EXPECT_TRUE(dok.Save_Enabled());
    EXPECT_FALSE(m->Liste().Zeilen[static_cast<std::size_t>(r - 1)].Aktiv);
    EXPECT_EQ(Aktiv_Text(m->Liste().Zeilen[static_cast<std::size_t>(r - 1)]), QStringLiteral("False"));
    EXPECT_EQ(G().Cell(r, Spalte::Strang).Fore, Farbe_Inaktiv);
    // The kept list shows the same sums as the grid.
    EXPECT_EQ(m->Liste().Zeilen.back().Zelle(HA), Mengen_Text(static_cast<float>(vorher - 1.2)));
}

TEST_F(Mengen_Seite_Handler, ARowKeyWithoutSectionChangesNothing)
{
    // A notification pending while the project was replaced: the row names
    // a section the records no longer hold.
    const int32_t r = Zeile(QStringLiteral("1_5"));
    Strang_Dimensionieren(P()->Strang(1), 2);
    G().Set_Cell_Checked(r, Spalte::aktiv, false);
    m->Check_Geändert(r);
    m->Doppelklick(r, Spalte::Strang);
    EXPECT_EQ(zeuge.geöffnet.first, 0);
    EXPECT_FALSE(dok.Save_Enabled());
    // Subtotal and total rows are no sections either.
    m->Check_Geändert(Zeile(QStringLiteral("ZS1")));
    m->Doppelklick(Zeile(QStringLiteral("GS")), Spalte::Strang);
    EXPECT_EQ(zeuge.geöffnet.first, 0);
    EXPECT_FALSE(dok.Save_Enabled());
}

TEST_F(Mengen_Seite_Handler, MarkingAllKeepsTheZeroOfInactiveLines)
{
    P()->Strang(2).aktiv = 0;
    m->Laden();
    const int32_t r = Zeile(QStringLiteral("2_1"));
    EXPECT_EQ(m->Sel_All_Text(), Mengen_Seite_Modell::Alle_Demarkieren);
    m->Alle_Markieren_Klick();  // "alle demarkieren": unmark
    EXPECT_EQ(m->Sel_All_Text(), Mengen_Seite_Modell::Alle_Markieren);
    EXPECT_DOUBLE_EQ(Wert(QStringLiteral("GS"), HA), 0);
    m->Alle_Markieren_Klick();  // "alle markieren": mark
    // The sections' flags are set, also in the inactive line...
    EXPECT_NE(dok.Daten().Haltung(2, 1).aktiv, 0);
    // ...but its locked boxes stay off ("0" as text) and count for nothing.
    EXPECT_FALSE(m->Liste().Zeilen[static_cast<std::size_t>(r - 1)].Aktiv);
    EXPECT_EQ(Aktiv_Text(m->Liste().Zeilen[static_cast<std::size_t>(r - 1)]), QStringLiteral("0"));
    EXPECT_FALSE(G().Cell_Checked(r, Spalte::aktiv));
    double summe = 0;
    for (int32_t j = 1; j <= 5; ++j) summe += static_cast<float>(1 + j / 10.0);
    for (int32_t j = 1; j <= 3; ++j) summe += static_cast<float>(3 + j / 10.0);
    EXPECT_NEAR(Wert(QStringLiteral("GS"), HA), summe, 1e-4);
    EXPECT_EQ(G().Row_Count(), 14);
    EXPECT_TRUE(dok.Save_Enabled());
}

// A sum row carries no state to switch: its aktiv box is locked and off
// ("0" as text), and shows no check box; every section row shows
// one, ticked or not, the locked ones of an inactive line included.
TEST_F(Mengen_Seite_Handler, SumRowsShowNoCheckBox)
{
    P()->Strang(2).aktiv = 0;
    m->Laden();
    m->Alle_Markieren_Klick();  // unmark and mark again: the sums written anew in place
    m->Alle_Markieren_Klick();
    const auto kästchen = [&](const QString& key) {
        return G().data(G().index(Zeile(key) - 1, Spalte::aktiv - 1), Qt::CheckStateRole);
    };
    struct Fall {
        const char* key;
        bool kästchen, gesperrt;
    };
    for (const Fall& f :
         {Fall{"1_1", true, false}, Fall{"2_1", true, true}, Fall{"ZS1", false, true}, Fall{"GS", false, true}}) {
        const QString key = QString::fromLatin1(f.key);
        SCOPED_TRACE(f.key);
        ASSERT_GT(Zeile(key), 0);
        EXPECT_EQ(kästchen(key).isValid(), f.kästchen);
        EXPECT_EQ(G().Cell_Locked(Zeile(key), Spalte::aktiv), f.gesperrt);
        if (f.gesperrt) {
            EXPECT_FALSE(G().flags(G().index(Zeile(key) - 1, Spalte::aktiv - 1)) & Qt::ItemIsUserCheckable);
        }
    }
    EXPECT_FALSE(m->Liste().Zeilen.back().Aktiv);
    EXPECT_EQ(Aktiv_Text(m->Liste().Zeilen.back()), QStringLiteral("0"));
    EXPECT_EQ(kästchen(QStringLiteral("1_1")).toInt(), Qt::Checked);
    EXPECT_EQ(kästchen(QStringLiteral("2_1")).toInt(), Qt::Unchecked);
}

TEST_F(Mengen_Seite_Handler, AnEditOutsideTheEditModeKeepsEveryPositionNumber)
{
    const QString ha = dok.Daten().Haltung(1, 1).HA_OZ;
    ASSERT_FALSE(ha.isEmpty());
    m->Zelle_Bearbeitet(Zeile(QStringLiteral("1_1")), Spalte::aktiv);
    m->Zelle_Löschen(Zeile(QStringLiteral("1_1")), HA_OZ, 1);
    EXPECT_EQ(dok.Daten().Haltung(1, 1).HA_OZ, ha);
    EXPECT_FALSE(dok.Save_Enabled());
}

TEST_F(Mengen_Seite_Handler, TheEditModeShowsThePositionNumbersBesideTheirQuantities)
{
    const int32_t rv = Spalten_Nummer(QStringLiteral("RV"));
    G().Set_Column_Visible(rv, false);
    DA11_An();
    EXPECT_TRUE(G().Column(HA_OZ).Visible);
    EXPECT_FALSE(G().Column(HA_OZ).Locked);
    EXPECT_EQ(G().Column_Position(HA_OZ), G().Column_Position(HA) + 1);
    EXPECT_FALSE(G().Column(Spalten_Nummer(QStringLiteral("RV_OZ"))).Visible);
    EXPECT_TRUE(G().Column(Spalte::Blattnummer).Bold);
    EXPECT_EQ(Text(QStringLiteral("1_1"), HA_OZ), dok.Daten().Haltung(1, 1).HA_OZ);
    EXPECT_EQ(G().Cell_Tooltip(Zeile(QStringLiteral("1_1")), HA_OZ), Mengen_Seite_Modell::OZ_Tooltip);
    // Leaving hides all 26, whatever was shown.
    m->DA11_Werkzeug_Setzen(false);
    m->Werkzeug(QStringLiteral("DA11-Bearbeitung"), 1);
    for (int32_t c = HA_OZ; c <= Spalte::Anzahl; ++c) EXPECT_FALSE(G().Column(c).Visible);
    EXPECT_TRUE(G().Column(Spalte::Blattnummer).Locked);
    EXPECT_FALSE(G().Cell_Bold(Zeile(QStringLiteral("1_1")), Spalte::Blattnummer));
}

// A view saved while the edit mode was on holds the position-number
// columns shown; opened again outside the mode, the fill hides them.
TEST_F(Mengen_Seite_Handler, AViewSavedInTheEditModeShowsNoPositionNumbersOutsideIt)
{
    DA11_An();
    const QString ansicht = tmp.filePath(QStringLiteral("Projekt.Def"));
    ASSERT_TRUE(grids.Grid_Save_View(G(), ansicht));
    // The project opened anew: a page out of the mode, the view loaded into
    // its grid before the page fills it.
    Neu(15);
    ASSERT_FALSE(m->DA11_Bearbeitung());
    ASSERT_TRUE(grids.Grid_Load_View(G(), ansicht, true, true));
    ASSERT_TRUE(G().Column(HA_OZ).Visible);
    m->Laden();
    for (int32_t c = HA_OZ; c <= Spalte::Anzahl; ++c) {
        EXPECT_FALSE(G().Column(c).Visible) << c;
        EXPECT_TRUE(G().Column(c).Locked) << c;
    }
    EXPECT_TRUE(G().Column(Spalte::Blattnummer).Locked);
    EXPECT_FALSE(G().Column(Spalte::Blattnummer).Bold);
    EXPECT_TRUE(G().Column(HA).Visible);
}

// Print and the DA11 export read the kept list: a number typed into a
// section row reaches it, also one already in the mask's form.
TEST_F(Mengen_Seite_Handler, ANumberTypedIntoASectionRowReachesTheKeptList)
{
    DA11_An();
    const struct {
        int32_t spalte;
        QString getippt, gezeigt;
    } fälle[] = {
        {HA_OZ, QStringLiteral("01.02.004"), QStringLiteral("01.02.004")},
        {HA_OZ, QStringLiteral("1.2.5"), QStringLiteral("01.02.005")},
        {Spalte::Blattnummer, QStringLiteral("12"), QStringLiteral("12")},
        {Spalte::Bauteil, QStringLiteral("7"), QStringLiteral("7")},
    };
    for (const auto& f : fälle) {
        // Each write-back ends by having the section page show the current
        // section again, so that its sheet and component match the list.
        QSignalSpy gezeigt(&dok, &Projekt_Dokument::Section_Changed);
        Tippen(QStringLiteral("1_2"), f.spalte, f.getippt);
        EXPECT_EQ(gezeigt.count(), 1) << f.spalte;
        const int32_t r = m->Liste().Zeile_Suchen(QStringLiteral("1_2"));
        ASSERT_GE(r, 0);
        EXPECT_EQ(Text(QStringLiteral("1_2"), f.spalte), f.gezeigt) << f.spalte;
        EXPECT_EQ(m->Liste().Zeilen[static_cast<std::size_t>(r)].Zelle(f.spalte), f.gezeigt) << f.spalte;
    }
    EXPECT_EQ(dok.Daten().Haltung(1, 2).Blattnummer, 12);
    EXPECT_EQ(dok.Daten().Haltung(1, 2).Bauteil, 7);
}

// Position numbers typed as tenders write them, under the mask "1122PPP":
// one that fits is brought into the mask's form; one with more digits than
// the mask gives a part stays as typed, never cut to another position, and
// is marked with its own error as the other errors are, so the DA11 export
// refuses until it is mended.
TEST_F(Mengen_Seite_Handler, ANumberWiderThanTheMaskStaysAsTypedAndBlocksTheExport)
{
    DA11_An();
    const QString Z = OZ_Fehler_Zu_Breit;
    const struct {
        QString getippt, gespeichert, fehler;
    } fälle[] = {
        {QStringLiteral("1.2.3"), QStringLiteral("01.02.003"), QString()},          // fits
        {QStringLiteral("01.123.010"), QStringLiteral("01.123.010"), Z},            // a level too wide
        {QStringLiteral("01.01.1010"), QStringLiteral("01.01.1010"), Z},            // the position too wide
        {QStringLiteral("1010"), QStringLiteral("1010"), Z},                        // bare digits
        {QStringLiteral("1.2.3.4"), QStringLiteral("1.2.3.4"), OZ_Fehler_Zu_Tief},  // a level more
        {QStringLiteral("5"), QStringLiteral("00.00.005"), OZ_Fehler_Null},         // bare digits that fit
        {QStringLiteral("001.01.0010"), QStringLiteral("01.01.010"), QString()},    // zeros in front fit
        {QStringLiteral("01.01.010"), QStringLiteral("01.01.010"), QString()},      // in the mask's form
    };
    const int32_t r = Zeile(QStringLiteral("1_2"));
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.getippt.toStdString());
        Tippen(QStringLiteral("1_2"), HA_OZ, f.getippt);
        EXPECT_EQ(dok.Daten().Haltung(1, 2).HA_OZ, f.gespeichert);
        EXPECT_EQ(dok.Daten().Haltung(1, 2).HA_OZ_Fehler, f.fehler);
        EXPECT_EQ(Text(QStringLiteral("1_2"), HA_OZ), f.gespeichert);
        EXPECT_EQ(G().Cell_Tooltip(r, HA_OZ), f.fehler.isEmpty() ? Mengen_Seite_Modell::OZ_Tooltip : f.fehler);
        EXPECT_EQ(G().Cell(r, HA_OZ).Back == Farbe_Blatt_Fehler, !f.fehler.isEmpty());
        // An error the grid shows to the keys too.
        EXPECT_EQ(G().Cell_Error(r, HA_OZ), !f.fehler.isEmpty());
        EXPECT_EQ(DA11_Export_Planen(dok.Daten()).Ablehnung,
                  f.fehler.isEmpty() ? DA11_Ablehnung::Keine : DA11_Ablehnung::Ordnungszahlen);
    }
    // The number picked from a tender whose position has more digits than
    // the mask gives takes the same way.
    QFile d(tmp.filePath(QStringLiteral("LV.D83")));
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.close();
    P()->Parameter.D83_Datei = d.fileName();
    zeuge.gewählt = QStringLiteral("01.01.1010");
    m->Zellen_Knopf(r, HA_OZ);
    EXPECT_EQ(dok.Daten().Haltung(1, 2).HA_OZ, QStringLiteral("01.01.1010"));
    EXPECT_EQ(dok.Daten().Haltung(1, 2).HA_OZ_Fehler, Z);
}

TEST_F(Mengen_Seite_Handler, ANumberTypedIntoASubtotalReachesItsGroupInTheMasksForm)
{
    m->Gruppierung_Setzen(1, true);  // by line: ZS1 after line 1
    DA11_An();
    Tippen(QStringLiteral("ZS1"), HA_OZ, QStringLiteral("1.2.3"));
    for (int32_t j = 1; j <= 5; ++j) {
        EXPECT_EQ(dok.Daten().Haltung(1, j).HA_OZ, QStringLiteral("01.02.003")) << j;
        EXPECT_EQ(Text(QStringLiteral("1_%1").arg(j), HA_OZ), QStringLiteral("01.02.003"));
    }
    EXPECT_EQ(Text(QStringLiteral("ZS1"), HA_OZ), QString());
    EXPECT_NE(dok.Daten().Haltung(2, 1).HA_OZ, QStringLiteral("01.02.003"));
    EXPECT_TRUE(dok.Save_Enabled());
}

TEST_F(Mengen_Seite_Handler, ANumberTypedIntoTheTotalReachesEverySectionAndEmptiesTheSubtotals)
{
    m->Gruppierung_Setzen(1, true);
    DA11_An();
    G().Set_Cell_Text(Zeile(QStringLiteral("ZS2")), HA_OZ, QStringLiteral("9"));
    Tippen(QStringLiteral("GS"), HA_OZ, QStringLiteral(" 2.1.7 "));
    for (int32_t i = 1; i <= 3; ++i)
        for (int32_t j = 1; j <= Haltungen_Im_Strang(dok.Daten().Strang(i)); ++j)
            EXPECT_EQ(dok.Daten().Haltung(i, j).HA_OZ, QStringLiteral("02.01.007"));
    EXPECT_EQ(Text(QStringLiteral("ZS2"), HA_OZ), QString());
    EXPECT_EQ(Text(QStringLiteral("GS"), HA_OZ), QString());
}

TEST_F(Mengen_Seite_Handler, DeletingClearsByRowKindAndTheResetAsksFirst)
{
    m->Gruppierung_Setzen(1, true);
    struct Fall {
        QString zeile;
        int32_t spalte;
        QString antwort;
        int32_t geleert;  // sections whose HA_OZ is empty afterwards
        bool alle_oz;     // every position number of the project emptied
    };
    const Fall fälle[] = {
        {QStringLiteral("1_2"), HA_OZ, QString(), 1, false},
        {QStringLiteral("ZS2"), HA_OZ, QString(), 4, false},
        {QStringLiteral("GS"), HA_OZ, QString(), 12, false},
        {QStringLiteral("GS"), Spalte::Strang, Antwort::Nein, 0, false},
        {QStringLiteral("GS"), Spalte::Strang, Antwort::Ja, 12, true},
    };
    for (const Fall& f : fälle) {
        SetUp();
        m->Gruppierung_Setzen(1, true);
        DA11_An();
        if (!f.antwort.isEmpty()) messages.Queue_Answer(f.antwort);
        messages.Clear_Log();
        m->Zelle_Löschen(Zeile(f.zeile), f.spalte, 1);
        int32_t leer = 0;
        bool alle = true;
        for (int32_t i = 1; i <= 3; ++i)
            for (int32_t j = 1; j <= Haltungen_Im_Strang(dok.Daten().Strang(i)); ++j) {
                if (dok.Daten().Haltung(i, j).HA_OZ.isEmpty()) ++leer;
                if (!dok.Daten().Haltung(i, j).DP_OZ.isEmpty()) alle = false;
            }
        EXPECT_EQ(leer, f.geleert) << f.zeile.toStdString() << " " << f.spalte;
        EXPECT_EQ(alle, f.alle_oz) << f.zeile.toStdString();
        EXPECT_EQ(messages.Log().size(), f.antwort.isEmpty() ? 0u : 1u);
        if (!f.antwort.isEmpty()) {
            EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Ordnungszahlen"));
            EXPECT_EQ(messages.Log()[0].style & Msg::Zweiter, Msg::Zweiter);
        }
    }
    // A flag of zero is ignored.
    SetUp();
    DA11_An();
    m->Zelle_Löschen(Zeile(QStringLiteral("1_1")), HA_OZ, 0);
    EXPECT_FALSE(dok.Daten().Haltung(1, 1).HA_OZ.isEmpty());
}

TEST_F(Mengen_Seite_Handler, TheKeyFilterByColumn)
{
    struct Fall {
        int32_t spalte;
        int32_t taste, ergebnis;
    };
    const Fall fälle[] = {
        {Spalte::Bauteil, '7', '7'},
        {Spalte::Bauteil, 8, 8},
        {Spalte::Bauteil, 13, 13},
        {Spalte::Bauteil, '.', 0},
        {Spalte::Bauteil, ',', 0},
        {Spalte::Blattnummer, 'a', 0},
        {HA_OZ, '0', '0'},
        {HA_OZ, '.', '.'},
        {HA_OZ, ',', '.'},
        {HA_OZ, 'x', 0},
        {HA_OZ, ' ', 0},
        {HA_OZ, '-', 0},
    };
    for (const Fall& f : fälle) {
        int32_t k = f.taste;
        m->Taste(k, f.spalte);
        EXPECT_EQ(k, f.ergebnis) << f.spalte << " " << f.taste;
    }
}

TEST_F(Mengen_Seite_Handler, ASheetNumberBeyondSixteenBitsKeepsTheRecordsValue)
{
    DA11_An();
    const int16_t vorher = dok.Daten().Haltung(1, 1).Blattnummer;
    Tippen(QStringLiteral("1_1"), Spalte::Blattnummer, QStringLiteral("70000"));
    EXPECT_EQ(dok.Daten().Haltung(1, 1).Blattnummer, vorher);
    EXPECT_EQ(Text(QStringLiteral("1_1"), Spalte::Blattnummer), QString::number(vorher));
    Tippen(QStringLiteral("1_1"), Spalte::Bauteil, QStringLiteral("12abc"));
    EXPECT_EQ(dok.Daten().Haltung(1, 1).Bauteil, 12);
}

// Outside the edit mode a wrong sheet number is marked as an error as a
// wrong position number is: its colour kept in the current row, its reason
// read by the keys. A section that does not count shows no error.
TEST_F(Mengen_Seite_Handler, AWrongSheetNumberTellsItsReasonOutsideTheEditMode)
{
    const QString keine = QStringLiteral("Der Haltung ist noch keine gültige 'Blattnummer' zugewiesen worden");
    const QString doppelt = QStringLiteral("Die zugewiese 'Blattnummer' der Haltung ist nicht eindeutig");
    int16_t blatt = 100;
    for (int32_t i = 1; i <= dok.Daten().Strang_Anzahl(); ++i)
        for (int32_t j = 1; j <= Haltungen_Im_Strang(dok.Daten().Strang(i)); ++j)
            P()->Haltung(i, j).Blattnummer = blatt++;
    P()->Haltung(1, 1).Blattnummer = 0;
    P()->Haltung(1, 2).Blattnummer = 7;
    P()->Haltung(2, 1).Blattnummer = 7;
    P()->Haltung(1, 4).Blattnummer = 0;
    P()->Haltung(1, 4).aktiv = 0;
    dok.Ändern(DA11_Prüfung());
    m->Laden();
    ASSERT_FALSE(m->DA11_Bearbeitung());
    const struct {
        const char* zeile;
        QString fehler;
    } fälle[] = {
        {"1_1", keine}, {"1_2", doppelt}, {"2_1", doppelt}, {"1_3", QString()}, {"1_4", QString()},
    };
    const auto prüfen = [&](const char* zeile, const QString& fehler) {
        SCOPED_TRACE(zeile);
        const int32_t r = Zeile(QString::fromLatin1(zeile));
        ASSERT_GT(r, 0);
        EXPECT_EQ(G().Cell_Error(r, Spalte::Blattnummer), !fehler.isEmpty());
        EXPECT_EQ(G().Cell(r, Spalte::Blattnummer).Back == Farbe_Blatt_Fehler, !fehler.isEmpty());
        if (!fehler.isEmpty()) EXPECT_EQ(G().Cell_Tooltip(r, Spalte::Blattnummer), fehler);
        // Hovered, it keeps its reason; a right one shows the column's tip.
        m->Zellen_Tooltip(r, Spalte::Blattnummer);
        EXPECT_EQ(G().Cell_Tooltip(r, Spalte::Blattnummer),
                  fehler.isEmpty() ? Get_Column_Tooltip(QStringLiteral("Blattnummer")) : fehler);
        const Mengen_Zeile& z = m->Liste().Zeilen[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(z.Blatt_Fehler, fehler);
    };
    for (const auto& f : fälle) prüfen(f.zeile, f.fehler);
    // The box unticked takes the mark off, ticked again puts it back.
    const int32_t r = Zeile(QStringLiteral("1_2"));
    G().Set_Cell_Checked(r, Spalte::aktiv, false);
    m->Check_Geändert(r);
    prüfen("1_2", QString());
    G().Set_Cell_Checked(r, Spalte::aktiv, true);
    m->Check_Geändert(r);
    prüfen("1_2", doppelt);
}

TEST_F(Mengen_Seite_Handler, ADoubleClickOpensTheSectionOnlyOutsideTheEditMode)
{
    m->Doppelklick(Zeile(QStringLiteral("2_3")), Spalte::Strang);
    EXPECT_EQ(zeuge.geöffnet, std::make_pair(2, 3));
    EXPECT_EQ(dok.Daten().Current_Strang, 2);
    EXPECT_EQ(dok.Daten().Strang(2).Current_Index, 3);
    zeuge.geöffnet = {0, 0};
    DA11_An();
    m->Doppelklick(Zeile(QStringLiteral("1_3")), Spalte::Strang);
    EXPECT_EQ(zeuge.geöffnet.first, 0);
}

TEST_F(Mengen_Seite_Handler, TheContextMenuByRowKind)
{
    struct Fall {
        QString zeile;
        bool bearbeiten;
    };
    for (const Fall& f :
         {Fall{QStringLiteral("1_1"), true}, Fall{QStringLiteral("ZS1"), false}, Fall{QStringLiteral("GS"), false}}) {
        QStringList gezeigt;
        host.Menu = [&](Grid_Menu& menu) {
            for (const Grid_Menu_Entry* e : menu.Shown()) gezeigt << e->Caption;
            return QStringLiteral("bearbeiten");
        };
        zeuge.geöffnet = {0, 0};
        m->Maustaste(Zeile(f.zeile), Spalte::Strang, 2, 0);
        EXPECT_FALSE(gezeigt.contains(QStringLiteral(" als Standard-Ansicht speichern")));
        EXPECT_TRUE(gezeigt.contains(QStringLiteral(" als Benutzer-Standard speichern")));
        EXPECT_EQ(gezeigt.contains(QStringLiteral(" bearbeiten")), f.bearbeiten) << f.zeile.toStdString();
        EXPECT_EQ(grids.Grid_Export_Title, QStringLiteral("Berechnungsergebnisse"));
    }
    // "diese Spalte ausblenden" on a position-number column does nothing.
    DA11_An();
    host.Menu = [](Grid_Menu&) { return QStringLiteral("btn_Spalte_ausblenden"); };
    m->Maustaste(1, HA_OZ, 2, 0);
    EXPECT_TRUE(G().Column(HA_OZ).Visible);
}

TEST_F(Mengen_Seite_Handler, TheRowStatusCountsSummaryRows)
{
    G().Set_Current_Row(5);
    m->Zeile_Gewechselt();
    EXPECT_EQ(zeuge.status, QStringLiteral("5 von 14"));
}

TEST_F(Mengen_Seite_Handler, ThePickerNeedsAnExistingReferenceFile)
{
    DA11_An();
    P()->Parameter.D83_Datei.clear();
    const int32_t r = Zeile(QStringLiteral("1_2"));
    m->Zellen_Knopf(r, HA_OZ);
    P()->Parameter.D83_Datei = tmp.filePath(QStringLiteral("fehlt.D83"));
    m->Zellen_Knopf(r, HA_OZ);
    ASSERT_EQ(messages.Log().size(), 2u);
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral(" Sie haben noch keine D83-Referenz-Datei gewählt!"));
    EXPECT_TRUE(messages.Log()[1].prompt.endsWith(QStringLiteral(" kann nicht gefunden werden!")));
    EXPECT_EQ(zeuge.picker, 0);
    QFile d(dok.Daten().Parameter.D83_Datei);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.close();
    zeuge.gewählt = QStringLiteral("01.02.003");
    m->Zellen_Knopf(r, HA_OZ);
    EXPECT_EQ(zeuge.picker, 1);
}

// The number picked lands in the cell whose button was pressed, whichever
// cell is current once the picker has closed, and goes into the records as
// a typed number does; the cell's editor, if still open, gives way.
TEST_F(Mengen_Seite_Handler, APickedPositionNumberLandsInItsCellAndTheRecords)
{
    DA11_An();
    QFile d(tmp.filePath(QStringLiteral("LV.D83")));
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.close();
    P()->Parameter.D83_Datei = d.fileName();
    P()->Haltung(1, 2).HA_OZ.clear();
    m->Laden();
    DA11_An();
    const int32_t r = Zeile(QStringLiteral("1_2"));
    ASSERT_EQ(Text(QStringLiteral("1_2"), HA_OZ), QString());
    G().Set_Current_Row(1);
    zeuge.gewählt = QStringLiteral("01.03.005");
    m->Zellen_Knopf(r, HA_OZ);
    EXPECT_EQ(zeuge.zelle, QString());  // opened on the cell's own number
    EXPECT_EQ(zeuge.abgebrochen, 1);
    EXPECT_EQ(Text(QStringLiteral("1_2"), HA_OZ), QStringLiteral("01.03.005"));
    EXPECT_EQ(dok.Daten().Haltung(1, 2).HA_OZ, QStringLiteral("01.03.005"));
    for (int32_t c = 1; c <= G().Column_Count(); ++c) {
        if (c != HA_OZ) {
            EXPECT_NE(G().Cell_Text(r, c), QStringLiteral("01.03.005")) << c;
        }
    }
    EXPECT_TRUE(dok.Save_Enabled());
    // Cancelled: nothing changes.
    zeuge.gewählt.clear();
    m->Zellen_Knopf(r, HA_OZ);
    EXPECT_EQ(zeuge.zelle, QStringLiteral("01.03.005"));
    EXPECT_EQ(dok.Daten().Haltung(1, 2).HA_OZ, QStringLiteral("01.03.005"));
    m->Zellen_Knopf(Zeile(QStringLiteral("1_3")), HA_OZ);
    EXPECT_EQ(dok.Daten().Haltung(1, 3).HA_OZ, Text(QStringLiteral("1_3"), HA_OZ));
    EXPECT_EQ(zeuge.abgebrochen, 1);
}

TEST_F(Mengen_Seite_Handler, TheToolsAskFirst)
{
    struct Fall {
        QString werkzeug;
        int32_t knopf;
        QString antwort;
        bool datei;  // the standard view written
    };
    for (const Fall& f : {Fall{QStringLiteral("Standard_load"), 2, Antwort::Nein, false},
                          Fall{QStringLiteral("Standard_load"), 2, Antwort::Ja, true}}) {
        QFile::remove(dok.Daten().Path_Standard_Lst);
        messages.Clear_Log();
        messages.Queue_Answer(f.antwort);
        m->Werkzeug(f.werkzeug, f.knopf);
        EXPECT_EQ(File_Exists(dok.Daten().Path_Standard_Lst), f.datei);
        EXPECT_EQ(messages.Log()[0].style & Msg::Zweiter, Msg::Zweiter);  // "Nein" preselected
        if (f.datei) {
            ASSERT_EQ(messages.Log().size(), 2u);
            EXPECT_TRUE(messages.Log()[1].prompt.endsWith(QStringLiteral("' wurde gespeichert!")));
        }
    }
}

TEST_F(Mengen_Seite_Handler, TheUserViewStartsAsACopyOfTheStandard)
{
    // Neither file: the user's path is named.
    m->Liste_User_Load(false);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_TRUE(messages.Log()[0].prompt.contains(m->User_Lst()));
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Benutzer-Definition"));
    // A hand-typed standard view: the HA column hidden and moved to the front.
    QFile f(dok.Daten().Path_Standard_Lst);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Allgemein]\r\nCurrentRow_Key=\r\nHScrollPos=0\r\n[HA]\r\nPosition=1\r\nVisible=0\r\nWidth=77\r\n");
    f.close();
    messages.Clear_Log();
    m->Liste_User_Load(false);
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_TRUE(File_Exists(m->User_Lst()));
    EXPECT_FALSE(G().Column(HA).Visible);
    EXPECT_EQ(G().Column(HA).Width, 77 * 15);
}

TEST_F(Mengen_Seite_Handler, AStandardViewThatCannotBeWrittenIsNotReportedAsSaved)
{
    const QString ordner = tmp.filePath(QStringLiteral("Standard"));
    QFile alt(dok.Daten().Path_Standard_Lst);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("[Allgemein]\r\nCurrentRow_Key=\r\n");
    alt.close();
    Run_Unprivileged(tmp.path(), [&] {
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        messages.Clear_Log();
        m->Liste_Standard_Save();
        for (const auto& e : messages.Log()) EXPECT_FALSE(e.prompt.contains(QStringLiteral("wurde gespeichert")));
        // The old view is still there, whole.
        EXPECT_TRUE(File_Exists(dok.Daten().Path_Standard_Lst));
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
}

TEST_F(Mengen_Seite_Handler, ARebuildAskedForDuringARebuildRunsOnceAfterIt)
{
    class Wieder : public Zeuge {
    public:
        Mengen_Seite_Modell* m = nullptr;
        int hinweise = 0;
        void Hinweis(bool zeigen) override
        {
            // Messages run while the notice shows: another rebuild arrives.
            if (zeigen && hinweise++ == 0) m->Laden();
        }
    } w;
    Mengen_Seite_Modell modell;
    Mengen_Seite_Dienste d;
    d.dokument = &dok;
    d.liste = &halter;
    d.fenster = &w;
    modell.Verbinden(d);
    w.m = &modell;
    modell.Laden();
    EXPECT_EQ(modell.Aufbauten(), 2);
    EXPECT_EQ(modell.DN().Row_Count(), 14);
}

}  // namespace mengen_seite_handler_test
