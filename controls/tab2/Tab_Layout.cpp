/*
 * Works out in pixels where the parts of a tab strip go, without drawing or touching a widget. A
 * full layout is Tab_Measure(), which sets the tab widths and the header height, followed by
 * Tab_Lay_Out(), which builds on both to place the page area, the tab rectangles and the scroll
 * buttons. Figures for single tabs and the page area go into Tab_State, bars and buttons into
 * Tab_Layout, while Tab_Shift carries the scroll position from one layout to the next.
 * Tab_Lay_Out_Appended() is the short way for one new tab and relies on an earlier full layout.
 */
#include "controls/tab2/Tab_Layout.h"

#include <algorithm>
#include <limits>

const Tab_Variant& Tab_Variant::With_Scroll_Buttons()
{
    // Built on the first call and shared by all callers, hence the const reference. The values
    // follow the order of the members, so a new member must be added in the same place here and in
    // Plain().
    static const Tab_Variant v{true, QStringLiteral("UVO-Tab(2) 2013"), QStringLiteral("UVO-Tab-2"),
                               QStringLiteral("ToolTip für das Tab UVO-Tab(2) 2013"), true};
    return v;
}

const Tab_Variant& Tab_Variant::Plain()
{
    // The last value is false here, so Add_Tab() leaves a tab without a page disabled and
    // invisible until the host turns it on.
    static const Tab_Variant v{false, QStringLiteral("UVO-Tab 2013"), QStringLiteral("UVO-Tab-1"),
                               QStringLiteral("ToolTip für das Tab UVO-Tab 2013"), false};
    return v;
}

namespace {
namespace hier {

// "Seite 128" and "Seite 745" both become "Seite 000", but "Seite 99" becomes "Seite 00": the
// number of digits stays part of the pattern.
QString Digits_As_Noughts(const QString& text)
{
    QString p = text;
    for (QChar& c : p)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) c = QLatin1Char('0');
    return p;
}

// Every ordered pair of digits side by side, between blanks.
QString Digit_Probe()
{
    // Gives 202 characters, starting with a blank and 000102 and ending with 9899 and a blank. The
    // outer blanks matter because captions are measured with a blank on either side.
    QString probe(QLatin1Char(' '));
    for (char16_t a = u'0'; a <= u'9'; ++a)
        for (char16_t b = u'0'; b <= u'9'; ++b) {
            probe += QChar(a);
            probe += QChar(b);
        }
    return probe + QLatin1Char(' ');
}

}  // namespace hier
}  // namespace

// Single digits are compared first, then the whole probe with its version in noughts, which brings
// out kerning between neighbours. One mismatch settles it for the life of the object: if "1" is 5
// wide and "0" is 6, Width() measures each caption directly.
Caption_Widths::Caption_Widths(std::function<int32_t(const QString&)> width) : width_(std::move(width))
{
    const int32_t nought = width_(QStringLiteral("0"));
    digits_alike_ = true;
    for (char16_t d = u'1'; d <= u'9'; ++d) digits_alike_ = digits_alike_ && width_(QString(QChar(d))) == nought;
    const QString probe = hier::Digit_Probe();
    digits_alike_ = digits_alike_ && width_(probe) == width_(hier::Digits_As_Noughts(probe));
}

// Say "Seite 12" comes first: its pattern "Seite 00" is unknown, so both are measured. If both are
// 48 wide, 48 is stored and "Seite 57" is answered without measuring. If the pattern came out at
// 49, -1 is stored and captions of that pattern are measured each time.
int32_t Caption_Widths::Width(const QString& text) const
{
    if (!digits_alike_) return width_(text);
    QString pattern = hier::Digits_As_Noughts(text);
    if (const auto it = by_pattern_.constFind(pattern); it != by_pattern_.constEnd())
        return *it >= 0 ? *it : width_(text);
    // Captions without digits are remembered as well; a strip of many
    // different ones keeps no more than this.
    if (by_pattern_.size() >= 4096) by_pattern_.clear();
    const int32_t w = width_(text);
    // A caption without the digits 1 to 9 is its own pattern and needs no second measuring.
    const bool alike = pattern == text || width_(pattern) == w;
    by_pattern_.insert(std::move(pattern), alike ? w : -1);
    return w;
}

