/*
 * Implements the button's state, its stored form and the member numbers a host calls it by. Two
 * 16-bit fields hold the state: Value drives the pressed-in frame, SwitchState picks caption and
 * picture, and ButtonStyle decides whether writing one also writes the other. Writes to the
 * properties here go through the Let_ methods, which store, repaint and announce, while clicks and
 * loading set the fields directly. A new button takes its values from UserControl_InitProperties
 * and a stored one from UserControl_ReadProperties; their defaults differ, so saving writes the
 * values out in full.
 */
#include "controls/switch/button/UVO_2013_Button.h"

#include "controls/switch/Steuerelemente.h"
#include "hosting/Bag_Keys.h"
#include "hosting/Ole_Variant.h"

const Class_Identity& UVO_2013_Button_::Identity()
{
    // The first id is the one registered as the class's Clsid. Hosts find the class by it, so it
    // must not change once documents have stored it.
    static const Class_Identity id = Make_Class_Identity(
        QStringLiteral("UVO_2013_Button"), QUuid::fromString(QLatin1String("{5656AA17-1681-434F-99D5-508252CB3D40}")),
        QUuid::fromString(QLatin1String("{BACD29A0-FB2E-487D-8FD2-340CBA92926C}")),
        QUuid::fromString(QLatin1String("{AD8E73C1-0939-4EBC-B96D-D279C09F4198}")),
        QUuid::fromString(QLatin1String("{E928896C-717E-4E4B-9EFA-B96800146067}")));
    return id;
}

const Member_Table& UVO_2013_Button_::Members()
{
    // Methods carry their numbers here; a property's number comes from its place in the list,
    // counting down to 0x68030000 for ShowFocus, the last. BackColor, the first of 28, is
    // therefore 0x6803001B. Inserting a name shifts the number of every one before it, and hosts
    // that call by number would then reach the wrong property.
    static const Member_Table table = Member_Table::Of_Class(
        staticMetaObject,
        {{QStringLiteral("Refresh"), 0x60030031},
         {QStringLiteral("Redraw_Button"), 0x60030033},
         {QStringLiteral("Draw_Frame"), 0x60030034},
         {QStringLiteral("Draw_Picture"), 0x60030035},
         {QStringLiteral("Draw_XP_Farbverlauf"), 0x60030036},
         {QStringLiteral("exist_Container"), 0x60030037},
         {QStringLiteral("Init_Font"), 0x60030038},
         {QStringLiteral("Init_Font_Nothing"), 0x60030039},
         {QStringLiteral("get_Ambiente_BackColor"), 0x6003003A}},
        Member_Table::Property_Order("BackColor BackColor_Auto_Ambiente Value Alignment Farbverlauf BorderDraw"
                                     " Picture_Add_X Text_Add_X Text_Add_Y Picture_Add_Y Style SwitchState ButtonStyle"
                                     " Enabled Font Font_Focus ForeColor from_Color BorderColor to_Color hWnd MouseIcon"
                                     " MousePointer Picture SwitchPicture Caption SwitchCaption ShowFocus"));
    return table;
}

UVO_2013_Button_::UVO_2013_Button_(Switch_Module& module, QWidget* parent) : Switch_Control(module, parent)
{
    setObjectName(QStringLiteral("UVO_2013_Button_"));
    // Read defaults until InitProperties or ReadProperties sets them.
    m_BorderDraw = true;
    // The red byte is the lowest: 13339754 is 0xCB8C6A, so red 106, green 140, blue 203.
    m_BorderColor = 13339754;
    m_from_Color = Ole_RGB(255, 255, 255);
    // 0xF5F5F5, a grey of 245 in each channel, so the default ramp runs from white to slightly
    // darker.
    m_to_Color = 16119285;
    m_ShowFocus = true;
}

// Kept apart from Key_On_State, which gives Value: under Schalter the two can differ, for example
// Value 1 with SwitchState 0.
QString UVO_2013_Button_::Key_Switch_Part() const { return Num_To_Text(m_SwitchState); }

void UVO_2013_Button_::Fill_Disabled() { Surface_Fill_Box(0, 0, width(), height(), Ole_RGB(242, 242, 242)); }

// Properties -------------------------------------------------------------------

