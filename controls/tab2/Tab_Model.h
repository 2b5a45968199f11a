#pragma once
// The data behind both tab strips: the tab records, the state one library
// keeps per thread (tabs, active tab, property values, mouse record) and the
// lookups by index, key and caption with their German messages. Widget-free,
// so the layout engine, the painter and the tests work on it directly.
#include "hosting/Ole_Types.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

// Left, Top, Right, Bottom as the geometry queries return them.
struct Tab_Rect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const Tab_Rect&, const Tab_Rect&) = default;
};

struct Tab_Record {
    QString Text;
    bool Enabled = false;
    bool Visible = false;
    QString Key;
    int32_t Text_Height = 0;
    int32_t Text_Width = 0;
    int32_t Text_Left = 0;
    int32_t Text_Top = 0;
    int32_t Tab_Left = 0;
    int32_t Tab_Top = 0;
    int32_t Tab_Right = 0;
    int32_t Tab_Bottom = 0;
    int32_t Tab_Middle = 0;
    int32_t Tab_Width = 0;
    // The host's page control and the window that holds it; both null without a frame.
    QPointer<QObject> Frame_Form;
    QPointer<QObject> Frame;
    bool Has_Frame = false;
    // The page's own size in pixels: at Add, and again whenever its host
    // sized it (a size other than the one the strip last gave it).
    int32_t Frame_Width = 0;
    int32_t Frame_Height = 0;
    int32_t Placed_Width = -1;  // what the strip last gave the page
    int32_t Placed_Height = -1;
    bool Frame_Placed = false;
    bool sizeable = false;
    int32_t Frame_Old_Parent = 0;
    QString Frame_Parent_Name;
    int32_t Frame_hwnd = 0;
    bool Frame_Foreign = false;
    float Frame_Scale_X = 0;
    float Frame_Scale_Y = 0;
    bool Frame_not_Picture = false;
    bool draw_Border = false;
    QPointer<QObject> Focus_Target;  // the window to focus when the page is shown
    // The control its host gives the keys to once the page is shown
    // (Seitenfokus_Setzen): it wins over Focus_Target.
    QPointer<QObject> Seitenfokus;
    bool selected = false;
    bool Mouse_Over = false;
    QString ToolTipText;
    // The caption as it was last measured, and in which font (-1 not yet,
    // 0 normal, 1 selected): a caption is measured again only when its text
    // or its font changed.
    QString Measured_Text;
    int8_t Measured_Font = -1;
};

// The settable values kept per thread (the two fonts, Enabled, BackColor and
// the cursor settings live in each instance).
struct Tab_Properties {
    bool Visible = false;
    OLE_COLOR BackColor_Tab = 0;
    OLE_COLOR BorderColor = 0;
    OLE_COLOR BorderColor_Control = 0;
    OLE_COLOR BorderColor_Over = 0;
    OLE_COLOR BorderColor_Focus = 0;
    OLE_COLOR ForeColor_Text = 0;
    OLE_COLOR ForeColor_Text_Disabled = 0;
    QString Tab_ToolTipText;
    bool Scroll_Mouse = false;
    bool Show_Error = false;
    bool Margin_all = false;
    bool Farbverlauf = false;
    bool Focus_draw = false;
    bool Tab_BackColor_draw = false;
    bool Tab_BackGround_from_Parent = false;
    int32_t Margin_Top = 0;
    int32_t Margin_Text = 0;
    int32_t Margin_Left = 0;
    int32_t Margin_Right = 0;
    int32_t Margin_Bottom = 0;
    bool Can_SetParent = false;
    int32_t Tab_min_Width = 0;
};

// The mouse record of the strip's handlers.
struct Tab_Mouse {
    int32_t Button = 0;
    int16_t Shift = 0;
    float X = 0;
    float Y = 0;
    int32_t Point_X = 0;
    int32_t Point_Y = 0;
    int32_t Tab_Index = 0;
};

// What one tab library keeps once per thread, shared by all its instances
// of that thread. Element 0 of Tabs is never a tab.
struct Tab_State {
    std::vector<Tab_Record> Tabs = std::vector<Tab_Record>(1);
    int32_t Tab_Count = 0;
    int32_t Active_Tab = 0;
    int32_t Previous_Tab = 0;
    int32_t Tab_Header_Height = 0;
    Tab_Rect Tab_Client;
    int32_t Client_Width = 0;
    int32_t Client_Height = 0;
    bool HScroll_Active = false;
    bool VScroll_Active = false;
    bool Redraw_Busy = false;
    Tab_Properties P;
    Tab_Mouse Mouse;
    // The tab that carries the hover mark (0: none); at most one does.
    int32_t Mouse_Over_Tab = 0;
    // The fonts the captions were measured in (Text_Measure::Key).
    QString Measured_With;

    Tab_Record& Tab(int32_t index) { return Tabs[static_cast<size_t>(index)]; }
    const Tab_Record& Tab(int32_t index) const { return Tabs[static_cast<size_t>(index)]; }
    int32_t Upper() const { return static_cast<int32_t>(Tabs.size()) - 1; }
};

// Lowest index whose Key (or Text, as stored) equals the trimmed argument,
// compared in capitals; 0 when none or when the trimmed argument is empty.
int32_t find_Tab_by_Key(const Tab_State& s, const QString& key);
int32_t find_Tab_by_Text(const Tab_State& s, const QString& text);

// Resolves a tab selector. On failure returns 0 and, when message is given,
// the German text of the misuse.
int32_t Resolve_Tab_Index(const Tab_State& s, int32_t index, const QString& key, const QString& tab_text,
                          QString* message);

// The message of a refused duplicate key.
QString Duplicate_Key_Message(const QString& key, const QString& text);

// Every tab loses its hover mark.
void Clear_Mouse_Over(Tab_State& s);
// Tab index gets the hover mark, the one that had it loses it.
void Set_Mouse_Over(Tab_State& s, int32_t index);
// Empties the list (no frame handling).
void Reset_Tabs(Tab_State& s);

// The larger of two values, the first on a tie.
template <class T>
T get_Max(T a, T b)
{
    return b > a ? b : a;
}
// All edges inclusive.
inline bool Point_in_RECT(const Tab_Rect& r, int32_t x, int32_t y)
{
    return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
}
