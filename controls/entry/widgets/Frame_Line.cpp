/*
 * Draws one frame line as a widget that fills itself with a fixed colour and lets mouse events
 * through to what lies beneath.
 */
#include "controls/entry/widgets/Frame_Line.h"

#include <QPainter>

Frame_Line::Frame_Line(Direction direction, const QString& name, QWidget* parent)
    : QWidget(parent), direction_(direction)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(1, 1);
}

void Frame_Line::Move(int left, int top, int width, std::optional<int> height)
{
    // The size across the line is ignored: a vertical line given 5 x 20 becomes 1 x 20. The length
    // is at least 1.
    if (direction_ == Direction::Vertical)
        setGeometry(left, top, 1, std::max(height.value_or(this->height()), 1));
    else
        setGeometry(left, top, std::max(width, 1), 1);
}

void Frame_Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // OLE_COLOR keeps red in the lowest byte, so 0xCB8C6A paints as RGB(106, 140, 203).
    p.fillRect(rect(), QColor(Stroke_Color & 0xFF, (Stroke_Color >> 8) & 0xFF, (Stroke_Color >> 16) & 0xFF));
}