Ole_Error UVO_2013_Button_::Let_Value(int32_t v)
{
    // Checked before anything is stored, so 40000 leaves both fields, the face and the host's view
    // untouched.
    if (Check_Integer(v) != Ole_Error::None) return Ole_Error::Overflow;
    m_Value = static_cast<int16_t>(v);
    // Sets the partner field directly: going through Let_SwitchState would write Value again and
    // repaint and announce a second time. Every style but Schalter couples, numbers outside the
    // enumeration included.
    if (m_ButtonStyle != ButtonStyle_Enum::Schalter) m_SwitchState = m_Value;
    Redraw_Button();
    PropertyChanged(QStringLiteral("Value"));
    return Ole_Error::None;
}

Ole_Error UVO_2013_Button_::Let_SwitchState(int32_t v)
{
    if (Check_Integer(v) != Ole_Error::None) return Ole_Error::Overflow;
    m_SwitchState = static_cast<int16_t>(v);
    // Under Schalter, writing 1 here switches caption and picture while the frame stays as Value
    // has it.
    if (m_ButtonStyle != ButtonStyle_Enum::Schalter) m_Value = m_SwitchState;
    Redraw_Button();
    PropertyChanged(QStringLiteral("SwitchState"));
    return Ole_Error::None;
}

void UVO_2013_Button_::Let_ButtonStyle(int32_t v)
{
    // Changing the style does not even out Value and SwitchState. A pair that drifted apart under
    // Schalter stays so until the next write or a Switch click.
    m_ButtonStyle = v;
    // The face holds its own copy of the style, which has to be current before the repaint.
    Face_Mutable().Face_Style = v;
    Redraw_Button(true);
    PropertyChanged(QStringLiteral("ButtonStyle"));
}

void UVO_2013_Button_::Let_Caption(const QString& v)
{
    m_Caption = v;
    // Repaints only in the state this caption belongs to; otherwise the text waits in the field
    // for the next repaint.
    if (m_SwitchState == SwitchState_Enum::Switch1) Redraw_Button();
    PropertyChanged(QStringLiteral("Caption"));
}

void UVO_2013_Button_::Let_SwitchCaption(const QString& v)
{
    m_SwitchCaption = v;
    // Compares with Switch1 rather than Switch2, because any non-zero state, such as 5, counts as
    // switched in Picture_On too.
    if (m_SwitchState != SwitchState_Enum::Switch1) Redraw_Button();
    PropertyChanged(QStringLiteral("SwitchCaption"));
}

// Click ----------------------------------------------------------------------------

void UVO_2013_Button_::On_Click()
{
    // The fields change directly: no announcement, no coupling.
    if (m_ButtonStyle == ButtonStyle_Enum::Schalter) {
        // Any non-zero Value is on, so 5 goes to 0 and not to 1. SwitchState stays, and with it
        // the caption.
        m_Value = m_Value == 0 ? 1 : 0;
    } else if (m_ButtonStyle == ButtonStyle_Enum::Switch) {
        // Both fields are set by hand here, since no Let_ method runs to couple them. A state of 5
        // falls into the else branch and returns to Switch1.
        if (m_SwitchState == SwitchState_Enum::Switch1) {
            m_SwitchState = SwitchState_Enum::Switch2;
            m_Value = 1;
        } else {
            m_SwitchState = SwitchState_Enum::Switch1;
            m_Value = 0;
        }
    }
    // Comes after the state change, so a Click handler reads the new Value and SwitchState. For
    // the other styles this is all a click does.
    Clicked();
}

// Life cycle ------------------------------------------------------------------------

