#pragma once
// The visual finish of the windows: thin frames in the border colour, the
// drop shadow behind dialogs and behind the print preview's page, and two
// look-ups in tree views.
#include "common/Fensterbild.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>

class QPainter;
class Ole_Control;

// A frame one pixel wide in the border colour around a surface.
void XP_Draw_Box(Ole_Control& surface);
void XP_Draw_Box(QPainter& painter, int scale_width, int scale_height);
// Frame shapes laid over a window's client area (<window>Border) and around
// a control one unit outside (<control>Border). Each is a widget of its own,
// transparent for the mouse; the returned one belongs to the window and to
// the control's parent.
QWidget* XP_Border_Form(QWidget* window);
QWidget* XP_Border_Control(QWidget* window, QWidget* control);

// The drop shadow of a dialog over its owner: a widget of the owner named
// <dialog>_Shadow that covers the dialog's rectangle grown by the margins and
// darkens what lies below with grey rings (no copy of the screen is taken).
// Every failure leaves the dialog without a shadow, and so does a dialog
// window where the desktop places the windows (Wayland), whose place on the
// owner the program is not told. The left margin is handed back as used.
QWidget* Add_Shadow(QWidget* dialog, QWidget* owner, int16_t& left_margin, int16_t top_margin = 7,
                    int16_t right_margin = 13, int16_t bottom_margin = 13, int16_t offset = 50);
void Remove_Shadow(QWidget* dialog, QWidget* owner);
// The shadow a dialog casts on its owner while it is shown, with the margins
// every dialog of the suite takes: cast when the dialog shows (call Zeigen
// from its showEvent, after the base class has placed it), taken away when
// it hides (Verbergen from its hideEvent) or goes. Without an owner there
// is none.
class Dialog_Schatten {
public:
    Dialog_Schatten(QWidget& dialog, QWidget* owner);
    ~Dialog_Schatten();
    Dialog_Schatten(const Dialog_Schatten&) = delete;
    Dialog_Schatten& operator=(const Dialog_Schatten&) = delete;
    void Zeigen();
    void Verbergen();

private:
    QWidget& dialog_;
    QPointer<QWidget> owner_;
    bool gezeigt_ = false;
};
// n grey rings inside the rectangle (pixels), darkening what is below.
void Draw_Shadow_Gradient(QPainter& painter, int left, int top, int right, int bottom, int32_t n, int32_t offset);
