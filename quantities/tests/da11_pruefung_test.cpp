// Position numbers under the OZ mask, sheet numbers and the DA11 checks.
#include "quantities/tests/mengen_fixture.h"
#include "quantities/DA11_Pruefung.h"

#include <gtest/gtest.h>

namespace da11_pruefung_test {

namespace {

// A position number under a mask, what it becomes and the error it gets.
struct Fall {
    const char* maske;
    const char* text;
    const char* ergebnis;
    QString fehler;
};

TEST(OZ_Maske, Normalisieren)
{
    const QString N = OZ_Fehler_Null;
    const QString M = OZ_Fehler_Maske;
    const QString Z = OZ_Fehler_Zu_Breit;
    const QString T = OZ_Fehler_Zu_Tief;
    const Fall fälle[] = {
        {"1122PPP", "1.2.3", "01.02.003", ""},
        {"1122PPP", "01.02.003", "01.02.003", ""},
        {"1122PPP", "1.2", "01.00.002", N},
        {"1122PPP", "5", "00.00.005", N},
        // More levels than the mask has, or more digits than it gives a
        // part: kept as typed, never cut to another position.
        {"1122PPP", "1.2.3.4", "1.2.3.4", T},
        {"1122PPP", "01.02.003.4", "01.02.003.4", T},
        {"PPP", "1.2.3", "1.2.3", T},
        {"1PPP", "1.2.3", "1.2.3", T},
        {"1122PPP", "1.2.1234", "1.2.1234", Z},
        {"1122PPP", "01.01.1010", "01.01.1010", Z},
        {"1122PPP", "01.123.010", "01.123.010", Z},
        {"1122PPP", "123.1.1", "123.1.1", Z},
        {"1122PPP", "1.2.3.1234", "1.2.3.1234", T},
        {"1122334PPP", "1.2.3.4.5.6", "1.2.3.4.5.6", T},
        {"1122PPP", "1010", "1010", Z},                        // bare digits
        {"1122PPP", "0101010", "0101010", Z},                  // as the DA11 file writes 01.01.010
        {"1122PPP", "99999999999.1.1", "99999999999.1.1", Z},  // beyond 32 bits
        {"1122PPP", "001.01.0010", "01.01.010", ""},           // leading zeros are no digits of the value
        {"PPP", "1234", "1234", Z},
        {"1PPPPPP", "1.1234567", "1.1234567", Z},
        {"1122PPP", "", "", ""},
        {"PPP", "3", "003", ""},
        {"PPP", "", "", ""},
        {"1PPPPPP", "1.3", "1.00003", ""},        // at most four zeros in front
        {"1122PPP", "1..3", "00.00.001", N},      // parts end at the first empty one
        {"1122PPP", ".5", "00.00.000", N},        // no part: position 0
        {"1122PPP", "1.2.", "01.00.002", N},      // a trailing "." adds no part
        {"1122PPP", "a.b.c", "00.00.000", N},     // letters read as 0
        {"1122PPP", " 1. 2.3", "01.02.003", ""},  // blanks skipped
        {"2211PPP", "1.2.3", "01.02.003", ""},    // order of the mask's characters does not matter
        {"1122ppp", "1.2.3", "1.2.3", M},         // no capital "P": unusable, unchanged
        {"13PPP", "1.2.3", "1.2.3", M},           // level 2 without digits below level 3
        {"", "7", "7", M},
        {"", "", "", ""},
    };
    for (const Fall& f : fälle) {
        QString fehler = QStringLiteral("alt");
        const QString text = QString::fromUtf8(f.text);
        const OZ_Maske m = OZ_Maske_Lesen(QString::fromUtf8(f.maske));
        const QString erwartet = m.Unbrauchbar() ? text : QString::fromUtf8(f.ergebnis);
        EXPECT_EQ(OZ_Normalisieren(text, m, fehler), erwartet) << f.maske << " " << f.text;
        EXPECT_EQ(fehler, f.fehler) << f.maske << " " << f.text;
    }
}

// Numbers that look nearly like the mask's form must still be rewritten:
// the check and the single normalisation agree on every one of them.
TEST(Sub_Prüfe_DA11, FastInMaskenform)
{
    const QString N = OZ_Fehler_Null;
    const Fall fälle[] = {
        {"1122PPP", "01.02.003", "01.02.003", ""},  // in form: stays
        {"1122PPP", "01.00.003", "01.00.003", N},   // in form with a 0 level
        {"1122PPP", "00.00.000", "00.00.000", N},
        {"1122PPP", "01.02.0003", "01.02.003", ""},                   // position one digit too wide, a zero
        {"1122PPP", "01.02.1003", "01.02.1003", OZ_Fehler_Zu_Breit},  // a digit that counts: kept
        {"1122PPP", "01.002.003", "01.02.003", ""},                   // level one digit too wide, a zero
        {"1122PPP", "01.102.003", "01.102.003", OZ_Fehler_Zu_Breit},
        {"1122PPP", "01.02.03", "01.02.003", ""},                      // one digit too narrow
        {"1122PPP", "01.02.003.", "01.02.003", ""},                    // trailing "."
        {"1122PPP", "01.02.003.4", "01.02.003.4", OZ_Fehler_Zu_Tief},  // one level more: kept
        {"1122PPP", "+1.02.003", "01.02.003", ""},                     // sign read as part of the number
        {"1122PPP", "01.02.00a", "01.02.000", N},                      // "00a" reads as 0
        {"1122PPP", "01,02.003", "01.00.003", N},                      // "," ends the first number: 1, no level 2
        {"1PPPPPP", "1.000003", "1.00003", ""},                        // four zeros in front at most
        {"1PPPPPP", "1.000013", "1.000013", ""},                       // 13: "000013" is what four zeros give
        {"PPPPPPPPPP", "0000000005", "00005", ""},                     // ten digits: read in full
    };
    for (const Fall& f : fälle) {
        Mengen_Projekt t;
        t.projekt.Parameter.DA11_OZ_Maske = QString::fromUtf8(f.maske);
        t.Strang(QStringLiteral("A"), 1);
        t.h(1, 1).GA_OZ = QString::fromUtf8(f.text);
        t.h(1, 1).GA_OZ_Fehler = QStringLiteral("alt");
        const DA11_Prüfung_Ergebnis e = Sub_Prüfe_DA11(t.projekt);
        EXPECT_EQ(t.h(1, 1).GA_OZ, f.ergebnis) << f.maske << " " << f.text;
        EXPECT_EQ(t.h(1, 1).GA_OZ_Fehler, f.fehler) << f.maske << " " << f.text;
        EXPECT_EQ(e.Geändert, QString::fromUtf8(f.text) != f.ergebnis) << f.maske << " " << f.text;
        QString fehler = QStringLiteral("alt");
        EXPECT_EQ(OZ_Normalisieren(QString::fromUtf8(f.text), OZ_Maske_Lesen(QString::fromUtf8(f.maske)), fehler),
                  f.ergebnis)
            << f.maske << " " << f.text;
        EXPECT_EQ(fehler, f.fehler) << f.maske << " " << f.text;
    }
}

// A mask changed and changed back gives every number back: the zero
// levels a deeper mask added are dropped again; a level beyond the mask
// that names an area stays, with its error.
TEST(Sub_Prüfe_DA11, EineMaskeHinUndZurückGibtJedeNummerWieder)
{
    Mengen_Projekt t;
    t.Strang(QStringLiteral("A"), 2);
    t.h(1, 1).GA_OZ = QStringLiteral("01.01.010");
    t.h(1, 2).HA_OZ = QStringLiteral("02.03.004");
    t.h(1, 2).GA_OZ = QStringLiteral("1.2.3.4.005");
    const struct {
        const char* maske;
        const char *ga_1, *ha_2, *ga_2;  // GA of section 1, HA and GA of section 2
        QString fehler_ga_1, fehler_ga_2;
    } schritte[] = {
        {"1122PPP", "01.01.010", "02.03.004", "1.2.3.4.005", QString(), OZ_Fehler_Zu_Tief},
        // Levels 1 to 4 one place each: 01.01 is 1.1, levels 3 and 4 are 0.
        {"1234PPP", "1.1.0.0.010", "2.3.0.0.004", "1.2.3.4.005", OZ_Fehler_Null, QString()},
        {"1122PPP", "01.01.010", "02.03.004", "1.2.3.4.005", QString(), OZ_Fehler_Zu_Tief},
        {"1234PPPP", "1.1.0.0.0010", "2.3.0.0.0004", "1.2.3.4.0005", OZ_Fehler_Null, QString()},
        {"1122PPP", "01.01.010", "02.03.004", "1.2.3.4.0005", QString(), OZ_Fehler_Zu_Tief},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.maske);
        t.projekt.Parameter.DA11_OZ_Maske = QString::fromLatin1(s.maske);
        Sub_Prüfe_DA11(t.projekt);
        EXPECT_EQ(t.h(1, 1).GA_OZ, QString::fromLatin1(s.ga_1));
        EXPECT_EQ(t.h(1, 2).HA_OZ, QString::fromLatin1(s.ha_2));
        EXPECT_EQ(t.h(1, 2).GA_OZ, QString::fromLatin1(s.ga_2));
        EXPECT_EQ(t.h(1, 1).GA_OZ_Fehler, s.fehler_ga_1);
        EXPECT_EQ(t.h(1, 2).GA_OZ_Fehler, s.fehler_ga_2);
    }
}

TEST(OZ_Maske, TeilWirdAufgefülltNieGekürzt)
{
    EXPECT_EQ(OZ_Teil(2, 2), "02");
    EXPECT_EQ(OZ_Teil(3, 6), "00003");  // at most four zeros in front
    EXPECT_EQ(OZ_Teil(1234, 3), "1234");
    EXPECT_EQ(OZ_Teil(999, 3), "999");
    EXPECT_EQ(OZ_Teil(5, 0), "");
}

TEST(OZ_Maske, Lesen)
{
    const OZ_Maske m = OZ_Maske_Lesen(QStringLiteral("1122PPP"));
    EXPECT_EQ(m.Breite, (std::array<int, 4>{2, 2, 0, 0}));
    EXPECT_EQ(m.Ebenen, 2);
    EXPECT_EQ(m.Position, 3);
    EXPECT_FALSE(m.Unbrauchbar());
    EXPECT_TRUE(OZ_Maske_Lesen(QStringLiteral("13PPP")).Unbrauchbar());
    EXPECT_TRUE(OZ_Maske_Lesen(QStringLiteral("1122")).Unbrauchbar());
    EXPECT_FALSE(OZ_Maske_Lesen(QStringLiteral("PPP")).Unbrauchbar());
}

TEST(Sub_Prüfe_DA11, Blattnummern)
{
    Mengen_Projekt t;
    t.Strang(QStringLiteral("A"), 3);
    t.Strang(QStringLiteral("B"), 2, QStringLiteral("T"), 0);
    t.h(1, 1).Blattnummer = 5;
    t.h(1, 2).Blattnummer = 0;
    t.h(1, 3).Blattnummer = 7;
    t.h(2, 1).Blattnummer = 5;  // inactive line: counts all the same
    t.h(2, 2).Blattnummer = 8;
    t.h(1, 3).Blattnummer_Fehler = QStringLiteral("alt");
    const DA11_Prüfung_Ergebnis e = Sub_Prüfe_DA11(t.projekt);
    EXPECT_FALSE(e.Geändert);
    EXPECT_EQ(t.h(1, 1).Blattnummer_Fehler, Blatt_Fehler_Doppelt);
    EXPECT_EQ(t.h(2, 1).Blattnummer_Fehler, Blatt_Fehler_Doppelt);
    EXPECT_EQ(t.h(1, 2).Blattnummer_Fehler, Blatt_Fehler_Keine);
    EXPECT_EQ(t.h(1, 3).Blattnummer_Fehler, "");
    EXPECT_EQ(t.h(2, 2).Blattnummer_Fehler, "");
}

TEST(Sub_Prüfe_DA11, NormalisiertUndMeldetÄnderung)
{
    Mengen_Projekt t;
    t.Strang(QStringLiteral("A"), 2, QStringLiteral("S"), 0);
    t.h(1, 1).HA_OZ = QStringLiteral("1.2.3");
    t.h(1, 2).aktiv = 0;
    t.h(1, 2).DP_OZ = QStringLiteral("1.2");
    t.h(1, 2).GA_OZ_Fehler = QStringLiteral("alt");
    DA11_Prüfung_Ergebnis e = Sub_Prüfe_DA11(t.projekt);
    EXPECT_TRUE(e.Geändert);
    EXPECT_EQ(t.h(1, 1).HA_OZ, "01.02.003");
    EXPECT_EQ(t.h(1, 1).HA_OZ_Fehler, "");
    EXPECT_EQ(t.h(1, 2).DP_OZ, "01.00.002");
    EXPECT_EQ(t.h(1, 2).DP_OZ_Fehler, OZ_Fehler_Null);
    EXPECT_EQ(t.h(1, 2).GA_OZ_Fehler, "");
    // Already in the mask's form: nothing changes.
    e = Sub_Prüfe_DA11(t.projekt);
    EXPECT_FALSE(e.Geändert);
    EXPECT_EQ(t.h(1, 2).DP_OZ_Fehler, OZ_Fehler_Null);
}

TEST(Sub_Prüfe_DA11, UnbrauchbareMaskeLässtNummernStehen)
{
    Mengen_Projekt t;
    t.Strang(QStringLiteral("A"), 1);
    t.projekt.Parameter.DA11_OZ_Maske = QStringLiteral("13PPP");
    t.h(1, 1).HA_OZ = QStringLiteral("01.2.003");
    const DA11_Prüfung_Ergebnis e = Sub_Prüfe_DA11(t.projekt);
    EXPECT_FALSE(e.Geändert);
    EXPECT_TRUE(e.Maske_Unbrauchbar);
    EXPECT_EQ(t.h(1, 1).HA_OZ, "01.2.003");
    EXPECT_EQ(t.h(1, 1).HA_OZ_Fehler, OZ_Fehler_Maske);
    EXPECT_EQ(t.h(1, 1).GA_OZ_Fehler, "");
}

}  // namespace

}  // namespace da11_pruefung_test
