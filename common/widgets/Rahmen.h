#pragma once
// The visual finish of the windows: thin frames in the border colour, the
// drop shadow behind dialogs and behind the print preview's page, and two
// look-ups in tree views.
#include "common/Fensterbild.h"

#include <cstdint>

class QPainter;
class QTreeWidget;
class QWidget;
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
// Every failure leaves the dialog without a shadow. The left margin is
// handed back as used.
QWidget* Add_Shadow(QWidget* dialog, QWidget* owner, int16_t& left_margin, int16_t top_margin = 7,
                    int16_t right_margin = 13, int16_t bottom_margin = 13, int16_t offset = 50);
void Remove_Shadow(QWidget* dialog, QWidget* owner);
// n grey rings inside the rectangle (pixels), darkening what is below.
void Draw_Shadow_Gradient(QPainter& painter, int left, int top, int right, int bottom, int32_t n, int32_t offset);

// Tree look-ups. A node's key is the text in the Qt::UserRole of column 0.
bool Node_Exists(const QTreeWidget* tree, const QString& key);
bool Selected_Node_Text(const QTreeWidget* tree);
