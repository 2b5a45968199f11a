// The page display: each rule at its exact single-precision threshold.
#include "editor/tests/seite_fixture.h"

#include <vector>

namespace set_values_test {

using F = Feld;

namespace {
// One step across a threshold: the value put into the record, and the colour and tool tip the
// display must give for it.
struct Hinweis_Fall {
    float wert;
    uint32_t farbe;
    const char* tip;
};
}  // namespace

TEST_F(Seite_Fixture, RoadConstructionFollowsRuleR1)
{
    // First section: the start manhole takes max_SA of section 1 alone.
    const std::vector<Hinweis_Fall> fälle = {
        {0.0f, Normal_Color, "[m] - max. Straßenaufbau=0.800 m"},
        {0.10f, Warning_Color, "[m] - <= 0.10 - max. Straßenaufbau=0.800 m"},
        {0.11f, Normal_Color, "[m] - max. Straßenaufbau=0.800 m"},
        {0.75f, Normal_Color, "[m] - max. Straßenaufbau=0.800 m"},
        {0.76f, Warning_Color, "[m] - >0.75 - max. Straßenaufbau=0.800 m"},
        {0.80f, Warning_Color, "[m] - >0.75 - max. Straßenaufbau=0.800 m"},
        {0.801f, Warning_Color, "[m] - >0.75 - max. Straßenaufbau=0.800 m"},
        {0.90f, Error_Color, "[m] - max. Straßenaufbau=0.800 m"},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.wert);
        M(1).Straßenaufbau = f.wert;
        Zeige(1);
        EXPECT_EQ(seite[F::A_Straßenaufbau_Text].Farbe, f.farbe);
        EXPECT_EQ(seite[F::A_Straßenaufbau_Text].ToolTip, QString::fromUtf8(f.tip));
        // The caption beside the field carries the same tool tip, so the two have to be set
        // together.
        EXPECT_EQ(seite.Label_(78).ToolTip, QString::fromUtf8(f.tip));
    }
    // A small maximum decides before the 0.10 warning.
    H(1).max_SA = 0.05f;
    // 0.08 meets two rules, being under 0.10 and over the maximum of 0.05. The error has to win.
    M(1).Straßenaufbau = 0.08f;
    Zeige(1);
    EXPECT_EQ(seite[F::A_Straßenaufbau_Text].Farbe, Error_Color);
    EXPECT_EQ(seite[F::A_Straßenaufbau_Text].Text, QStringLiteral("0.080"));
}

// An inner manhole touches two sections, so the smaller maximum binds it. Manhole 2 gets min(0.6,
// 0.45) and manhole 3 gets min(0.45, 0.7), both 0.45.
TEST_F(Seite_Fixture, InnerManholeTakesTheSmallerMaximumOfItsTwoSections)
{
    H(1).max_SA = 0.6f;
    H(2).max_SA = 0.45f;
    H(3).max_SA = 0.7f;
    Zeige(2);
    EXPECT_FLOAT_EQ(seite.max_Straßenaufbau_A, 0.45f);
    EXPECT_FLOAT_EQ(seite.max_Straßenaufbau_E, 0.45f);
    EXPECT_EQ(seite[F::A_Straßenaufbau_Text].ToolTip, QStringLiteral("[m] - max. Straßenaufbau=0.450 m"));
    Zeige(3);
    EXPECT_FLOAT_EQ(seite.max_Straßenaufbau_E, 0.7f);  // last manhole: section n alone
}

