/*
 * Keeps a toolbar as a list of tools and lets callers read and change them by key. Left positions
 * are derived: Layout computes them from widths and visibility, so a change to either needs Layout
 * or Refresh afterwards. Refresh also emits Changed, but stays silent while the bar is locked and
 * does not make up for it later, so whoever unlocks has to call Refresh. Tool numbers start at 1,
 * places in tools_ at 0. Further functions grey icons, find row breaks and lay controls over
 * tools.
 */
#include "grid/Coolbar.h"
#include "grid/Grid_Registry_Intern.h"

#include <QPainter>
#include <cmath>

namespace {
namespace hier {

const QString Placeholder_Key = QStringLiteral("btnPlacehold");

QString Text_Key(int n) { return QStringLiteral("Text") + QString::number(n); }

// A set that changes nothing leaves the shown bar alone: a rebuild would cost
// every page load and could swallow a click landing meanwhile.
template <class T>
bool Tool_Setzen(Coolbar& bar, const QString& key, T Coolbar_Tool::*field, const T& value)
{
    Coolbar_Tool* t = bar.Find(key);
    if (!t) return false;
    // True means that the tool exists, not that anything changed.
    if (t->*field == value) return true;
    t->*field = value;
    bar.Refresh();
    return true;
}

}  // namespace hier
}  // namespace

// The reference points into a vector, so a further Add_Tool can invalidate it. Nothing is emitted
// here; a bar already on show needs a Refresh.
Coolbar_Tool& Coolbar::Add_Tool(const QString& key, int32_t style, int32_t width, const QString& text)
{
    Coolbar_Tool t;
    t.Key = key;
    t.Style = style;
    t.Width = width;
    t.Text = text;
    tools_.push_back(std::move(t));
    Layout();
    return tools_.back();
}

// Searches from the front, so the first of two equal keys wins.
std::size_t Coolbar::Stelle(const QString& key) const
{
    std::size_t i = 0;
    while (i < tools_.size() && tools_[i].Key.compare(key, Qt::CaseInsensitive) != 0) ++i;
    return i;
}

// Locks are counted and nest: two locks need two unlocks. A surplus unlock is ignored.
void Coolbar::Lock_Redraw(bool lock)
{
    if (lock) {
        ++lock_;
    } else if (lock_ > 0) {
        --lock_;
    }
}

// A hidden tool gets the position it would have but takes no room: widths 24, 30 (hidden) and 24
// give 0, 24 and 24.
void Coolbar::Layout()
{
    int32_t x = 0;
    for (Coolbar_Tool& t : tools_) {
        t.Left = x;
        if (t.Visible) x += t.Width;
    }
}

void Coolbar::Refresh()
{
    Layout();
    if (lock_ == 0) emit Changed();
}

bool Coolbar_Tool_Exist(Coolbar& bar, const QString& key) { return bar.Find(key) != nullptr; }

bool Coolbar_Set_Value(Coolbar& bar, const QString& key, bool value)
{
    return hier::Tool_Setzen(bar, key, &Coolbar_Tool::Value, value);
}

// A missing tool reads as false, just like one that is off.
bool Coolbar_Get_Value(const Coolbar& bar, const QString& key)
{
    const Coolbar_Tool* t = bar.Find(key);
    return t && t->Value;
}

// The caption goes into the tooltip; the tool's Text stays as it is.
bool Coolbar_Set_Caption(Coolbar& bar, const QString& key, const QString& text)
{
    return hier::Tool_Setzen(bar, key, &Coolbar_Tool::Tooltip, text);
}

bool Coolbar_Set_Enabled(Coolbar& bar, const QString& key, bool enabled)
{
    return hier::Tool_Setzen(bar, key, &Coolbar_Tool::Enabled, enabled);
}

bool Coolbar_Get_Enabled(Coolbar& bar, const QString& key)
{
    const Coolbar_Tool* t = bar.Find(key);
    return t && t->Enabled;
}

// The tools behind it move up or back, but the placeholder is not resized to make up for it.
bool Coolbar_Set_Visible(Coolbar& bar, const QString& key, bool visible)
{
    return hier::Tool_Setzen(bar, key, &Coolbar_Tool::Visible, visible);
}

void Coolbar_Placeholder_Resize(Coolbar& bar)
{
    bar.Lock_Redraw(true);
    const bool vertical = bar.Orientation == 1;
    int32_t a = 0;
    // A vertical bar's length is its height, so it is measured as a horizontal bar of that width
    // and turned back afterwards.
    if (vertical) {
        a = bar.Height;
        bar.Visible = false;
        bar.Orientation = 0;
        bar.Width = a;
    }
    bar.Layout();
    Coolbar_Tool* place = bar.Find(hier::Placeholder_Key);
    if (bar.Tool_Count() > 0 && place) {
        const Coolbar_Tool& last = bar.Tool(bar.Tool_Count());
        // The room left over, negative when the tools reach too far. With width 400, spacing 4 and
        // the last tool ending at 300, f is 98 and the placeholder grows by that.
        const int32_t f = Round_Even(bar.Width - (last.Left + last.Width) - bar.Spacing / 2.0);
        // Narrowing stops short of zero: f = -12 makes a placeholder of 20 into 8, but one of 12
        // or less stays unchanged.
        if (f > 0 || std::abs(f) < place->Width) place->Width += f;
        bar.Layout();
    }
    if (vertical) {
        bar.Orientation = 1;
        bar.Height = a;
    }
    bar.Visible = true;
    // Unlocked first, as Refresh would emit nothing under this lock. A caller's own lock still
    // holds it back.
    bar.Lock_Redraw(false);
    bar.Refresh();
}

