#pragma once
// The suite's option button: the check box with round marks and a Boolean
// Value, for an exclusive choice. A click selects it and never clears it;
// selecting it (by a click or by writing a non-zero Value) first clears the
// other options of its group: the controls of the same window whose type
// name contains "Option" and whose container bears the same Name.
#include "controls/switch/check/UVO_2013_Check.h"

class UVO_2013_Option_ : public UVO_2013_Check_ {
    Q_OBJECT
    // The check box's interface, Value a 16-bit Boolean.
    Q_PROPERTY(int16_t Value READ Value WRITE Let_Value)

public:
    explicit UVO_2013_Option_(Switch_Module& module, QWidget* parent = nullptr);

    static const Class_Identity& Identity();
    static const Member_Table& Members();
    QString Class_Name() const override { return Identity().Class_Name; }

    // A 16-bit Boolean: any non-zero value is selected; a click sets -1.
    int16_t Value() const { return m_Value; }
    // A non-zero value first clears the group; raises no event.
    void Let_Value(int16_t v);

    // Sets Value False on every option of the group, this one included. A
    // control of the group that cannot take the write is passed over, so the
    // options after it are still cleared.
    void set_all_Option_False();

protected:
    QString Default_Caption() const override { return QStringLiteral("Option"); }
    void Read_Value(const Property_Bag& bag) override;
    QVariant Value_Variant() const override;
    bool Stored_Focus_Font_Bold() const override { return false; }
    void On_Click() override;
    void Hover_Tick() override;
};