namespace {
namespace hier {

void Measure_Caption(Tab_Record& t, const Tab_Properties& p, const Text_Measure& measure)
{
    const int8_t font = t.selected ? 1 : 0;
    // The font mark is 1 for selected and 0 for not, so a tab is also measured again when its
    // selection changes. Tab_Measure() forces this with -1, which matches neither.
    if (t.Measured_Font != font || t.Measured_Text != t.Text) {
        const QSize m = measure.Measure(QLatin1Char(' ') + t.Text + QLatin1Char(' '), t.selected);
        t.Text_Height = m.height();
        t.Text_Width = m.width();
        t.Measured_Font = font;
        t.Measured_Text = t.Text;
    }
    // Worked out on each call, since margins and minimum width can change while the text does not.
    // A text 50 wide with Margin_Text 4 gives 4 + 50 + 1 + 1 + 4 = 60; a Tab_min_Width of 80
    // raises that to 80.
    t.Tab_Width = get_Max<int32_t>(1, t.Text_Width + p.Margin_Text + 1 + 1 + p.Margin_Text);
    if (t.Tab_Width < p.Tab_min_Width) t.Tab_Width = p.Tab_min_Width;
}

}  // namespace hier
}  // namespace

int32_t Tab_Measure(Tab_State& s, const Tab_Variant& variant, const Text_Measure& measure)
{
    int32_t start = 1;
    if (s.Tab_Count == 0) {
        if (s.Tabs.empty()) s.Tabs.resize(1);
        Tab_Record& sample = s.Tabs[0];
        sample.Text = variant.Sample_Text;
        sample.Key = variant.Sample_Key;
        sample.ToolTipText = variant.Sample_ToolTip;
        sample.sizeable = true;
        sample.Enabled = true;
        sample.Visible = true;
        sample.selected = true;
        start = 0;
    }
    const QString key = measure.Key();
    // Other fonts make the stored sizes void, which neither the text nor the selection would show.
    if (key != s.Measured_With) {
        for (Tab_Record& t : s.Tabs) t.Measured_Font = -1;
        s.Measured_With = key;
    }
    int32_t tallest = 0;
    const int32_t upper = s.Upper();
    for (int32_t i = start; i <= upper; ++i) {
        Tab_Record& t = s.Tab(i);
        hier::Measure_Caption(t, s.P, measure);
        tallest = get_Max(tallest, t.Text_Height);
    }
    // A tallest caption of 15 gives a header of 24. Tab_Lay_Out_Appended() repeats the 9 in its
    // height test, so both must change together.
    s.Tab_Header_Height = get_Max<int32_t>(1, tallest + 9);
    return start;
}

