#pragma once
// The suite's single-line entry field: an edit field on a flat surface framed
// by one-pixel lines, with the number rules (key filter, decimals, range
// check) and the automatic text colour of locked fields. Every quantity a
// user types into the program's windows goes through one of these.
#include "controls/entry/widgets/Text_Control.h"
#include "hosting/Com_Registry.h"
#include "hosting/Member_Table.h"

class UVO_2013_Text_ : public Text_Control {
    Q_OBJECT
public:
    explicit UVO_2013_Text_(Entry_Module& module, QWidget* parent = nullptr);

    static const Class_Identity& Identity();
    static const Member_Table& Members();
    QString Class_Name() const override { return Identity().Class_Name; }

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const Property_Bag& bag) override;
    void UserControl_WriteProperties(Property_Bag& bag) override;
};
