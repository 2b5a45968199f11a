// The print preview: where sheet, printable and output area fall in the
// surface (hand-calculated), which page each tab shows, the tabs' and
// buttons' states, and a preview drawn into an image.
#include "print/Druck_Zustand.h"
#include "print/Seiten_Datei.h"
#include "print/Vorschau.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace vorschau_test {

namespace {

Vorschau_Maße Maße(int bw, int bh, float pw, float ph, float ol, float ot)
{
    Vorschau_Maße m;
    m.Box_Breite = bw;
    m.Box_Höhe = bh;
    m.Paper_Width_MM = pw;
    m.Paper_Height_MM = ph;
    m.Offset_Left_MM = ol;
    m.Offset_Top_MM = ot;
    m.Printable_Width_MM = pw - 2 * ol;
    m.Printable_Height_MM = ph - 2 * ot;
    m.Ausgabe_Links = 10;
    m.Ausgabe_Oben = 10;
    m.Ausgabe_Rechts = pw - 10;
    m.Ausgabe_Unten = ph - 13;
    return m;
}

// A page of 190 x 274 mm (10 device units a millimetre) as drawn, read back
// from its file; empty when it cannot be written.
QByteArray Seite(const std::function<void(Seiten_Aufnahme&)>& zeichnen)
{
    QTemporaryDir dir;
    const Referenz_Gerät gerät{QStringLiteral("Test"), 254};
    const QString datei = dir.filePath(QStringLiteral("1_Seite1.KSEITE"));
    auto seite = Create_EMF(QRect(0, 0, 19000, 27400), datei, QStringLiteral("Test"), &gerät);
    QByteArray daten;
    if (!seite) return daten;
    zeichnen(*seite);
    if (!seite->Schreiben(datei) || !Seiten_Datei_Lesen(datei, daten)) daten.clear();
    return daten;
}

}  // namespace

TEST(VorschauGeometrie, BoxWiderThanSheetCentresHorizontally)
{
    // A4 portrait, no borders, box 1000 x 500 (aspect 2):
    // vw = 241.5, vh = 120.75 < 341.55, so vh = 341.55 and vw = 683.1;
    // X1 = -(683.1 - 210) / 2 = -236.55, Y1 = -(341.55 - 297) / 2 = -22.275.
    // (0, 0): x = 236.55 * 1000 / 683.1 = 346.29, y = 22.275 * 500 / 341.55 = 32.61;
    // (210, 297): x = 446.55 * 1000 / 683.1 = 653.71, y = 319.275 * 500 / 341.55 = 467.39.
    const Vorschau_Geometrie g = Vorschau_Berechnen(Maße(1000, 500, 210, 297, 0, 0));
    ASSERT_TRUE(g.Gültig);
    EXPECT_NEAR(g.X1, -236.55, 1e-3);
    EXPECT_NEAR(g.Y1, -22.275, 1e-3);
    EXPECT_NEAR(g.X2, 446.55, 1e-3);
    EXPECT_NEAR(g.Y2, 319.275, 1e-3);
    EXPECT_EQ(g.Blatt_Links, 346);
    EXPECT_EQ(g.Blatt_Oben, 33);
    EXPECT_EQ(g.Blatt_Rechts, 654);
    EXPECT_EQ(g.Blatt_Unten, 467);
}