namespace {
namespace hier {

// First the area is found as if there were no bars, then the bars a fixed-size page needs, then
// the area left beside them. Edges are inclusive: a strip 300 wide without margins runs from 1 to
// 298, a Client_Width of 298.
void Page_Area(Tab_State& s, const Tab_Size& size, int32_t strip_width, Tab_Layout& out)
{
    const Tab_Properties& p = s.P;
    Tab_Rect& c = s.Tab_Client;
    c.Left = p.Margin_Left + 1;
    c.Top = s.Tab_Header_Height + p.Margin_Top + 1;
    c.Right = strip_width - 2 - p.Margin_Right;
    c.Bottom = size.Height - 2 - p.Margin_Bottom;
    const Tab_Record* active = s.Active_Tab > 0 && s.Active_Tab <= s.Tab_Count ? &s.Tab(s.Active_Tab) : nullptr;
    // The border needs one pixel on each side. A margin of 1 or more already leaves it; only a
    // side without margin gives up a pixel of the page area.
    if (active && active->draw_Border && active->Has_Frame && active->sizeable) {
        if (p.Margin_Left < 1) c.Left += 1;
        if (p.Margin_Right < 1) c.Right -= 1;
        if (p.Margin_Top < 1) c.Top += 1;
        if (p.Margin_Bottom < 1) c.Bottom -= 1;
    }
    s.Client_Width = c.Right - c.Left + 1;
    s.Client_Height = c.Bottom - c.Top + 1;
    s.HScroll_Active = false;
    s.VScroll_Active = false;
    out.HScroll = Tab_Bar{};
    out.VScroll = Tab_Bar{};
    if (active && !active->sizeable) {
        if (active->Frame_Width > s.Client_Width) {
            out.HScroll.Left = 1;
            out.HScroll.Height = size.HScroll_Height;
            out.HScroll.Top = size.Height - 1 - size.HScroll_Height;
            out.HScroll.Width = get_Max<int32_t>(1, strip_width - 1 - out.HScroll.Left);
            // For an invisible tab the bar's rectangle is still filled in, but the bar stays
            // hidden and takes no room from the page area.
            out.HScroll.Visible = active->Visible;
            s.HScroll_Active = active->Visible;
        }
        if (active->Frame_Height > s.Client_Height) {
            out.VScroll.Width = size.VScroll_Width;
            out.VScroll.Left = size.Width - 1 - size.VScroll_Width;
            out.VScroll.Top = s.Tab_Header_Height;
            // With both bars shown, the vertical one stops where the horizontal one begins. At
            // height 200, header 24 and a horizontal bar of 17 it is 158 high and ends at 181, and
            // the other starts at 182.
            out.VScroll.Height = s.HScroll_Active
                                     ? get_Max<int32_t>(1, size.Height - size.HScroll_Height - out.VScroll.Top - 1)
                                     : get_Max<int32_t>(1, size.Height - out.VScroll.Top - 1);
            out.VScroll.Visible = active->Visible;
            s.VScroll_Active = active->Visible;
        }
        // A bar replaces the margins in its direction. With a strip of 300 and a bar of 17 the
        // area ends at 281 and the bar starts at 282.
        if (s.VScroll_Active) {
            c.Left = 1;
            c.Right = strip_width - 2 - size.VScroll_Width;
        }
        if (s.HScroll_Active) {
            c.Top = s.Tab_Header_Height + 1;
            c.Bottom = size.Height - 2 - size.HScroll_Height;
        }
        s.Client_Width = c.Right - c.Left + 1;
        s.Client_Height = c.Bottom - c.Top + 1;
    }
    out.HScroll.Visible = out.HScroll.Visible && s.HScroll_Active;
    out.VScroll.Visible = out.VScroll.Visible && s.VScroll_Active;
}

// The rectangles of the tabs from index from on (the ones before it stand).
void Rectangles(Tab_State& s, int32_t start, int32_t from)
{
    // Each tab begins at the right edge of the one before, so the loop must run upwards, and when
    // from lies past start, tab from - 1 must already be placed.
    const int32_t upper = s.Upper();
    for (int32_t i = from; i <= upper; ++i) {
        Tab_Record& t = s.Tab(i);
        t.Tab_Bottom = s.Tab_Header_Height - 1;
        // A selected tab stands 3 pixels higher than the rest. Its left edge differs only for the
        // first tab: 0 when selected, otherwise 2.
        if (t.selected) {
            t.Tab_Top = 0;
            t.Tab_Left = i == start ? 0 : s.Tab(i - 1).Tab_Right;
        } else {
            t.Tab_Left = i == start ? 2 : s.Tab(i - 1).Tab_Right;
            t.Tab_Top = 3;
        }
        t.Tab_Right = t.Tab_Left + t.Tab_Width;
        t.Text_Left = t.Tab_Left + Round_Even((t.Tab_Width - t.Text_Width) / 2.0);
        t.Tab_Middle = t.Tab_Top + Round_Even((t.Tab_Bottom - t.Tab_Top + 2) / 2.0);
        t.Text_Top = t.Tab_Top + 4;
    }
}

// Adding Scroll_X keeps the buttons at the right end of the visible part while the strip is
// shifted. With a strip of 300, buttons of 20 and Scroll_X 100, the right button starts at 380 and
// the left one at 361, so they share one column.
void Place_Buttons(const Tab_Size& size, const Tab_Layout& out, const Tab_Shift& shift, Tab_Layout& o)
{
    o.Right_Button.Width = size.Button_Width;
    o.Right_Button.Height = size.Button_Height;
    o.Right_Button.Top = out.Strip_Height - size.Button_Height;
    o.Right_Button.Left = shift.Scroll_X + out.Strip_Width - size.Button_Width;
    o.Left_Button.Width = size.Button_Width;
    o.Left_Button.Height = size.Button_Height;
    o.Left_Button.Top = o.Right_Button.Top;
    o.Left_Button.Left = o.Right_Button.Left - size.Button_Width + 1;
}

// True when the shift was corrected and the pass must run again.
bool Overflow(Tab_State& s, const Tab_Size& size, int32_t strip_width, Tab_Shift& shift)
{
    const int32_t upper = s.Upper();
    const Tab_Record& last = s.Tab(upper);
    if (last.Tab_Right == shift.Last_Tabs_Right) return false;
    if (last.Tab_Right > strip_width) {
        shift.Buttons_Visible = true;
        // Counts back from the last tab to find the first index from which the rest fits beside
        // the buttons. A strip of 300 with buttons of 20 leaves 258; ten tabs of 100 bring that to
        // 158, 58 and -42 at tab 8, so the limit becomes 9.
        int64_t room = static_cast<int64_t>(strip_width) - 1 - size.Button_Width - size.Button_Width - 1;
        for (int32_t k = upper; k >= 1; --k) {
            room -= s.Tab(k).Tab_Right - s.Tab(k).Tab_Left;
            if (room < 0) {
                shift.Max_Left_Tab_Index = k + 1;
                break;
            }
        }
        // A last tab wider than the room beside the buttons still has to be
        // reachable: the first visible tab is never one past the last.
        if (shift.Max_Left_Tab_Index > upper) shift.Max_Left_Tab_Index = get_Max<int32_t>(1, upper);
        if (shift.Left_Tab_Index == 0 && shift.Scroll_X > 0) {
            shift.Left_Tab_Index = 1;
            shift.Scroll_X = 0;
            return true;
        }
        // The left tab can lie past the limit, for instance after the strip has grown wider. It is
        // pulled back to the limit, which the second pass then accepts.
        if (shift.Left_Tab_Index != 0 && shift.Left_Tab_Index > shift.Max_Left_Tab_Index) {
            shift.Left_Tab_Index = shift.Max_Left_Tab_Index;
            shift.Scroll_X = s.Tab(shift.Left_Tab_Index).Tab_Left;
            return true;
        }
        return false;
    }
    shift.Buttons_Visible = false;
    shift.Last_Tabs_Right = last.Tab_Right;
    // All tabs fit, so a shift left over from before would only hide the first ones.
    if (shift.Scroll_X > 0) {
        shift.Scroll_X = 0;
        return true;
    }
    return false;
}

}  // namespace hier
}  // namespace

