/*
 * Checks how German number texts are read and written, and how German words are sorted. A table of
 * texts goes through Zahl_Lesen, fixed values go through the two writers, and pairs of words go
 * through the collator. The tests share no data.
 */
#include "common/Sortierung.h"
#include "common/Str.h"

#include <gtest/gtest.h>

#include <clocale>

namespace zahl_test {

namespace {

TEST(Zahl, LesenWieEinDeutscherSieSchreibt)
{
    struct Fall {
        const char* text;
        bool zahl;
        double wert;
    };
    // A point groups thousands when a comma follows, so "1.234,5" gives 1234.5, but alone it is
    // the decimal sign, so "12.5" gives 12.5.
    const Fall fälle[] = {
        {"12,5", true, 12.5}, {" -3 ", true, -3}, {",25", true, 0.25}, {"1.234,5", true, 1234.5},
        {"12.5", true, 12.5}, {"+7", true, 7},    {"0", true, 0},      {"", false, 0},
        {"   ", false, 0},    {"12 m", false, 0}, {"abc", false, 0},   {"1,2,3", false, 0},
        {"0x1A", false, 0},   {"inf", false, 0},  {"1e3", true, 1000}, {"-", false, 0},
    };
    for (const Fall& f : fälle) {
        // No row expects -99, so a read that reports success without storing a number fails below.
        double v = -99;
        EXPECT_EQ(Zahl_Lesen(QString::fromUtf8(f.text), v), f.zahl) << f.text;
        if (f.zahl) {
            EXPECT_DOUBLE_EQ(v, f.wert) << f.text;
        }
    }
}

TEST(Zahl, MitKommaUndImFormat)
{
    EXPECT_EQ(Zahl_Mit_Komma(1510530.0, 3), QStringLiteral("1510530,000"));
    EXPECT_EQ(Zahl_Mit_Komma(-0.0005, 3), QStringLiteral("-0,001"));  // halves away from zero
    EXPECT_EQ(Zahl_Im_Format(12.5, QStringLiteral("0.000")), QStringLiteral("12,500"));
    EXPECT_EQ(Zahl_Im_Format(299.5, QStringLiteral("0")), QStringLiteral("300"));
    // Without a format the leading zero is dropped.
    EXPECT_EQ(Zahl_Im_Format(0.25, QString()), QStringLiteral(",25"));
}

// German order whatever the process's locale: under C.UTF-8 code points put
// "Ä" after "Z".
TEST(Zahl, DeutscheSortierungUnabhängigVomProzess)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    const QCollator c = Deutsche_Sortierung();
    EXPECT_LT(c.compare(QStringLiteral("Ärger"), QStringLiteral("Zebra")), 0);
    EXPECT_LT(c.compare(QStringLiteral("apfel"), QStringLiteral("Birne")), 0);  // letter case ignored
    // Equal or after both pass; only "Straße" sorting before "STRASSE" fails.
    EXPECT_EQ(c.compare(QStringLiteral("Straße"), QStringLiteral("STRASSE")) == 0 ||
                  c.compare(QStringLiteral("Straße"), QStringLiteral("STRASSE")) > 0,
              true);
    EXPECT_LT(c.compare(QStringLiteral("S 2"), QStringLiteral("S 10")), 0);  // digits by their value
}

}  // namespace

}  // namespace zahl_test
