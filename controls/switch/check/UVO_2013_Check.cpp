/*
 * Runs a two-state switch in which zero means off and every other value means on. A new control
 * takes its defaults from UserControl_InitProperties, a stored one takes its state from the bag in
 * UserControl_ReadProperties, and UserControl_WriteProperties saves that state under the same
 * keys. Each state has its own picture holder, filled either with a user's picture or with a
 * default mark chosen by m_BackColor_Icon. The two m_User_ flags record which of these a holder
 * contains, and setters, loading and saving all depend on them. A derived control changes the
 * marks through the protected constructor and the value's storage through virtual hooks.
 */
#include "controls/switch/check/UVO_2013_Check.h"

#include "controls/switch/Steuerelemente.h"
#include "hosting/Bag_Keys.h"
#include "hosting/Ole_Variant.h"

const Class_Identity& UVO_2013_Check_::Identity()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid and Class_Name() can read from it at any time.
    static const Class_Identity id = Make_Class_Identity(
        QStringLiteral("UVO_2013_Check"), QUuid::fromString(QLatin1String("{C90C48D4-DE7D-411D-B8DB-AD4C972E469B}")),
        QUuid::fromString(QLatin1String("{7F8D5A07-1A5E-406C-99EE-6645590303BA}")),
        QUuid::fromString(QLatin1String("{C1FCCA91-88E2-4B90-B1CF-D34056AD38CC}")),
        QUuid::fromString(QLatin1String("{9A423F6C-DFF1-4603-9AE4-19D16E4B92BF}")));
    return id;
}

const Member_Table& UVO_2013_Check_::Members()
{
    // Methods are listed here with fixed ids, which do not follow on without gaps: 0x60030031 is
    // left out after Refresh. Properties come from the class's meta-object and are arranged by
    // Property_Order().
    static const Member_Table table = Member_Table::Of_Class(staticMetaObject,
                                                             {{QStringLiteral("Refresh"), 0x60030030},
                                                              {QStringLiteral("Redraw_Button"), 0x60030032},
                                                              {QStringLiteral("Draw_Frame"), 0x60030033},
                                                              {QStringLiteral("Draw_Picture"), 0x60030034},
                                                              {QStringLiteral("Draw_XP_Farbverlauf"), 0x60030035},
                                                              {QStringLiteral("exist_Container"), 0x60030036},
                                                              {QStringLiteral("Init_Font"), 0x60030037},
                                                              {QStringLiteral("Init_Font_Nothing"), 0x60030038},
                                                              {QStringLiteral("get_Ambiente_BackColor"), 0x60030039}},
                                                             Property_Order());
    return table;
}

QStringList UVO_2013_Check_::Property_Order()
{
    // The compiler joins these literals into one space-separated list. The blank that opens each
    // continuation line is needed: without it Picture_Add_X and Text_Add_X would merge into a
    // single name.
    return Member_Table::Property_Order(
        "BackColor BackColor_Auto_Ambiente BackColor_Icon Value Alignment Farbverlauf BorderDraw Picture_Add_X"
        " Text_Add_X Text_Add_Y Picture_Add_Y Style Enabled Font Font_Focus ForeColor from_Color BorderColor"
        " to_Color hWnd MouseIcon MousePointer Picture SwitchPicture Caption SwitchCaption ShowFocus");
}

UVO_2013_Check_::UVO_2013_Check_(Switch_Module& module, QWidget* parent)
    : UVO_2013_Check_(module, Check_Marks::Make(), parent)
{}

// Only stores the marks. The holders receive them later, when UserControl_InitProperties or
// UserControl_ReadProperties runs.
UVO_2013_Check_::UVO_2013_Check_(Switch_Module& module, Check_Marks marks, QWidget* parent)
    : Switch_Control(module, parent), marks_(std::move(marks))
{
    setObjectName(QStringLiteral("UVO_2013_Check_"));
}

void UVO_2013_Check_::Read_Value(const Property_Bag& bag)
{
    // Fills m_Value directly, without the redraw and change notice of Let_Value.
    Read_Bag_Key(bag, "Value", 0, m_Value, Variant_To_Integer);
}

// fromValue keeps the 16-bit type inside the variant; passing m_Value to the plain constructor
// would widen it to int.
QVariant UVO_2013_Check_::Value_Variant() const { return QVariant::fromValue(m_Value); }

