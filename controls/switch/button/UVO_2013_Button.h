#pragma once
// The suite's button: an owner-drawn push button that can also work as a
// toggle. ButtonStyle decides what a click does: Toolbar and Button only
// report it, Schalter turns Value over and shows the on state pressed in,
// Switch flips between the two captions and pictures (SwitchState) and
// reports the state in Value as well.
#include "controls/switch/Switch_Control.h"
#include "hosting/Com_Registry.h"
#include "hosting/Member_Table.h"

namespace SwitchState_Enum {
enum : int32_t { Switch1 = 0, Switch2 = 1 };
}

class UVO_2013_Button_ : public Switch_Control {
    Q_OBJECT
    // The button's interface in its declared order (the member numbers count
    // from it), its own properties among those of the switch body.
    Q_PROPERTY(OLE_COLOR BackColor READ BackColor WRITE Let_BackColor)
    Q_PROPERTY(bool BackColor_Auto_Ambiente READ BackColor_Auto_Ambiente WRITE Let_BackColor_Auto_Ambiente)
    Q_PROPERTY(int32_t Value READ Value WRITE Let_Value)
    Q_PROPERTY(int32_t Alignment READ Alignment WRITE Let_Alignment)
    Q_PROPERTY(bool Farbverlauf READ Farbverlauf WRITE Let_Farbverlauf)
    Q_PROPERTY(bool BorderDraw READ BorderDraw WRITE Let_BorderDraw)
    Q_PROPERTY(int16_t Picture_Add_X READ Picture_Add_X WRITE Let_Picture_Add_X)
    Q_PROPERTY(int16_t Text_Add_X READ Text_Add_X WRITE Let_Text_Add_X)
    Q_PROPERTY(int16_t Text_Add_Y READ Text_Add_Y WRITE Let_Text_Add_Y)
    Q_PROPERTY(int16_t Picture_Add_Y READ Picture_Add_Y WRITE Let_Picture_Add_Y)
    Q_PROPERTY(int32_t Style READ Style WRITE Let_Style)
    Q_PROPERTY(int32_t SwitchState READ SwitchState WRITE Let_SwitchState)
    Q_PROPERTY(int32_t ButtonStyle READ ButtonStyle WRITE Let_ButtonStyle)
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
    explicit UVO_2013_Button_(Switch_Module& module, QWidget* parent = nullptr);

    static const Class_Identity& Identity();
    static const Member_Table& Members();
    QString Class_Name() const override { return Identity().Class_Name; }

    // Value and SwitchState stay equal unless ButtonStyle is Schalter.
    // Outside the 16-bit range: overflow, nothing stored (Last_Error).
    int32_t Value() const { return m_Value; }
    Ole_Error Let_Value(int32_t v);
    int32_t SwitchState() const { return m_SwitchState; }
    Ole_Error Let_SwitchState(int32_t v);
    int32_t ButtonStyle() const { return m_ButtonStyle; }
    void Let_ButtonStyle(int32_t v);
    Picture_Ref MouseIcon() const { return Surface_MouseIcon(); }
    void Set_MouseIcon(const Picture_Ref& v);
    Picture_Ref Picture() const { return Enable_Picture().Picture; }
    void Set_Picture(const Picture_Ref& v);
    Picture_Ref SwitchPicture() const { return Switch_Picture().Picture; }
    void Set_SwitchPicture(const Picture_Ref& v);

    void Let_Caption(const QString& v) override;
    void Let_SwitchCaption(const QString& v) override;

protected:
    // The frame's on state is Value; the caption and picture follow SwitchState.
    bool Frame_On() const override { return m_Value != 0; }
    bool Picture_On() const override { return m_SwitchState != 0; }
    int16_t Key_On_State() const override { return m_Value; }
    QString Key_Switch_Part() const override;
    // The disabled face without a ramp is a fixed light grey.
    void Fill_Disabled() override;
    void On_Click() override;

    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const Property_Bag& bag) override;
    void UserControl_WriteProperties(Property_Bag& bag) override;

private:
    int16_t m_Value = 0;
    int16_t m_SwitchState = 0;
    int32_t m_ButtonStyle = ButtonStyle_Enum::Toolbar;
};
