#pragma once
// What the text box (with the spin box) and the drop-down list share: the
// properties of their frame and edit field that both declare alike, their
// values, the events both raise alike, and the container routines. Each
// control names its interface's order (Member_Table::Property_Order) and its
// own events, which come before these (Member_Table::Event_Order), and decides
// what a change does.
#include "controls/switch/Container_Routines.h"
#include "hosting/Ole_Control.h"

// The entry libraries' own enumerations (the switch face has an Alignment_Enum of its own).
namespace Entry_Enums {
namespace Alignment_Enum {
enum : int32_t { Links = 0, Rechts = 1, Zentriert = 2 };
}
namespace Border_Enum {
enum : int32_t { Kein = 0, Fest_Einfach = 1 };
}
}  // namespace Entry_Enums

class Entry_Body : public Ole_Control, public With_Container_Routines<Entry_Body> {
    Q_OBJECT
    Q_PROPERTY(bool Auto_LockedColor READ Auto_LockedColor WRITE Let_Auto_LockedColor)
    Q_PROPERTY(int32_t Alignment READ Alignment WRITE Let_Alignment)
    Q_PROPERTY(int32_t BorderStyle READ BorderStyle WRITE Let_BorderStyle)
    Q_PROPERTY(int32_t hWnd READ hWnd)
    Q_PROPERTY(bool BorderDraw READ BorderDraw WRITE Let_BorderDraw)
    Q_PROPERTY(OLE_COLOR BorderColor READ BorderColor WRITE Let_BorderColor)
    Q_PROPERTY(bool AutoHeight READ AutoHeight WRITE Let_AutoHeight)
    Q_PROPERTY(int16_t add_TextTop READ add_TextTop WRITE Let_add_TextTop)
    Q_PROPERTY(int16_t add_TextLeft READ add_TextLeft WRITE Let_add_TextLeft)
    Q_PROPERTY(bool BackColor_Auto_Change READ BackColor_Auto_Change WRITE Let_BackColor_Auto_Change)

public:
    explicit Entry_Body(QWidget* parent = nullptr) : Ole_Control(parent) {}

    bool Auto_LockedColor() const { return auto_locked_color_; }
    virtual void Let_Auto_LockedColor(bool v) = 0;
    int32_t Alignment() const { return alignment_; }
    // 0 to 2; another value: Invalid_Property_Value, nothing changed.
    virtual Ole_Error Let_Alignment(int32_t v) = 0;
    int32_t BorderStyle() const { return border_style_; }
    // 0 or 1; another value: Invalid_Property_Value, nothing changed.
    virtual Ole_Error Let_BorderStyle(int32_t v) = 0;
    int32_t hWnd() const { return Hwnd(); }
    bool BorderDraw() const { return border_draw_; }
    virtual void Let_BorderDraw(bool v) = 0;
    OLE_COLOR BorderColor() const { return border_color_; }
    void Let_BorderColor(OLE_COLOR v);
    bool AutoHeight() const { return auto_height_; }
    void Let_AutoHeight(bool v);
    int16_t add_TextTop() const { return add_text_top_; }
    void Let_add_TextTop(int16_t v);
    int16_t add_TextLeft() const { return add_text_left_; }
    void Let_add_TextLeft(int16_t v);
    bool BackColor_Auto_Change() const { return back_color_auto_change_; }
    virtual void Let_BackColor_Auto_Change(bool v) = 0;

signals:
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void MouseDown(int16_t Button, int16_t Shift, float x, float y);
    void MouseMove(int16_t Button, int16_t Shift, float x, float y);
    void MouseUp(int16_t Button, int16_t Shift, float x, float y);
    void Resize();
    void Change();
    void ReturnPress();

protected:
    // Lays the control out again after a change of its frame or margins.
    virtual void Relayout() = 0;

    bool auto_locked_color_ = false;
    int32_t alignment_ = Entry_Enums::Alignment_Enum::Links;
    int32_t border_style_ = Entry_Enums::Border_Enum::Kein;
    bool border_draw_ = false;
    OLE_COLOR border_color_ = 0;
    bool auto_height_ = false;
    int16_t add_text_top_ = 0;
    int16_t add_text_left_ = 0;
    bool back_color_auto_change_ = false;
};
