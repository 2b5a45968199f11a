// Quantity keys and the three lookups of captions and descriptions.
#include "project/Daten.h"
#include "quantities/Mengen_Schluessel.h"

#include <gtest/gtest.h>

namespace mengen_schluessel_test {

namespace {

// The lookups under test break caption lines with CR LF, so the expected texts are joined with the
// same pair.
const QString CRLF = QStringLiteral("\r\n");

// Each field gets its own number, so a key that reads a neighbour's field fails. HV shows why:
// V_HV holds 1 and V_HV_Verfüllung 2, and the key must give 2.
TEST(Mengen_Schlüssel, ReihenfolgeUndQuellen)
{
    // ASSERT and not EXPECT: the next lines read entries 0 and 25, which a shorter table would not
    // hold.
    ASSERT_EQ(Mengen_Schlüssel.size(), 26u);
    EXPECT_EQ(QString::fromUtf16(Mengen_Schlüssel[0].Schlüssel), QStringLiteral("HA"));
    EXPECT_EQ(QString::fromUtf16(Mengen_Schlüssel[25].Schlüssel), QStringLiteral("DP"));
    Haltung_Daten h;
    h.V_HV = 1;
    h.V_HV_Verfüllung = 2;
    h.A_G_VB = 3;
    h.A_Abf = 4;
    h.Aushub_Schacht = 5;
    h.Verfüllung_Schacht = 6;
    EXPECT_EQ(Menge(h, Mengen_Nummer(QStringLiteral("HV"))), 2.0f);
    EXPECT_EQ(Menge(h, Mengen_Nummer(QStringLiteral("VB"))), 3.0f);
    EXPECT_EQ(Menge(h, Mengen_Nummer(QStringLiteral("Abf"))), 4.0f);
    EXPECT_EQ(Menge(h, Mengen_Nummer(QStringLiteral("S_GA"))), 5.0f);
    EXPECT_EQ(Menge(h, Mengen_Nummer(QStringLiteral("S_GV"))), 6.0f);
    // The lookup minds upper and lower case. The column's key is uB; ub is unknown and gives 0.
    EXPECT_EQ(Mengen_Nummer(QStringLiteral("ub")), 0);
}

TEST(Mengen_Schlüssel, Spaltenköpfe)
{
    struct Fall {
        const char16_t* key;
        bool einzeilig;
        QString caption;
        QString unit;
    };
    // With einzeilig the words join into one line and the unit comes back only through the
    // argument. Without it, OA_ges carries the unit and short name as lines of the caption too,
    // and NW, which has no unit, keeps an empty line in that place. Unknown keys, wrong case
    // included, give "?".
    const Fall fälle[] = {
        {u"NW", false, "Nenn-" + CRLF + "weite" + CRLF + CRLF + "NW", ""},
        {u"Bauteil", false, "Bauteil", ""},
        {u"Bauteil", true, "Bauteil", ""},
        {u"Strang", true, "Strang-Bezeichnung", ""},
        {u"Strang", false, "Strang-" + CRLF + "Bezeichnung", ""},
        {u"Blattnummer", false, "Blatt-" + CRLF + "nummer", ""},
        {u"DN", true, "Durchmesser", "[mm]"},
        {u"OA_ges", false,
         "gesonderter" + CRLF + QString::fromUtf8("Oberflächen-Aushub") + CRLF + QString::fromUtf8("[m³]") + CRLF +
             "OA-ges",
         QString::fromUtf8("[m³]")},
        {u"VB", true, QString::fromUtf8("Fläche Gesamtverbau"), QString::fromUtf8("[m²]")},
        {u"LZ_A", true, "Leitungszone-Aushub", QString::fromUtf8("[m³]")},
        {u"UB", false, "?", ""},
        {u"ha", true, "?", ""},
        {u"RV_OZ", false, "?", ""},
    };
    for (const Fall& f : fälle) {
        // Starts with a leftover text, so a lookup that fails to clear the unit is caught: UB must
        // turn "alt" into "".
        QString unit = QStringLiteral("alt");
        EXPECT_EQ(Get_Column_Caption(QString::fromUtf16(f.key), unit, f.einzeilig), f.caption)
            << QString::fromUtf16(f.key).toStdString();
        EXPECT_EQ(unit, f.unit) << QString::fromUtf16(f.key).toStdString();
    }
}

TEST(Mengen_Schlüssel, OZKöpfeUndBeschreibungen)
{
    EXPECT_EQ(Get_OZ_Caption(QStringLiteral("RV_OZ")),
              QString::fromUtf8("Rohr-") + CRLF + QString::fromUtf8("verdrängung") + CRLF + "OZ" + CRLF + "RV");
    EXPECT_EQ(Get_OZ_Caption(QStringLiteral("Sauber_OZ")),
              "Schacht-" + CRLF + "Sauberkeitsschicht" + CRLF + "OZ" + CRLF + "S-SS");
    // A quantity key without the _OZ ending has no OZ caption.
    EXPECT_EQ(Get_OZ_Caption(QStringLiteral("HA")), "?");
    // An empty description and an unknown key are different answers: HA_OZ is known and gives "",
    // a bare _OZ gives "?".
    EXPECT_EQ(Get_Column_Tooltip(QStringLiteral("HA_OZ")), "");
    EXPECT_EQ(Get_Column_Tooltip(QStringLiteral("_OZ")), "?");
    EXPECT_EQ(Get_Column_Tooltip(QStringLiteral("LZ_A")), QString::fromUtf8("Leistungszone-Aushub - [m³]"));
    EXPECT_EQ(Get_Column_Tooltip(QStringLiteral("RV")),
              QString::fromUtf8("verdrängtes Rohrvolumen im Haltungsbereich - [m³]"));
    EXPECT_EQ(Get_Column_Tooltip(QStringLiteral("AT")), "?");
    EXPECT_EQ(Get_Column_Tooltip(QStringLiteral("aktiv")), "aktiviert eine Haltung");
}

}  // namespace

}  // namespace mengen_schluessel_test
