// The spin box in each of its looks: whole numbers and decimals, a button
// under the mouse and pressed, disabled, focused, and no frame.
#include "controls/gallery/Gallery.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"
#include "hosting/Ole_Form.h"

#include <QApplication>
#include <QMouseEvent>

namespace {
// The buttons are the spin box's own children, found by name.
QWidget* Child(QWidget* spin, const char* name) { return spin->findChild<QWidget*>(QLatin1String(name)); }

void Mouse_At(Gallery& g, QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    g.Cursor.Pos = w->mapToGlobal(local.toPoint());
    QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
}  // namespace

int Render_Spin_Pages(Gallery& g)
{
    if (!g.Register(QStringLiteral("UVO_2013_TextSpin"))) return -1;
    Ole_Form form(QStringLiteral("Galerie"), g.Env);
    form.Set_Font(New_Font(QStringLiteral("Segoe UI"), 9));
    form.Set_BackColor(Ole_RGB(240, 240, 240));
    form.resize(300, 200);

    using Props = std::vector<std::pair<const char*, QVariant>>;
    struct Sample {
        const char* name;
        Props props;
    };
    const std::vector<Sample> samples = {
        {"kopien", {{"RangeFlag", true}, {"Range", QStringLiteral("0123456789")}, {"Text", QStringLiteral("2")}}},
        {"rand", {{"Round", true}, {"NachKomma", 1}, {"Text", QStringLiteral("12.5")}}},
        {"hover_auf", {{"Text", QStringLiteral("7")}}},
        {"gedrueckt_ab", {{"Text", QStringLiteral("8")}}},
        {"deaktiviert", {{"Text", QStringLiteral("3")}, {"Enabled", false}}},
        {"ohne_rahmen", {{"Text", QStringLiteral("4")}, {"BorderDraw", false}}},
    };
    std::vector<std::pair<QString, Ole_Control*>> shots;
    int row = 0;
    for (const Sample& s : samples) {
        const int col = row % 2, line = row / 2;
        Control_Site* site = g.Place(form, QStringLiteral("UVO_2013_TextSpin.UVO_2013_TextSpin_"),
                                     QString::fromLatin1(s.name), QRect(10 + col * 140, 10 + line * 34, 90, 21));
        if (!site) return -1;
        for (const auto& [k, v] : s.props) site->Object()->setProperty(k, v);
        shots.emplace_back(QString::fromLatin1(s.name), site->Object());
        ++row;
    }
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    Mouse_At(g, Child(shots[2].second, "Up_Button"), QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    QWidget* down = Child(shots[3].second, "Down_Button");
    Mouse_At(g, down, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    Mouse_At(g, down, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();

    for (const auto& [name, control] : shots) g.Save_Enlarged(control, QStringLiteral("spin_") + name);
    g.Save(&form, QStringLiteral("spin_alle"));
    // Let go of the held button before the form goes.
    Mouse_At(g, down, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    return static_cast<int>(shots.size()) + 1;
}
