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
    // Its own properties; Members() names the interface's order.
    Q_PROPERTY(bool BackColor_Icon READ BackColor_Icon WRITE Let_BackColor_Icon)
    Q_PROPERTY(int32_t Value READ Value WRITE Let_Value)

public:
    explicit UVO_2013_Check_(Switch_Module& module, QWidget* parent = nullptr);

    static const Class_Identity& Identity();
    static const Member_Table& Members();
    QString Class_Name() const override { return Identity().Class_Name; }
    // The interface's properties in their order (the option button's too).
    static QStringList Property_Order();

    bool BackColor_Icon() const { return m_BackColor_Icon; }
    void Let_BackColor_Icon(bool v);
    int32_t Value() const { return m_Value; }
    // Outside the 16-bit range: overflow, nothing stored (Last_Error).
    Ole_Error Let_Value(int32_t v);
    void Set_MouseIcon(const Picture_Ref& v) override;
    void Set_Picture(const Picture_Ref& v) override;
    void Set_SwitchPicture(const Picture_Ref& v) override;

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
