/*
 * Holds the settings of one line control and offers them as Qt properties whose setters redraw at
 * once. The settings that exist once per line lie in arrays, so drawing can loop over them, and
 * the numbered accessors only translate a property number into an index. The base class reaches
 * this class through the protected overrides, which lead its redraw requests to Line_Redraw and
 * its loading and saving to the property bag routines.
 */
#pragma once
// The suite's captioned line: up to three parallel one-pixel lines,
// horizontal or vertical, whose ends fade into the background, with an
// optional caption laid over them. Used as separator and group heading, and
// by the entry controls as their border.
#include "controls/switch/Caption_Control.h"
#include "hosting/Com_Registry.h"
#include "hosting/Member_Table.h"

namespace Line_Alignment_Enum {
// These numbers go into the property bag, so they must keep their values. Being unscoped, the
// names convert to the int32_t field without a cast.
enum : int32_t { horizontal = 0, verical = 1 };
}

// The property names below are also read at run time through the meta object, by the member table
// and by lookups by name. Renaming one therefore changes the control's interface.
class UVO_2013_Line_ : public Caption_Control {
    Q_OBJECT
    Q_PROPERTY(int32_t Line_Alignment READ Line_Alignment WRITE Let_Line_Alignment)
    Q_PROPERTY(int32_t Margin_Left READ Margin_Left WRITE Let_Margin_Left)
    Q_PROPERTY(int32_t Margin_Top READ Margin_Top WRITE Let_Margin_Top)
    Q_PROPERTY(int32_t Margin_Right READ Margin_Right WRITE Let_Margin_Right)
    Q_PROPERTY(int32_t Margin_Bottom READ Margin_Bottom WRITE Let_Margin_Bottom)
    Q_PROPERTY(OLE_COLOR Line_Color_1 READ Line_Color_1 WRITE Let_Line_Color_1)
    Q_PROPERTY(OLE_COLOR Line_Color_2 READ Line_Color_2 WRITE Let_Line_Color_2)
    Q_PROPERTY(OLE_COLOR Line_Color_3 READ Line_Color_3 WRITE Let_Line_Color_3)
    Q_PROPERTY(bool Line_Visible_1 READ Line_Visible_1 WRITE Let_Line_Visible_1)
    Q_PROPERTY(bool Line_Visible_2 READ Line_Visible_2 WRITE Let_Line_Visible_2)
    Q_PROPERTY(bool Line_Visible_3 READ Line_Visible_3 WRITE Let_Line_Visible_3)
    Q_PROPERTY(int16_t Line_fade_lenght_1 READ Line_fade_lenght_1 WRITE Let_Line_fade_lenght_1)
    Q_PROPERTY(int16_t Line_fade_lenght_2 READ Line_fade_lenght_2 WRITE Let_Line_fade_lenght_2)
    Q_PROPERTY(int16_t Line_fade_lenght_3 READ Line_fade_lenght_3 WRITE Let_Line_fade_lenght_3)
    Q_PROPERTY(bool Auto_BackColor_Ambiente READ Auto_BackColor_Ambiente WRITE Let_Auto_BackColor_Ambiente)
    Q_PROPERTY(bool Auto_Sizing READ Auto_Sizing WRITE Let_Auto_Sizing)

public:
    explicit UVO_2013_Line_(QWidget* parent = nullptr);

    static const Class_Identity& Identity();
    static const Member_Table& Members();
    QString Class_Name() const override { return Identity().Class_Name; }