QString UVO_2013_Check_::Key_Icon_Part() const { return Num_To_Text(Ole_Bool(m_BackColor_Icon)); }

void UVO_2013_Check_::Default_Off_Mark()
{
    // Writes to the holder directly instead of calling Set_Picture, which would see the mark's
    // handle and flag it as the user's picture.
    Enable_Picture_Holder().Picture = m_BackColor_Icon ? marks_.Value_0_White : marks_.Value_0_Clear;
    m_User_Picture = false;
}

void UVO_2013_Check_::Default_On_Mark()
{
    Switch_Picture_Holder().Picture = m_BackColor_Icon ? marks_.Value_1_White : marks_.Value_1_Clear;
    m_User_SwitchPicture = false;
}

// Properties -------------------------------------------------------------------

void UVO_2013_Check_::Let_BackColor_Icon(bool v)
{
    // The flag must change first, because both default-mark methods choose by it. With v true and
    // no user pictures, the holders get Value_0_White and Value_1_White; a user's picture stays as
    // it is.
    m_BackColor_Icon = v;
    if (!m_User_Picture) Default_Off_Mark();
    if (!m_User_SwitchPicture) Default_On_Mark();
    Redraw_Button(true);
    PropertyChanged(QStringLiteral("BackColor_Icon"));
}

Ole_Error UVO_2013_Check_::Let_Value(int32_t v)
{
    // The check must precede the cast: 40000 does not fit 16 bits and would otherwise be stored as
    // -25536. Values other than 0 and 1 are accepted as they are, so 2 counts as on and reads back
    // as 2.
    if (Check_Integer(v) != Ole_Error::None) return Ole_Error::Overflow;
    m_Value = static_cast<int16_t>(v);
    Redraw_Button(true);
    PropertyChanged(QStringLiteral("Value"));
    return Ole_Error::None;
}

void UVO_2013_Check_::Set_MouseIcon(const Picture_Ref& v)
{
    // The surface, both picture holders and the caption each carry the icon, so all four must be
    // updated together to keep one pointer across the control and in both states.
    Set_Surface_MouseIcon(v);
    Enable_Picture_Holder().MouseIcon = v;
    Switch_Picture_Holder().MouseIcon = v;
    Apply_Caption_Cursor(v);
    PropertyChanged(QStringLiteral("MouseIcon"));
}

void UVO_2013_Check_::Set_Picture(const Picture_Ref& v)
{
    Enable_Picture_Holder().Picture = v;
    // A picture without a handle means going back to the default mark, which also clears the user
    // flag.
    if (Picture_Handle(v) != 0)
        m_User_Picture = true;
    else
        Default_Off_Mark();
    // This picture belongs to the off state, so a redraw is needed only while the value is zero;
    // otherwise the picture waits in its holder.
    if (m_Value == 0) Redraw_Button(true);
    PropertyChanged(QStringLiteral("Picture"));
}

void UVO_2013_Check_::Set_SwitchPicture(const Picture_Ref& v)
{
    Switch_Picture_Holder().Picture = v;
    if (Picture_Handle(v) != 0)
        m_User_SwitchPicture = true;
    else
        Default_On_Mark();
    if (m_Value != 0) Redraw_Button(true);
    PropertyChanged(QStringLiteral("SwitchPicture"));
}

// Turning over ------------------------------------------------------------------

void UVO_2013_Check_::On_Click()
{
    // Any nonzero value turns to 0, and 0 turns to 1, so a stored 2 goes to 0 and then to 1, never
    // back to 2. The change comes before Clicked() so that whatever it runs reads the new state.
    m_Value = m_Value == 0 ? 1 : 0;
    Clicked();
}

// Life cycle ------------------------------------------------------------------------

