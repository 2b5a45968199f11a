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
    // Its own properties; Members() names the interface's order.
    Q_PROPERTY(int32_t Value READ Value WRITE Let_Value)
    Q_PROPERTY(int32_t SwitchState READ SwitchState WRITE Let_SwitchState)
    Q_PROPERTY(int32_t ButtonStyle READ ButtonStyle WRITE Let_ButtonStyle)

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
