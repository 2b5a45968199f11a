// Review cases of the length-dependent step.
#include "calc/Volumen.h"
#include "calc/tests/volumen_fixture.h"

#include <gtest/gtest.h>

namespace volumen_review_test {

using namespace volumen_test;

namespace {

// Only blanks make a manhole name empty: a name of a tab or a no-break space
// is a name, as for the section and manhole stages, and the section between
// such manholes is worked like any other.
TEST(VolumenReview, NameAusTabOderGeschütztemLeerzeichenIstEinName)
{
    for (const QString& name : {QStringLiteral("\t"), QString(QChar(0x00A0)), QStringLiteral(" \t ")}) {
        Projekt projekt = Strang_Projekt(1);
        projekt.Schacht(1, 2).Schacht_Beschreibung = name;
        Haltung_Daten& h = projekt.Haltung(1, 1);
        h.Länge = 10.0f;
        h.V_OA_ges = 9;
        Berechnung_Kontext kontext;
        Sub_Berechnung_Volumen(projekt, kontext);

        // Both manholes taken whole: red_L = 10 - 2.0/2 - 2.0/2 = 8.000.
        EXPECT_TRUE(h.Berechnungsprotokoll.Text().contains(u"{U}Haltungslänge abhängige Berechnungen"))
            << name.toStdString();
        EXPECT_TRUE(h.Berechnungsprotokoll.Text().contains(QStringLiteral("{U}End-Schacht '") + name + u'\''))
            << name.toStdString();
        EXPECT_FLOAT_EQ(h.red_Länge, 8.0f) << name.toStdString();
        EXPECT_EQ(h.V_OA_ges, 0.0f);
    }
}

// Blanks alone still make the name empty: the section is passed over.
TEST(VolumenReview, NameAusBlanksIstLeer)
{
    Projekt projekt = Strang_Projekt(1);
    projekt.Schacht(1, 1).Schacht_Beschreibung = QStringLiteral("   ");
    Haltung_Daten& h = projekt.Haltung(1, 1);
    h.Länge = 10.0f;
    Berechnung_Kontext kontext;
    Sub_Berechnung_Volumen(projekt, kontext);
    EXPECT_TRUE(h.Berechnungsprotokoll.isEmpty());
    EXPECT_EQ(h.red_Länge, 0.0f);
}

}  // namespace

}  // namespace volumen_review_test
