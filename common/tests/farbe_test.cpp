#include "common/Farbe.h"

#include <gtest/gtest.h>

namespace farbe_test {

namespace {

// The border colour of the suite, 13339754 = &HCB8C6A: red 0x6A, green 0x8C,
// blue 0xCB in the old colour order; Qt writes it 0xFF6A8CCB.
struct Fall {
    Farbe farbe;
    uint32_t bgr, argb;
    uint8_t rot, grün, blau;
};

TEST(Farbe, UmrechnungenZwischenDenFormaten)
{
    const Fall fälle[] = {
        {Farbe::RGB(0x6A, 0x8C, 0xCB), 13339754u, 0xFF6A8CCBu, 0x6A, 0x8C, 0xCB},
        {Farbe::Aus_BGR(13339754u), 13339754u, 0xFF6A8CCBu, 0x6A, 0x8C, 0xCB},
        {Farbe::Aus_ARGB(0xFF6A8CCBu), 13339754u, 0xFF6A8CCBu, 0x6A, 0x8C, 0xCB},
        {Farbe::Aus_ARGB(0x006A8CCBu), 13339754u, 0xFF6A8CCBu, 0x6A, 0x8C, 0xCB},  // alpha is no part of it
        {Farbe::Aus_BGR(0x80FFFFFFu), 0xFFFFFFu, 0xFFFFFFFFu, 255, 255, 255},      // nor is the high byte
        {Farbe::RGB(0, 0, 0), 0u, 0xFF000000u, 0, 0, 0},
        {Farbe::RGB(255, 253, 201), 0xC9FDFFu, 0xFFFFFDC9u, 255, 253, 201},
    };
    for (const Fall& f : fälle) {
        EXPECT_TRUE(f.farbe.Gesetzt());
        EXPECT_EQ(f.farbe.BGR(), f.bgr);
        EXPECT_EQ(f.farbe.ARGB(), f.argb);
        EXPECT_EQ(f.farbe.Rot(), f.rot);
        EXPECT_EQ(f.farbe.Grün(), f.grün);
        EXPECT_EQ(f.farbe.Blau(), f.blau);
        EXPECT_EQ(Farbe::Aus_BGR(f.farbe.BGR()), f.farbe);
        EXPECT_EQ(Farbe::Aus_ARGB(f.farbe.ARGB()), f.farbe);
    }
}

TEST(Farbe, KeineIstVonSchwarzVerschieden)
{
    constexpr Farbe keine;
    static_assert(sizeof(Farbe) == 4);
    EXPECT_FALSE(keine.Gesetzt());
    EXPECT_NE(keine, Farbe::RGB(0, 0, 0));
    EXPECT_NE(keine, Farbe::Aus_BGR(0xFFFFFFFFu));  // the old "none" value read as a colour is white
    EXPECT_EQ(keine.Oder(Farbe::RGB(1, 2, 3)), Farbe::RGB(1, 2, 3));
    EXPECT_EQ(Farbe::RGB(4, 5, 6).Oder(Farbe::RGB(1, 2, 3)), Farbe::RGB(4, 5, 6));
    EXPECT_EQ(keine.Oder(keine), keine);
}

}  // namespace

}  // namespace farbe_test
