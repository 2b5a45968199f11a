#pragma once
// The buttons the colour picker and its window place: the suite's owner-drawn
// switch face in the toolbar or "Schalter" style, with a picture and an
// optional caption. A Schalter button flips its Value on every click.
#include "controls/switch/Switch_Control.h"

class Picker_Button : public Switch_Control {
    Q_OBJECT
public:
    Picker_Button(Switch_Module& module, int32_t button_style, const QString& name);
    QString Class_Name() const override { return QStringLiteral("UVO_2013_Button_"); }

    int32_t ButtonStyle() const { return Face().Face_Style; }
    void Let_ButtonStyle(int32_t style);
    int32_t Value() const { return m_Value; }
    void Let_Value(int32_t v);
    void Set_Picture(const Picture_Ref& picture);
    Picture_Ref Picture() const { return Enable_Picture().Picture; }
    // Design settings: caption, style and alignment.
    void Design(const QString& caption, int32_t style, int32_t alignment);

protected:
    bool Frame_On() const override { return m_Value != 0; }
    bool Picture_On() const override { return false; }
    int16_t Key_On_State() const override { return static_cast<int16_t>(m_Value); }
    void On_Click() override;
    void UserControl_InitProperties() override;

private:
    int32_t m_Value = 0;
};

// The 16 x 16 pictures: the paint bucket, the downward chevron, the check
// mark, the cross and the painter's palette.
QImage Bucket_Icon();
QImage Chevron_Icon();
QImage Check_Mark_Icon();
QImage Cross_Icon();
QImage Palette_Icon();
