/*
 * Puts one-pixel outlines and graded shadows around windows and controls, as extra child widgets
 * that let the mouse through. A frame is raised over its siblings; a shadow is a child of the
 * owner, laid around the dialog's rectangle. Add_Shadow and Remove_Shadow find a shadow again by
 * an object name built from the dialog's window name, so that name must not change in between.
 * Dialog_Schatten pairs the two calls and takes the shadow away when it is destroyed.
 */
#include "common/widgets/Rahmen.h"

#include "common/Dienste.h"
#include "common/Umgebung.h"
#include "common/widgets/Fenster.h"
#include "hosting/Ole_Control.h"

#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace {
namespace hier {

// Red sits in the lowest byte: 0xC08040 gives red 64, green 128, blue 192.
QColor Qt_Color(uint32_t rgb) { return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)); }

// A frame shape: a rectangle outline, nothing else; clicks go through.
class Rahmen_Form : public QWidget {
public:
    explicit Rahmen_Form(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        XP_Draw_Box(p, width(), height());
    }
};

QWidget* Add_Frame(QWidget* parent, const QString& name, const QRect& r)
{
    if (!parent) return nullptr;
    auto* frame = new Rahmen_Form(parent);
    frame->setObjectName(name);
    frame->setGeometry(r);
    // A child added to a parent that is already visible stays hidden until it is shown itself.
    frame->show();
    frame->raise();
    return frame;
}

// The shadow: grey rings multiplied onto what the owner shows below.
class Schatten : public QWidget {
public:
    Schatten(QWidget* parent, int rings, int offset) : QWidget(parent), rings_(rings), offset_(offset)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // One ring more than the widest margin: 6 draws rings 0 to 6.
        Draw_Shadow_Gradient(p, 0, 0, width(), height(), rings_ + 1, offset_);
    }

private:
    int rings_, offset_;
};

}  // namespace hier
}  // namespace

void XP_Draw_Box(Ole_Control& surface)
{
    surface.Surface_Box(0, 0, int(surface.Scale_Width()) - 1, int(surface.Scale_Height()) - 1, Border_Color);
    surface.Surface_Updated();
}

void XP_Draw_Box(QPainter& painter, int w, int h)
{
    painter.save();
    painter.setPen(QPen(hier::Qt_Color(Border_Color), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen covers one pixel more than the size given: with w = 100 the outline runs
    // from column 0 to 99, the widget's last.
    painter.drawRect(0, 0, w - 1, h - 1);
    painter.restore();
}

QWidget* XP_Border_Form(QWidget* window)
{
    if (!window) return nullptr;
    // The size is taken at the call, so the window needs its final size before.
    return hier::Add_Frame(window, Window_Name(window) + QStringLiteral("Border"), window->rect());
}

QWidget* XP_Border_Control(QWidget* window, QWidget* control)
{
    if (!window || !control) return nullptr;
    QWidget* parent = control->parentWidget() ? control->parentWidget() : window;
    // A sibling of the control, as geometry() counts in the parent's pixels. One pixel is added on
    // each side: 100 x 30 at (10, 20) gets a frame of 102 x 32 at (9, 19).
    return hier::Add_Frame(parent, control->objectName() + QStringLiteral("Border"),
                           control->geometry().adjusted(-1, -1, 1, 1));
}

QWidget* Add_Shadow(QWidget* dialog, QWidget* owner, int16_t& left_margin, int16_t top_margin, int16_t right_margin,
                    int16_t bottom_margin, int16_t offset)
{
    if (!dialog || !owner) return nullptr;
    const QString name = Window_Name(dialog) + QStringLiteral("_Shadow");
    // Multiplied shadows would darken each other, so a repeated call replaces the earlier one.
    Remove_Shadow(dialog, owner);
    // The shadow is drawn where the program knows the dialog to stand. A
    // Wayland compositor places a dialog window itself and tells no program
    // where (Qt's positions of windows there are its own wishes, not the
    // places): a shadow drawn there would lie beside the dialog, over live
    // controls. A dialog inside its owner (a notice over a page) stands
    // where the program put it everywhere.
    if (dialog->isWindow() && Desktop_Places_Windows()) return nullptr;
    const int n = std::max({int(left_margin), int(top_margin), int(right_margin), int(bottom_margin)});
    auto* shadow = new hier::Schatten(owner, n, offset);
    shadow->setObjectName(name);
    // The dialog's rectangle on the screen, taken into the owner's pixels.
    const QRect d =
        dialog->isWindow() ? dialog->frameGeometry() : QRect(dialog->mapToGlobal(QPoint(0, 0)), dialog->size());
    const QPoint top_left = owner->mapFromGlobal(d.topLeft());
    // With margins 4, 2, 6, 6 (left, top, right, bottom), a 300 x 200 dialog at (100, 80) gets a
    // shadow of 310 x 208 at (96, 78).
    shadow->setGeometry(top_left.x() - left_margin, top_left.y() - top_margin, d.width() + left_margin + right_margin,
                        d.height() + top_margin + bottom_margin);
    shadow->show();
    // stackUnder works only between siblings.
    if (dialog->parentWidget() == owner && !dialog->isWindow())
        shadow->stackUnder(dialog);
    else
        shadow->raise();
    dialog->raise();
    return shadow;
}

void Remove_Shadow(QWidget* dialog, QWidget* owner)
{
    if (!dialog || !owner) return;
    const QString name = Window_Name(dialog) + QStringLiteral("_Shadow");
    for (QWidget* w : owner->findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
        w->hide();
        delete w;
    }
}

Dialog_Schatten::Dialog_Schatten(QWidget& dialog, QWidget* owner) : dialog_(dialog), owner_(owner) {}

// Verbergen reads the dialog's name, so the dialog must still live here.
Dialog_Schatten::~Dialog_Schatten() { Verbergen(); }

void Dialog_Schatten::Zeigen()
{
    if (gezeigt_ || !owner_) return;
    const Schatten_Rand r;
    int16_t links = int16_t(r.Left);
    // Stays false when no shadow was made, so a later call tries again.
    gezeigt_ = Add_Shadow(&dialog_, owner_, links, int16_t(r.Top), int16_t(r.Right), int16_t(r.Bottom),
                          int16_t(r.Offset)) != nullptr;
}

void Dialog_Schatten::Verbergen()
{
    if (gezeigt_ && owner_) Remove_Shadow(&dialog_, owner_);
    gezeigt_ = false;
}

void Draw_Shadow_Gradient(QPainter& painter, int left, int top, int right, int bottom, int32_t n, int32_t offset)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.setBrush(Qt::NoBrush);
    for (int32_t i = 0; i < n; ++i) {
        const int g = Shadow_Grey(i, offset);
        painter.setPen(QPen(QColor(g, g, g), 2));
        const QRect r(QPoint(left + i, top + i), QPoint(right - i, bottom - i));
        // Rings only shrink: from 0 to 10, ring 5 is one pixel wide and ring 6 has none left.
        if (r.width() <= 0 || r.height() <= 0) break;
        painter.drawRoundedRect(r, (i + 1) / 2.0, (i + 1) / 2.0);
    }
    painter.restore();
}
