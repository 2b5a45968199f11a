#pragma once
// One border line of an entry control: a one-pixel line that sizes its own
// thickness (a vertical line is one pixel wide whatever width it is given, a
// horizontal one keeps its one-pixel height). The entry controls lay out
// four or five of them as their frame. Only the line's second stroke is
// visible, drawn in its own designed colour; colour 1 is kept as set.
#include "hosting/Ole_Types.h"

#include <QWidget>
#include <optional>

class Frame_Line : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Horizontal, Vertical };
    Frame_Line(Direction direction, const QString& name, QWidget* parent);

    OLE_COLOR Line_Color_1() const { return color_1_; }
    void Set_Line_Color_1(OLE_COLOR color) { color_1_ = color; }
    // The designed colour of the visible stroke.
    static constexpr OLE_COLOR Stroke_Color = 0xCB8C6A;

    // In the owner's pixels; height unchanged when not given.
    void Move(int left, int top, int width, std::optional<int> height = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction direction_;
    OLE_COLOR color_1_ = Stroke_Color;
};