void UVO_2013_Button_::UserControl_InitProperties()
{
    bool focus = true;
    Init_Font(m_Font);
    Init_Font(m_Font_Focus, focus);
    m_BackColor = Ole_RGB(255, 255, 255);
    m_BackColor_Auto_Ambiente = false;
    m_Value = 0;
    m_Alignment = Alignment_Enum::Zentriert_Links;
    m_Farbverlauf = false;
    m_BorderDraw = true;
    m_Picture_Add_X = 0;
    m_Text_Add_X = 0;
    m_Text_Add_Y = 0;
    m_Picture_Add_Y = 0;
    m_Style = Style_Enum::Style_Text_Grafik;
    m_SwitchState = SwitchState_Enum::Switch1;
    // A new button is a Button with picture and caption; a stored one lacking these keys loads as
    // a Toolbar with a picture only.
    m_ButtonStyle = ButtonStyle_Enum::Button;
    // The field was set without Let_ButtonStyle, so the face's copy has to be brought along here.
    Face_Mutable().Face_Style = m_ButtonStyle;
    m_ForeColor = Ole_System_Color(Sys_Color::Button_Text);
    Apply_ForeColor();
    m_from_Color = Ole_RGB(255, 255, 255);
    m_BorderColor = 13339754;
    m_to_Color = 16119285;
    m_Caption.clear();
    m_SwitchCaption.clear();
    m_ShowFocus = true;
    Face_Mutable().Picture_Margin = 0;
}

void UVO_2013_Button_::UserControl_ReadProperties(const Property_Bag& bag)
{
    // Each key on its own, straight into the fields: no coupling, no repaint.
    Read_Bag_Key(bag, "Style", 0, m_Style, Variant_To_Long);
    // The third argument is what a missing key loads: 0 is Links, not the Zentriert_Links of a new
    // button.
    Read_Bag_Key(bag, "Alignment", 0, m_Alignment, Variant_To_Long);
    Read_Bag_Key(bag, "BorderDraw", true, m_BorderDraw, Variant_To_Boolean);
    Read_Bag_Key(bag, "BorderColor", 13339754, m_BorderColor, Variant_To_Color);
    Read_Bag_Key(bag, "BackColor_Auto_Ambiente", false, m_BackColor_Auto_Ambiente, Variant_To_Boolean);
    Read_Bag_Key(bag, "Farbverlauf", false, m_Farbverlauf, Variant_To_Boolean);
    Read_Bag_Key(bag, "from_Color", 16777215, m_from_Color, Variant_To_Color);
    Read_Bag_Key(bag, "to_Color", 16119285, m_to_Color, Variant_To_Color);
    Read_Bag_Key(bag, "Picture_Add_X", 0, m_Picture_Add_X, Variant_To_Integer);
    Read_Bag_Key(bag, "Picture_Add_Y", 0, m_Picture_Add_Y, Variant_To_Integer);
    Read_Bag_Key(bag, "Text_Add_X", 0, m_Text_Add_X, Variant_To_Integer);
    Read_Bag_Key(bag, "Text_Add_Y", 0, m_Text_Add_Y, Variant_To_Integer);
    Read_Bag_Key(bag, "ButtonStyle", 0, m_ButtonStyle, Variant_To_Long);
    Face_Mutable().Face_Style = m_ButtonStyle;
    Read_Bag_Key(bag, "Value", 0, m_Value, Variant_To_Integer);
    Read_Bag_Key(bag, "ShowFocus", true, m_ShowFocus, Variant_To_Boolean);
    Read_Bag_Key(bag, "BackColor", 16777215, m_BackColor, Variant_To_Color);
    // The enabled state lives in the widget, not in a field, so it passes through a local that
    // starts from the current state.
    bool enabled = isEnabled();
    Read_Bag_Key(bag, "Enabled", true, enabled, Variant_To_Boolean);
    setEnabled(enabled);
    Read_Bag_Key(bag, "Font", QVariant(), m_Font, Variant_To_Font);
    Read_Bag_Key(bag, "Font_Focus", QVariant(), m_Font_Focus, Variant_To_Font);
    bool focus = true;
    // Has to follow both font reads: it fills in what the bag did not supply, the focus font in
    // bold.
    Init_Font_Nothing(m_Font);
    Init_Font_Nothing(m_Font_Focus, focus);
    // The high bit marks a system colour, here the button text. The literal exceeds the signed
    // 32-bit range, hence the cast.
    Read_Bag_Key(bag, "ForeColor", static_cast<int32_t>(0x80000012u), m_ForeColor, Variant_To_Color);
    Apply_ForeColor();
    Picture_Ref icon;
    if (Variant_To_Picture(bag.Read_Property(QStringLiteral("MouseIcon")), icon) == Ole_Error::None)
        Set_MouseIcon(icon);
    int16_t pointer = Surface_MousePointer();
    Read_Bag_Key(bag, "MousePointer", 0, pointer, Variant_To_Integer);
    Set_Surface_MousePointer(pointer);
    Read_Bag_Key(bag, "Caption", QString(), m_Caption, Variant_To_String);
    // A stored Value of 1 with SwitchState 0 loads as that pair even under Button; the next write
    // of either evens them out.
    Read_Bag_Key(bag, "SwitchState", 0, m_SwitchState, Variant_To_Integer);
    Read_Bag_Key(bag, "SwitchCaption", QString(), m_SwitchCaption, Variant_To_String);
    // The key Picture belongs to the Enable_Picture holder, in loading and in saving alike.
    Read_Bag_Key(bag, "Picture", QVariant(), Enable_Picture_Holder().Picture, Variant_To_Picture);
    Read_Bag_Key(bag, "SwitchPicture", QVariant(), Switch_Picture_Holder().Picture, Variant_To_Picture);
}