void Coolbar_Set_Text(Coolbar& bar, int16_t n, const QString& text)
{
    if (Coolbar_Tool* t = bar.Find(hier::Text_Key(n)); t && t->Text != text) t->Text = text;
    Coolbar_Placeholder_Resize(bar);
    bar.Refresh();
}

void Coolbar_Clear_Texts(Coolbar& bar)
{
    for (int n = 1;; ++n) {
        Coolbar_Tool* t = bar.Find(hier::Text_Key(n));
        if (!t) break;
        // Written directly, without a refresh for each text; the resize below does one for all.
        t->Text.clear();
    }
    Coolbar_Placeholder_Resize(bar);
}

QImage Coolbar_Grey_Icon(const QImage& icon)
{
    // The embossed look of a disabled icon: the shape in a light and a dark
    // grey, the light copy one pixel to the lower right. An icon made for a
    // scaled screen keeps its density: 16 pixels of it in its device pixels.
    const qreal dichte = icon.devicePixelRatio() > 0 ? icon.devicePixelRatio() : 1;
    // A density of 2 gives 32 pixels and an offset of 2, a density of 1.25 gives 20 and 1.
    const int n = qRound(16 * dichte), versatz = qRound(dichte);
    const QImage src =
        icon.scaled(n, n, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
    QImage out(n, n, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const auto shape = [&](QRgb color) {
        QImage s(n, n, QImage::Format_ARGB32);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const QRgb p = src.pixel(x, y);
                // Light, nearly white pixels stay out of the shape, as the disabled drawing does.
                const bool dark = qAlpha(p) > 127 && qGray(p) < 192;
                // Each pixel is either fully coloured or clear, so half-transparent edges turn
                // hard.
                s.setPixel(x, y, dark ? color : qRgba(0, 0, 0, 0));
            }
        return s;
    };
    {
        // The light copy goes first, so that the dark one covers it except along the lower right
        // edge.
        QPainter p(&out);
        p.drawImage(versatz, versatz, shape(qRgb(255, 255, 255)));
        p.drawImage(0, 0, shape(qRgb(128, 128, 128)));
    }
    // Set only after painting: earlier, the painter would have scaled the offset and the copies by
    // it.
    out.setDevicePixelRatio(dichte);
    return out;
}

void Coolbar_Grey_Icons(Coolbar& bar)
{
    for (int32_t i = 1; i <= bar.Tool_Count(); ++i) {
        Coolbar_Tool& t = bar.Tool(i);
        if (t.Style == Coolbar_Style::Separator || t.Style == Coolbar_Style::Placeholder || t.Icon.isNull()) continue;
        // Made from the untouched Icon, so repeated calls give the same result.
        t.Disabled_Icon = Coolbar_Grey_Icon(t.Icon);
    }
    bar.Refresh();
}

std::vector<int32_t> Coolbar_Row_Breaks(Coolbar& bar, int32_t breite,
                                        const std::function<int32_t(int32_t first, int32_t last)>& reihe_breite)
{
    const int32_t n = bar.Tool_Count();
    std::vector<int32_t> umbrüche;
    // With separators at 4 and 8 of 10 tools, width 150, and 1..8 needing 180 but 5..10 only 130,
    // the first row ends at 4 and the rest fits: the result is {4}.
    for (int32_t anfang = 1; reihe_breite(anfang, n) > breite;) {
        int32_t ende = 0;
        for (int32_t i = anfang; i < n; ++i) {
            if (bar.Tool(i).Style != Coolbar_Style::Separator) continue;
            // The first separator is taken even when the row is already too wide, so that each
            // pass moves on.
            if (ende > 0 && reihe_breite(anfang, i) > breite) break;
            ende = i;
        }
        // No separator is left before the last tool, so the rest stays together. Without this the
        // loop would never end.
        if (ende == 0) break;
        umbrüche.push_back(ende);
        anfang = ende + 1;
    }
    return umbrüche;
}

void Coolbar_Place_Control(Coolbar& bar, Coolbar_Placeable& control, const QString& key, bool keep_width,
                           bool at_bottom, int32_t x_offset)
{
    const Coolbar_Tool* t = bar.Find(key);
    // Without the tool the control is left exactly as it was.
    if (!t) return;
    const double s = bar.Spacing;
    int32_t w = t->Width;
    const int32_t L = t->Left;
    int32_t x = Round_Even(s / 2 + L - 2 + x_offset);
    int32_t y = Round_Even(bar.Top + (bar.Height - control.Height()) / 2.0);
    // Here the control ends 6 pixels above the bar's lower edge and takes its width from the tool,
    // whatever keep_width says. Its visibility is left alone.
    if (at_bottom) {
        w = Round_Even(t->Width + s - 6);
        x = L + 2 + x_offset;
        y = bar.Top + bar.Height - control.Height() - 6;
        control.Move(x, y, w);
        control.Bring_To_Front();
        return;
    }
    control.Move(x, y, keep_width ? control.Width() : w);
    control.Bring_To_Front();
    // Shown only after the move, so it does not appear at its old place first.
    control.Set_Visible(true);
}
