#pragma once
// The picture-only toolbar buttons the spin box and the drop-down list place
// at their right end: the suite's owner-drawn switch face with a small grey
// chevron, raising MouseDown, MouseUp and Click as a button does.
#include "controls/switch/Switch_Control.h"

class Entry_Button : public Switch_Control {
    Q_OBJECT
public:
    enum class Chevron { Up, Down };
    Entry_Button(Switch_Module& module, Chevron chevron, const QString& name);
    QString Class_Name() const override { return QStringLiteral("Entry_Button"); }

    // The 16 x 16 chevron picture, greys RGB(110, 110, 110) and RGB(120, 120, 120)
    // on a transparent ground.
    static QImage Chevron_Image(Chevron chevron);
    // Toolbar or button face.
    void Set_Face_Style(int32_t style)
    {
        Face_Mutable().Face_Style = style;
        Redraw_Button(true);
    }

protected:
    bool Frame_On() const override { return false; }
    bool Picture_On() const override { return false; }
    int16_t Key_On_State() const override { return 0; }
    void On_Click() override { emit Click(); }
    void UserControl_InitProperties() override;

private:
    Chevron chevron_;
};