// The highest invert allowed is the cover minus the minimum depth, 100 - 1.5 = 98.5, and it is
// named only where there is a cover and an invert. A depth of 0 or less is an error and shows as
// 0.000, one below the minimum is an error too, and from 6.00 on comes a warning; 5.99 is still
// normal. The invert takes the colour of the depth.
TEST_F(Seite_Fixture, DepthAndInvertFollowRulesR2AndR3)
{
    struct Fall {
        float tiefe, min, deckel, sohle;
        uint32_t farbe_tiefe, farbe_sohle;
        const char* text_tiefe;
        const char* tip_tiefe;
        const char* tip_sohle;
    };
    const uint32_t vorher = 0x123456;  // a colour no rule writes
    const std::vector<Fall> fälle = {
        {-0.5f, 1.5f, 100, 97.5f, Error_Color, Error_Color, "0.000",
         "[m] - Schachttiefe < 0 - min. Schachttiefe (min_ST)=1.500 m\"", "Max. Sohlhöhe (max_SH)=98.500 m ü. NN"},
        {0.0f, 1.5f, 100, 0.0f, Error_Color, vorher, "0.000",
         "[m] - Schachttiefe < 0 - min. Schachttiefe (min_ST)=1.500 m\"", "[m ü. NN]"},
        {1.0f, 1.5f, 100, 97.5f, Error_Color, Error_Color, "1.000", "min. Schachttiefe (min_ST)=1.500 m",
         "Max. Sohlhöhe (max_SH)=98.500 m ü. NN"},
        {6.0f, 1.5f, 100, 94, Warning_Color, Warning_Color, "6.000", "[m] - Ist die Schachttiefe wirklich >= 6.00 m?",
         "[m ü. NN] - max. Sohlhöhe (max_SH)=98.500 m ü. NN"},
        {5.99f, 1.5f, 0, 94, Normal_Color, Normal_Color, "5.990", "[m] - min. Schachttiefe (min_ST)=1.500 m",
         "[m ü. NN]"},
        {2.0f, 0.0f, 100, 98, Normal_Color, Normal_Color, "2.000", "[m]",
         "[m ü. NN] - max. Sohlhöhe (max_SH)=100.000 m ü. NN"},
        {1.0f, 0.0f, 100, 0, Normal_Color, Normal_Color, "1.000", "[m]", "[m ü. NN]"},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.tiefe);
        M(1).Schachttiefe_ab = f.tiefe;
        M(1).Schachttiefe_min = f.min;
        M(1).Deckelhöhe = f.deckel;
        M(1).Sohlhöhe_ab = f.sohle;
        // Put in before the display to see whether a rule writes a colour at all. With depth and
        // invert both 0 none does, and the field keeps this one.
        seite[F::A_Sohlhöhe_Text].Farbe = vorher;
        Zeige(1);
        EXPECT_EQ(seite[F::A_Schachttiefe_Text].Text, QString::fromUtf8(f.text_tiefe));
        EXPECT_EQ(seite[F::A_Schachttiefe_Text].Farbe, f.farbe_tiefe);
        EXPECT_EQ(seite[F::A_Sohlhöhe_Text].Farbe, f.farbe_sohle);
        EXPECT_EQ(seite[F::A_Schachttiefe_Text].ToolTip, QString::fromUtf8(f.tip_tiefe));
        EXPECT_EQ(seite.Label_(3).ToolTip, QString::fromUtf8(f.tip_tiefe));
        EXPECT_EQ(seite[F::A_Sohlhöhe_Text].ToolTip, QString::fromUtf8(f.tip_sohle));
        EXPECT_EQ(seite.Label_(2).ToolTip, QString::fromUtf8(f.tip_sohle));
    }
    // The end manhole's first rule has no closing quote.
    M(2).Schachttiefe_an = 0;
    Zeige(1);
    EXPECT_EQ(seite[F::E_Schachttiefe_Text].ToolTip,
              QStringLiteral("[m] - Schachttiefe < 0 - min. Schachttiefe (min_ST)=1.500 m"));
}

