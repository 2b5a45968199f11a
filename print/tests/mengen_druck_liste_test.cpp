// The result list printed from the quantity list: the columns as the list
// lays them out at start, the rows with their texts, colours and bold marks.
#include "common/Ini.h"
#include "print/Mengen_Druck_Liste.h"
#include "print/Protokoll_RTF.h"
#include "print/tests/seiten_fixture.h"
#include "quantities/tests/mengen_fixture.h"
#include "testing/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstring>
#include <memory>

namespace seiten_test {
namespace mengen_druck_liste_test {
namespace {

// Line "Nord": sections HA 12.5 and 7.25, the first with RL 40.1234 and
// AT 2.0005; line "Süd": one section switched off with HA 100. Without
// grouping the rows are 1_1, 1_2, 2_1, ZS1, GS.
struct Druck_Projekt : Mengen_Projekt {
    Druck_Projekt()
    {
        Strang(QStringLiteral("Nord"), 2);
        Strang(QStringLiteral("Süd"), 1, QStringLiteral("T"));
        h(1, 1).V_Aushub_Haltung = 12.5f;
        h(1, 1).RL = 40.1234f;
        h(1, 1).AT = 2.0005f;
        h(1, 2).V_Aushub_Haltung = 7.25f;
        h(2, 1).V_Aushub_Haltung = 100;
        h(2, 1).aktiv = 0;
    }
};

class Mengen_Seiten : public Seiten {
protected:
    Druck_Projekt p;
    Mengen_Liste mengen;
    std::unique_ptr<Mengen_Druck_Liste> liste;