TEST(VorschauGeometrie, BoxTallerThanSheetCentresVerticallyWithBorders)
{
    // A4 with unprintable borders 5 mm left, 4 mm top; box 400 x 800 (aspect 0.5):
    // sheet from (-5, -4) to (205, 293); vw = 241.5, vh = 483 (not below 341.55);
    // X1 = -5 - 15.75 = -20.75, Y1 = -4 - 93 = -97; 400 / 241.5 = 800 / 483 = 1.656315 px per mm.
    Vorschau_Maße m = Maße(400, 800, 210, 297, 5, 4);
    const Vorschau_Geometrie g = Vorschau_Berechnen(m);
    ASSERT_TRUE(g.Gültig);
    EXPECT_NEAR(g.X1, -20.75, 1e-4);
    EXPECT_NEAR(g.Y1, -97, 1e-4);
    EXPECT_EQ(g.Blatt_Links, 26);    // 15.75 * 1.656315 = 26.09
    EXPECT_EQ(g.Blatt_Oben, 154);    // 93 * 1.656315 = 154.04
    EXPECT_EQ(g.Blatt_Rechts, 374);  // 225.75 * 1.656315 = 373.91
    EXPECT_EQ(g.Blatt_Unten, 646);   // 390 * 1.656315 = 645.96
    // Output area (10, 10)-(200, 284) on the sheet is (5, 6)-(195, 280) from the printable corner.
    EXPECT_NEAR(g.Ausgabe.left(), 25.75 * 1.6563147, 1e-3);
    EXPECT_NEAR(g.Ausgabe.top(), 103 * 1.6563147, 1e-3);
    EXPECT_NEAR(g.Ausgabe.right(), 215.75 * 1.6563147, 1e-3);
    EXPECT_NEAR(g.Ausgabe.bottom(), 377 * 1.6563147, 1e-3);
    EXPECT_EQ(g.Seite_Links, 43);    // 42.65
    EXPECT_EQ(g.Seite_Oben, 171);    // 170.60
    EXPECT_EQ(g.Seite_Rechts, 357);  // 357.35
    EXPECT_EQ(g.Seite_Unten, 624);   // 624.43
    // Printable area from (0, 0) to (200, 289).
    EXPECT_NEAR(g.Druckbereich.left(), 20.75 * 1.6563147, 1e-3);
    EXPECT_NEAR(g.Druckbereich.top(), 97 * 1.6563147, 1e-3);
    EXPECT_NEAR(g.Druckbereich.right(), 220.75 * 1.6563147, 1e-3);
    EXPECT_NEAR(g.Druckbereich.bottom(), 386 * 1.6563147, 1e-3);
}

TEST(VorschauGeometrie, HalfPixelsGoToTheEvenNeighbour)
{
    // A square sheet of 100 mm in a square box of 345 px: the view is 115 mm,
    // X1 = Y1 = -7.5, 3 px per mm: the corners at 22.5 and 322.5 px.
    const Vorschau_Geometrie g = Vorschau_Berechnen(Maße(345, 345, 100, 100, 0, 0));
    ASSERT_TRUE(g.Gültig);
    EXPECT_EQ(g.Blatt_Links, 22);
    EXPECT_EQ(g.Blatt_Oben, 22);
    EXPECT_EQ(g.Blatt_Rechts, 322);
    EXPECT_EQ(g.Blatt_Unten, 322);
}

TEST(VorschauGeometrie, NoAreaDrawsNothing)
{
    struct Fall {
        int bw, bh;
        float pw, ph;
    };
    for (const Fall f : {Fall{0, 500, 210, 297}, Fall{500, 0, 210, 297}, Fall{-3, 500, 210, 297},
                         Fall{500, 500, 0, 297}, Fall{500, 500, 210, 0}, Fall{500, 500, 0, 0}}) {
        const Vorschau_Geometrie g = Vorschau_Berechnen(Maße(f.bw, f.bh, f.pw, f.ph, 0, 0));
        EXPECT_FALSE(g.Gültig) << f.bw << " " << f.bh << " " << f.pw << " " << f.ph;
        // Drawing an invalid geometry only clears the surface.
        QImage bild(20, 20, QImage::Format_RGB32);
        bild.fill(Qt::black);
        QPainter p(&bild);
        Vorschau_Geometrie h = g;
        h.Box_Breite = 20;
        h.Box_Höhe = 20;
        Vorschau_Zeichnen(p, h, 0xFF808080, QByteArray());
        p.end();
        EXPECT_EQ(bild.pixel(10, 10), 0xFF808080u);
    }
}

TEST(VorschauGeometrie, ButtonsSitSideBySideInTheTopRightCorner)
{
    const Vorschau_Knöpfe_Lage k = Vorschau_Knöpfe(800, 24, 24);
    EXPECT_EQ(k.Ende_Links, 775);
    EXPECT_EQ(k.Anfang_Links, 750);
}