// The threshold itself is normal in each row; only the side that warns differs. BW, AR and VD warn
// below it, Add_B above.
TEST_F(Seite_Fixture, ManholeHintsAtTheirExactThresholds)
{
    struct Fall {
        Feld feld;
        // A pointer to the member lets one loop set a different value of the manhole in each row.
        float Schacht_Daten::*wert;
        float grenze, darunter, darüber;
        bool warnung_unten;
        int label;
    };
    const std::vector<Fall> fälle = {
        {F::A_BW_Text, &Schacht_Daten::BW, 45.0f, 44.0f, 46.0f, true, 54},
        {F::A_AR_Text, &Schacht_Daten::AR, 0.5f, 0.49f, 0.51f, true, 64},
        {F::A_VD_Text, &Schacht_Daten::VD, 0.1f, 0.09f, 0.11f, true, 67},
        {F::A_Add_B_Text, &Schacht_Daten::Add_B, 3.0f, 2.9f, 3.01f, false, 72},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(Feld_Name(f.feld).toStdString());
        M(1).*f.wert = f.grenze;
        Zeige(1);
        EXPECT_EQ(seite[f.feld].Farbe, Normal_Color);
        EXPECT_EQ(seite.Label_(f.label).ToolTip, seite[f.feld].ToolTip);
        M(1).*f.wert = f.darunter;
        Zeige(1);
        EXPECT_EQ(seite[f.feld].Farbe, f.warnung_unten ? Warning_Color : Normal_Color);
        M(1).*f.wert = f.darüber;
        Zeige(1);
        EXPECT_EQ(seite[f.feld].Farbe, f.warnung_unten ? Normal_Color : Warning_Color);
        // Back to the threshold, which gives no warning, before the next row changes another value
        // of the same manhole.
        M(1).*f.wert = f.grenze;
    }
    M(1).VD = 0;
    // Without shoring the thickness field is locked and the slope is open. The locked field is
    // judged all the same: 0 lies below 0.10, so colour and hint remain.
    M(1).Verbau = 0;
    Zeige(1);
    EXPECT_FALSE(seite[F::A_VD_Text].Enabled);
    EXPECT_TRUE(seite[F::A_BW_Text].Enabled);
    EXPECT_EQ(seite[F::A_VD_Text].Farbe, Warning_Color);
    EXPECT_EQ(seite[F::A_VD_Text].ToolTip, QStringLiteral("[m] - < 0.10 m"));
    M(1).Add_B = 3.5f;
    Zeige(1);
    EXPECT_EQ(seite[F::A_Add_B_Text].ToolTip,
              QStringLiteral("[m] - Zusätzliche Breite zum Aushub gemäß EN 1610 - Die Additionsbreite ist > 3.0 m"));
}

// A name of blanks counts as none once trimmed, so the field is empty and marked, and the list
// text keeps only its separator and the end name. The key is written all the same, so the page can
// still be transferred.
TEST_F(Seite_Fixture, BlankNameIsEmptyAndMarked)
{
    M(1).Schacht_Beschreibung = QStringLiteral("   ");
    M(2).Schacht_Beschreibung = QStringLiteral("  40B ");
    Zeige(1);
    EXPECT_EQ(seite[F::A_Schacht_Text].Text, QString());
    EXPECT_EQ(seite[F::A_Schacht_Text].Farbe, Error_Color);
    EXPECT_EQ(seite.Label_(0).ToolTip, QStringLiteral("Es muss eine Schachtbezeichnung eingegeben werden!"));
    EXPECT_EQ(seite[F::E_Schacht_Text].Text, QStringLiteral("40B"));
    EXPECT_EQ(seite[F::E_Schacht_Text].Farbe, Normal_Color);
    EXPECT_EQ(seite[F::Haltungsliste_Text].Text, QStringLiteral(" - 40B"));
    EXPECT_EQ(seite.Schlüssel, QStringLiteral("1_1"));
}

// The back buttons need a section before the shown one, the forward buttons one after it. Deleting
// needs a second section anywhere in the line, which matches the refusal to delete a line's last
// section.
TEST_F(Seite_Fixture, NavigationButtonsFollowThePosition)
{
    struct Fall {
        int32_t strang, index;
        bool anfang, zurück, vor, ende, löschen;
    };
    const std::vector<Fall> fälle = {
        {2, 1, false, false, false, false, false},
        {1, 1, false, false, true, true, true},
        {1, 2, true, true, true, true, true},
        {1, 3, true, true, false, false, true},
    };
    for (const auto& f : fälle) {
        projekt.Current_Strang = f.strang;
        projekt.Strang(f.strang).Current_Index = f.index;
        Set_Values(projekt, seite);
        EXPECT_EQ(seite[F::Anfang_Button].Enabled, f.anfang);
        EXPECT_EQ(seite[F::Zurück_Button].Enabled, f.zurück);
        EXPECT_EQ(seite[F::Vor_Button].Enabled, f.vor);
        EXPECT_EQ(seite[F::Ende_Button].Enabled, f.ende);
        EXPECT_EQ(seite[F::A_Löschen].Enabled, f.löschen);
        EXPECT_EQ(seite[F::E_Löschen].Enabled, f.löschen);
        EXPECT_EQ(seite.Schlüssel, QStringLiteral("%1_%2").arg(f.strang).arg(f.index));
    }
}

