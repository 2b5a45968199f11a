// The strips' properties: new-instance values, the property bag read and
// written, and the setters (most redraw the strip).
#include "controls/tab2/Tab_Control.h"

#include "hosting/Bag_Keys.h"
#include "hosting/Ole_Variant.h"

// Fills a fresh instance. Fields are assigned directly, without Redraw_And_Report, apart from the
// one setter call for the plain strip further down.
void Tab_Control::UserControl_InitProperties()
{
    Init_Font(m_Font, false);
    Init_Font(m_Font_Selected, true);
    setEnabled(true);
    Tab_Properties& p = s_.P;
    p.Can_SetParent = false;
    p.Scroll_Mouse = true;
    p.Show_Error = true;
    p.Margin_all = true;
    p.Tab_ToolTipText.clear();
    p.Visible = true;
    p.Farbverlauf = false;
    p.Focus_draw = true;
    p.Tab_BackColor_draw = true;
    p.Tab_BackGround_from_Parent = false;
    p.Tab_min_Width = 100;
    // The flag is already false here; going through the setter adds a Tab_Redraw(false) and a
    // change report for the plain strip. With scroll buttons neither happens at this point.
    if (!variant_.Scroll_Buttons) Let_Tab_BackGround_from_Parent(false);
    p.Margin_Text = 10;
    p.Margin_Left = p.Margin_Top = p.Margin_Right = p.Margin_Bottom = 0;
    // Border and text colours are assigned here for the strip with scroll buttons alone; the plain
    // strip keeps what its Tab_Properties already holds.
    if (variant_.Scroll_Buttons) {
        p.BorderColor = p.BorderColor_Control = Ole_RGB(137, 140, 149);
        p.BorderColor_Over = Ole_RGB(60, 127, 177);
        p.BorderColor_Focus = Ole_RGB(128, 128, 128);
        p.ForeColor_Text = Ole_RGB(0, 0, 0);
        p.ForeColor_Text_Disabled = Ole_RGB(156, 156, 156);
    }
    Set_Surface_BackColor(Ole_RGB(255, 255, 255));
    p.BackColor_Tab = get_Ambiente_BackColor();
}

