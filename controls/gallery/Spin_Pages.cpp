// The spin box in each of its looks: whole numbers and decimals, a button
// under the mouse and pressed, disabled, focused, and no frame.
#include "controls/gallery/Gallery_Samples.h"
#include "hosting/Ole_Control.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QMouseEvent>

namespace {
namespace hier {
// The buttons are the spin box's own children, found by name.
QWidget* Child(QWidget* spin, const char* name) { return spin->findChild<QWidget*>(QLatin1String(name)); }

void Mouse_At(Gallery& g, QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    g.Cursor.Pos = w->mapToGlobal(local.toPoint());
    QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
}  // namespace hier
}  // namespace

int Render_Spin_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_TextSpin"))) return -1;
    Ole_Form form(QStringLiteral("Galerie"), g.Env);
    Set_Up_Form(form, 300, 200);
    const std::vector<Gallery_Sample> samples = {
        {"kopien",
         Set_Properties({{"RangeFlag", true}, {"Range", QStringLiteral("0123456789")}, {"Text", QStringLiteral("2")}})},
        {"rand", Set_Properties({{"Round", true}, {"NachKomma", 1}, {"Text", QStringLiteral("12.5")}})},
        {"hover_auf", Set_Properties({{"Text", QStringLiteral("7")}})},
        {"gedrueckt_ab", Set_Properties({{"Text", QStringLiteral("8")}})},
        {"deaktiviert", Set_Properties({{"Text", QStringLiteral("3")}, {"Enabled", false}})},
        {"ohne_rahmen", Set_Properties({{"Text", QStringLiteral("4")}, {"BorderDraw", false}})},
    };
    const std::vector<Ole_Control*> controls = Place_Samples(
        g, form, QStringLiteral("UVO_2013_TextSpin.UVO_2013_TextSpin_"), samples, QSize(90, 21), QSize(140, 34));
    if (controls.empty()) return -1;
    hier::Mouse_At(g, hier::Child(controls[2], "Up_Button"), QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    QWidget* down = hier::Child(controls[3], "Down_Button");
    hier::Mouse_At(g, down, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    hier::Mouse_At(g, down, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();

    const int files = Save_Samples(g, form, QStringLiteral("spin"), samples, controls);
    // Let go of the held button before the form goes.
    hier::Mouse_At(g, down, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    return files;
}