TEST_F(Seite_Fixture, VolumeSwitchesCaptionsAndWholeOrHalfExcavation)
{
    // A line of one section: whole volumes, labels follow V_Check.
    projekt.Current_Strang = 2;
    // One manhole switched off and one on, so both captions and both texts can be told apart in a
    // single display.
    projekt.Schacht(2, 1).V_Check = 0;
    projekt.Schacht(2, 2).V_Check = -1;
    Set_Values(projekt, seite);
    EXPECT_TRUE(seite[F::A_V_Check].Visible);
    EXPECT_TRUE(seite[F::E_V_Check].Visible);
    EXPECT_EQ(seite[F::A_V_Check].Value, 0);
    EXPECT_EQ(seite[F::E_V_Check].Value, -1);  // as stored: the transfer gives it back
    EXPECT_EQ(seite.Label_(15).Caption, QStringLiteral("Aushub Anf.-Schacht:"));
    EXPECT_EQ(seite.Label_(68).Caption, QStringLiteral("Aushub End-Schacht:"));
    EXPECT_FALSE(seite[F::A_AT_Text].Visible);
    EXPECT_TRUE(seite[F::E_AT_Text].Visible);
    EXPECT_EQ(seite[F::A_Aushub_Schacht_Text].Text, QStringLiteral("0.000 m³"));
    // A volume that is switched off shows 0.000 without being marked. Below, the same text with
    // the switch on counts as a missing result and is marked as an error.
    EXPECT_FALSE(seite[F::A_Aushub_Schacht_Text].Deckend);
    EXPECT_EQ(seite[F::E_Aushub_Schacht_Text].Text, QStringLiteral("10.000 m³"));

    // The middle section: both halves, surface apart: (10 - 2) / 2 = 4.
    projekt.Current_Strang = 1;
    // Takes the surface share out of the excavation. In the one-section line above it is not set,
    // and the end manhole shows its full 10.000 there, although it too has 2 for the surface.
    H(2).O_Aushub_Check = -1;
    Zeige(2);
    // Both manholes of the middle section are shared with a neighbour, so each section shows half
    // of their volume, and the switches for the line ends are hidden.
    EXPECT_FALSE(seite[F::A_V_Check].Visible);
    EXPECT_FALSE(seite[F::E_V_Check].Visible);
    EXPECT_EQ(seite.Label_(15).Caption, QStringLiteral("1/2 Aushub Anf.-Schacht:"));
    EXPECT_EQ(seite.Label_(68).Caption, QStringLiteral("1/2 Aushub End-Schacht:"));
    EXPECT_TRUE(seite[F::A_AT_Text].Visible);
    EXPECT_EQ(seite[F::A_Aushub_Schacht_Text].Text, QStringLiteral("4.000 m³"));
    EXPECT_FALSE(seite[F::A_Aushub_Schacht_Text].Deckend);
    M(2).Aushub_Gesamt = 0;
    M(2).V_OA = 0;
    Zeige(2);
    EXPECT_EQ(seite[F::A_Aushub_Schacht_Text].Text, QStringLiteral("0.000 m³"));
    EXPECT_TRUE(seite[F::A_Aushub_Schacht_Text].Deckend);
    EXPECT_EQ(seite[F::A_Aushub_Schacht_Text].Farbe, Error_Color);
}

