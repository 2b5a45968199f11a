#pragma once
// The suite's check box: a two-state switch with the owner-drawn face, a
// default box mark (empty while off, ticked while on) or pictures of the
// user's, light-blue hover and pressed looks and an optional focus frame.
// A click, Space or Enter turns it over and raises Click.
#include "controls/switch/Switch_Control.h"
#include "controls/switch/check/Check_Marks.h"
#include "hosting/Com_Registry.h"
#include "hosting/Member_Table.h"

namespace Value_Enum {
enum : int32_t { deaktiv = 0, aktiv = 1 };
}

class UVO_2013_Check_ : public Switch_Control {
    Q_OBJECT
    // The check box's interface in its declared order (the member numbers
    // count from it), its own properties among those of the switch body.
    Q_PROPERTY(OLE_COLOR BackColor READ BackColor WRITE Let_BackColor)
    Q_PROPERTY(bool BackColor_Auto_Ambiente READ BackColor_Auto_Ambiente WRITE Let_BackColor_Auto_Ambiente)
    Q_PROPERTY(bool BackColor_Icon READ BackColor_Icon WRITE Let_BackColor_Icon)
    Q_PROPERTY(int32_t Value READ Value WRITE Let_Value)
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
    explicit UVO_2013_Check_(Switch_Module& module, QWidget* parent = nullptr);

    static const Class_Identity& Identity();
    static const Member_Table& Members();
    QString Class_Name() const override { return Identity().Class_Name; }

    bool BackColor_Icon() const { return m_BackColor_Icon; }
    void Let_BackColor_Icon(bool v);
    int32_t Value() const { return m_Value; }
    // Outside the 16-bit range: overflow, nothing stored (Last_Error).
    Ole_Error Let_Value(int32_t v);
    Picture_Ref MouseIcon() const { return Surface_MouseIcon(); }
    void Set_MouseIcon(const Picture_Ref& v);
    Picture_Ref Picture() const { return Enable_Picture().Picture; }
    void Set_Picture(const Picture_Ref& v);
    Picture_Ref SwitchPicture() const { return Switch_Picture().Picture; }
    void Set_SwitchPicture(const Picture_Ref& v);

    bool User_Picture() const { return m_User_Picture; }
    bool User_SwitchPicture() const { return m_User_SwitchPicture; }
    const Check_Marks& Marks() const { return marks_; }

protected:
    // For a control that is this check box with other marks (the option button).
    UVO_2013_Check_(Switch_Module& module, Check_Marks marks, QWidget* parent);
    // What such a control changes: its caption for new and loaded instances,
    // how Value is read from and written to the bag, and whether a focus font
    // missing from the bag is made bold.
    virtual QString Default_Caption() const { return QStringLiteral("Check"); }
    virtual void Read_Value(const Property_Bag& bag);
    virtual QVariant Value_Variant() const;
    virtual bool Stored_Focus_Font_Bold() const { return true; }

    bool Frame_On() const override { return m_Value != 0; }
    bool Picture_On() const override { return m_Value != 0; }
    int16_t Key_On_State() const override { return m_Value; }
    QString Key_Icon_Part() const override;
    void On_Click() override;

    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const Property_Bag& bag) override;
    void UserControl_WriteProperties(Property_Bag& bag) override;

    int16_t m_Value = 0;

private:
    // Puts the default mark into a holder without a user picture.
    void Default_Off_Mark();
    void Default_On_Mark();

    Check_Marks marks_;
    bool m_BackColor_Icon = false;
    bool m_User_Picture = false;
    bool m_User_SwitchPicture = false;
};
