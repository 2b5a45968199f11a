// The drawing layer: conversions, pens, boxes, fonts and the grey mode.
#include "print/IEMF.h"

#include "common/Str.h"

#include <gtest/gtest.h>

#include <vector>

namespace iemf_test {

namespace {

// Takes what is drawn as text.
class Merker final : public Zeichen_Gerät {
public:
    // 254 mm are ten inches, so 6000 units across and 3000 down give 600 and 300 units per inch,
    // the same scale Maßstab_600 sets.
    int32_t Breite_MM() const override { return 254; }
    int32_t Höhe_MM() const override { return 254; }
    int32_t Breite_Einheiten() const override { return 6000; }
    int32_t Höhe_Einheiten() const override { return 3000; }
    void Linie(int32_t, int32_t, int32_t, int32_t, int32_t b, uint32_t f, int32_t) override
    {
        // Coordinates are dropped: the tests compare only the kind of call, the pen width and the
        // colour.
        z.push_back(QStringLiteral("Linie b=%1 f=%2").arg(b).arg(f));
    }
    void Umriss(int32_t, int32_t, int32_t, int32_t, int32_t b, uint32_t f, int32_t) override
    {
        z.push_back(QStringLiteral("Umriss b=%1 f=%2").arg(b).arg(f));
    }
    void Fläche(int32_t, int32_t, int32_t, int32_t, uint32_t f) override
    {
        z.push_back(QStringLiteral("Fläche f=%1").arg(f));
    }
    // Only the last font is kept, and it leaves no entry in z.
    void Schrift(const Schrift_Wahl& s) override { schrift = s; }
    void Text(int32_t, int32_t, const QString&) override {}
    QSize Text_Größe(const QString&) override { return {}; }
    void Clip(const QRect&) override {}
    void Clip_Aus() override {}
    void Bild(const QByteArray&, const QRect&) override {}
    std::vector<QString> z;
    Schrift_Wahl schrift;
};

// 600 dots per inch across, 300 down.
IEMF Maßstab_600()
{
    IEMF e;
    // 60000 units on 2540 mm are 600 per 25.4 mm. The vertical scale set below is half of that, so
    // a mix-up of the axes shows up as 600 against 300.
    e.Set_Scale_X(2540, 60000);
    e.maßstab.EMF_MM_Y = 2540;
    e.maßstab.EMF_Units_Y = 30000;
    return e;
}

TEST(IEMF, Umrechnungen)
{
    IEMF e = Maßstab_600();
    EXPECT_EQ(e.MM_To_Units(25.4f), 600);
    EXPECT_FLOAT_EQ(e.Units_To_MM(600), 25.4f);
    // The flag lifts a width of zero to one unit; without it zero stays zero. Any fraction goes
    // up: 0.01 mm is 0.24 units and becomes 1.
    EXPECT_EQ(e.MM_To_Units_Up(0, true), 1);
    EXPECT_EQ(e.MM_To_Units_Up(0, false), 0);
    EXPECT_EQ(e.MM_To_Units_Up(0.01f, false), 1);
    int32_t x, y;
    e.MM_To_Point(25.4f, 25.4f, x, y);
    EXPECT_EQ(x, 600);
    EXPECT_EQ(y, 300);  // the vertical scale
    // The origin is in mm and is subtracted before scaling, so the point (5, 5) lands on 0 in both
    // directions despite their different scales.
    e.maßstab.EMF_Origin_X = 5;
    e.maßstab.EMF_Origin_Y = 5;
    e.MM_To_Point(5, 5, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // Halves to the even number: 1/600 inch steps of 0.5 units.
    IEMF h;
    // One unit per mm makes 2.5 and 3.5 exact ties; rounding halves up would give 3 instead of 2
    // for the first.
    h.Set_Scale_X(10, 10);
    EXPECT_EQ(h.MM_To_Units(2.5f), 2);
    EXPECT_EQ(h.MM_To_Units(3.5f), 4);
}

TEST(IEMF, StiftbreitenUndArten)
{
    const IEMF e = Maßstab_600();
    Merker m;
    // Width 0 still draws one unit. A negative width is in mm, a positive one in device units.
    e.Draw_Line(m, 0, 0, 1, 1, 0, 0, 1, 2, u"");
    e.Draw_Line(m, 0, 0, 1, 1, 0, -0.12f, 1, 2, u"");  // 2.83 units up to 3
    e.Draw_Line(m, 0, 0, 1, 1, 0, 2.5f, 1, 2, u"");    // device width, halves to even
    // The kind is read without regard to case or surrounding blanks. With a B in it the box is
    // filled in the second colour and gets no outline; F alone and the unknown X both give an
    // outline in the first colour.
    e.Draw_Line(m, 0, 0, 1, 1, 0, 0, 1, 2, u" bf ");
    e.Draw_Line(m, 0, 0, 1, 1, 0, 0, 1, 2, u"F");
    e.Draw_Line(m, 0, 0, 1, 1, 0, 0, 1, 2, u"b");
    e.Draw_Line(m, 0, 0, 1, 1, 0, 0, 1, 2, u"X");
    // Comparing the whole list also proves that each of the seven calls draws exactly one thing.
    EXPECT_EQ(m.z, (std::vector<QString>{QStringLiteral("Linie b=1 f=1"), QStringLiteral("Linie b=3 f=1"),
                                         QStringLiteral("Linie b=2 f=1"), QStringLiteral("Fläche f=2"),
                                         QStringLiteral("Umriss b=1 f=1"), QStringLiteral("Fläche f=2"),
                                         QStringLiteral("Umriss b=1 f=1")}));
}

TEST(IEMF, Schriften)
{
    IEMF e = Maßstab_600();
    Merker m;
    struct Fall {
        float höhe;
        int16_t gewicht, deckend, zeichenhöhe;
        int32_t erwartet_höhe, erwartet_gewicht;
        bool erwartet_deckend;
    };
    // Height 0 becomes 1, -40 is taken as 40 device units, and 2.54 mm gives 60 units, which is
    // the horizontal scale (the vertical one would give 30). A zeichenhöhe of -1 turns the sign of
    // the height. Weight 0 means 300, -1 means 700 and -2 means 400, while 400 and 1000 pass
    // through. Deckend holds for 1, but not for -1.
    const Fall fälle[] = {
        {0, 0, 0, 0, 1, 300, false},      {-40, -1, 0, 0, 40, 700, false},        {2.54f, 400, -1, 0, 60, 400, false},
        {2.54f, -2, 1, 0, 60, 400, true}, {2.54f, 1000, 0, -1, -60, 1000, false},
    };
    for (const Fall& f : fälle) {
        e.Create_Font(m, QStringLiteral("Arial"), f.höhe, 0xFF, f.gewicht, 0, -1, 0, f.deckend, f.zeichenhöhe);
        EXPECT_EQ(m.schrift.höhe, f.erwartet_höhe) << f.höhe;
        EXPECT_EQ(m.schrift.gewicht, f.erwartet_gewicht) << f.gewicht;
        EXPECT_EQ(m.schrift.deckend, f.erwartet_deckend);
        EXPECT_TRUE(m.schrift.unterstrichen);
        EXPECT_EQ(m.schrift.farbe, 0xFFu);
    }
}

TEST(IEMF, GrauDerMittlerenHelligkeit)
{
    // With the mode off the colour passes unchanged; with it on, the rounded mean fills all three
    // bytes.
    EXPECT_EQ(Color_To_Grey(false, 0x0000FF), 0x0000FFu);
    EXPECT_EQ(Color_To_Grey(true, 0x0000FF), 0x555555u);  // (255 + 0 + 0) / 3 = 85
    EXPECT_EQ(Color_To_Grey(true, 0xD8D8FF), 0xE5E5E5u);  // (255 + 216 + 216) / 3 = 229
    EXPECT_EQ(Color_To_Grey(true, 0xFFFFFF), 0xFFFFFFu);
    EXPECT_EQ(Color_To_Grey(true, 0x000001), 0x000000u);  // 1/3 rounds to 0
    EXPECT_EQ(Color_To_Grey(true, 0x000002), 0x010101u);  // 2/3 rounds to 1
}

TEST(IEMF, Druckerränder)
{
    Drucker_Geometrie g;
    g.Paper_Width_MM = 210;
    // Without printer data the call reports false and the borders stay zero.
    EXPECT_FALSE(Get_Page_Offsets(nullptr, g));
    EXPECT_EQ(g.Offset_Left_MM, 0);
    EXPECT_EQ(g.Paper_Width_MM, 210);  // kept
    // The whole sheet printable: four zero borders.
    const Drucker_Angaben voll{600, 600, 0, 0, 4961, 7016, Device_To_MM(600, 4961), Device_To_MM(600, 7016)};
    EXPECT_TRUE(Get_Page_Offsets(&voll, g));
    EXPECT_EQ(g.Printer_DPI, 600);
    // Exactly zero, because the printable size above was converted from the same dots by
    // Device_To_MM.
    EXPECT_EQ(g.Offset_Right_MM, 0);
    EXPECT_EQ(g.Offset_Bottom_MM, 0);
    // 600 x 300 dots per inch: the sheet's 3508 dots down are 3508 / 300 /
    // 0.03937 = 297.0 mm, measured with the vertical resolution.
    const Drucker_Angaben quer{600, 300, 30, 15, 4961, 3508, 200, 290};
    ASSERT_TRUE(Get_Page_Offsets(&quer, g));
    EXPECT_NEAR(g.Paper_Height_MM, 297.0, 0.05);
    // 15 dots at 300 and 30 dots at 600 per inch are both 1.27 mm; with the resolutions swapped
    // they would come out as 0.635 and 2.54 mm.
    EXPECT_NEAR(g.Offset_Top_MM, 15 / 300.0 / 0.03937, 1e-4);
    EXPECT_NEAR(g.Offset_Left_MM, 30 / 600.0 / 0.03937, 1e-4);
    // The bottom border is what remains of the sheet: 297.01 - 290 - 1.27 = 5.74 mm.
    EXPECT_NEAR(g.Offset_Bottom_MM, g.Paper_Height_MM - 290 - g.Offset_Top_MM, 1e-4);
}

}  // namespace

}  // namespace iemf_test