// A result of 0 means there is none yet. The two sides word the missing depth differently, "0 m"
// at the start and "0.000 m" at the end, and the texts are compared exactly, so sharing one format
// between them fails here.
TEST_F(Seite_Fixture, MissingManholeResultsShowTheirZeroTexts)
{
    for (int32_t k : {1, 2}) {
        M(k).max_Schachttiefe = 0;
        M(k).max_DN = 0;
        M(k).AT = 0;
        M(k).AB = 0;
        M(k).AL = 0;
    }
    Zeige(1);
    EXPECT_EQ(seite[F::A_max_ST_Text].Text, QStringLiteral("0 m"));
    EXPECT_EQ(seite[F::E_max_ST_Text].Text, QStringLiteral("0.000 m"));
    EXPECT_TRUE(seite[F::A_max_ST_Text].Deckend);
    EXPECT_TRUE(seite[F::E_max_ST_Text].Deckend);
    EXPECT_EQ(seite.Label_(4).ToolTip, QStringLiteral("[m] - max. Schachttiefe < 0"));
    EXPECT_EQ(seite.Label_(42).ToolTip, QStringLiteral("[m] - max. Schachttiefe < 0"));
    EXPECT_EQ(seite[F::A_max_DN_Text].Text, QStringLiteral("0 mm"));
    EXPECT_EQ(seite[F::A_AT_Text].Text, QStringLiteral("0.000 m"));
    EXPECT_EQ(seite[F::A_AL_Text].Text, QStringLiteral("0.000 m"));
    EXPECT_TRUE(seite[F::A_AL_Text].Deckend);
    // Only the start manhole gets its depth back: text, marking and hint must all leave the
    // missing state together.
    M(1).max_Schachttiefe = 2.25f;
    Zeige(1);
    EXPECT_EQ(seite[F::A_max_ST_Text].Text, QStringLiteral("2.250 m"));
    EXPECT_FALSE(seite[F::A_max_ST_Text].Deckend);
    EXPECT_EQ(seite.Label_(4).ToolTip, QStringLiteral("[m]"));
}

// The width is in metres and the pipe in millimetres, so 400 mm stands for 0.4 m. Equal is already
// too narrow.
TEST_F(Seite_Fixture, InnerWidthHintOnlyWithOwnDimensions)
{
    M(1).max_DN = 400;
    M(1).Breite = 0.4f;
    M(1).Abmessungen_Check = -1;
    Zeige(1);
    EXPECT_TRUE(seite[F::A_Breite_Text].Deckend);
    EXPECT_EQ(seite[F::A_Breite_Text].Farbe, Warning_Color);
    EXPECT_EQ(seite.Label_(7).ToolTip, QStringLiteral("[m] - Breite überprüfen, da Breite <= größter Rohrdurchmesser"));
    EXPECT_TRUE(seite[F::A_Abmessungen].Enabled);
    // Width and pipe stay as they were; the hint goes because the manhole no longer has dimensions
    // of its own, and the button to edit them is locked with it.
    M(1).Abmessungen_Check = 0;
    Zeige(1);
    EXPECT_FALSE(seite[F::A_Breite_Text].Deckend);
    EXPECT_EQ(seite.Label_(7).ToolTip, QStringLiteral("[m]"));
    EXPECT_FALSE(seite[F::A_Abmessungen].Enabled);
}

