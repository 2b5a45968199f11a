#pragma once
// The layout engine of both tab strips: captions measured through an
// interface, the strip height, every tab's rectangle, the page area with its
// scroll bars, and (for the strip with scroll buttons) the two buttons and the
// sideways shift when the tabs do not fit. Pixels throughout.
#include "controls/tab2/Tab_Model.h"

#include <QHash>
#include <QSize>
#include <functional>
#include <utility>

// What differs between the two strips.
struct Tab_Variant {
    bool Scroll_Buttons = true;
    QString Sample_Text;
    QString Sample_Key;
    QString Sample_ToolTip;
    // A tab added without a page starts enabled and visible.
    bool Frameless_Tab_Enabled = true;

    static const Tab_Variant& With_Scroll_Buttons();
    static const Tab_Variant& Plain();
};

class Text_Measure {
public:
    virtual ~Text_Measure() = default;
    // Width and height of the padded caption in the tab's font (selected or not).
    virtual QSize Measure(const QString& padded, bool selected) const = 0;
    // Names the fonts measured in: captions measured under another key are
    // measured again.
    virtual QString Key() const { return {}; }
};

// Caption widths in one font for strips of thousands of numbered pages
// ("Seite 1" to "Seite 28000"): captions that differ only in their digits
// are equally wide when the font's digits are and kern with nothing, so such
// a font measures one caption per pattern. The font is probed once (every
// digit alone, every pair of digits and a digit beside a blank); the first
// caption of a pattern is measured both as it is and with its digits made
// noughts, and a pattern whose two widths differ is measured every time.
class Caption_Widths {
public:
    explicit Caption_Widths(std::function<int32_t(const QString&)> width);
    int32_t Width(const QString& text) const;
    bool Digits_Alike() const { return digits_alike_; }

private:
    std::function<int32_t(const QString&)> width_;
    bool digits_alike_ = false;
    mutable QHash<QString, int32_t> by_pattern_;  // -1: measured every time
};

// The sideways shift of a strip with scroll buttons; one per instance.
struct Tab_Shift {
    int32_t Scroll_X = 0;
    int32_t Left_Tab_Index = 0;
    int32_t Max_Left_Tab_Index = 0;
    int32_t Last_Tabs_Right = 0;
    bool Left_Button_Down = false;
    bool Right_Button_Down = false;
    bool Buttons_Visible = false;
};

// Sizes the layout takes from the control and its children.
struct Tab_Size {
    friend bool operator==(const Tab_Size&, const Tab_Size&) = default;
    int32_t Width = 0;   // the control's ScaleWidth
    int32_t Height = 0;  // the control's ScaleHeight
    int32_t Button_Width = 20;
    int32_t Button_Height = 16;
    int32_t HScroll_Height = 17;
    int32_t VScroll_Width = 17;
};

struct Tab_Bar {
    bool Visible = false;
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    friend bool operator==(const Tab_Bar&, const Tab_Bar&) = default;
};

struct Tab_Layout {
    int32_t Start = 1;  // first element drawn: 0 for the sample tab
    int32_t Strip_Width = 1;
    int32_t Strip_Height = 1;
    Tab_Bar HScroll;
    Tab_Bar VScroll;
    // The scroll buttons in the strip's own (unshifted) coordinates.
    Tab_Bar Left_Button;
    Tab_Bar Right_Button;
    bool Left_Button_Enabled = false;
    bool Right_Button_Enabled = false;
    int32_t Passes = 0;  // 1, or 2 after a restart of the shift correction
};

// Sample tab (empty list) and captions measured (only those whose text or
// font changed since they were); Tab_Width and Tab_Header_Height set.
// Returns the first element to draw.
int32_t Tab_Measure(Tab_State& s, const Tab_Variant& variant, const Text_Measure& measure);

// The rest of a full layout: strip, page area, scroll bars, rectangles and,
// with shift given, the scroll buttons and the shift correction.
void Tab_Lay_Out(Tab_State& s, int32_t start, const Tab_Size& size, Tab_Shift* shift, Tab_Layout& out);

// The layout after a tab was appended, unselected, to a strip that out
// holds laid out at this size: only the new tab is measured and placed, then
// the shift and the buttons as a full layout would leave them. False when
// the append changes more than that (the strip's height, the sample tab, the
// width, the fonts): the caller lays the strip out in full.
bool Tab_Lay_Out_Appended(Tab_State& s, const Text_Measure& measure, const Tab_Size& size, Tab_Shift* shift,
                          Tab_Layout& out);

// The tabs whose rectangles reach into the strip's columns from x to
// x + width - 1 (strip coordinates): first and last index, first > last
// when none does.
std::pair<int32_t, int32_t> Tabs_In_View(const Tab_State& s, int32_t start, int32_t x, int32_t width);

// One step of the strip by a scroll button or the wheel; false when no step
// can be made.
bool Tab_Step_Left(const Tab_State& s, Tab_Shift& shift);
bool Tab_Step_Right(const Tab_State& s, Tab_Shift& shift);

// Range of a page scroll bar: how far a page larger than the page area can
// move, in pixels (0 when it fits).
int32_t Page_Scroll_Max(int32_t page_pixels, int32_t client_pixels);

// The hit rectangle of a tab: its rectangle with the right edge one pixel
// further left, so a shared border column belongs to the right-hand tab.
inline bool Point_in_Tab(const Tab_Record& t, int32_t x, int32_t y)
{
    return Point_in_RECT(Tab_Rect{t.Tab_Left, t.Tab_Top, t.Tab_Right - 1, t.Tab_Bottom}, x, y);
}
