// The section's soil-disposal dialog opens beside its button, its bottom
// level with the button's, at the height it is shown at: the window
// services scale it (1.25 at 15 twips per pixel), so its designed height
// would put it 83 pixels too low.
#include "grundeinstellungen/widgets/DP_H_Form.h"
#include "common/widgets/tests/fenster_fixture.h"
#include "grundeinstellungen/Deponie_Haltung.h"

#include "controls/entry/text/UVO_2013_Text.h"
#include "project/Daten.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace dp_h_form_test {

class DP_H_Platz_Test : public Fenster_Test {};

TEST_F(DP_H_Platz_Test, TheDialogsBottomIsLevelWithTheButtonsAtItsShownHeight)
{
    Deponie_Haltung modell;
    DP_H_Form form(modell, Control_Environment::Desktop(), d.get(), nullptr);
    ASSERT_GT(form.height(), DP_H_Form::Höhe_Twips / 15);  // scaled up from its design
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget knopf;
    knopf.setGeometry(a.left() + 100, a.bottom() - 100, 60, 20);
    knopf.show();
    QApplication::processEvents();
    form.Neben_Knopf(&knopf);
    const QRect k(knopf.mapToGlobal(QPoint(0, 0)), knopf.size());
    EXPECT_EQ(form.x(), k.right() + 1 - 2);
    EXPECT_EQ(form.y() + form.height(), k.bottom() + 1);
}

TEST_F(DP_H_Platz_Test, BesideAButtonAtTheWorkAreasCornerTheWholeDialogStaysOnTheWorkArea)
{
    Deponie_Haltung modell;
    DP_H_Form form(modell, Control_Environment::Desktop(), d.get(), nullptr);
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget knopf;
    // At the right edge: the dialog would open beyond it.
    knopf.setGeometry(a.right() - 60, a.top() + 10, 60, 20);
    knopf.show();
    QApplication::processEvents();
    form.Neben_Knopf(&knopf);
    const QRect außen = Frame_Rect(&form);
    EXPECT_TRUE(a.contains(außen)) << außen.x() << "," << außen.y() << " " << außen.width() << "x" << außen.height();
    EXPECT_EQ(außen.right(), a.right());
}

namespace {

class DP_H_Dialog : public Fenster_Test {
protected:
    void SetUp() override
    {
        Fenster_Test::SetUp();
        // A section in part-volume mode with its main excavation at 80 %.
        h.DP_GA = 0;
        h.DP_HV = 1;
        h.DP_HV_Prozent = 80;
        modell.Füllen(h);
        modell.Set_DP();
        form = std::make_unique<DP_H_Form>(modell, Control_Environment::Desktop(), d.get(), nullptr);
        form->show();
        form->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override { form.reset(); }

    QLineEdit* Edit(GF f) const { return form->Control(f)->findChild<QLineEdit*>(); }
    // The control that holds the focus, by its name.
    QString Im_Fokus() const
    {
        for (GF f : Deponie_Haltung::Steuerelemente()) {
            QWidget* c = form->Control(f);
            QWidget* w = QApplication::focusWidget();
            if (w && (c == w || c->isAncestorOf(w))) return GF_Name(f);
        }
        return QString();
    }

    Haltung_Daten h;
    Deponie_Haltung modell;
    std::unique_ptr<DP_H_Form> form;
};

}  // namespace

TEST_F(DP_H_Dialog, AShareOverItsBoundLeftByTabIsTakenAsTheBound)
{
    Edit(GF::DP_HV_Prozent)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    Edit(GF::DP_HV_Prozent)->selectAll();
    QTest::keyClicks(Edit(GF::DP_HV_Prozent), QStringLiteral("150"));
    QTest::keyClick(Edit(GF::DP_HV_Prozent), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(static_cast<UVO_2013_Text_*>(form->Control(GF::DP_HV_Prozent))->Text(), QStringLiteral("100.0"));
    EXPECT_EQ(Im_Fokus(), QStringLiteral("DP_HV_Prozent"));
    modell.OK_Click();
    Haltung_Daten zurück = h;
    modell.Zurückschreiben(zurück);
    EXPECT_FLOAT_EQ(zurück.DP_HV_Prozent, 100.0f);
}

TEST_F(DP_H_Dialog, EachModeSwitchSendsTheFocusIntoItsShare)
{
    struct Schritt {
        GF schalter;
        const char* fokus;
    };
    const std::vector<Schritt> schritte = {
        {GF::DP_TM, "DP_GA_Prozent"},  // whole excavation
        {GF::DP_GA, "DP_SA_Prozent"},  // parts
        {GF::DP_GA, "DP_GA_Prozent"},  // whole excavation
        {GF::DP_TM, "DP_SA_Prozent"},  // parts
    };
    for (const Schritt& s : schritte) {
        QWidget* c = form->Control(s.schalter);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
        QApplication::processEvents();
        EXPECT_EQ(Im_Fokus(), QString::fromUtf8(s.fokus)) << GF_Name(s.schalter).toStdString();
    }
    EXPECT_EQ(modell[GF::DP_GA].Value, 0);
}

}  // namespace dp_h_form_test
