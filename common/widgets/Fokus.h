#pragma once
// Keyboard navigation between input fields: Enter in a field moves on to the
// next text, spin, list or plain text field in tab order, wrapping round;
// giving a field the focus safely, or only while the user is not typing
// elsewhere.
//
// A control placed on a form takes its tab position, tab stop and visibility
// from its site. A plain widget of the window (a plain text box) takes its
// tab position from its "TabIndex" property; without one it is not in the
// tab order.
#include "common/Fensterbild.h"

#include <functional>

class QWidget;

// How navigation sees one control of a window.
Fokus_Eintrag Focus_Entry(const QWidget* control);
// The control's tab position, or -1 (disabled, hidden, no tab stop, none).
int32_t Get_Tab_Index(const QWidget* control);
// The control of window that holds the focus (or held it last), or null.
QWidget* Active_Control(QWidget* window);
// Moves the focus from the active control of window (null: the active
// window) to the next input field. True when the focus was given.
bool Next_Focus(QWidget* window = nullptr);
// Focuses the control when it is enabled and visible (true); otherwise moves
// on with Next_Focus in its window and answers false.
bool Set_Focus_Safe(QWidget* control);
// Focuses the control unless, with check, the user is typing in another field.
void Focus_Unless_Editing(QWidget* control, bool check);
// Escape anywhere in window presses its button that cancels or closes it:
// press runs what that button's click runs. The focus stays where it is, so
// a field being typed in is left as it is, not committed. The window's own
// popups (an opened list) take their Escape first.
void Escape_Drückt(QWidget* window, std::function<void()> press);
