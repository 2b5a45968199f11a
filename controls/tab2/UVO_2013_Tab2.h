#pragma once
// The tab strip with scroll buttons: one tab per page, and two buttons at the
// right end of the strip that shift it sideways when the tabs do not fit.
#include "controls/tab2/Tab_Control.h"
#include "hosting/Com_Registry.h"
#include "hosting/Member_Table.h"

class UVO_2013_Tab2_ : public Tab_Control {
    Q_OBJECT
    Q_PROPERTY(int32_t hwnd READ hwnd)

public:
    explicit UVO_2013_Tab2_(Tab_State& state, QWidget* parent = nullptr);

    static const Class_Identity& Identity();
    static const Member_Table& Members();
    QString Class_Name() const override { return Identity().Class_Name; }
};
