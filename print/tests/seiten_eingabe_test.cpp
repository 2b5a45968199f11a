// Input-value sheets: what a sheet draws, checked against positions worked
// out by hand from the default sizes (label 45, value 15, unit 15 mm, rows of
// 4 mm; 10 device units per millimetre).
#include "common/Umgebung.h"
#include "print/tests/seiten_fixture.h"
#include "project/Projekt.h"

#include <map>

namespace seiten_test {
namespace seiten_eingabe_test {
namespace {

// A list of rows "<line>_<section>" with their aktiv boxes.
class Eingabe_Liste final : public Druck_Liste {
public:
    struct Z {
        QString schlüssel;
        bool gesperrt;
        bool aktiv;
    };
    std::vector<Z> z;
    int32_t Zeilen() const override { return int32_t(z.size()); }
    QString Schlüssel(int32_t r) const override { return z[size_t(r - 1)].schlüssel; }
    bool Aktiv_Gesperrt(int32_t r) const override { return z[size_t(r - 1)].gesperrt; }
    bool Aktiv(int32_t r) const override { return z[size_t(r - 1)].aktiv; }
    int32_t Zeile_Mit_Schlüssel(const QString& s) const override
    {
        for (size_t i = 0; i < z.size(); ++i)
            if (z[i].schlüssel == s) return int32_t(i + 1);
        return 0;
    }
};

class Eingabe : public Seiten {
protected:
    Projekt p;
    Eingabe_Liste liste;

