/*
 * Holds the setters and life-cycle steps that caption-bearing controls share. A setter stores its
 * value, brings the display up to date and announces the property last, so a listener finds the
 * new value in place. Most changes go through the subclass's Redraw; text and position go through
 * Caption_Moved, which a subclass may replace.
 */
#include "controls/switch/Caption_Control.h"

#include "controls/switch/Caption_Label.h"

Caption_Control::Caption_Control(QWidget* parent, OLE_COLOR back) : Ole_Control(parent)
{
    caption_ = New_Caption_Label(this, Screen_Color(back));
}

void Caption_Control::Apply_Font()
{
    // Without a font the label keeps the one it has.
    if (m_Font) caption_->setFont(Qt_Font(*m_Font, Environment().Scale));
}

void Caption_Control::Apply_Caption_Color() { Set_Label_Text_Color(caption_, Screen_Color(m_Caption_Color)); }

void Caption_Control::Let_BackColor(OLE_COLOR v)
{
    m_BackColor = v;
    // While the container supplies the colour, the stored one is not on show, so it is kept and
    // announced without drawing.
    if (!Back_From_Ambient()) Redraw();
    PropertyChanged(QStringLiteral("BackColor"));
}

void Caption_Control::Set_Font(const Font_Ref& v)
{
    m_Font = v;
    Apply_Font();
    Redraw();
    PropertyChanged(QStringLiteral("Font"));
}

void Caption_Control::Let_Caption(const QString& v)
{
    m_Caption = v;
    Caption_Moved();
    PropertyChanged(QStringLiteral("Caption"));
}

void Caption_Control::Let_Caption_Left(int32_t v)
{
    m_Caption_Left = v;
    Caption_Moved();
    PropertyChanged(QStringLiteral("Caption_Left"));
}

void Caption_Control::Let_Caption_Top(int32_t v)
{
    m_Caption_Top = v;
    Caption_Moved();
    PropertyChanged(QStringLiteral("Caption_Top"));
}

void Caption_Control::Let_Caption_Color(OLE_COLOR v)
{
    m_Caption_Color = v;
    // The label repaints itself when its palette changes, so no Redraw is needed.
    Apply_Caption_Color();
    PropertyChanged(QStringLiteral("Caption_Color"));
}

void Caption_Control::Let_Caption_Visible(bool v)
{
    m_Caption_Visible = v;
    Redraw();
    PropertyChanged(QStringLiteral("Caption_Visible"));
}

void Caption_Control::Let_Caption_Spacing(bool v)
{
    m_Caption_Spacing = v;
    Redraw();
    PropertyChanged(QStringLiteral("Caption_Spacing"));
}

void Caption_Control::UserControl_Show()
{
    // Cleared first, because Redraw is held back until the first show.
    initializing_ = false;
    Redraw();
}

void Caption_Control::UserControl_Resize()
{
    Redraw();
    emit Resize();
}

void Caption_Control::UserControl_AmbientChanged(const QString& name)
{
    if (name == QLatin1String("BackColor") && Back_From_Ambient()) Redraw();
}