// Loads the saved state straight into s_.P and the surface. The setters are bypassed, so loading
// sends no change reports from here and starts no Tab_Redraw per value. The third argument of each
// read is the default, and some defaults depend on the variant.
void Tab_Control::UserControl_ReadProperties(const Property_Bag& bag)
{
    Tab_Properties& p = s_.P;
    const bool plain = !variant_.Scroll_Buttons;
    // Enabled lives in the widget, not in s_.P, so it travels through a local variable;
    // MousePointer and BackColor do the same with the surface.
    bool enabled = isEnabled();
    Read_Bag_Key(bag, "Enabled", true, enabled, Variant_To_Boolean);
    setEnabled(enabled);
    Read_Bag_Key(bag, "Font", QVariant(), m_Font, Variant_To_Font);
    Read_Bag_Key(bag, "Font_Selected", QVariant(), m_Font_Selected, Variant_To_Font);
    // The font keys default to an empty QVariant, so this step has to follow both reads.
    Init_Font_Nothing(m_Font, false);
    Init_Font_Nothing(m_Font_Selected, true);
    // The icon is replaced when the conversion reports no error; otherwise the surface keeps the
    // one it has.
    Picture_Ref icon;
    if (Variant_To_Picture(bag.Read_Property(QStringLiteral("MouseIcon")), icon) == Ole_Error::None)
        Set_Surface_MouseIcon(icon);
    int16_t pointer = Surface_MousePointer();
    Read_Bag_Key(bag, "MousePointer", 0, pointer, Variant_To_Integer);
    Set_Surface_MousePointer(pointer);
    Read_Bag_Key(bag, "Tab_ToolTipText", QString(), p.Tab_ToolTipText, Variant_To_String);
    Read_Bag_Key(bag, "Farbverlauf", false, p.Farbverlauf, Variant_To_Boolean);
    // Without the key the plain strip gets true and the strip with scroll buttons false.
    // Tab_min_Width below splits the same way, into 100 and 0.
    Read_Bag_Key(bag, "Focus_draw", plain, p.Focus_draw, Variant_To_Boolean);
    // The key is SetParent although the field is Can_SetParent; UserControl_WriteProperties uses
    // the same key, and the two must stay alike or saved values are lost.
    Read_Bag_Key(bag, "SetParent", false, p.Can_SetParent, Variant_To_Boolean);
    Read_Bag_Key(bag, "Scroll_Mouse", true, p.Scroll_Mouse, Variant_To_Boolean);
    Read_Bag_Key(bag, "Show_Error", true, p.Show_Error, Variant_To_Boolean);
    Read_Bag_Key(bag, "Margin_all", true, p.Margin_all, Variant_To_Boolean);
    Read_Bag_Key(bag, "Tab_BackColor_draw", true, p.Tab_BackColor_draw, Variant_To_Boolean);
    Read_Bag_Key(bag, "Tab_BackGround_from_Parent", 0, p.Tab_BackGround_from_Parent, Variant_To_Boolean);
    Read_Bag_Key(bag, "Tab_min_Width", plain ? 100 : 0, p.Tab_min_Width, Variant_To_Long);
    Read_Bag_Key(bag, "Margin_Text", 10, p.Margin_Text, Variant_To_Long);
    // The margins are read into their fields one by one. Through Let_Margin, with Margin_all set,
    // each read would overwrite all four: a stored left of 5 and bottom of 8 would end as 8
    // everywhere.
    Read_Bag_Key(bag, "Margin_Left", 0, p.Margin_Left, Variant_To_Long);
    Read_Bag_Key(bag, "Margin_Top", 0, p.Margin_Top, Variant_To_Long);
    Read_Bag_Key(bag, "Margin_Right", 0, p.Margin_Right, Variant_To_Long);
    Read_Bag_Key(bag, "Margin_Bottom", 0, p.Margin_Bottom, Variant_To_Long);
    Read_Bag_Key(bag, "BorderColor", 13339754, p.BorderColor, Variant_To_Color);
    Read_Bag_Key(bag, "BorderColor_Control", 13339754, p.BorderColor_Control, Variant_To_Color);
    // An OLE colour holds red in its low byte, then green, then blue: 11632444 = 60 + 127 * 256 +
    // 177 * 65536, the same colour UserControl_InitProperties gives BorderColor_Over with scroll
    // buttons.
    Read_Bag_Key(bag, "BorderColor_Over", 11632444, p.BorderColor_Over, Variant_To_Color);
    Read_Bag_Key(bag, "BorderColor_Focus", 13339754, p.BorderColor_Focus, Variant_To_Color);
    OLE_COLOR back = Surface_BackColor();
    Read_Bag_Key(bag, "BackColor", plain ? 0xFFFFFF : 12902631, back, Variant_To_Color);
    Set_Surface_BackColor(back);
    // The plain strip has no fixed default for its tab colour: without the key it takes the
    // ambient back colour found at load time.
    const QVariant tab_default = plain ? Color_Variant(get_Ambiente_BackColor()) : QVariant(12902631);
    Read_Bag_Key(bag, "BackColor_Tab", tab_default, p.BackColor_Tab, Variant_To_Color);
    Read_Bag_Key(bag, "ForeColor_Text", 0, p.ForeColor_Text, Variant_To_Color);
    Read_Bag_Key(bag, "ForeColor_Text_Disabled", 10263708, p.ForeColor_Text_Disabled, Variant_To_Color);
}