// The limits do not all include their own value. AD and SA warn at 0.10 itself, while uB and VD
// are still normal there and warn at 0.09; BW is normal at 45, and SA at 0.75.
TEST_F(Seite_Fixture, SectionHintsAtTheirExactThresholds)
{
    struct Fall {
        float Haltung_Daten::*wert;
        float v;
        Feld feld;
        uint32_t farbe;
        const char* tip;  // nullptr: not checked
    };
    const std::vector<Fall> fälle = {
        {&Haltung_Daten::AD, 0.10f, F::Abdeckung_Text, Warning_Color, nullptr},
        {&Haltung_Daten::AD, 0.11f, F::Abdeckung_Text, Normal_Color, nullptr},
        {&Haltung_Daten::uB, 0.10f, F::uB_Text, Normal_Color, "[m]"},
        {&Haltung_Daten::uB, 0.09f, F::uB_Text, Warning_Color, "[m] - die untere Bettung sollte >= 0.10 m sein"},
        {&Haltung_Daten::VD, 0.10f, F::Verbaudicke_Text, Normal_Color, "[m]"},
        {&Haltung_Daten::VD, 0.09f, F::Verbaudicke_Text, Warning_Color, "[m] - < 0.10 m"},
        {&Haltung_Daten::BW, 45, F::Böschungswinkel_Text, Normal_Color, "[°]"},
        {&Haltung_Daten::BW, 44, F::Böschungswinkel_Text, Warning_Color, "[°] - < 45°"},
        {&Haltung_Daten::SA, 0.10f, F::Oberfläche_Aushub_Text, Warning_Color,
         "[m] - <= 0.10 - max. Oberflächendicke (Aushub) (z.B. Straßenaufbau/Oberboden)=0.800 m"},
        {&Haltung_Daten::SA, 0.75f, F::Oberfläche_Aushub_Text, Normal_Color,
         "[m] - max. Oberflächendicke (Aushub) (z.B. Straßenaufbau/Oberboden)=0.800 m"},
        {&Haltung_Daten::SA, 0.76f, F::Oberfläche_Aushub_Text, Warning_Color,
         "[m] - > 0.75 - max. Oberflächendicke (Aushub) (z.B. Straßenaufbau/Oberboden)=0.800 m"},
        {&Haltung_Daten::SA, 0.81f, F::Oberfläche_Aushub_Text, Error_Color,
         "[m] - max. Oberflächendicke (Aushub) (z.B. Straßenaufbau/Oberboden)=0.800 m"},
        {&Haltung_Daten::SA_Verfüllung, 0.81f, F::Oberfläche_Verfüllung_Text, Error_Color,
         "[m] - max. Oberflächendicke (Verfüllung) (z.B. Straßenaufbau/Oberboden)=0.800 m"},
        {&Haltung_Daten::SA_Verfüllung, 0.5f, F::Oberfläche_Verfüllung_Text, Normal_Color,
         "[m] - max. Oberflächendicke (Verfüllung) (z.B. Straßenaufbau/Oberboden)=0.800 m"},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(Feld_Name(f.feld).toStdString() + " " + std::to_string(f.v));
        // The rows change different values of the same section. Putting the whole record back
        // after each one keeps an earlier row's value out of the next display.
        Haltung_Daten sicher = H(1);
        H(1).*f.wert = f.v;
        Zeige(1);
        EXPECT_EQ(seite[f.feld].Farbe, f.farbe);
        if (f.tip) {
            EXPECT_EQ(seite[f.feld].ToolTip, QString::fromUtf8(f.tip));
            // The number of the caption that belongs to a field comes from its Entwurf entry, so
            // the table needs no column for it.
            EXPECT_EQ(seite.Label_(Entwurf(f.feld).label).ToolTip, QString::fromUtf8(f.tip));
        }
        H(1) = sicher;
    }
    // The maximum plus 0.001 itself is not beyond it.
    H(1).SA = static_cast<float>(static_cast<double>(0.8f) + 0.001);
    Zeige(1);
    EXPECT_NE(seite[F::Oberfläche_Aushub_Text].Farbe, Error_Color);
    // A slope below the field's minimum shows the minimum; the record keeps its value.
    H(1).BW = 0;
    Zeige(1);
    EXPECT_EQ(seite[F::Böschungswinkel_Text].Text, QStringLiteral("1"));
    EXPECT_EQ(seite[F::Böschungswinkel_Text].Farbe, Warning_Color);
    EXPECT_FLOAT_EQ(H(1).BW, 0.0f);
}

// The section's own minimum decides which rule applies. Without one, up to 2 m is a warning and 0
// an error with its own text. With a minimum of 4, both 0 and 3 are errors that name the minimum,
// and the 2 m rule is not used.
TEST_F(Seite_Fixture, LengthAgainstTwoMetresAndTheMinimum)
{
    struct Fall {
        float l, ml;
        uint32_t farbe;
        const char* tip;
    };
    const std::vector<Fall> fälle = {
        {2, 0, Warning_Color, "Die Haltungslänge ist <= 2 m"},
        {2.01f, 0, Normal_Color, "[m] - min. Haltungslänge= 0.000 m"},
        {0, 0, Error_Color, "Es wurde noch keine Haltungslänge eingegeben"},
        {0, 4, Error_Color, "min. Haltungslänge= 4.000 m"},
        {3, 4, Error_Color, "min. Haltungslänge= 4.000 m"},
        {5, 4, Normal_Color, "[m] - min. Haltungslänge= 4.000 m"},
    };
    for (const auto& f : fälle) {
        H(1).Länge = f.l;
        H(1).mind_Länge = f.ml;
        Zeige(1);
        EXPECT_EQ(seite[F::Länge_Text].Farbe, f.farbe);
        EXPECT_EQ(seite.Label_(19).ToolTip, QString::fromUtf8(f.tip));
    }
}