void UVO_2013_Check_::UserControl_InitProperties()
{
    bool focus = true;
    Init_Font(m_Font);
    Init_Font(m_Font_Focus, focus);
    m_BackColor = Ole_RGB(255, 255, 255);
    m_BackColor_Icon = false;
    m_Farbverlauf = false;
    m_from_Color = Ole_RGB(255, 255, 255);
    m_to_Color = 16119285;
    m_BorderDraw = false;
    m_BorderColor = 13339754;
    // New controls start with true here, while loading falls back to false for a bag without this
    // key. The two sets of defaults are separate, so a change to one does not reach the other.
    m_BackColor_Auto_Ambiente = true;
    m_Style = Style_Enum::Style_Text_Grafik;
    m_Alignment = Alignment_Enum::Links;
    Face_Mutable().Face_Style = ButtonStyle_Enum::Switch;
    m_Picture_Add_X = 0;
    m_Picture_Add_Y = 0;
    m_Text_Add_X = 0;
    m_Text_Add_Y = 0;
    m_Value = 0;
    m_ShowFocus = true;
    Face_Mutable().Picture_Margin = 0;
    m_Caption = Default_Caption();
    // Must come after m_BackColor_Icon is set, since the mark depends on it. A picture already in
    // the holder is kept.
    if (Picture_Handle(Enable_Picture().Picture) == 0) Default_Off_Mark();
    if (Picture_Handle(Switch_Picture().Picture) == 0) Default_On_Mark();
}

void UVO_2013_Check_::UserControl_ReadProperties(const Property_Bag& bag)
{
    Read_Bag_Key(bag, "Style", 2, m_Style, Variant_To_Long);
    Read_Bag_Key(bag, "Alignment", 0, m_Alignment, Variant_To_Long);
    Read_Bag_Key(bag, "BorderDraw", false, m_BorderDraw, Variant_To_Boolean);
    Read_Bag_Key(bag, "BorderColor", 13339754, m_BorderColor, Variant_To_Color);
    Read_Bag_Key(bag, "BackColor_Auto_Ambiente", false, m_BackColor_Auto_Ambiente, Variant_To_Boolean);
    // Has to be read before the pictures below, because a default mark is chosen by this setting.
    Read_Bag_Key(bag, "BackColor_Icon", false, m_BackColor_Icon, Variant_To_Boolean);
    Read_Bag_Key(bag, "Farbverlauf", false, m_Farbverlauf, Variant_To_Boolean);
    // 16777215 is 255 + 255 * 256 + 255 * 65536, the same white that a new control gets from
    // Ole_RGB(255, 255, 255).
    Read_Bag_Key(bag, "from_Color", 16777215, m_from_Color, Variant_To_Color);
    Read_Bag_Key(bag, "to_Color", 16119285, m_to_Color, Variant_To_Color);
    Read_Bag_Key(bag, "Picture_Add_X", 0, m_Picture_Add_X, Variant_To_Integer);
    Read_Bag_Key(bag, "Picture_Add_Y", 0, m_Picture_Add_Y, Variant_To_Integer);
    Read_Bag_Key(bag, "Text_Add_X", 0, m_Text_Add_X, Variant_To_Integer);
    Read_Bag_Key(bag, "Text_Add_Y", 0, m_Text_Add_Y, Variant_To_Integer);
    Read_Value(bag);
    Read_Bag_Key(bag, "ShowFocus", true, m_ShowFocus, Variant_To_Boolean);
    Read_Bag_Key(bag, "BackColor", 16777215, m_BackColor, Variant_To_Color);
    // The enabled state lives in the widget, not in a member, so it passes through a local
    // variable and setEnabled.
    bool enabled = isEnabled();
    Read_Bag_Key(bag, "Enabled", true, enabled, Variant_To_Boolean);
    setEnabled(enabled);
    Read_Bag_Key(bag, "Font", QVariant(), m_Font, Variant_To_Font);
    Read_Bag_Key(bag, "Font_Focus", QVariant(), m_Font_Focus, Variant_To_Font);
    // The fonts are read with an empty default, so this step has to follow to supply missing ones.
    // The hook lets a derived control decide whether a missing focus font becomes bold.
    bool focus = Stored_Focus_Font_Bold();
    Init_Font_Nothing(m_Font);
    Init_Font_Nothing(m_Font_Focus, focus);
    // The constant exceeds the positive int32_t range; the cast keeps its bits and gives
    // -2147483630.
    Read_Bag_Key(bag, "ForeColor", static_cast<int32_t>(0x80000012u), m_ForeColor, Variant_To_Color);
    Apply_ForeColor();
    // Goes through the setter so that every carrier of the icon gets it. If the conversion fails,
    // the present icon stays.
    Picture_Ref icon;
    if (Variant_To_Picture(bag.Read_Property(QStringLiteral("MouseIcon")), icon) == Ole_Error::None)
        Set_MouseIcon(icon);
    int16_t pointer = Surface_MousePointer();
    Read_Bag_Key(bag, "MousePointer", 0, pointer, Variant_To_Integer);
    Set_Surface_MousePointer(pointer);
    Read_Bag_Key(bag, "Caption", Default_Caption(), m_Caption, Variant_To_String);
    Read_Bag_Key(bag, "SwitchCaption", QString(), m_SwitchCaption, Variant_To_String);
    // Stored straight into the holder, so loading causes no redraw or change notice here. The
    // handle then decides between the user flag and the default mark.
    Picture_Ref picture = Enable_Picture().Picture;
    if (Variant_To_Picture(bag.Read_Property(QStringLiteral("Picture")), picture) == Ole_Error::None)
        Enable_Picture_Holder().Picture = picture;
    if (Picture_Handle(Enable_Picture().Picture) != 0)
        m_User_Picture = true;
    else
        Default_Off_Mark();
    picture = Switch_Picture().Picture;
    if (Variant_To_Picture(bag.Read_Property(QStringLiteral("SwitchPicture")), picture) == Ole_Error::None)
        Switch_Picture_Holder().Picture = picture;
    if (Picture_Handle(Switch_Picture().Picture) != 0)
        m_User_SwitchPicture = true;
    else
        Default_On_Mark();
}