// Writes each value unconditionally and passes no default, so a reload does not depend on the
// defaults of the variant. A new property needs the same key here and in
// UserControl_ReadProperties.
void Tab_Control::UserControl_WriteProperties(Property_Bag& bag)
{
    const Tab_Properties& p = s_.P;
    auto b = [](bool v) { return QVariant(v); };
    bag.Write_Property(QStringLiteral("Enabled"), b(isEnabled()));
    bag.Write_Property(QStringLiteral("Font"), Font_Variant(m_Font));
    bag.Write_Property(QStringLiteral("Font_Selected"), Font_Variant(m_Font_Selected));
    bag.Write_Property(QStringLiteral("MouseIcon"), Picture_Variant(Surface_MouseIcon()));
    // The explicit type keeps the value a 16-bit integer; a plain QVariant would widen it to int.
    bag.Write_Property(QStringLiteral("MousePointer"), QVariant::fromValue<int16_t>(Surface_MousePointer()));
    bag.Write_Property(QStringLiteral("Tab_ToolTipText"), p.Tab_ToolTipText);
    bag.Write_Property(QStringLiteral("Farbverlauf"), b(p.Farbverlauf));
    bag.Write_Property(QStringLiteral("Focus_draw"), b(p.Focus_draw));
    bag.Write_Property(QStringLiteral("SetParent"), b(p.Can_SetParent));
    bag.Write_Property(QStringLiteral("Scroll_Mouse"), b(p.Scroll_Mouse));
    bag.Write_Property(QStringLiteral("Show_Error"), b(p.Show_Error));
    bag.Write_Property(QStringLiteral("Margin_all"), b(p.Margin_all));
    bag.Write_Property(QStringLiteral("Tab_BackColor_draw"), b(p.Tab_BackColor_draw));
    bag.Write_Property(QStringLiteral("Tab_BackGround_from_Parent"), b(p.Tab_BackGround_from_Parent));
    bag.Write_Property(QStringLiteral("Tab_min_Width"), p.Tab_min_Width);
    bag.Write_Property(QStringLiteral("Margin_Text"), p.Margin_Text);
    bag.Write_Property(QStringLiteral("Margin_Left"), p.Margin_Left);
    bag.Write_Property(QStringLiteral("Margin_Top"), p.Margin_Top);
    bag.Write_Property(QStringLiteral("Margin_Right"), p.Margin_Right);
    bag.Write_Property(QStringLiteral("Margin_Bottom"), p.Margin_Bottom);
    bag.Write_Property(QStringLiteral("BorderColor"), Color_Variant(p.BorderColor));
    bag.Write_Property(QStringLiteral("BorderColor_Control"), Color_Variant(p.BorderColor_Control));
    bag.Write_Property(QStringLiteral("BorderColor_Over"), Color_Variant(p.BorderColor_Over));
    bag.Write_Property(QStringLiteral("BorderColor_Focus"), Color_Variant(p.BorderColor_Focus));
    bag.Write_Property(QStringLiteral("BackColor"), Color_Variant(Surface_BackColor()));
    bag.Write_Property(QStringLiteral("BackColor_Tab"), Color_Variant(p.BackColor_Tab));
    bag.Write_Property(QStringLiteral("ForeColor_Text"), Color_Variant(p.ForeColor_Text));
    bag.Write_Property(QStringLiteral("ForeColor_Text_Disabled"), Color_Variant(p.ForeColor_Text_Disabled));
}

void Tab_Control::Changed(const char* name) { PropertyChanged(QLatin1String(name)); }

// Store the new value before calling this, since the redraw reads it. The full layout runs before
// the report, so a listener finds the strip already up to date. While the control is not shown or
// a redraw is running, Tab_Redraw returns at once, but the report still goes out.
void Tab_Control::Redraw_And_Report(const char* name)
{
    Tab_Redraw(false);
    Changed(name);
}

void Tab_Control::Let_Enabled(bool v)
{
    setEnabled(v);
    Redraw_And_Report("Enabled");
}
void Tab_Control::Let_Visible(bool v)
{
    s_.P.Visible = v;
    Redraw_And_Report("Visible");
}
// The redraw turns this into a Qt font and renews the text measure if the font key changed. A null
// font makes the strip fall back to the widget's own font.
void Tab_Control::Set_Font(const Font_Ref& v)
{
    m_Font = v;
    Redraw_And_Report("Font");
}
// A null font here makes the selected tab use the normal font.
void Tab_Control::Set_Font_Selected(const Font_Ref& v)
{
    m_Font_Selected = v;
    Redraw_And_Report("Font_Selected");
}
// Reported without a redraw, as is MousePointer: the pointer's look changes no caption and no
// layout.
void Tab_Control::Set_MouseIcon(const Picture_Ref& v)
{
    Set_Surface_MouseIcon(v);
    Changed("MouseIcon");
}
void Tab_Control::Let_MousePointer(int16_t v)
{
    Set_Surface_MousePointer(v);
    Changed("MousePointer");
}
// The colour is kept by the surface. The redraw fetches it from there for the strip and the
// surface, and may pass it on to the active page's frame when Tab_BackColor_draw is set.
void Tab_Control::Let_BackColor(OLE_COLOR v)
{
    Set_Surface_BackColor(v);
    Redraw_And_Report("BackColor");
}