TEST(VorschauSeiten, TabsButtonsAndPageFileAsTable)
{
    struct Fall {
        int32_t tab, tabs, seiten;
        bool umgekehrt;
        int32_t akt;
        bool leeren;
        int32_t hinzu, tab_anzahl, tab_index, datei;
        bool sichtbar, anfang, ende;
    };
    const Fall fälle[] = {
        // 0 pages: tabs cleared, nothing shown, buttons hidden.
        {1, 3, 0, false, 0, true, 0, 0, 0, 0, false, false, false},
        // 1 page: one tab, buttons hidden.
        {1, 0, 1, false, 1, true, 1, 1, 1, 1, false, false, false},
        {0, 1, 1, false, 1, false, 0, 1, 1, 1, false, false, false},
        // 3 pages on tabs 1, 2, 3.
        {1, 3, 3, false, 1, false, 0, 3, 1, 1, true, false, true},
        {2, 3, 3, false, 2, false, 0, 3, 2, 2, true, true, true},
        {3, 3, 3, false, 3, false, 0, 3, 3, 3, true, true, false},
        // No tab chosen yet: the first page.
        {0, 0, 3, false, 1, true, 3, 3, 1, 1, true, false, true},
        // A tab beyond a job that shrank: the last page, its tab selected.
        {5, 5, 3, false, 3, true, 3, 3, 3, 3, true, true, false},
        // Reverse order: tab 1 shows page 3 of 3, tab 3 page 1.
        {1, 3, 3, true, 1, false, 0, 3, 1, 3, true, false, true},
        {2, 3, 3, true, 2, false, 0, 3, 2, 2, true, true, true},
        {3, 3, 3, true, 3, false, 0, 3, 3, 1, true, true, false},
    };
    for (const Fall& f : fälle) {
        const Vorschau_Seitenwahl s = Vorschau_Seiten(f.tab, f.tabs, f.seiten, f.umgekehrt);
        const std::string fall = std::to_string(f.tab) + "/" + std::to_string(f.tabs) + "/" + std::to_string(f.seiten) +
                                 (f.umgekehrt ? " umgekehrt" : "");
        EXPECT_EQ(s.Akt_Seite, f.akt) << fall;
        EXPECT_EQ(s.Tabs_Leeren, f.leeren) << fall;
        EXPECT_EQ(s.Tabs_Hinzufügen, f.hinzu) << fall;
        EXPECT_EQ(s.Tab_Anzahl, f.tab_anzahl) << fall;
        EXPECT_EQ(s.Tab_Index, f.tab_index) << fall;
        EXPECT_EQ(s.Seiten_Datei, f.datei) << fall;
        EXPECT_EQ(s.Knöpfe_Sichtbar, f.sichtbar) << fall;
        EXPECT_EQ(s.Anfang_Enabled, f.anfang) << fall;
        EXPECT_EQ(s.Ende_Enabled, f.ende) << fall;
    }
}

TEST(VorschauZeichnen, SheetOutputAreaFramesAndPageInkAtHandChosenPixels)
{
    // The geometry of BoxTallerThanSheetCentresVerticallyWithBorders.
    Vorschau_Maße m = Maße(400, 800, 210, 297, 5, 4);
    const Vorschau_Geometrie g = Vorschau_Berechnen(m);
    ASSERT_TRUE(g.Gültig);

    // A page of 190 x 274 mm filled black, and a black box reaching 20 mm
    // beyond its frame on every side: the ink must stay in the output area.
    const QByteArray daten = Seite([](Seiten_Aufnahme& seite) { seite.Fläche(-200, -200, 2100, 2940, 0x000000); });
    ASSERT_FALSE(daten.isEmpty());

    QImage bild(400, 800, QImage::Format_RGB32);
    QPainter p(&bild);
    int schatten_aufrufe = 0;
    Vorschau_Zeichnen(p, g, 0xFFF1EEDE, QByteArray(), [&](QPainter&, int l, int t, int r, int b) {
        ++schatten_aufrufe;
        EXPECT_EQ(l, 26 - 9);
        EXPECT_EQ(t, 154 - 8);
        EXPECT_EQ(r, 374 + 14);
        EXPECT_EQ(b, 646 + 14);
    });
    p.end();
    EXPECT_EQ(schatten_aufrufe, 1);
    // Background, sheet green, output area white, outline black, printable frame dotted blue.
    EXPECT_EQ(bild.pixel(5, 5), 0xFFF1EEDEu);
    EXPECT_EQ(bild.pixel(30, 160), 0xFFE6FFE6u);
    EXPECT_EQ(bild.pixel(200, 400), 0xFFFFFFFFu);
    EXPECT_EQ(bild.pixel(26, 400), 0xFF000000u);
    EXPECT_EQ(bild.pixel(374, 400), 0xFF000000u);
    EXPECT_EQ(bild.pixel(200, 154), 0xFF000000u);
    EXPECT_EQ(bild.pixel(200, 646), 0xFF000000u);
    // The printable frame's left edge lies at 34.37 px.
    int blau = 0;
    for (int x = 33; x <= 35; ++x)
        for (int y = 165; y < 600; ++y) blau += bild.pixel(x, y) == 0xFF2A568Fu;
    EXPECT_GT(blau, 100);  // dotted: about every other pixel
    EXPECT_LT(blau, 400);

    // With the page: black inside the output area's whole pixels (43, 171)-(357, 624), nothing outside.
    QImage mit(400, 800, QImage::Format_RGB32);
    QPainter q(&mit);
    Vorschau_Zeichnen(q, g, 0xFFF1EEDE, daten);
    q.end();
    EXPECT_EQ(mit.pixel(43, 171), 0xFF000000u);
    EXPECT_EQ(mit.pixel(356, 623), 0xFF000000u);
    EXPECT_EQ(mit.pixel(200, 400), 0xFF000000u);
    EXPECT_EQ(mit.pixel(42, 400), 0xFFE6FFE6u);
    EXPECT_EQ(mit.pixel(357, 400), 0xFFE6FFE6u);
    EXPECT_EQ(mit.pixel(200, 170), 0xFFE6FFE6u);
    EXPECT_EQ(mit.pixel(200, 625), 0xFFE6FFE6u);
    if (const QByteArray png = qgetenv("KORVAT_VORSCHAU_PNG"); !png.isEmpty()) mit.save(QString::fromLocal8Bit(png));
}