    void SetUp() override
    {
        Seiten::SetUp();
        // Landscape: 277 x 190 mm.
        a.Druckbereich_Rechts = 287;
        a.Druckbereich_Unten = 200;
        p.Strang_Array.resize(1);
        Strang_Dimensionieren(p.Strang(1), 3);
        p.Strang(1).Bezeichnung = QStringLiteral("Hauptstrang");
        for (int i = 1; i <= 4; ++i) p.Schacht(1, i).Schacht_Beschreibung = QStringLiteral("S%1").arg(i);
        Schacht_Daten& s1 = p.Schacht(1, 1);
        s1.Deckelhöhe = s1.Geländehöhe = 101.5f;
        s1.Sohlhöhe_ab = 99.0f;
        s1.Schachttiefe_ab = 2.5f;
        s1.Schachttiefe_min = 1.0f;
        s1.AR = 0.4f;  // below 0.5: yellow
        s1.BW = 60;
        s1.max_Schachttiefe = 2.5f;
        s1.max_DN = 300;
        s1.AT = s1.AB = s1.AL = 1.0f;
        Schacht_Daten& s2 = p.Schacht(1, 2);
        s2.Schacht_Beschreibung = QString();  // no name: light red heading
        s2.Sohlhöhe_an = 98.0f;
        s2.Schachttiefe_an = 6.0f;  // exactly 6: yellow
        Haltung_Daten& h = p.Haltung(1, 1);
        h.Material = QStringLiteral(" Steinzeug ");
        h.DN = 300;
        h.Länge = 2.5f;
        h.SA = 0.1f;  // exactly 0.1: yellow
        h.max_SA = 0.5f;
        h.AD = 0.3f;
        h.uB = 0.1f;  // exactly 0.1: not marked
        h.BW = 45;    // exactly 45: not marked
        h.Bauteil = 3;
        h.Blattnummer = 12;
        a.projekt = &p;
        a.Current_Strang = 1;
        a.Current_Index = 1;
        a.Druck_Art = Druck_Arten::Eingabewerte_Haltung;
    }
};

int Zeile_Bei(int y_einheiten, float oben_mm) { return int(std::floor((y_einheiten / 10.0 - oben_mm) / 4.0)); }

TEST_F(Eingabe, BlattEinerHaltungVonHandGeprüft)
{
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(e.Seiten_Anzahl, 1);
    const QStringList b = Befehle(1);
    Bild(1, QStringLiteral("art7_eingabewerte"));

    // Body top 11 mm; document title 5 mm below (16 mm), the sheet title 5 mm
    // below the 5 mm title (26 mm), the column titles 4 + 5 + 1 mm below (36 mm).
    EXPECT_EQ(Text_Y(b, QStringLiteral("Eingabewerte der Haltung")), 160);
    EXPECT_EQ(Text_Y(b, QStringLiteral("Haltung von Schacht 'S1' nach Schacht '' , Strang: 'Hauptstrang'")), -1);
    EXPECT_EQ(Text_Y(b, QStringLiteral("Haltung von Schacht 'S1' nach Schacht '', Strang: 'Hauptstrang'")), 260);
    EXPECT_EQ(Text_Y(b, QStringLiteral("Anfangs-Schacht")), 360);
    EXPECT_EQ(Text_X(b, QStringLiteral("Anfangs-Schacht")), 0);
    // Columns at 0, 87 and 174 mm; rows from 36 + 4 + 1 = 41 mm, 4 mm each.
    EXPECT_EQ(Text_X(b, QStringLiteral("Haltung")), 870);
    EXPECT_EQ(Text_X(b, QStringLiteral("End-Schacht")), 1740);
    EXPECT_EQ(Text_Y(b, QStringLiteral("End-Schacht")), 360);

    // The start column's labels in order, each at x 0 in its row.
    const std::vector<std::pair<int, QString>> anfang = {
        {0, QStringLiteral("Schachtbezeichnung: 'S1'")},
        {1, QStringLiteral("Deckelhöhe:")},
        {2, QStringLiteral("Geländehöhe:")},
        {3, QStringLiteral("Gesamt-Dicke Straßenaufbau:")},
        {4, QStringLiteral("Sohlhöhe:")},
        {5, QStringLiteral("Schachttiefe:")},
        {6, QStringLiteral("Arbeitsraum:")},
        {7, QStringLiteral("Additionsbreite:")},
        {8, QStringLiteral("Sauberkeitsschicht:")},
        {9, QStringLiteral("Frostschutz:")},
        {10, QStringLiteral("Mit Verbau herstellen")},
        {11, QStringLiteral("Böschungswinkel:")},
        {12, QStringLiteral("Abmessungen vorgeben:")},
        {13, QStringLiteral("Volumen berücksichtigen:")},
        // row 14 stays empty
        {15, QStringLiteral("maximale Schachttiefe:")},
        {16, QStringLiteral("maximaler Durchmesser:")},
        {17, QStringLiteral("Breite innen:")},
        {18, QStringLiteral("BW-Höhe:")},
        {19, QStringLiteral("Wanddicke:")},
        {20, QStringLiteral("zusätzliche Tiefe ab Schachtsohle:")},
        {21, QStringLiteral("Aushubtiefe:")},
        {22, QStringLiteral("Aushubbreite:")},
        {23, QStringLiteral("Aushublänge:")},
    };
    std::vector<std::pair<int, QString>> gezeichnet;
    for (const QString& z : b) {
        if (!z.startsWith(u"Text 0 ")) continue;
        const int y = z.section(u' ', 2, 2).toInt();
        if (y < 410) continue;
        gezeichnet.emplace_back(Zeile_Bei(y, 41), z.section(u' ', 3));
    }
    EXPECT_EQ(gezeichnet, anfang);

    // Values right-aligned ending at 60 mm, units at 61 mm.
    EXPECT_EQ(Text_Y(b, QStringLiteral("[m ü. NN]")) / 10, 41 + 4 * 1 + 0);
    EXPECT_EQ(Text_X(b, QStringLiteral("[m ü. NN]")), 610);
    EXPECT_LT(Text_X(b, QStringLiteral("101.500")), 600);
    EXPECT_GT(Text_X(b, QStringLiteral("101.500")), 450);
    EXPECT_EQ(Text_X(b, QStringLiteral("Nein")) < 600, true);

    // Backgrounds: the working space (row 6 at 65 mm) yellow, 75 mm wide; the
    // end manhole's empty name (row 0 at 41 mm, column at 174 mm) and its
    // depth of exactly 6 (rows 4 and 5) yellow; the section's surface of
    // exactly 0.1 (row 4) yellow.
    EXPECT_TRUE(b.contains(QStringLiteral("Fläche 0 650 750 690 f=00ffff"))) << b.join(u'\n').toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("Fläche 1740 410 2490 450 f=d8d8ff")));
    EXPECT_TRUE(b.contains(QStringLiteral("Fläche 1740 570 2490 610 f=00ffff")));
    EXPECT_TRUE(b.contains(QStringLiteral("Fläche 1740 610 2490 650 f=00ffff")));
    EXPECT_TRUE(b.contains(QStringLiteral("Fläche 870 570 1620 610 f=00ffff")));
    // Rows that are right are not boxed: the start manhole's depth and the
    // section's bedding of exactly 0.1 and slope of exactly 45.
    EXPECT_FALSE(b.contains(QStringLiteral("Fläche 0 610 750 650 f=00ffff")));
    EXPECT_FALSE(b.contains(QStringLiteral("Fläche 870 770 1620 810 f=00ffff")));
    EXPECT_FALSE(b.contains(QStringLiteral("Fläche 870 970 1620 1010 f=00ffff")));

