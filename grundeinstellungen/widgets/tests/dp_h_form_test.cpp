// The section's soil-disposal dialog opens beside its button, its bottom
// level with the button's, at the height it is shown at: the window
// services scale it (1.25 at 15 twips per pixel), so its designed height
// would put it 83 pixels too low.
#include "grundeinstellungen/widgets/DP_H_Form.h"
#include "common/widgets/tests/fenster_fixture.h"
#include "grundeinstellungen/Deponie_Haltung.h"

#include <QApplication>
#include <QScreen>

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

}  // namespace dp_h_form_test
