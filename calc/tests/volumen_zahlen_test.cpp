// A value rounded once for the record and the protocol gives the same
// number and the same text as rounding it and printing the stored value.
#include "calc/Volumen_Zahlen.h"

#include <gtest/gtest.h>

namespace volumen_zahlen_test {

namespace {

TEST(VolumenZahlen, GerundetWieRundenUndDruckenDesGespeichertenWerts)
{
    const double werte[] = {
        0.0,     2.7359998474, 12.3456,    -0.25,        0.0005,     0.0015,     2.8849999904,
        -0.0001, -0.0004999,   8191.9995,  8192.0005,    12345.6785, 16384.0005, -9876.54321,
        1e-9,    123456.789,   99999.9995, 7.8225002289, 0.1235,     -2.0005,    4096.00049,
    };
    for (const double x : werte) {
        const Wert3 w = Gerundet(x);
        const float r = Rund3(x);
        EXPECT_EQ(w.v, r) << x;
        EXPECT_EQ(w.t, Zahl3(r)) << x;
    }
}

TEST(VolumenZahlen, GerundeteNullOhneVorzeichen)
{
    // written "-0.000" for the rounding, printed from the stored zero
    EXPECT_EQ(Gerundet(-0.0001).t, QStringLiteral("0.000"));
    EXPECT_EQ(Gerundet(0.0004).t, QStringLiteral("0.000"));
}

TEST(VolumenZahlen, Gespeichert)
{
    const Wert3 w = Gespeichert(1.0005f);  // the float lies below 1.0005
    EXPECT_EQ(w.v, 1.0005f);
    EXPECT_EQ(w.t, QStringLiteral("1.000"));
}

}  // namespace

}  // namespace volumen_zahlen_test