    int32_t Line_Alignment() const { return m_Line_Alignment; }
    void Let_Line_Alignment(int32_t v);
    int32_t Margin_Left() const { return m_Margin[0]; }
    void Let_Margin_Left(int32_t v);
    int32_t Margin_Top() const { return m_Margin[1]; }
    void Let_Margin_Top(int32_t v);
    int32_t Margin_Right() const { return m_Margin[2]; }
    void Let_Margin_Right(int32_t v);
    int32_t Margin_Bottom() const { return m_Margin[3]; }
    void Let_Margin_Bottom(int32_t v);
    OLE_COLOR Line_Color_1() const { return m_Line_Color[0]; }
    // Property numbers count from 1 and the arrays from 0, so each numbered accessor uses its
    // number less one.
    void Let_Line_Color_1(OLE_COLOR v) { Let_Line_Color(0, v); }
    OLE_COLOR Line_Color_2() const { return m_Line_Color[1]; }
    void Let_Line_Color_2(OLE_COLOR v) { Let_Line_Color(1, v); }
    OLE_COLOR Line_Color_3() const { return m_Line_Color[2]; }
    void Let_Line_Color_3(OLE_COLOR v) { Let_Line_Color(2, v); }
    bool Line_Visible_1() const { return m_Line_Visible[0]; }
    void Let_Line_Visible_1(bool v) { Let_Line_Visible(0, v); }
    bool Line_Visible_2() const { return m_Line_Visible[1]; }
    void Let_Line_Visible_2(bool v) { Let_Line_Visible(1, v); }
    bool Line_Visible_3() const { return m_Line_Visible[2]; }
    void Let_Line_Visible_3(bool v) { Let_Line_Visible(2, v); }
    int16_t Line_fade_lenght_1() const { return m_Fade[0]; }
    void Let_Line_fade_lenght_1(int16_t v) { Let_Fade(0, v); }
    int16_t Line_fade_lenght_2() const { return m_Fade[1]; }
    void Let_Line_fade_lenght_2(int16_t v) { Let_Fade(1, v); }
    int16_t Line_fade_lenght_3() const { return m_Fade[2]; }
    void Let_Line_fade_lenght_3(int16_t v) { Let_Fade(2, v); }
    bool Auto_BackColor_Ambiente() const { return m_Auto_BackColor_Ambiente; }
    void Let_Auto_BackColor_Ambiente(bool v);
    bool Auto_Sizing() const { return m_Auto_Sizing; }
    void Let_Auto_Sizing(bool v);

    // Methods.
    void Line_Redraw();

protected:
    // Redraws asked for by the base class pass through the same guards as direct calls of
    // Line_Redraw.
    void Redraw() override { Line_Redraw(); }
    // Tells the base class that the control's own back colour is not in use. Setting BackColor
    // then stores the value without drawing again.
    bool Back_From_Ambient() const override { return m_Auto_BackColor_Ambiente; }
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const Property_Bag& bag) override;
    void UserControl_WriteProperties(Property_Bag& bag) override;
    void UserControl_Terminate() override;

private:
    // The shared setters behind the numbered properties; k is an index from 0 to 2 and is not
    // checked.
    void Let_Line_Color(int k, OLE_COLOR v);
    void Let_Line_Visible(int k, bool v);
    void Let_Fade(int k, int16_t v);
    // Sizes and places the control in its container (steps that may fail).
    void Fit_To_Container(int h);
    void draw_Fade_Line(int p, int k);

    int32_t m_Line_Alignment = Line_Alignment_Enum::horizontal;
    // Margins are in pixels and converted to the container's unit when the control is placed. A
    // horizontal line uses only left and right, a vertical one only top and bottom.
    int32_t m_Margin[4] = {1, 1, 1, 1};  // left, top, right, bottom
    // The lowest byte is red: 0xCB8C6A stands for red 106, green 140 and blue 203.
    OLE_COLOR m_Line_Color[3] = {0xCB8C6A, 0xCB8C6A, 0xCB8C6A};
    bool m_Line_Visible[3] = {false, true, false};
    // Divisors of the line's length, not pixel counts: 8 fades an eighth at each end, and values
    // below 2 leave the line solid.
    int16_t m_Fade[3] = {4, 8, 4};
    bool m_Auto_BackColor_Ambiente = true, m_Auto_Sizing = true;
};
