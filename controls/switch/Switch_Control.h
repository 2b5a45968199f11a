#pragma once
// The common body of the check box, the option button and the button: the
// properties they share (each class names its interface's order), the face routines (Redraw_Button, Draw_Frame,
// Draw_Picture, Draw_XP_Farbverlauf), the container routines, and the
// interaction (hover tracking by the Out_Control timer, the pressed look,
// the focus look, Space and Enter as a click, the caption label's mouse
// events counted as the control's own: the label lets them through to the
// surface, which reports them in the label's coordinates).
#include "controls/switch/Container_Routines.h"
#include "controls/switch/Switch_Face.h"
#include "controls/switch/Switch_Module.h"
#include "hosting/Ole_Control.h"

#include <QLabel>
#include <memory>
#include <optional>

// A hidden picture holder that sizes itself to its picture.
struct Picture_Holder {
    Picture_Ref Picture;
    Picture_Ref MouseIcon;
    bool AutoRedraw = true;
    int Width() const { return Picture ? Picture->Width() : 0; }
    int Height() const { return Picture ? Picture->Height() : 0; }
};

class Switch_Control : public Ole_Control, public With_Container_Routines<Switch_Control> {
    Q_OBJECT
    Q_PROPERTY(OLE_COLOR BackColor READ BackColor WRITE Let_BackColor)
    Q_PROPERTY(bool BackColor_Auto_Ambiente READ BackColor_Auto_Ambiente WRITE Let_BackColor_Auto_Ambiente)
    Q_PROPERTY(int32_t Alignment READ Alignment WRITE Let_Alignment)
    Q_PROPERTY(bool Farbverlauf READ Farbverlauf WRITE Let_Farbverlauf)
    Q_PROPERTY(bool BorderDraw READ BorderDraw WRITE Let_BorderDraw)
    Q_PROPERTY(int16_t Picture_Add_X READ Picture_Add_X WRITE Let_Picture_Add_X)
    Q_PROPERTY(int16_t Text_Add_X READ Text_Add_X WRITE Let_Text_Add_X)
    Q_PROPERTY(int16_t Text_Add_Y READ Text_Add_Y WRITE Let_Text_Add_Y)
    Q_PROPERTY(int16_t Picture_Add_Y READ Picture_Add_Y WRITE Let_Picture_Add_Y)
    Q_PROPERTY(int32_t Style READ Style WRITE Let_Style)
    Q_PROPERTY(bool Enabled READ Enabled WRITE Let_Enabled)
    Q_PROPERTY(Font_Ref Font READ Font WRITE Set_Font)
    Q_PROPERTY(Font_Ref Font_Focus READ Font_Focus WRITE Set_Font_Focus)
    Q_PROPERTY(OLE_COLOR ForeColor READ ForeColor WRITE Let_ForeColor)
    Q_PROPERTY(OLE_COLOR from_Color READ from_Color WRITE Let_from_Color)
    Q_PROPERTY(OLE_COLOR BorderColor READ BorderColor WRITE Let_BorderColor)
    Q_PROPERTY(OLE_COLOR to_Color READ to_Color WRITE Let_to_Color)
    Q_PROPERTY(int32_t hWnd READ hWnd)
    Q_PROPERTY(Picture_Ref MouseIcon READ MouseIcon WRITE Set_MouseIcon)
    Q_PROPERTY(int16_t MousePointer READ MousePointer WRITE Let_MousePointer)
    Q_PROPERTY(Picture_Ref Picture READ Picture WRITE Set_Picture)
    Q_PROPERTY(Picture_Ref SwitchPicture READ SwitchPicture WRITE Set_SwitchPicture)
    Q_PROPERTY(QString Caption READ Caption WRITE Let_Caption)
    Q_PROPERTY(QString SwitchCaption READ SwitchCaption WRITE Let_SwitchCaption)
    Q_PROPERTY(bool ShowFocus READ ShowFocus WRITE Let_ShowFocus)

public:
    Switch_Control(Switch_Module& module, QWidget* parent = nullptr);
    ~Switch_Control() override;

