#pragma once
// A toolbar as the windows address it: tools in bar order, each reachable by
// its key, with style, icon and greyed icon, text, tooltip, value, enabled,
// visible, width and left position (pixels within the bar). The bar lays its
// visible tools out from the left. A widget (Coolbar_Widget) shows it.
#include <QImage>
#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct Coolbar_Tool {
    QString Key;
    int32_t Style = 1;  // 0 separator, 4 placeholder (holds room only)
    QImage Icon;
    QImage Disabled_Icon;
    QString Text;
    QString Second_Text;
    QString Tooltip;
    int32_t Number_Option = 0;
    bool Value = false;
    bool Enabled = true;
    bool Visible = true;
    int32_t Width = 24;
    int32_t Left = 0;  // laid out by the bar
};

namespace Coolbar_Style {
constexpr int32_t Separator = 0, Button = 1, Check = 2, Placeholder = 4;
}

class Coolbar : public QObject {
    Q_OBJECT
public:
    explicit Coolbar(QObject* parent = nullptr) : QObject(parent) {}

    // The bar as a placed control, in its container's pixels.
    int32_t Left = 0, Top = 0, Width = 400, Height = 26;
    bool Visible = true;
    int32_t Orientation = 0;  // 1 vertical, 0 horizontal
    int32_t Spacing = 4;      // the helpers keep half of it at the bar's ends
    bool Option_91 = false, Option_7E = false;

    Coolbar_Tool& Add_Tool(const QString& key, int32_t style, int32_t width, const QString& text = QString());
    int32_t Tool_Count() const { return static_cast<int32_t>(tools_.size()); }
    Coolbar_Tool& Tool(int32_t n) { return tools_[static_cast<std::size_t>(n - 1)]; }
    // The tool with that key (letter case ignored), nullptr when none.
    Coolbar_Tool* Find(const QString& key)
    {
        const std::size_t i = Stelle(key);
        return i < tools_.size() ? &tools_[i] : nullptr;
    }
    const Coolbar_Tool* Find(const QString& key) const
    {
        const std::size_t i = Stelle(key);
        return i < tools_.size() ? &tools_[i] : nullptr;
    }

    void Lock_Redraw(bool lock);
    bool Redraw_Locked() const { return lock_ > 0; }
    // Lays the tools out and tells the widget to show them again.
    void Refresh();
    // Lays the visible tools out from the left edge; hidden tools keep their place value.
    void Layout();

signals:
    void Changed();

private:
    // The place of the tool with that key in tools_; its size when none.
    std::size_t Stelle(const QString& key) const;
    std::vector<Coolbar_Tool> tools_;
    int lock_ = 0;
};

// The helpers by tool key. Setters answer false when the bar holds no such tool.
bool Coolbar_Tool_Exist(Coolbar& bar, const QString& key);
bool Coolbar_Set_Value(Coolbar& bar, const QString& key, bool value);
bool Coolbar_Get_Value(const Coolbar& bar, const QString& key);
bool Coolbar_Set_Caption(Coolbar& bar, const QString& key, const QString& text);
bool Coolbar_Set_Enabled(Coolbar& bar, const QString& key, bool enabled);
bool Coolbar_Get_Enabled(Coolbar& bar, const QString& key);
bool Coolbar_Set_Visible(Coolbar& bar, const QString& key, bool visible);
// Stretches or narrows "btnPlacehold" so the last tool ends half a spacing
// before the bar's right edge; shows and refreshes the bar.
void Coolbar_Placeholder_Resize(Coolbar& bar);
// Sets the text of the status tool "Text<n>" when it differs, then resizes.
void Coolbar_Set_Text(Coolbar& bar, int16_t n, const QString& text);
// Empties "Text1", "Text2", ... up to the first number without a tool.
void Coolbar_Clear_Texts(Coolbar& bar);
// Gives each tool with an icon (not separators or placeholders) a greyed copy.
void Coolbar_Grey_Icons(Coolbar& bar);
// A greyed, embossed 16 x 16 copy of an icon for its disabled state.
QImage Coolbar_Grey_Icon(const QImage& icon);

// A bar too wide for its place stands on rows, each broken after a
// separator: the last tool of each row but the last (none: one row). A row
// takes the tools up to the last separator after which it is at most
// `breite` wide, so the tools between two separators stay together; a run
// wider than that stands on a row of its own. reihe_breite(first, last):
// what tools first..last need on one row.
std::vector<int32_t> Coolbar_Row_Breaks(Coolbar& bar, int32_t breite,
                                        const std::function<int32_t(int32_t first, int32_t last)>& reihe_breite);

// A control laid over the place of a tool.
class Coolbar_Placeable {
public:
    virtual ~Coolbar_Placeable() = default;
    virtual int32_t Height() const = 0;
    virtual int32_t Width() const = 0;
    virtual void Move(int32_t left, int32_t top, int32_t width) = 0;
    virtual void Bring_To_Front() = 0;
    virtual void Set_Visible(bool visible) = 0;
};
void Coolbar_Place_Control(Coolbar& bar, Coolbar_Placeable& control, const QString& key, bool keep_width,
                           bool at_bottom, int32_t x_offset);