void UVO_2013_Check_::UserControl_WriteProperties(Property_Bag& bag)
{
    bag.Write_Property(QStringLiteral("BackColor"), Color_Variant(m_BackColor));
    bag.Write_Property(QStringLiteral("Style"), QVariant(m_Style));
    bag.Write_Property(QStringLiteral("Alignment"), QVariant(m_Alignment));
    bag.Write_Property(QStringLiteral("BorderDraw"), Bool_Variant(m_BorderDraw));
    bag.Write_Property(QStringLiteral("BorderColor"), Color_Variant(m_BorderColor));
    bag.Write_Property(QStringLiteral("BackColor_Auto_Ambiente"), Bool_Variant(m_BackColor_Auto_Ambiente));
    bag.Write_Property(QStringLiteral("BackColor_Icon"), Bool_Variant(m_BackColor_Icon));
    bag.Write_Property(QStringLiteral("Farbverlauf"), Bool_Variant(m_Farbverlauf));
    bag.Write_Property(QStringLiteral("from_Color"), Color_Variant(m_from_Color));
    bag.Write_Property(QStringLiteral("to_Color"), Color_Variant(m_to_Color));
    bag.Write_Property(QStringLiteral("Picture_Add_X"), QVariant::fromValue(m_Picture_Add_X));
    bag.Write_Property(QStringLiteral("Picture_Add_Y"), QVariant::fromValue(m_Picture_Add_Y));
    bag.Write_Property(QStringLiteral("Text_Add_X"), QVariant::fromValue(m_Text_Add_X));
    bag.Write_Property(QStringLiteral("Text_Add_Y"), QVariant::fromValue(m_Text_Add_Y));
    bag.Write_Property(QStringLiteral("Value"), Value_Variant());
    bag.Write_Property(QStringLiteral("Enabled"), Bool_Variant(isEnabled()));
    bag.Write_Property(QStringLiteral("Font"), Font_Variant(m_Font));
    bag.Write_Property(QStringLiteral("Font_Focus"), Font_Variant(m_Font_Focus));
    bag.Write_Property(QStringLiteral("ForeColor"), Color_Variant(m_ForeColor));
    bag.Write_Property(QStringLiteral("MouseIcon"), Picture_Variant(Surface_MouseIcon()));
    bag.Write_Property(QStringLiteral("MousePointer"), QVariant::fromValue(Surface_MousePointer()));
    // A default mark is saved as a null picture, not as an image. Saving it as a picture would
    // make the next load flag it as the user's, and it would no longer follow BackColor_Icon.
    bag.Write_Property(QStringLiteral("Picture"), Picture_Variant(m_User_Picture ? Enable_Picture().Picture : nullptr));
    bag.Write_Property(QStringLiteral("SwitchPicture"),
                       Picture_Variant(m_User_SwitchPicture ? Switch_Picture().Picture : nullptr));
    bag.Write_Property(QStringLiteral("ShowFocus"), Bool_Variant(m_ShowFocus));
    bag.Write_Property(QStringLiteral("Caption"), QVariant(m_Caption));
    bag.Write_Property(QStringLiteral("SwitchCaption"), QVariant(m_SwitchCaption));
}
