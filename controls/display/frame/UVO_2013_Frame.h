#pragma once
// The suite's group box: a container for other controls with a one-pixel
// border, square or with rounded corners, whose top edge runs through the
// middle of an optional caption. Controls placed inside it have it as their
// container: they move with it and take its BackColor and Font.
#include "hosting/Com_Registry.h"
#include "hosting/Member_Table.h"
#include "hosting/Ole_Control.h"

#include <QLabel>

// Where the border runs: left, top, width and height in surface pixels.
struct Frame_Border {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
// With the caption shown the top edge runs through the caption's middle,
// rounded (label_height / 2 + label_top); else the border runs round the whole surface.
Frame_Border Frame_Border_Of(bool caption_shown, double label_height, double label_top, int width, int height);

class UVO_2013_Frame_ : public Ole_Control {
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
    Q_PROPERTY(bool BackColor_Auto_Ambiente READ BackColor_Auto_Ambiente WRITE Let_BackColor_Auto_Ambiente)
    Q_PROPERTY(OLE_COLOR BorderColor READ BorderColor WRITE Let_BorderColor)
    Q_PROPERTY(bool BorderDraw READ BorderDraw WRITE Let_BorderDraw)
    Q_PROPERTY(bool BorderRounded READ BorderRounded WRITE Let_BorderRounded)

public:
    explicit UVO_2013_Frame_(QWidget* parent = nullptr);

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
    bool BackColor_Auto_Ambiente() const { return m_BackColor_Auto_Ambiente; }
    void Let_BackColor_Auto_Ambiente(bool v);
    OLE_COLOR BorderColor() const { return m_BorderColor; }
    void Let_BorderColor(OLE_COLOR v);
    bool BorderDraw() const { return m_BorderDraw; }
    void Let_BorderDraw(bool v);
    bool BorderRounded() const { return m_BorderRounded; }
    void Let_BorderRounded(bool v);

    // Methods.
    void Refresh() { Draw_Frame(); }
    void Draw_Frame();
    bool exist_Container() const;
    void Init_Font(Font_Ref& Change_, bool& Is_Focus);
    void Init_Font_Nothing(Font_Ref& Change_, bool& Is_Focus);
    int32_t get_Ambiente_BackColor() const;

    // As a container of other controls: its Name is the one it was placed
    // under, its back colour and font are its properties, and the controls
    // inside belong to the window it sits on.
    std::optional<QString> Container_Name() const override;
    OLE_COLOR Container_BackColor() const override { return m_BackColor; }
    Font_Ref Container_Font() const override { return m_Font; }
    Site_Host& Container_Host() override;

    // State for tests and previews.
    bool Initializing() const { return initializing_; }
    QLabel* Caption_Label() const { return caption_; }
    const Frame_Border& Border() const { return border_; }
    bool Border_Visible() const { return border_visible_; }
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
    void UserControl_Paint() override;

private:
    void Apply_Font();
    void Apply_Caption_Color();

    OLE_COLOR m_BackColor = 0xC4E0E7;
    Font_Ref m_Font;
    QString m_Caption;
    int32_t m_Caption_Left = 10, m_Caption_Top = 0;
    OLE_COLOR m_Caption_Color = 0;
    bool m_Caption_Visible = true, m_Caption_Spacing = true, m_BackColor_Auto_Ambiente = true;
    OLE_COLOR m_BorderColor = 0xCB8C6A;
    bool m_BorderDraw = true, m_BorderRounded = false;

    QLabel* caption_ = nullptr;
    Frame_Border border_;
    bool border_visible_ = false;
    OLE_COLOR border_color_ = 0xCB8C6A;
    bool border_rounded_ = false;
    bool initializing_ = false;
    bool is_drawing_ = false;
    OLE_COLOR last_ambient_ = 0;
    int draw_count_ = 0;
};