// Nominal width and DN are judged separately. At 0 both are errors; a width of 250 that is not
// defined for the material gets its own hint, while the DN of 250 beside it stays normal.
TEST_F(Seite_Fixture, PipeFieldsAndTrenchWidthAgainstTheOuterDiameter)
{
    H(1).Nennweite = 0;
    H(1).DN = 0;
    Zeige(1);
    EXPECT_EQ(seite[F::Nennweite_Text].Farbe, Error_Color);
    EXPECT_EQ(seite.Label_(18).ToolTip, QStringLiteral("[mm] - Die Nennweite muss > 0 mm sein"));
    // A missing DN shows as "0.0", while one that is set shows without decimals, as in "250"
    // below.
    EXPECT_EQ(seite[F::DN_Text].Text, QStringLiteral("0.0"));
    EXPECT_EQ(seite[F::DN_Text].Farbe, Error_Color);

    H(1).Nennweite = 250;
    H(1).DN_Exist = 0;
    H(1).DN = 250;
    Zeige(1);
    EXPECT_EQ(seite[F::Nennweite_Text].ToolTip,
              QStringLiteral("[mm] - Die Nennweite '250' ist für das Material 'STZ' nicht definiert"));
    EXPECT_EQ(seite[F::DN_Text].Text, QStringLiteral("250"));
    EXPECT_EQ(seite[F::DN_Text].Farbe, Normal_Color);

    struct Fall {
        float gb, od;
        uint32_t farbe;
        const char* tip;
    };
    // GB is in metres and OD in millimetres, so 350 becomes 0.350. A GB of 0 means that no width
    // of its own was given and raises no alert, although it is below the pipe; equal to the pipe
    // is still enough.
    const std::vector<Fall> fälle = {
        {0, 350, Normal_Color, "[m] - minimale abweichende Grabenbreite = Außendurchmesser Rohr OD=0.350 m"},
        {0.3f, 350, Alert_Color, "[m] - abweichende Grabenbreite kleiner Außendurchmesser Rohr OD=0.350 m"},
        {0.35f, 350, Normal_Color, "[m] - minimale abweichende Grabenbreite = Außendurchmesser Rohr OD=0.350 m"},
    };
    for (const auto& f : fälle) {
        H(1).GB = f.gb;
        H(1).OD = f.od;
        Zeige(1);
        EXPECT_EQ(seite[F::GB_Text].Farbe, f.farbe);
        EXPECT_EQ(seite.Label_(74).ToolTip, QString::fromUtf8(f.tip));
    }
    // 35.25 lies exactly between two shown values and goes up to 35.3. The display thus rounds
    // halves differently from the transfer, which takes an integer to the even neighbour.
    H(1).WD = 35.25f;
    Zeige(1);
    EXPECT_EQ(seite[F::WD_Text].Text, QStringLiteral("35.3 mm"));
}

// The error marks the field only while section and line are both active. Once the section is
// switched off the message is still shown, with a note in front, but the colour goes back to
// normal.
TEST_F(Seite_Fixture, SheetNumberErrorActiveOrInactive)
{
    H(1).Blattnummer = 12;
    Zeige(1);
    EXPECT_EQ(seite[F::Blattnummer].Farbe, Normal_Color);
    EXPECT_EQ(seite[F::Blattnummer].ToolTip, QString());
    EXPECT_EQ(seite[F::Blattnummer].Text, QStringLiteral("12"));
    H(1).Blattnummer_Fehler = QStringLiteral("Blattnummer fehlt");
    Zeige(1);
    EXPECT_EQ(seite[F::Blattnummer].Farbe, Error_Color);
    EXPECT_EQ(seite.Label_(84).ToolTip, QStringLiteral("Blattnummer fehlt"));
    H(1).aktiv = 0;
    Zeige(1);
    EXPECT_EQ(seite[F::Blattnummer].Farbe, Normal_Color);
    EXPECT_EQ(seite.Label_(84).ToolTip, QStringLiteral("Haltung deaktiviert. Blattnummer fehlt"));
    H(1).aktiv = -1;
    // The section is on again here; switching off its line alone has to be enough to lift the
    // marking.
    L1().aktiv = 0;
    Zeige(1);
    EXPECT_EQ(seite[F::Blattnummer].Farbe, Normal_Color);
}