    // State of the face and the pointer (instance members beyond the properties).
    struct Face_State {
        bool Has_Focus = false;
        bool Mouse_Over = false;
        bool Mouse_Down = false;
        QString Draw_Key;
        OLE_COLOR Last_Ambiente_BackColor = 0;
        int16_t Picture_Margin = 0;
        int32_t Face_Style = ButtonStyle_Enum::Toolbar;
    };
    const Face_State& Face() const { return face_; }
    // How often the face was actually drawn (tests and previews).
    int Paint_Count() const { return paint_count_; }
    Switch_Module& Module() const { return module_; }
    QLabel* Control_Caption() const { return caption_; }
    const Picture_Holder& Enable_Picture() const { return enable_picture_; }
    const Picture_Holder& Switch_Picture() const { return switch_picture_; }
    // The hover timer; created on first use from the host's timers.
    Ole_Timer& Out_Control();

    // Properties.
    OLE_COLOR BackColor() const { return m_BackColor; }
    void Let_BackColor(OLE_COLOR v);
    bool BackColor_Auto_Ambiente() const { return m_BackColor_Auto_Ambiente; }
    void Let_BackColor_Auto_Ambiente(bool v);
    int32_t Alignment() const { return m_Alignment; }
    void Let_Alignment(int32_t v);
    bool Farbverlauf() const { return m_Farbverlauf; }
    void Let_Farbverlauf(bool v);
    bool BorderDraw() const { return m_BorderDraw; }
    void Let_BorderDraw(bool v);
    int16_t Picture_Add_X() const { return m_Picture_Add_X; }
    void Let_Picture_Add_X(int16_t v);
    int16_t Text_Add_X() const { return m_Text_Add_X; }
    void Let_Text_Add_X(int16_t v);
    int16_t Text_Add_Y() const { return m_Text_Add_Y; }
    void Let_Text_Add_Y(int16_t v);
    int16_t Picture_Add_Y() const { return m_Picture_Add_Y; }
    void Let_Picture_Add_Y(int16_t v);
    int32_t Style() const { return m_Style; }
    void Let_Style(int32_t v);
    bool Enabled() const { return isEnabled(); }
    void Let_Enabled(bool v);
    Font_Ref Font() const { return m_Font; }
    void Set_Font(const Font_Ref& v);
    Font_Ref Font_Focus() const { return m_Font_Focus; }
    void Set_Font_Focus(const Font_Ref& v);
    OLE_COLOR ForeColor() const { return m_ForeColor; }
    void Let_ForeColor(OLE_COLOR v);
    OLE_COLOR from_Color() const { return m_from_Color; }
    void Let_from_Color(OLE_COLOR v);
    OLE_COLOR BorderColor() const { return m_BorderColor; }
    void Let_BorderColor(OLE_COLOR v);
    OLE_COLOR to_Color() const { return m_to_Color; }
    void Let_to_Color(OLE_COLOR v);
    int32_t hWnd() const { return Hwnd(); }
    Picture_Ref MouseIcon() const { return Surface_MouseIcon(); }
    // The surface only: the caption label and the picture holders keep theirs.
    virtual void Set_MouseIcon(const Picture_Ref& v);
    int16_t MousePointer() const { return Surface_MousePointer(); }
    void Let_MousePointer(int16_t v);
    Picture_Ref Picture() const { return enable_picture_.Picture; }
    // The pictures of the off and on state; the face is redrawn when the
    // state shown is the one changed.
    virtual void Set_Picture(const Picture_Ref& v);
    Picture_Ref SwitchPicture() const { return switch_picture_.Picture; }
    virtual void Set_SwitchPicture(const Picture_Ref& v);
    QString Caption() const { return m_Caption; }
    virtual void Let_Caption(const QString& v);
    QString SwitchCaption() const { return m_SwitchCaption; }
    virtual void Let_SwitchCaption(const QString& v);
    bool ShowFocus() const { return m_ShowFocus; }
    void Let_ShowFocus(bool v);

    // Methods.
    void Refresh();
    void Redraw_Button(int16_t& must_Draw);
    void Redraw_Button(bool must_Draw = false)
    {
        int16_t m = must_Draw ? Ole_True : Ole_False;
        Redraw_Button(m);
    }
    void Draw_Frame(int16_t& State, int16_t& Inner_Frame);
    void Draw_Frame(int16_t State)
    {
        int16_t inner = 0;
        Draw_Frame(State, inner);
    }
    void Draw_Picture(int16_t& State);
    void Draw_Picture_State(int16_t State) { Draw_Picture(State); }
    void Draw_XP_Farbverlauf();

