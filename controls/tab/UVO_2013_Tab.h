#pragma once
// The plain tab strip: the same strip without scroll buttons; tabs beyond the
// right edge stay out of sight but can still be activated by key or index.
#include "controls/tab2/Tab_Control.h"
#include "hosting/Com_Registry.h"
#include "hosting/Member_Table.h"

class UVO_2013_Tab_ : public Tab_Control {
    Q_OBJECT
    Q_PROPERTY(int32_t hWnd READ hwnd)

public:
    explicit UVO_2013_Tab_(Tab_State& state, QWidget* parent = nullptr);

    static const Class_Identity& Identity();
    static const Member_Table& Members();
    QString Class_Name() const override { return Identity().Class_Name; }
};
