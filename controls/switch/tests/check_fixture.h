/*
 * Places check boxes on the fixture's form, named by their number, with sizes given at 15 units to
 * the pixel: 1800 x 360 makes 120 x 24 pixels.
 */
#pragma once
// Check boxes placed on the test form as a host places them.
#include "controls/switch/check/UVO_2013_Check.h"
#include "controls/switch/tests/form_fixture.h"

class Check_Fixture : public Form_Fixture {
protected:
    // 120 x 24 pixels by default.
    UVO_2013_Check_* Place(Ole_Container* container = nullptr, const Property_Bag* bag = nullptr, double width = 1800,
                           double height = 360)
    {
        Site_Host::Placement where;
        where.Name = QStringLiteral("Check") + QString::number(form->Sites().size() + 1);
        where.Left = 150;
        where.Top = 150;
        where.Width = width;
        where.Height = height;
        // site refers to the control placed last, so a test that needs an earlier one must keep
        // its own pointer.
        site = form->Add_Control(std::make_unique<UVO_2013_Check_>(module), where, container, bag);
        return static_cast<UVO_2013_Check_*>(site->Object());
    }
    UVO_2013_Check_* Place_Shown(Ole_Container* container = nullptr, const Property_Bag* bag = nullptr)
    {
        UVO_2013_Check_* c = Place(container, bag);
        Show();
        return c;
    }
};
