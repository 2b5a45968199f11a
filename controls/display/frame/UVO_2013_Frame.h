#pragma once
// The suite's group box: a container for other controls with a one-pixel
// border, square or with rounded corners, whose top edge runs through the
// middle of an optional caption. Controls placed inside it have it as their
// container: they move with it and take its BackColor and Font.
#include "controls/switch/Caption_Control.h"
#include "hosting/Com_Registry.h"
#include "hosting/Member_Table.h"

// Where the border runs: left, top, width and height in surface pixels.
struct Frame_Border {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
// With the caption shown the top edge runs through the caption's middle,
// rounded (label_height / 2 + label_top); else the border runs round the whole surface.
Frame_Border Frame_Border_Of(bool caption_shown, double label_height, double label_top, int width, int height);

class UVO_2013_Frame_ : public Caption_Control {
    Q_OBJECT
    Q_PROPERTY(bool BackColor_Auto_Ambiente READ BackColor_Auto_Ambiente WRITE Let_BackColor_Auto_Ambiente)
    Q_PROPERTY(OLE_COLOR BorderColor READ BorderColor WRITE Let_BorderColor)
    Q_PROPERTY(bool BorderDraw READ BorderDraw WRITE Let_BorderDraw)
    Q_PROPERTY(bool BorderRounded READ BorderRounded WRITE Let_BorderRounded)

public:
    explicit UVO_2013_Frame_(QWidget* parent = nullptr);

    static const Class_Identity& Identity();
    static const Member_Table& Members();
    QString Class_Name() const override { return Identity().Class_Name; }

    bool BackColor_Auto_Ambiente() const { return m_BackColor_Auto_Ambiente; }
    void Let_BackColor_Auto_Ambiente(bool v);
    OLE_COLOR BorderColor() const { return m_BorderColor; }
    void Let_BorderColor(OLE_COLOR v);
    bool BorderDraw() const { return m_BorderDraw; }
    void Let_BorderDraw(bool v);
    bool BorderRounded() const { return m_BorderRounded; }
    void Let_BorderRounded(bool v);

    // Methods.
    void Draw_Frame();

    // As a container of other controls: its Name is the one it was placed
    // under, its back colour and font are its properties, and the controls
    // inside belong to the window it sits on.
    std::optional<QString> Container_Name() const override;
    OLE_COLOR Container_BackColor() const override { return m_BackColor; }
    Font_Ref Container_Font() const override { return m_Font; }
    Site_Host& Container_Host() override;

    // State for tests and previews.
    const Frame_Border& Border() const { return border_; }
    bool Border_Visible() const { return border_visible_; }

protected:
    void Redraw() override { Draw_Frame(); }
    bool Back_From_Ambient() const override { return m_BackColor_Auto_Ambiente; }
    // The caption's text and place matter only while it shows.
    void Caption_Moved() override
    {
        if (m_Caption_Visible) Draw_Frame();
    }
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(const Property_Bag& bag) override;
    void UserControl_WriteProperties(Property_Bag& bag) override;
    void UserControl_Paint() override;

private:
    bool m_BackColor_Auto_Ambiente = true;
    OLE_COLOR m_BorderColor = 0xCB8C6A;
    bool m_BorderDraw = true, m_BorderRounded = false;

    Frame_Border border_;
    bool border_visible_ = false;
    OLE_COLOR border_color_ = 0xCB8C6A;
    bool border_rounded_ = false;
};
