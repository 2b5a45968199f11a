#pragma once
// What a scrolled area (a tab strip's page larger than its page area, a
// dialog lower than its design) shows of the control the keys reach: the
// control as the user sees it, its caption, and the least scroll that shows
// it (with its caption where both fit).
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

class QLabel;
class QWidget;

// Where a scroll bar, now at value, goes so that the area of client_pixels
// shows the stretch of the scrolled surface from start for length pixels:
// the least move that shows it whole, or, where it is longer than the area,
// the least move after which it fills the area; kept within 0 to max.
int32_t Page_Scroll_To_Show(int32_t value, int32_t client_pixels, int32_t start, int32_t length, int32_t max);

// What stands on a scrolled surface beside a control (surface pixels): a
// caption the user reads it by, or another widget.
struct Page_Item {
    QRect Rect;
    bool Label = false;
};

// The caption of the control: going left from it along its row (the items
// whose middle lies in its height, or that hold its middle in theirs) over
// the widgets that stand at most gap pixels apart, the first label reached
// ("Abmessungen:" before its switch and button); where that run holds no
// label, the one above the run (its middle above the run's top, at most gap
// pixels up, overlapping it across: a caption over its field). An empty
// rectangle when it has none.
QRect Page_Caption(const QRect& control, const std::vector<Page_Item>& items, int32_t gap);

// Where the scroll bars, now at value, go so that the area of client shows
// the control, and its caption with it where, across or down, both fit in
// the area together; otherwise that bar shows the control alone
// (Page_Scroll_To_Show). caption may be empty; kept within 0 to max.
QPoint Page_Scroll_To_Show(QPoint value, QSize client, const QRect& control, const QRect& caption, QPoint max);

// The caption of control on surface (surface pixels; empty: none) by
// Page_Caption, among the widgets beside it: a form's captions (labels
// with a text) stand beside its controls, in the same parent. A caption
// stands as far from its control as the control is high.
QRect Steuerelement_Beschriftung(const QWidget* control, const QWidget* surface);

// The heading of control's group on surface (null: none): the nearest
// bold caption above it, beside it in the same parent or the caption of a
// captioned line there, whose stretch across reaches the control's (a
// page's column heading over its fields, a group's line over its fields).
const QLabel* Gruppen_Überschrift(const QWidget* control, const QWidget* surface);
// Where a heading stands on surface as the page was laid out (surface
// pixels), also while it stays at the area's top (Köpfe_Anheften).
QRect Kopf_Ort(const QLabel* heading, const QWidget* surface);
bool Kopf_Angeheftet(const QLabel* heading);
// The column headings of surface (bold captions in the first row of its
// widgets) stay at the top of its area, which shows it from oben down,
// over what scrolled below them, once it is scrolled past them: a column's
// fields are read under its heading.
void Köpfe_Anheften(QWidget* surface, int oben);
// As above, and the group's heading (laid-out place) too where control,
// caption and heading fit in the area together; where they do not and the
// heading stays at the area's top (pinned), the control and its caption
// below it.
QPoint Page_Scroll_To_Show(QPoint value, QSize client, const QRect& control, const QRect& caption, const QRect& heading,
                           bool pinned, QPoint max);

// Whether anything shown on surface lies wholly above the line oben
// (surface pixels). Where nothing does, only the surface's margin stands
// above a stretch from there down, and the stretch is shown from the
// surface's top: a page shown a few pixels down would cut its first row
// (its headings and the buttons beside them) for no gain.
bool Etwas_Darüber(int oben, const QWidget* surface);
// The same across: whether anything shown on surface lies wholly left of
// the line links.
bool Etwas_Links(int links, const QWidget* surface);

// What the keys reached as the user sees it on a scrolled surface: the
// outermost control placed below the surface (a text box, not the edit
// inside it; a drop-down list, not its button); else the nearest widget
// with a name of the program's (a grid, not the table inside it); else the
// widget itself.
QWidget* Gezeigtes_Steuerelement(QWidget* fokus, const QWidget* surface);