// Name serves as setter suffix, field of Tab_Properties and reported text at once: BorderColor
// yields Let_BorderColor, s_.P.BorderColor and "BorderColor". There is no comparison with the old
// value, so assigning the same value redraws and reports again.
#define KORVAT_TAB_REDRAWN(Type, Name)   \
    void Tab_Control::Let_##Name(Type v) \
    {                                    \
        s_.P.Name = v;                   \
        Redraw_And_Report(#Name);        \
    }
// For values that need no new picture when they change. Setting Margin_all, for instance, leaves
// the four margins as they are until the next margin setter runs.
#define KORVAT_TAB_STORED(Type, Name)    \
    void Tab_Control::Let_##Name(Type v) \
    {                                    \
        s_.P.Name = v;                   \
        Changed(#Name);                  \
    }
KORVAT_TAB_REDRAWN(OLE_COLOR, BackColor_Tab)
KORVAT_TAB_REDRAWN(OLE_COLOR, BorderColor)
KORVAT_TAB_REDRAWN(OLE_COLOR, BorderColor_Control)
KORVAT_TAB_REDRAWN(OLE_COLOR, BorderColor_Over)
KORVAT_TAB_REDRAWN(OLE_COLOR, BorderColor_Focus)
KORVAT_TAB_REDRAWN(OLE_COLOR, ForeColor_Text)
KORVAT_TAB_REDRAWN(OLE_COLOR, ForeColor_Text_Disabled)
KORVAT_TAB_STORED(QString, Tab_ToolTipText)
KORVAT_TAB_STORED(bool, Scroll_Mouse)
KORVAT_TAB_STORED(bool, Show_Error)
KORVAT_TAB_STORED(bool, Margin_all)
KORVAT_TAB_REDRAWN(bool, Farbverlauf)
KORVAT_TAB_REDRAWN(bool, Focus_draw)
KORVAT_TAB_REDRAWN(bool, Tab_BackColor_draw)
KORVAT_TAB_REDRAWN(bool, Tab_BackGround_from_Parent)
KORVAT_TAB_REDRAWN(int32_t, Margin_Text)
KORVAT_TAB_REDRAWN(bool, Can_SetParent)
KORVAT_TAB_REDRAWN(int32_t, Tab_min_Width)
#undef KORVAT_TAB_REDRAWN
#undef KORVAT_TAB_STORED

// 0 left, 1 top, 2 right, 3 bottom.
void Tab_Control::Let_Margin(int which, int32_t v)
{
    Tab_Properties& p = s_.P;
    // Both arrays must keep the order left, top, right, bottom, because the same index picks the
    // field and its name. The index is not checked, so callers must pass 0 to 3.
    int32_t* margins[4] = {&p.Margin_Left, &p.Margin_Top, &p.Margin_Right, &p.Margin_Bottom};
    static const char* const names[4] = {"Margin_Left", "Margin_Top", "Margin_Right", "Margin_Bottom"};
    // With Margin_all set, Let_Margin_Top(5) makes all four margins 5; without it, just Margin_Top
    // changes.
    if (p.Margin_all)
        for (int32_t* m : margins) *m = v;
    else
        *margins[which] = v;
    // One layout serves all four margins, and it comes before the reports, so a listener to the
    // first one already sees the final values.
    Tab_Redraw(false);
    // Each margin that was assigned is reported under its own name, so a host showing all four can
    // refresh them.
    if (p.Margin_all) {
        Changed("Margin_Left");
        Changed("Margin_Right");
        Changed("Margin_Top");
        Changed("Margin_Bottom");
    } else {
        Changed(names[which]);
    }
}
void Tab_Control::Let_Margin_Left(int32_t v) { Let_Margin(0, v); }
void Tab_Control::Let_Margin_Top(int32_t v) { Let_Margin(1, v); }
void Tab_Control::Let_Margin_Right(int32_t v) { Let_Margin(2, v); }
void Tab_Control::Let_Margin_Bottom(int32_t v) { Let_Margin(3, v); }