namespace {
namespace hier {

// The sideways shift and the scroll buttons over tabs whose rectangles stand.
void Shift_And_Buttons(Tab_State& s, const Tab_Size& size, Tab_Shift* shift, Tab_Layout& out)
{
    out.Passes = 0;
    // Two passes are enough: one that may correct the shift and one that works with the corrected
    // values.
    for (int pass = 0; pass < 2; ++pass) {
        ++out.Passes;
        if (!shift || !Overflow(s, size, out.Strip_Width, *shift)) break;
    }
    if (!shift) return;
    Place_Buttons(size, out, *shift, out);
    out.Left_Button.Visible = out.Right_Button.Visible = shift->Buttons_Visible;
    out.Left_Button_Enabled = out.Right_Button_Enabled = false;
    if (shift->Buttons_Visible) {
        // Index 0 and 1 both mean the strip stands at its start, so the left button works from 2
        // upwards. A button that gets disabled also loses its pressed state, which would otherwise
        // outlast it.
        out.Left_Button_Enabled = shift->Left_Tab_Index > 1;
        if (!out.Left_Button_Enabled) shift->Left_Button_Down = false;
        out.Right_Button_Enabled = shift->Left_Tab_Index < shift->Max_Left_Tab_Index;
        if (!out.Right_Button_Enabled) shift->Right_Button_Down = false;
    }
}

}  // namespace hier
}  // namespace

