#pragma once
// The suite's captioned line: up to three parallel one-pixel lines,
// horizontal or vertical, whose ends fade into the background, with an
// optional caption laid over them. Used as separator and group heading, and
// by the entry controls as their border.
#include "hosting/Com_Registry.h"
#include "hosting/Member_Table.h"
#include "hosting/Ole_Control.h"

#include <QLabel>

namespace Line_Alignment_Enum {
enum : int32_t { horizontal = 0, verical = 1 };
}

class UVO_2013_Line_ : public Ole_Control {
    Q_OBJECT
    Q_PROPERTY(int32_t hwnd READ hwnd)
    Q_PROPERTY(int32_t hdc READ hdc)
    Q_PROPERTY(OLE_COLOR BackColor READ BackColor WRITE Let_BackColor)
    Q_PROPERTY(Font_Ref Font READ Font WRITE Set_Font)
    Q_PROPERTY(QString Caption READ Caption WRITE Let_Caption)
    Q_PROPERTY(int32_t Caption_Left READ Caption_Left WRITE Let_Caption_Left)
    Q_PROPERTY(int32_t Caption_Top READ Caption_Top WRITE Let_Caption_Top)
    Q_PROPERTY(OLE_COLOR Caption_Color READ Caption_Color WRITE Let_Caption_Color)
    Q_PROPERTY(bool Caption_Visible READ Caption_Visible WRITE Let_Caption_Visible)
    Q_PROPERTY(bool Caption_Spacing READ Caption_Spacing WRITE Let_Caption_Spacing)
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

    int32_t hwnd() const { return Hwnd(); }
    // There is no device context here; the surface's handle stands for it.
    int32_t hdc() const { return Hwnd(); }
    OLE_COLOR BackColor() const { return m_BackColor; }
    void Let_BackColor(OLE_COLOR v);
    Font_Ref Font() const { return m_Font; }
    void Set_Font(const Font_Ref& v);
    QString Caption() const { return m_Caption; }
    void Let_Caption(const QString& v);
    int32_t Caption_Left() const { return m_Caption_Left; }
    void Let_Caption_Left(int32_t v);
    int32_t Caption_Top() const { return m_Caption_Top; }
    void Let_Caption_Top(int32_t v);
    OLE_COLOR Caption_Color() const { return m_Caption_Color; }
    void Let_Caption_Color(OLE_COLOR v);
    bool Caption_Visible() const { return m_Caption_Visible; }
    void Let_Caption_Visible(bool v);
    bool Caption_Spacing() const { return m_Caption_Spacing; }
    void Let_Caption_Spacing(bool v);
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
    void Refresh() { Line_Redraw(); }
    void Line_Redraw();
    bool exist_Container() const;
    void Init_Font(Font_Ref& Change_, bool& Is_Focus);
    void Init_Font_Nothing(Font_Ref& Change_, bool& Is_Focus);
    int32_t get_Ambiente_BackColor() const;

    // Per-instance state, for tests and previews.
    bool Initializing() const { return initializing_; }
    OLE_COLOR Last_Ambiente_BackColor() const { return last_ambient_; }
    QLabel* Caption_Label() const { return caption_; }
    // How often Line_Redraw drew.
    int Draw_Count() const { return draw_count_; }

signals:
    void Resize();
    void ReDraw();

protected:
    void UserControl_Initialize() override { initializing_ = true; }
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const Property_Bag& bag) override;
    void UserControl_WriteProperties(Property_Bag& bag) override;
    void UserControl_Show() override;
    void UserControl_Resize() override;
    void UserControl_AmbientChanged(const QString& name) override;
    void UserControl_Terminate() override;

private:
    void Let_Line_Color(int k, OLE_COLOR v);
    void Let_Line_Visible(int k, bool v);
    void Let_Fade(int k, int16_t v);
    void Apply_Font();
    void Apply_Caption_Color();
    // Sizes and places the control in its container (steps that may fail).
    void Fit_To_Container(int h);
    void draw_Fade_Line(int p, int k);

    OLE_COLOR m_BackColor = 0xC4E0E7;
    Font_Ref m_Font;
    QString m_Caption;
    int32_t m_Caption_Left = 20, m_Caption_Top = 0;
    OLE_COLOR m_Caption_Color = 0xCB8C6A;
    bool m_Caption_Visible = false, m_Caption_Spacing = true;
    int32_t m_Line_Alignment = Line_Alignment_Enum::horizontal;
    int32_t m_Margin[4] = {1, 1, 1, 1};  // left, top, right, bottom
    OLE_COLOR m_Line_Color[3] = {0xCB8C6A, 0xCB8C6A, 0xCB8C6A};
    bool m_Line_Visible[3] = {false, true, false};
    int16_t m_Fade[3] = {4, 8, 4};
    bool m_Auto_BackColor_Ambiente = true, m_Auto_Sizing = true;

    QLabel* caption_ = nullptr;
    bool initializing_ = false;
    bool is_drawing_ = false;
    OLE_COLOR last_ambient_ = 0;
    int draw_count_ = 0;
};