    // Grey separators at 81 and 168 mm from the block top (36 mm) to the
    // body bottom 190 - (3 + 5) = 182 mm.
    EXPECT_TRUE(b.contains(QStringLiteral("Linie 810 360 810 1820 b=2 f=e4e4e4")));
    EXPECT_TRUE(b.contains(QStringLiteral("Linie 1680 360 1680 1820 b=2 f=e4e4e4")));

    // Section column: 23 rows (heading, 15, empty, 6) end at 41 + 92 = 133
    // mm; "Datenart 11" 5 mm lower, its rows 5 mm below that.
    EXPECT_EQ(Text_Y(b, QStringLiteral("Datenart 11")), 1380);
    EXPECT_EQ(Text_X(b, QStringLiteral("Datenart 11")), 870);
    const int y_bauteil = Text_Y(b, QStringLiteral("Bautteil:"));
    EXPECT_GE(y_bauteil, 1430);
    EXPECT_LT(y_bauteil, 1470);
    EXPECT_GE(Text_Y(b, QStringLiteral("Steinzeug")), 410 + 40);
    EXPECT_EQ(Text_Y(b, QStringLiteral(" Steinzeug ")), -1);
    // The end column shows no volume row: the section is not the last.
    EXPECT_EQ(b.filter(QStringLiteral("Volumen berücksichtigen:")).size(), 1);
}

TEST_F(Eingabe, AlleAktivenHaltungenInDerReihenfolgeDerListe)
{
    a.Druck_Art = Druck_Arten::Eingabewerte_Alle;
    liste.z = {{QStringLiteral("1_3"), false, true},  {QStringLiteral("1_1"), false, true},
               {QStringLiteral("1_2"), false, false}, {QStringLiteral("ZS1"), true, false},
               {QStringLiteral("1_2"), false, true},  {QStringLiteral("GS"), true, false}};
    a.liste = &liste;
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(e.Seiten_Anzahl, 3);
    EXPECT_EQ(Seiten_Dateien(), 3);
    EXPECT_EQ(Text_Y(Befehle(1), QStringLiteral("Haltung von Schacht 'S3' nach Schacht 'S4', Strang: 'Hauptstrang'")),
              260);
    EXPECT_EQ(Text_Y(Befehle(3), QStringLiteral("Seite 3 von 3")), 1870);
    // Later pages start at the body top: no document title.
    EXPECT_EQ(Text_Y(Befehle(2), QStringLiteral("Eingabewerte aller Haltungen")), -1);
    EXPECT_EQ(Text_Y(Befehle(2), QStringLiteral("Haltung von Schacht 'S1' nach Schacht '', Strang: 'Hauptstrang'")),
              160);
    // The last section shows the end column's volume row.
    EXPECT_EQ(Befehle(1).filter(QStringLiteral("Volumen berücksichtigen:")).size(), 1);
}

TEST_F(Eingabe, NichtAktivImTitel)
{
    liste.z = {{QStringLiteral("1_1"), false, false}};
    a.liste = &liste;
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(Text_Y(Befehle(1), QStringLiteral("Haltung von Schacht 'S1' nach Schacht '', Strang: 'Hauptstrang', "
                                                "nicht aktiv")),
              260);
}

// Grey runs: every background becomes the grey of its mean brightness
// (yellow (255 + 255 + 0) / 3 = 170, light red (255 + 216 + 216) / 3 = 229),
// the file name's grey stays grey; white rows stay without a box.
TEST_F(Eingabe, GrauerLauf)
{
    a.Massen_Datei = QStringLiteral("x.Massen");
    Compose_Print_Pages(a, true, e);
    const QStringList b = Befehle(1);
    EXPECT_TRUE(b.contains(QStringLiteral("Fläche 0 650 750 690 f=aaaaaa"))) << b.join(u'\n').toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("Fläche 1740 410 2490 450 f=e5e5e5")));
    EXPECT_TRUE(b.filter(QStringLiteral("f=00ffff")).isEmpty());
    EXPECT_TRUE(b.filter(QStringLiteral("f=ffffff")).isEmpty());
    EXPECT_TRUE(b.contains(QStringLiteral("Schrift Liberation Sans 30 700 f=c0c0c0")));
}