TEST_F(Seite_Fixture, ShoringAndLowerBeddingSwitchFields)
{
    H(1).Verbau = -1;
    projekt.Parameter.Untere_Bettung = -1;
    H(1).uB = 0.05f;
    Zeige(1);
    EXPECT_TRUE(seite[F::Verbaudicke_Text].Enabled);
    EXPECT_FALSE(seite[F::Böschungswinkel_Text].Enabled);
    EXPECT_EQ(seite[F::Verbau_Check].Value, -1);
    EXPECT_FALSE(seite[F::uB_Text].Enabled);
    EXPECT_EQ(seite[F::uB_Text].Text, QStringLiteral("0.050"));
    EXPECT_EQ(seite[F::uB_Text].Farbe, Warning_Color);
    H(1).Verbau = 0;
    projekt.Parameter.Untere_Bettung = 0;
    Zeige(1);
    EXPECT_FALSE(seite[F::Verbaudicke_Text].Enabled);
    EXPECT_TRUE(seite[F::Böschungswinkel_Text].Enabled);
    EXPECT_TRUE(seite[F::uB_Text].Enabled);
}

// Positions count from 1, so the second of the two materials is 2 and 0 is left to mean that none
// was found. Only the case is ignored: "stz" finds STZ, but the blank in "ST Z" makes it another
// name.
TEST_F(Seite_Fixture, MaterialPositionIgnoresCaseAndIsClearedWhenMissing)
{
    Material_Daten a, b;
    a.Material = QStringLiteral("PVC");
    b.Material = QStringLiteral("STZ");
    projekt.Katalog.Materialien.push_back(a);
    projekt.Katalog.Materialien.push_back(b);
    H(1).Material = QStringLiteral("stz");
    // A leftover from an earlier choice, so that the 0 expected at the end shows a real reset.
    seite.Rohr_Stelle.Rohrtyp_Index = 3;
    Zeige(1);
    EXPECT_EQ(seite.Rohr_Stelle.Material_Index, 2);
    // A material the catalogue lacks: no material, no entry, so the
    // nominal-width list offers nothing of the previous section's material.
    H(1).Material = QStringLiteral("ST Z");
    Zeige(1);
    EXPECT_EQ(seite.Rohr_Stelle.Material_Index, 0);
    EXPECT_EQ(seite.Rohr_Stelle.Rohrtyp_Index, 0);
}

// The box shows what the section has stored even while the project calculates no disposal; it is
// only locked. The button needs both the project's switch and the section's.
TEST_F(Seite_Fixture, SoilDisposalSwitchFollowsTheProjectSwitch)
{
    H(1).DP_Check = 1;
    projekt.Deponie.Berechnung = 0;
    Zeige(1);
    EXPECT_EQ(seite[F::DP_H_Check].Value, 1);
    EXPECT_FALSE(seite[F::DP_H_Check].Enabled);
    EXPECT_FALSE(seite[F::DP_H_Button].Enabled);
    projekt.Deponie.Berechnung = -1;
    Zeige(1);
    EXPECT_TRUE(seite[F::DP_H_Check].Enabled);
    EXPECT_TRUE(seite[F::DP_H_Button].Enabled);
    H(1).DP_Check = 0;
    Zeige(1);
    EXPECT_FALSE(seite[F::DP_H_Button].Enabled);
}

// The field cannot show more than 90, so 95 appears as 90.000 and the page asks for the focus
// there.
TEST_F(Seite_Fixture, ValueBeyondALimitShowsTheLimitAndAsksForTheFocus)
{
    M(1).AR = 95;
    Zeige(1);
    EXPECT_EQ(seite[F::A_AR_Text].Text, QStringLiteral("90.000"));
    EXPECT_EQ(seite.Fokus_Wunsch, F::A_AR_Text);
    EXPECT_FLOAT_EQ(M(1).AR, 95.0f);  // the colour rules judge the record, which keeps it
    M(1).AR = 0.5f;
    Zeige(1);
    // Anzahl stands for no field. The next display with a value inside the limits has to withdraw
    // the earlier wish, or the focus would keep jumping back.
    EXPECT_EQ(seite.Fokus_Wunsch, F::Anzahl);
}

}  // namespace set_values_test