TEST(VorschauZeichnen, ATextBoxsOwnClipEndsInTheOutputAreaNotOnTheWholeSheet)
{
    // The geometry of SheetOutputAreaFramesAndPageInkAtHandChosenPixels: the
    // page (190 x 274 mm, 10 units a millimetre) covers the whole pixels
    // (43, 171)-(357, 624), 0.1653 pixels a unit across, 0.1653 down.
    const Vorschau_Geometrie g = Vorschau_Berechnen(Maße(400, 800, 210, 297, 5, 4));
    ASSERT_TRUE(g.Gültig);
    const QByteArray daten = Seite([](Seiten_Aufnahme& seite) {
        Schrift_Wahl schrift;
        schrift.face = QStringLiteral("Arial");
        schrift.höhe = 40;
        schrift.gewicht = 400;
        seite.Schrift(schrift);
        // A clipped text box, as every row of an input sheet draws its texts ...
        seite.Clip(QRect(100, 100, 500, 50));
        seite.Text(110, 105, QStringLiteral("End-Schacht"));
        seite.Clip_Aus();
        // ... then a box from 180 to 210 mm across (x 340.5 to 390 pixels) at
        // 100 to 120 mm down (y 336 to 369), and a line down past the bottom.
        seite.Fläche(1800, 1000, 2100, 1200, 0x000000);
        seite.Linie(1000, 2600, 1000, 2940, 20, 0x000000, 0);
    });
    ASSERT_FALSE(daten.isEmpty());

    const QRect ausgabe(QPoint(g.Seite_Links, g.Seite_Oben), QPoint(g.Seite_Rechts - 1, g.Seite_Unten - 1));
    struct Fall {
        const char* name;
        std::function<void(QPainter&)> zeichnen;
    };
    const Fall fälle[] = {
        {"Vorschau", [&](QPainter& p) { Vorschau_Zeichnen(p, g, 0xFFF1EEDE, daten); }},
        // Printing plays each page into its output area clipped to it.
        {"Druck",
         [&](QPainter& p) {
             p.fillRect(QRect(0, 0, 400, 800), QColor(0xF1, 0xEE, 0xDE));
             p.save();
             p.setClipRect(ausgabe);
             Seite_Abspielen(daten, p, QRectF(ausgabe));
             p.restore();
         }},
    };
    for (const Fall& f : fälle) {
        QImage bild(400, 800, QImage::Format_RGB32);
        QPainter p(&bild);
        f.zeichnen(p);
        p.end();
        // Inside the output area the box and the line are drawn ...
        EXPECT_EQ(bild.pixel(350, 353), 0xFF000000u) << f.name;
        int tinte = 0;
        for (int y = 600; y <= 623; ++y) tinte += qGray(bild.pixel(208, y)) < 128 || qGray(bild.pixel(209, y)) < 128;
        EXPECT_GT(tinte, 20) << f.name;
        // ... and nothing of them beyond it (the dotted printable frame, mid
        // grey, stands at x 366 and y 639, the sheet's black outline at x 374).
        int draußen = 0;
        for (int y = 330; y <= 375; ++y)
            for (int x = 358; x < 400; ++x)
                if (x < 373 || x > 375) draußen += qGray(bild.pixel(x, y)) < 60;
        for (int y = 625; y <= 636; ++y)
            for (int x = 200; x <= 217; ++x) draußen += qGray(bild.pixel(x, y)) < 60;
        EXPECT_EQ(draußen, 0) << f.name;
    }
}

}  // namespace vorschau_test