    void SetUp() override
    {
        Seiten::SetUp();
        // A4 landscape inside 10 mm margins: 277 x 190 mm.
        a.Druckbereich_Rechts = 287;
        a.Druckbereich_Unten = 200;
        a.Druck_Art = Druck_Arten::Ergebnis_Liste;
        Neu(0);
    }
    void Neu(int32_t gruppierung)
    {
        Load_DN(p.projekt, mengen, gruppierung);
        liste = std::make_unique<Mengen_Druck_Liste>(mengen, Mengen_Spalten_Anfang(15), gruppierung);
        a.liste = liste.get();
    }
    int Anzahl(const QStringList& befehle, const QString& text) const
    {
        int n = 0;
        for (const QString& b : befehle)
            if (b.startsWith(u"Text ") && b.section(u' ', 3) == text) ++n;
        return n;
    }
    QStringList Flächen(const QStringList& befehle) const { return befehle.filter(QRegularExpression("^Fläche")); }
};

TEST_F(Mengen_Seiten, ZeilenSchlüsselUndFarben)
{
    const Mengen_Druck_Liste& l = *liste;
    ASSERT_EQ(l.Zeilen(), 5);
    EXPECT_EQ(l.Zeile_Mit_Schlüssel(QStringLiteral("1_2")), 2);
    EXPECT_EQ(l.Zeile_Mit_Schlüssel(QStringLiteral("GS")), 5);
    EXPECT_EQ(l.Zeile_Mit_Schlüssel(QStringLiteral("9_9")), 0);
    EXPECT_FALSE(l.Aktiv(3));
    EXPECT_EQ(l.Zelle(3, Spalte::aktiv), QStringLiteral("False"));
    EXPECT_TRUE(l.Aktiv_Gesperrt(4));
    EXPECT_EQ(l.Protokoll_Zeilen().size(), std::size_t(5));
    // Summary rows: bold on RGB(255, 253, 201) in every cell; section rows
    // have no colours of their own.
    EXPECT_EQ(l.Zellen_Hintergrund(4, Spalte::Strang), Farbe::RGB(255, 253, 201));
    EXPECT_EQ(l.Zellen_Hintergrund(5, Spalte::aktiv), Farbe::RGB(255, 253, 201));
    EXPECT_TRUE(l.Zelle_Fett(5, Spalte::Erste_Menge));
    EXPECT_EQ(l.Zellen_Hintergrund(1, Spalte::Strang), Farbe());
    EXPECT_EQ(l.Zellen_Textfarbe(1, Spalte::Strang), Farbe());
    EXPECT_FALSE(l.Zelle_Fett(1, Spalte::Strang));
    // The switched-off section is grey.
    EXPECT_EQ(l.Zellen_Textfarbe(3, Spalte::Strang), Farbe::RGB(127, 127, 127));

    const Druck_Spalte s = l.Spalte(Spalte::Erste_Menge);
    EXPECT_EQ(s.schlüssel, QStringLiteral("HA"));
    EXPECT_EQ(s.position, 8);
    EXPECT_EQ(s.breite_twips, 1875);
    EXPECT_EQ(s.zahlenformat, QStringLiteral("0.000"));
    EXPECT_EQ(s.ausrichtung, 1);
    EXPECT_TRUE(l.Spalte(Spalte::aktiv).check_box);
    EXPECT_FALSE(l.Spalte(Spalte::Erster_OZ).sichtbar);
}

TEST_F(Mengen_Seiten, BlattFehlerFärbtNurDieBlattnummer)
{
    p.h(1, 2).Blattnummer_Fehler = QStringLiteral("doppelt");
    Neu(0);
    EXPECT_EQ(liste->Zellen_Hintergrund(2, Spalte::Blattnummer), Farbe::RGB(255, 216, 216));
    EXPECT_EQ(liste->Zellen_Hintergrund(2, Spalte::Bauteil), Farbe());
}

// Widths at 96 dpi: twips / 567 x 10 + 1 mm: aktiv 930 -> 17.402, Strang,
// von, nach 2820 -> 50.735, NW, DN, RM and the quantities 1875 -> 34.069,
// Installed for every user, Print.ini stands in a folder this user may not
// write: the widths missing there are printed all the same (the five parts
// below), only not noted, and no message interrupts the print.
TEST_F(Mengen_Seiten, PrintIniThatCannotBeWrittenPrintsAllTheSame)
{
    const QString ordner = dir.filePath(QStringLiteral("Programm"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    a.Print_Ini = ordner + QStringLiteral("/Print.ini");
    Run_Unprivileged(dir.path(), [&] {
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Compose_Print_Pages(a, false, e);
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(e.Seiten_Anzahl, 5);
        EXPECT_EQ(Seiten_Dateien(), 5);
        EXPECT_TRUE(messages.Log().empty());
        EXPECT_FALSE(QFile::exists(a.Print_Ini));
    });
}

// Bauteil, Blattnummer 3750 -> 67.138, AT 2340 -> 42.270; the OZ columns
// are hidden. Parts on 277 mm from x = 0.125:
//   1: aktiv .. RM: 0.125 + 17.402 + 3 x 50.735 + 3 x 34.069 = 271.94 (+ HA: 306.01)
//   2, 3, 4: eight quantities each, 0.125 + 8 x 34.069 = 272.68 (nine: 306.74)
//   5: Abf, DP, Bauteil, Blattnummer, AT: 0.125 + 68.138 + 134.275 + 42.270 = 244.81
// Rows: 1_1, 1_2, ZS1, GS printed (2_1 is off) from 26 + 17 + 1 = 44 mm,
// 4 mm each: one band. 5 parts x 1 band = 5 pages.
TEST_F(Mengen_Seiten, SpaltenTeileAusDerListeAmAnfang)
{
    Compose_Print_Pages(a, false, e);
    ASSERT_EQ(e.Seiten_Anzahl, 5);
    EXPECT_EQ(Seiten_Dateien(), 5);
    EXPECT_EQ(Ini_Read(QStringLiteral("Liste"), QStringLiteral("aktiv"), a.Print_Ini), QStringLiteral("17.4"));
    EXPECT_EQ(Ini_Read(QStringLiteral("Liste"), QStringLiteral("Strang"), a.Print_Ini), QStringLiteral("50.7"));
    EXPECT_EQ(Ini_Read(QStringLiteral("Liste"), QStringLiteral("HA"), a.Print_Ini), QStringLiteral("34.1"));
    EXPECT_EQ(Ini_Read(QStringLiteral("Liste"), QStringLiteral("Bauteil"), a.Print_Ini), QStringLiteral("67.1"));
    EXPECT_EQ(Ini_Read(QStringLiteral("Liste"), QStringLiteral("AT"), a.Print_Ini), QStringLiteral("42.3"));
    EXPECT_EQ(Ini_Read(QStringLiteral("Liste"), QStringLiteral("HA_OZ"), a.Print_Ini), QString());

    // Heading fills in the colour of the list's column headers, one per
    // column of the part: 7, 8, 8, 8, 5; summary cells on their own colour,
    // one per column and summary row. Page 1: heading 26 to 43 mm, rows from
    // 44 mm, so ZS1 52 to 56 and GS 56 to 60 mm. Later pages have no title:
    // heading 5 mm below the body top (11 mm), 16 to 33 mm, ZS1 42 to 46 and
    // GS 46 to 50 mm.
    const int spalten[] = {7, 8, 8, 8, 5};
    for (int s = 1; s <= 5; ++s) {
        const QStringList f = Flächen(Befehle(s));
        SCOPED_TRACE(s);
        const char* kopf = s == 1 ? " 260 \\d+ 430 f=e9dbcf$" : " 160 \\d+ 330 f=e9dbcf$";
        const char* zs = s == 1 ? " 520 \\d+ 560 f=c9fdff$" : " 420 \\d+ 460 f=c9fdff$";
        const char* gs = s == 1 ? " 560 \\d+ 600 f=c9fdff$" : " 460 \\d+ 500 f=c9fdff$";
        EXPECT_EQ(f.filter(QRegularExpression(QString::fromLatin1(kopf))).size(), spalten[s - 1]);
        EXPECT_EQ(f.filter(QRegularExpression(QString::fromLatin1(zs))).size(), spalten[s - 1]);
        EXPECT_EQ(f.filter(QRegularExpression(QString::fromLatin1(gs))).size(), spalten[s - 1]);
        EXPECT_EQ(f.size(), 3 * spalten[s - 1]);
    }
    // Column edges of part 1 at 0.125, 17.527, 68.263, 118.998, 169.733,
    // 203.802, 237.871, 271.940 mm; the table's left edge thick (0.25 mm:
    // 3 units), the others thin (0.12 mm: 2 units).
    const QStringList b1 = Befehle(1);
    EXPECT_TRUE(b1.contains(QStringLiteral("Fläche 1 260 175 430 f=e9dbcf")));
    EXPECT_TRUE(b1.contains(QStringLiteral("Fläche 2379 260 2719 430 f=e9dbcf")));
    EXPECT_TRUE(b1.contains(QStringLiteral("Linie 1 260 1 430 b=3 f=000000")));
    EXPECT_TRUE(b1.contains(QStringLiteral("Linie 2719 260 2719 430 b=2 f=000000")));
    // Part 5 ends the table: AT's right edge at 244.808 mm is thick.
    const QStringList b5 = Befehle(5);
    EXPECT_TRUE(b5.contains(QStringLiteral("Linie 2448 160 2448 330 b=3 f=000000")));
    EXPECT_TRUE(b5.contains(QStringLiteral("Linie 1 160 1 330 b=2 f=000000")));
    Bild(1, QStringLiteral("art5_mengenliste_1"));
    Bild(2, QStringLiteral("art5_mengenliste_2"));
    Bild(5, QStringLiteral("art5_mengenliste_5"));
}

TEST_F(Mengen_Seiten, ZellenWieDieListeSieZeigt)
{
    Compose_Print_Pages(a, false, e);
    ASSERT_EQ(e.Seiten_Anzahl, 5);
    const QStringList b1 = Befehle(1), b2 = Befehle(2), b4 = Befehle(4), b5 = Befehle(5);
    EXPECT_EQ(Anzahl(b1, QStringLiteral("Ergebnis-Liste")), 1);
    EXPECT_EQ(Anzahl(b2, QStringLiteral("Ergebnis-Liste")), 0);
    // Ticks of the two printed sections; summary rows hold "0": no tick.
    EXPECT_EQ(Anzahl(b1, QStringLiteral("X")), 2);
    EXPECT_EQ(Anzahl(b1, QStringLiteral("Nord")), 2);
    EXPECT_EQ(Anzahl(b1, QStringLiteral("Süd")), 0);
    EXPECT_EQ(Anzahl(b1, QStringLiteral("T1")), 0);
    EXPECT_EQ(Anzahl(b1, QStringLiteral("Zwischen-Summe:")), 1);
    EXPECT_EQ(Anzahl(b1, QStringLiteral("Gesamt-Summe:")), 1);
    EXPECT_EQ(Anzahl(b1, QStringLiteral("S1")), 1);
    EXPECT_EQ(Anzahl(b1, QStringLiteral("S2")), 2);
    EXPECT_EQ(Anzahl(b1, QStringLiteral("300")), 4);  // NW and DN, format "0"
    EXPECT_EQ(Anzahl(b1, QStringLiteral("SB")), 2);
    EXPECT_EQ(Anzahl(b1, QStringLiteral("Strang-")), 1);
    EXPECT_EQ(Anzahl(b1, QStringLiteral("Bezeichnung")), 1);
    // HA: 12,5 and 7,25 in three decimals; the subtotal and the total
    // 12.5 + 7.25 = 19.75; the section switched off (100) is left out.
    EXPECT_EQ(Anzahl(b2, QStringLiteral("12,500")), 1);
    EXPECT_EQ(Anzahl(b2, QStringLiteral("7,250")), 1);
    EXPECT_EQ(Anzahl(b2, QStringLiteral("19,750")), 2);
    EXPECT_EQ(Anzahl(b2, QStringLiteral("100,000")), 0);
    EXPECT_EQ(Anzahl(b2, QStringLiteral("Haltung-")), 1);
    EXPECT_EQ(Anzahl(b2, QStringLiteral("[m³]")), 8);
    // GA .. SV of two sections and two summary rows: 7 x 4 zeros.
    EXPECT_EQ(Anzahl(b2, QStringLiteral("0,000")), 28);
    // RL (part 4) 40,1234 -> 40,123; AT (part 5) 2,0005 -> 2,001.
    EXPECT_EQ(Anzahl(b4, QStringLiteral("40,123")), 3);
    EXPECT_EQ(Anzahl(b5, QStringLiteral("2,001")), 1);
    // Bauteil and Blattnummer have no format: their texts as they stand.
    EXPECT_EQ(Anzahl(b5, QStringLiteral("0")), 4);
    // Summary rows bold (700), section rows light (300).
    EXPECT_EQ(b2.filter(QRegularExpression("^Schrift Liberation Sans 25 700 f=000000$")).size(), 16);
    EXPECT_EQ(b2.filter(QRegularExpression("^Schrift Liberation Sans 25 300 f=000000$")).size(), 16);
    // No position-number column anywhere.
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(Anzahl(Befehle(s), QStringLiteral("OZ")), 0) << s;
}

TEST_F(Mengen_Seiten, ZweiterLaufLiestDieGeschriebenenBreiten)
{
    Compose_Print_Pages(a, false, e);
    ASSERT_EQ(e.Seiten_Anzahl, 5);
    // 17.4 + 3 x 50.7 + 3 x 34.1 + 0.125 = 271.925: RM's right edge; part 5
    // 0.125 + 2 x 34.1 + 2 x 67.1 + 42.3 = 244.825.
    Druck_Ergebnis zweites;
    Compose_Print_Pages(a, false, zweites);
    EXPECT_EQ(zweites.Seiten_Anzahl, 5);
    EXPECT_TRUE(Befehle(1).contains(QStringLiteral("Linie 2719 260 2719 430 b=2 f=000000")));
    EXPECT_TRUE(Befehle(5).contains(QStringLiteral("Linie 2448 160 2448 330 b=3 f=000000")));
}

// The shipped Print.ini holds every setting and every column of the list:
// a print with it writes nothing into the program folder, and its widths are
// those a first print would have written (with the hidden position-number
// columns shown too).
TEST_F(Mengen_Seiten, MitgelieferteDruckeinstellungenSindVollständig)
{
    const QString mitgeliefert = QStringLiteral(KORVAT_PRINT_INI);
    QFile f(mitgeliefert);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    f.close();

    // Every column shown, at its width at start.
    std::vector<Spalten_Zustand> alle = Mengen_Spalten_Anfang(15);
    for (Spalten_Zustand& z : alle) z.Visible = true;
    liste = std::make_unique<Mengen_Druck_Liste>(mengen, alle, 0);
    a.liste = liste.get();

    // A first print on an empty file writes each column's key.
    Compose_Print_Pages(a, false, e);
    ASSERT_GT(e.Seiten_Anzahl, 0);
    const QString geschrieben = a.Print_Ini;
    for (const QString& schlüssel : Spalten_Schlüssel()) {
        SCOPED_TRACE(schlüssel.toStdString());
        bool gefunden = false;
        const QString breite = Ini_Read(QStringLiteral("Liste"), schlüssel, mitgeliefert, QString(), gefunden);
        EXPECT_TRUE(gefunden);
        EXPECT_EQ(breite, Ini_Read(QStringLiteral("Liste"), schlüssel, geschrieben));
    }
    // Hand-checked: 200 pixels at 96 dpi are 250 screen pixels, 3750 twips,
    // 3750 / 567 x 10 + 1 = 67.14 mm.
    EXPECT_EQ(Ini_Read(QStringLiteral("Liste"), QStringLiteral("HA_OZ"), mitgeliefert), QStringLiteral("67.1"));

    // The shipped sizes are the defaults, written out.
    const Druck_Layout vorgabe, gelesen = Druck_Layout_Lesen(mitgeliefert);
    EXPECT_EQ(0, std::memcmp(&vorgabe, &gelesen, sizeof(Druck_Layout)));
    const RTF_Einstellungen rtf_vorgabe, rtf = RTF_Einstellungen_Lesen(mitgeliefert);
    EXPECT_EQ(rtf.Printer_Font, rtf_vorgabe.Printer_Font);
    EXPECT_EQ(rtf.Printer_Seite_Font, rtf_vorgabe.Printer_Seite_Font);
    EXPECT_EQ(rtf.Print_Strang_Space, rtf_vorgabe.Print_Strang_Space);
    EXPECT_EQ(rtf.Print_Standart_FontSize, rtf_vorgabe.Print_Standart_FontSize);
    EXPECT_EQ(rtf.Print_Higher_FontSize, rtf_vorgabe.Print_Higher_FontSize);
    EXPECT_EQ(rtf.Print_NP_Row, rtf_vorgabe.Print_NP_Row);
    // ... and each of them stands in the file.
    const std::pair<const char*, std::vector<const char*>> abschnitte[] = {
        {"RTF",
         {"Printer_Font", "Printer_Seite_Font", "Print_Strang_Space", "Print_Standart_FontSize",
          "Print_Higher_FontSize", "Print_NP_Row"}},
        {"Allgemein",
         {"Höhe_Zeile1", "Höhe_Zeile2", "Höhe_Datum", "Höhe_Seite", "Höhe_Dateiname", "Höhe_Beschreibung", "Höhe_Text",
          "Höhe_Text_Beschreibung"}},
        {"Liste", {"Höhe_L_Header_Text", "Höhe_L_Summe_Text", "Höhe_L_Text", "Höhe_L_Zeile", "Höhe_L_Summe"}},
        {"Eingabewerte", {"Breite_Label", "Breite_Wert", "Breite_Einheit", "Höhe_E_Text", "Höhe_E_Zeile"}}};
    for (const auto& [abschnitt, schlüssel] : abschnitte)
        for (const char* k : schlüssel) {
            bool gefunden = false;
            Ini_Read(QString::fromUtf8(abschnitt), QString::fromUtf8(k), mitgeliefert, QString(), gefunden);
            EXPECT_TRUE(gefunden) << abschnitt << " " << k;
        }

    // A print with the shipped file leaves it as it was.
    QFile::remove(a.Print_Ini);
    ASSERT_TRUE(QFile::copy(mitgeliefert, a.Print_Ini));
    Druck_Ergebnis mit_datei;
    Compose_Print_Pages(a, false, mit_datei);
    EXPECT_EQ(mit_datei.Seiten_Anzahl, e.Seiten_Anzahl);
    QFile nachher(a.Print_Ini);
    ASSERT_TRUE(nachher.open(QIODevice::ReadOnly));
    EXPECT_EQ(nachher.readAll(), inhalt);
}

TEST_F(Mengen_Seiten, TitelNenntDieGruppierung)
{
    Neu(1);
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(Anzahl(Befehle(1), QStringLiteral("Ergebnis-Liste [Strang]")), 1);
}

}  // namespace
}  // namespace mengen_druck_liste_test
}  // namespace seiten_test