void Tab_Lay_Out(Tab_State& s, int32_t start, const Tab_Size& size, Tab_Shift* shift, Tab_Layout& out)
{
    out.Start = start;
    out.Strip_Width = get_Max<int32_t>(1, size.Width);
    out.Strip_Height = get_Max<int32_t>(1, s.Tab_Header_Height);
    // Neither the page area nor the rectangles depend on the shift, which
    // the overflow check may correct once.
    hier::Page_Area(s, size, out.Strip_Width, out);
    hier::Rectangles(s, start, start);
    hier::Shift_And_Buttons(s, size, shift, out);
}

bool Tab_Lay_Out_Appended(Tab_State& s, const Text_Measure& measure, const Tab_Size& size, Tab_Shift* shift,
                          Tab_Layout& out)
{
    const int32_t i = s.Upper();
    // The short way needs a placed neighbour on the left, no records beyond the count, and an
    // earlier layout of real tabs instead of the sample. A selected tab is refused because
    // selecting it changes other tabs and the page area too.
    if (i < 2 || i != s.Tab_Count || out.Start != 1 || s.Tab(i).selected) return false;
    if (out.Strip_Width != get_Max<int32_t>(1, size.Width) || measure.Key() != s.Measured_With) return false;
    Tab_Record& t = s.Tab(i);
    hier::Measure_Caption(t, s.P, measure);
    // A taller caption would raise the header and move everything below it. Its size stays in the
    // record, so the full layout that follows need not measure it again.
    if (get_Max<int32_t>(1, t.Text_Height + 9) > s.Tab_Header_Height) return false;
    hier::Rectangles(s, 1, i);
    hier::Shift_And_Buttons(s, size, shift, out);
    return true;
}

std::pair<int32_t, int32_t> Tabs_In_View(const Tab_State& s, int32_t start, int32_t x, int32_t width)
{
    const int32_t upper = s.Upper();
    // Rectangles follow one another: both edges grow with the index.
    int32_t lo = start, hi = upper + 1;
    // Finds the first tab whose right edge reaches x, or upper + 1 when there is none. With tabs
    // at 2 to 62, 62 to 122 and 122 to 182, x 70 and width 60, this is tab 2.
    while (lo < hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (s.Tab(mid).Tab_Right < x)
            lo = mid + 1;
        else
            hi = mid;
    }
    const int32_t first = lo;
    // Finds the first tab that starts at or after x + width; the one before it is the last in
    // view. In the same example the limit is 130, the search ends at 4 and the result is 2 and 3.
    lo = first, hi = upper + 1;
    while (lo < hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (s.Tab(mid).Tab_Left < x + width)
            lo = mid + 1;
        else
            hi = mid;
    }
    return {first, lo - 1};
}

bool Tab_Step_Left(const Tab_State& s, Tab_Shift& shift)
{
    if (shift.Left_Tab_Index <= 0) return false;
    --shift.Left_Tab_Index;
    // Tab 1 goes to 0 and not to its own left edge, which is 2 while it is unselected, so the
    // strip's start comes fully into view.
    shift.Scroll_X = shift.Left_Tab_Index == 1 ? 0 : s.Tab(shift.Left_Tab_Index).Tab_Left;
    return true;
}

bool Tab_Step_Right(const Tab_State& s, Tab_Shift& shift)
{
    // The second limit matters when tabs have gone since Max_Left_Tab_Index was set: the new index
    // is used to read a record and must not pass the last one.
    if (shift.Left_Tab_Index >= shift.Max_Left_Tab_Index || shift.Left_Tab_Index >= s.Upper()) return false;
    ++shift.Left_Tab_Index;
    shift.Scroll_X = s.Tab(shift.Left_Tab_Index).Tab_Left;
    return true;
}

int32_t Page_Scroll_Max(int32_t page_pixels, int32_t client_pixels)
{
    // The client size turns negative when margins exceed the control, so the difference may not
    // fit into 32 bits; it is taken in 64 and capped. A page of 900 in an area of 298 can move by
    // 602.
    const int64_t d = static_cast<int64_t>(page_pixels) - client_pixels;
    if (d <= 0) return 0;
    return d > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(d);
}
