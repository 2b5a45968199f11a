// The manhole dimensions dialog on screen: what is typed stays when the
// switch "Rechteck-Schacht" is clicked, a round manhole's length follows its
// width, F1 asks for the help on "Abmessungen", Escape presses "Abbruch".
#include "controls/entry/text/UVO_2013_Text.h"
#include "controls/switch/check/UVO_2013_Check.h"
#include "controls/switch/tests/window_click.h"
#include "editor/widgets/Abmessungen_Form.h"
#include "hosting/Control_Site.h"
#include "project/Daten.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace abmessungen_form_test {

namespace {

class Abmessungen_Fenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A round manhole 1.000 m wide, its structure 2.500 m high (minimum 2.000).
        Schacht_Daten m;
        m.Rechteck = 0;
        m.Breite = 1.0f;
        m.Länge = 1.0f;
        m.Höhe = 2.5f;
        m.WD = 0.3f;
        m.zT = 0.15f;
        m.min_Höhe = 2.0f;
        modell.Laden(m);
        Control_Environment env = Control_Environment::Desktop();
        form = std::make_unique<Abmessungen_Form>(modell, env, nullptr, nullptr);
        form->show();
        form->activateWindow();
        QApplication::processEvents();
    }

    // Typed as the user types: the field is clicked into, its text replaced.
    void Tippen(UVO_2013_Text_* feld, const QString& text)
    {
        feld->Extender()->SetFocus();
        QApplication::processEvents();
        feld->XP_Text()->selectAll();
        QTest::keyClicks(feld->XP_Text(), text);
    }

    Abmessungen_Modell modell;
    std::unique_ptr<Abmessungen_Form> form;
};

}  // namespace

TEST_F(Abmessungen_Fenster, ARoundManholeOpensWithItsLengthLockedToTheWidth)
{
    EXPECT_EQ(form->S_Rechteck_Check->Value(), 0);
    EXPECT_FALSE(form->S_Länge_Text->Enabled());
    EXPECT_EQ(form->S_Breite_Text->Text(), QStringLiteral("1.000"));
    EXPECT_EQ(form->S_Länge_Text->Text(), QStringLiteral("1.000"));
    // The width typed and left: the length follows it.
    Tippen(form->S_Breite_Text, QStringLiteral("1.2"));
    form->S_WD_Text->Extender()->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(form->S_Länge_Text->Text(), QStringLiteral("1.200"));
}

// Wall thickness 0.25 typed, the switch clicked, "Speichern": 0.250 is kept,
// not the 0.300 the dialog opened with; so is the width typed before.
TEST_F(Abmessungen_Fenster, TheSwitchKeepsEveryValueTypedBeforeIt)
{
    Tippen(form->S_Breite_Text, QStringLiteral("1.4"));
    Tippen(form->S_WD_Text, QStringLiteral("0.25"));
    Window_Click(form->S_Rechteck_Check, QPoint(5, form->S_Rechteck_Check->height() / 2));
    EXPECT_EQ(form->S_Rechteck_Check->Value(), 1);
    EXPECT_TRUE(form->S_Länge_Text->Enabled());
    EXPECT_EQ(form->S_WD_Text->Text(), QStringLiteral("0.250"));
    EXPECT_EQ(form->S_Breite_Text->Text(), QStringLiteral("1.400"));
    // The length kept the width's value until it is edited.
    EXPECT_EQ(form->S_Länge_Text->Text(), QStringLiteral("1.400"));
    form->OK_Click();
    EXPECT_EQ(modell.Dialog_Result, QStringLiteral("OK"));
    Schacht_Daten gespeichert;
    modell.Speichern(gespeichert);
    EXPECT_EQ(gespeichert.Rechteck, 1);
    EXPECT_FLOAT_EQ(gespeichert.WD, 0.25f);
    EXPECT_FLOAT_EQ(gespeichert.Breite, 1.4f);
    EXPECT_FLOAT_EQ(gespeichert.Länge, 1.4f);
}

TEST_F(Abmessungen_Fenster, AHeightBelowTheMinimumShowsLightRed)
{
    EXPECT_EQ(form->S_Höhe_Text->Text_BackColor(), Normal_Color);
    Tippen(form->S_Höhe_Text, QStringLiteral("1.9"));
    form->S_WD_Text->Extender()->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(form->S_Höhe_Text->Text_BackColor(), Error_Color);
    Tippen(form->S_Höhe_Text, QStringLiteral("2"));
    form->S_WD_Text->Extender()->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(form->S_Höhe_Text->Text_BackColor(), Normal_Color);  // equal to the minimum is enough
}

TEST_F(Abmessungen_Fenster, F1AsksForTheHelpOnAbmessungenAndEscapePressesAbbruch)
{
    QStringList themen;
    form->Hilfe = [&](const QString& thema) { themen << thema; };
    Tippen(form->S_zT_Text, QStringLiteral("0.2"));
    QTest::keyClick(form->S_zT_Text->XP_Text(), Qt::Key_F1);
    EXPECT_EQ(themen, QStringList{QStringLiteral("Abmessungen")});
    EXPECT_TRUE(form->isVisible());
    modell.Dialog_Result = QStringLiteral("OK");
    QTest::keyClick(form->S_zT_Text->XP_Text(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(modell.Dialog_Result, QString());
}

}  // namespace abmessungen_form_test
