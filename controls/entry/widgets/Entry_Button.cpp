/*
 * Turns the suite's switch face into a picture-only chevron button. The constructor only keeps the
 * direction and the name; UserControl_InitProperties then sets the toolbar look and draws the
 * picture from that direction.
 */
#include "controls/entry/widgets/Entry_Button.h"

Entry_Button::Entry_Button(Switch_Module& module, Chevron chevron, const QString& name)
    : Switch_Control(module), chevron_(chevron)
{
    setObjectName(name);
}

QImage Entry_Button::Chevron_Image(Chevron chevron)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // A chevron seven pixels wide and four high, two pixels thick, in the
    // middle of the picture; its outer edge a little lighter.
    const QRgb dark = qRgb(110, 110, 110), light = qRgb(120, 120, 120);
    for (int row = 0; row < 4; ++row) {
        // Down runs from y 6 to 9, Up from 9 to 6, while the columns close in. Row 0 sets x 4, 5,
        // 9 and 10; row 3 sets 6, 7 and 8, the tip.
        const int y = chevron == Chevron::Down ? 6 + row : 9 - row;
        image.setPixel(4 + row, y, light);
        image.setPixel(10 - row, y, light);
        image.setPixel(5 + row, y, dark);
        image.setPixel(9 - row, y, dark);
    }
    return image;
}

void Entry_Button::UserControl_InitProperties()
{
    Init_Font(m_Font);
    bool focus = true;
    Init_Font(m_Font_Focus, focus);
    m_Style = Style_Enum::Style_Grafik;
    m_Alignment = Alignment_Enum::Zentriert_Links;
    m_BorderDraw = false;
    m_BorderColor = 0xCB8C6A;
    m_Farbverlauf = false;
    m_from_Color = 0xFFFFFF;
    m_to_Color = 0xF5F5F5;
    m_ShowFocus = true;
    m_BackColor_Auto_Ambiente = false;
    Face_Mutable().Face_Style = ButtonStyle_Enum::Toolbar;
    Enable_Picture_Holder().Picture = New_Picture(Chevron_Image(chevron_));
}