    // The state key of the face as Redraw_Button forms it now.
    QString State_Key() const;

signals:
    void Click();
    void KeyPress(int16_t& KeyAscii);
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& x, float& y);
    void Resize();

protected:
    // What each control decides for the face.
    virtual bool Frame_On() const = 0;    // on-state for the frame (state 2, pressed-in edge)
    virtual bool Picture_On() const = 0;  // on-state for picture and caption
    // Texts in the state key: after the ambient colour, and after the on-state.
    virtual QString Key_Icon_Part() const { return QString(); }
    virtual QString Key_Switch_Part() const { return QString(); }
    virtual int16_t Key_On_State() const = 0;
    // Fills the disabled face when there is no ramp.
    virtual void Fill_Disabled();
    // A click (also on the caption label, and Space or Enter).
    virtual void On_Click() = 0;
    // How every click ends once its value changed: the face back at rest and
    // drawn, the hover watch off, Click raised.
    void Clicked();
    // A failure inside a hover tick; the option button swallows it.
    virtual void Hover_Tick();

    void changeEvent(QEvent* event) override;
    void UserControl_Initialize() override;
    void UserControl_Resize() override;
    void UserControl_Show() override;
    void UserControl_AmbientChanged(const QString& name) override;
    void UserControl_EnterFocus() override;
    void UserControl_ExitFocus() override;
    void UserControl_Terminate() override { Release_Pictures(); }
    void UserControl_Click() override { On_Click(); }
    void UserControl_MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;
    void UserControl_MouseUp(int16_t Button, int16_t Shift, float X, float Y) override;
    void UserControl_MouseMove(int16_t Button, int16_t Shift, float X, float Y) override;
    void UserControl_KeyDown(int16_t& KeyCode, int16_t& Shift) override;
    void UserControl_KeyUp(int16_t& KeyCode, int16_t& Shift) override;
    void UserControl_KeyPress(int16_t& KeyAscii) override;

    // Gives ForeColor to the caption label.
    void Apply_ForeColor();
    // Applies a mouse icon to the caption label.
    void Apply_Caption_Cursor(const Picture_Ref& icon);
    // A picture holder for the face to draw.
    Picture_Holder& Enable_Picture_Holder() { return enable_picture_; }
    Picture_Holder& Switch_Picture_Holder() { return switch_picture_; }
    Face_State& Face_Mutable() { return face_; }
    // A 16-bit property takes no value outside -32768..32767: overflow, kept
    // as the property procedure's failure.
    Ole_Error Check_Integer(int32_t v);
    // Terminate: the holders' and the surface's persistent drawing off, every
    // picture and mouse icon emptied, the hover watch stopped.
    void Release_Pictures();
    void Stop_Hover()
    {
        if (out_control_) out_control_->Set_Enabled(false);
    }

    // Property values.
    OLE_COLOR m_BackColor = Ole_RGB(255, 255, 255);
    bool m_BackColor_Auto_Ambiente = false;
    int32_t m_Alignment = 0;
    bool m_Farbverlauf = false;
    bool m_BorderDraw = false;
    int16_t m_Picture_Add_X = 0, m_Text_Add_X = 0, m_Text_Add_Y = 0, m_Picture_Add_Y = 0;
    int32_t m_Style = 0;
    Font_Ref m_Font, m_Font_Focus;
    OLE_COLOR m_ForeColor = Ole_System_Color(Sys_Color::Button_Text);
    OLE_COLOR m_from_Color = 0, m_BorderColor = 0, m_to_Color = 0;
    QString m_Caption, m_SwitchCaption;
    bool m_ShowFocus = false;

private:
    bool Color_Ok(OLE_COLOR c) const;
    // A point of the surface over the shown caption label in the label's
    // own coordinates, as the label's mouse events report them.
    void Label_Coordinates(float& x, float& y) const;

    Switch_Module& module_;
    Face_State face_;
    QLabel* caption_ = nullptr;
    // The caption's font of the state drawn last (Font or Font_Focus), before
    // the face narrows it to its room; none while the control has no font.
    std::optional<QFont> schrift_;
    Picture_Holder enable_picture_, switch_picture_;
    std::unique_ptr<Ole_Timer> out_control_;
    int paint_count_ = 0;
};