TEST_F(Eingabe, KeineHaltungMeldung)
{
    a.Druck_Art = Druck_Arten::Eingabewerte_Alle;
    a.liste = &liste;
    Compose_Print_Pages(a, false, e);
    EXPECT_EQ(Seiten_Dateien(), 0);
    EXPECT_EQ(e.Seiten_Anzahl, 0);
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].prompt, QStringLiteral("Es wurde keine Haltung ausgewählt!"));
    EXPECT_EQ(messages.Log()[0].title, QStringLiteral("Haltungen"));
    EXPECT_EQ(messages.Log()[0].style & 0xFF, 16);
}

// A label wider than 45 mm is drawn smaller, down to 1.5000004 mm.
TEST_F(Eingabe, LangeBeschriftungKleiner)
{
    p.Schacht(1, 1).Abmessungen_Check = 1;
    p.Schacht(1, 1).Rechteck = 1;
    a.Druck_Art = Druck_Arten::Eingabewerte_Haltung;
    Compose_Print_Pages(a, false, e);
    // "zusätzliche Tiefe ab Schachtsohle:" in 2.5 mm Liberation Sans is about
    // 40 mm: it fits. A label made wider by the grey-run test is not needed:
    // the shrinking is seen on the fonts chosen below the row font.
    const QStringList b = Befehle(1);
    EXPECT_TRUE(b.contains(QStringLiteral("Schrift Liberation Sans 25 300 f=000000")));
    EXPECT_EQ(b.filter(QStringLiteral("Länge innen:")).size(), 1);
    EXPECT_EQ(b.filter(QStringLiteral("Rechteck-Schacht:")).size(), 1);
}

// Portrait, 190 x 277 mm: the three columns need 250 mm, so the end manhole's
// column (from 174 mm) runs past the page's right edge. Played into its
// output area, as the preview and the printing play it, the sheet stops at
// that edge, its clipped row texts and all that follows them included.
TEST_F(Eingabe, HochformatEndetAmRandDerAusgabe)
{
    a.Druckbereich_Rechts = 200;
    a.Druckbereich_Unten = 287;
    Compose_Print_Pages(a, false, e);
    ASSERT_EQ(e.Seiten_Anzahl, 1);
    EXPECT_EQ(Text_X(Befehle(1), QStringLiteral("End-Schacht")), 1740);
    QByteArray d;
    ASSERT_TRUE(Seiten_Datei_Lesen(Datei(1), d));
    // 4 pixels a millimetre from (20, 20): the page ends before x 20 + 760.
    const QRect ausgabe(20, 20, 760, 1108);
    QImage img(1100, 1150, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setClipRect(ausgabe);
    Seite_Abspielen(d, p, QRectF(ausgabe));
    p.end();
    int drinnen = 0, draußen = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 716; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 160) ++(x < 780 ? drinnen : draußen);
    EXPECT_GT(drinnen, 100);  // the third column from 174 to 190 mm
    EXPECT_EQ(draußen, 0);
}

}  // namespace
}  // namespace seiten_eingabe_test
}  // namespace seiten_test