void UVO_2013_Button_::UserControl_WriteProperties(Property_Bag& bag)
{
    // Keys are written even at their defaults. Leaving out a new button's Style of 2 would load it
    // back as 0.
    bag.Write_Property(QStringLiteral("BackColor"), Color_Variant(m_BackColor));
    bag.Write_Property(QStringLiteral("Style"), QVariant(m_Style));
    bag.Write_Property(QStringLiteral("Alignment"), QVariant(m_Alignment));
    bag.Write_Property(QStringLiteral("BorderDraw"), Bool_Variant(m_BorderDraw));
    bag.Write_Property(QStringLiteral("BorderColor"), Color_Variant(m_BorderColor));
    bag.Write_Property(QStringLiteral("BackColor_Auto_Ambiente"), Bool_Variant(m_BackColor_Auto_Ambiente));
    bag.Write_Property(QStringLiteral("Farbverlauf"), Bool_Variant(m_Farbverlauf));
    bag.Write_Property(QStringLiteral("from_Color"), Color_Variant(m_from_Color));
    bag.Write_Property(QStringLiteral("to_Color"), Color_Variant(m_to_Color));
    // fromValue keeps the 16-bit type in the variant; the plain constructor would widen the number
    // to int.
    bag.Write_Property(QStringLiteral("Picture_Add_X"), QVariant::fromValue(m_Picture_Add_X));
    bag.Write_Property(QStringLiteral("Picture_Add_Y"), QVariant::fromValue(m_Picture_Add_Y));
    bag.Write_Property(QStringLiteral("Text_Add_X"), QVariant::fromValue(m_Text_Add_X));
    bag.Write_Property(QStringLiteral("Text_Add_Y"), QVariant::fromValue(m_Text_Add_Y));
    bag.Write_Property(QStringLiteral("ButtonStyle"), QVariant(m_ButtonStyle));
    bag.Write_Property(QStringLiteral("Value"), QVariant::fromValue(m_Value));
    bag.Write_Property(QStringLiteral("Enabled"), Bool_Variant(isEnabled()));
    bag.Write_Property(QStringLiteral("Font"), Font_Variant(m_Font));
    bag.Write_Property(QStringLiteral("Font_Focus"), Font_Variant(m_Font_Focus));
    bag.Write_Property(QStringLiteral("ForeColor"), Color_Variant(m_ForeColor));
    bag.Write_Property(QStringLiteral("MouseIcon"), Picture_Variant(Surface_MouseIcon()));
    bag.Write_Property(QStringLiteral("MousePointer"), QVariant::fromValue(Surface_MousePointer()));
    bag.Write_Property(QStringLiteral("Picture"), Picture_Variant(Enable_Picture().Picture));
    bag.Write_Property(QStringLiteral("SwitchPicture"), Picture_Variant(Switch_Picture().Picture));
    bag.Write_Property(QStringLiteral("ShowFocus"), Bool_Variant(m_ShowFocus));
    bag.Write_Property(QStringLiteral("Caption"), QVariant(m_Caption));
    bag.Write_Property(QStringLiteral("SwitchCaption"), QVariant(m_SwitchCaption));
    bag.Write_Property(QStringLiteral("SwitchState"), QVariant::fromValue(m_SwitchState));
}
