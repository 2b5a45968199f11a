#pragma once
// What a scrolled area (a tab strip's page larger than its page area, a
// dialog lower than its design) shows of the control the keys reach: the
// control as the user sees it, and the least scroll that shows it.
#include <cstdint>

class QWidget;

// Where a scroll bar, now at value, goes so that the area of client_pixels
// shows the stretch of the scrolled surface from start for length pixels:
// the least move that shows it whole, or, where it is longer than the area,
// the least move after which it fills the area; kept within 0 to max.
int32_t Page_Scroll_To_Show(int32_t value, int32_t client_pixels, int32_t start, int32_t length, int32_t max);

// What the keys reached as the user sees it on a scrolled surface: the
// outermost control placed below the surface (a text box, not the edit
// inside it; a drop-down list, not its button); else the nearest widget
// with a name of the program's (a grid, not the table inside it); else the
// widget itself.
QWidget* Gezeigtes_Steuerelement(QWidget* fokus, const QWidget* surface);
