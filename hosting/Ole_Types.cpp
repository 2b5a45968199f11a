/*
 * Translates colour values through a table of system colours, exchanges that table with a Qt
 * palette, and rounds and prints numbers. Standard gives the fixed table; Aus_Palette lays a
 * palette's colours over it, and Palette writes a table back, both led by the same list of roles.
 * Farben_Zu picks the table that Translate_Color is then to look in.
 */
#include "hosting/Ole_Types.h"

#include <charconv>
#include <cmath>

System_Colors System_Colors::Standard()
{
    System_Colors c;
    auto& t = c.Table;
    t[Sys_Color::Scrollbar] = qRgb(200, 200, 200);
    t[Sys_Color::Desktop] = qRgb(0, 0, 0);
    t[Sys_Color::Active_Caption] = qRgb(153, 180, 209);
    t[Sys_Color::Inactive_Caption] = qRgb(191, 205, 219);
    t[Sys_Color::Menu] = qRgb(240, 240, 240);
    t[Sys_Color::Window] = qRgb(255, 255, 255);
    t[Sys_Color::Window_Frame] = qRgb(100, 100, 100);
    t[Sys_Color::Menu_Text] = qRgb(0, 0, 0);
    t[Sys_Color::Window_Text] = qRgb(0, 0, 0);
    t[Sys_Color::Caption_Text] = qRgb(0, 0, 0);
    t[Sys_Color::Active_Border] = qRgb(180, 180, 180);
    t[Sys_Color::Inactive_Border] = qRgb(244, 247, 252);
    t[Sys_Color::App_Workspace] = qRgb(171, 171, 171);
    // The scheme's light blue of a selection is darkened until its white
    // text reads (5.6 : 1, against 2.9 : 1), and so does the selection on a
    // white field.
    t[Sys_Color::Highlight] = qRgb(0, 102, 204);
    t[Sys_Color::Highlight_Text] = qRgb(255, 255, 255);
    t[Sys_Color::Button_Face] = qRgb(240, 240, 240);
    t[Sys_Color::Button_Shadow] = qRgb(160, 160, 160);
    t[Sys_Color::Gray_Text] = qRgb(109, 109, 109);
    t[Sys_Color::Button_Text] = qRgb(0, 0, 0);
    t[Sys_Color::Inactive_Caption_Text] = qRgb(67, 78, 84);
    t[Sys_Color::Button_Highlight] = qRgb(255, 255, 255);
    t[Sys_Color::Dark_Shadow_3D] = qRgb(105, 105, 105);
    t[Sys_Color::Light_3D] = qRgb(227, 227, 227);
    t[Sys_Color::Info_Text] = qRgb(0, 0, 0);
    t[Sys_Color::Info_Back] = qRgb(255, 255, 225);
    t[25] = qRgb(0, 0, 0);
    t[Sys_Color::Hot_Light] = qRgb(0, 102, 204);
    t[Sys_Color::Gradient_Active_Caption] = qRgb(185, 209, 234);
    t[Sys_Color::Gradient_Inactive_Caption] = qRgb(215, 228, 242);
    t[Sys_Color::Menu_Highlight] = qRgb(0, 102, 204);
    t[Sys_Color::Menu_Bar] = qRgb(240, 240, 240);
    return c;
}

// The order matters, since the first row of a role wins in Palette. The size must match the rows:
// one row too few would leave a zeroed entry that both loops still use.
const std::array<Palette_Rolle, 20> Palette_Rollen = {{
    {Sys_Color::Window, QPalette::Active, QPalette::Base},
    {Sys_Color::Window_Text, QPalette::Active, QPalette::Text},
    {Sys_Color::Button_Face, QPalette::Active, QPalette::Button},
    {Sys_Color::Button_Text, QPalette::Active, QPalette::ButtonText},
    {Sys_Color::Gray_Text, QPalette::Disabled, QPalette::WindowText},
    {Sys_Color::Highlight, QPalette::Active, QPalette::Highlight},
    {Sys_Color::Highlight_Text, QPalette::Active, QPalette::HighlightedText},
    {Sys_Color::Button_Highlight, QPalette::Active, QPalette::Light},
    {Sys_Color::Light_3D, QPalette::Active, QPalette::Midlight},
    {Sys_Color::Button_Shadow, QPalette::Active, QPalette::Dark},
    {Sys_Color::Dark_Shadow_3D, QPalette::Active, QPalette::Shadow},
    {Sys_Color::App_Workspace, QPalette::Active, QPalette::Mid},
    {Sys_Color::Menu, QPalette::Active, QPalette::Window},
    {Sys_Color::Menu_Text, QPalette::Active, QPalette::WindowText},
    {Sys_Color::Info_Back, QPalette::Active, QPalette::ToolTipBase},
    {Sys_Color::Info_Text, QPalette::Active, QPalette::ToolTipText},
    {Sys_Color::Hot_Light, QPalette::Active, QPalette::Link},
    // Aliases of roles named above; Palette takes the first entry of a role.
    {Sys_Color::Menu_Bar, QPalette::Active, QPalette::Window},
    {Sys_Color::Menu_Highlight, QPalette::Active, QPalette::Highlight},
    {Sys_Color::Scrollbar, QPalette::Active, QPalette::Button},
}};

System_Colors System_Colors::Aus_Palette(const QPalette& palette)
{
    // Colours without a row in the list, such as the captions, keep their standard value.
    System_Colors c = Standard();
    for (const Palette_Rolle& r : Palette_Rollen)
        c.Table[static_cast<std::size_t>(r.Index)] = palette.color(r.Gruppe, r.Rolle).rgb();
    return c;
}

// Where rows share a role, a round trip loses the later one: the standard Scrollbar (200) and
// Button_Face (240) both go to Button, which ends at 240, and Aus_Palette then reads 240 for both.
QPalette System_Colors::Palette(QPalette base) const
{
    // The table in reverse order, so that the first entry of a role is set last and wins.
    for (auto r = Palette_Rollen.rbegin(); r != Palette_Rollen.rend(); ++r) {
        // The loop below sets all three groups, so the grey row would overwrite the Menu_Text
        // colour and turn active window text grey as well.
        if (r->Gruppe == QPalette::Disabled) continue;
        const QColor farbe = QColor::fromRgb(Table[static_cast<std::size_t>(r->Index)]);
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            base.setColor(g, r->Rolle, farbe);
    }
    // Disabled text of every kind is the grey text.
    const QColor grau = QColor::fromRgb(Table[Sys_Color::Gray_Text]);
    // Must follow the loop, which has just given these roles their active colours in the disabled
    // group too.
    for (const QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        base.setColor(QPalette::Disabled, r, grau);
    return base;
}

// Returns a reference to the caller's own table for a system back colour, so don't pass a
// temporary and keep the result.
const System_Colors& Farben_Zu(OLE_COLOR back, const System_Colors& colors)
{
    static const System_Colors klassisch = System_Colors::Standard();
    return Ist_Systemfarbe(back) ? colors : klassisch;
}

QColor Translate_Color(OLE_COLOR color, const System_Colors& colors, bool* ok)
{
    if (ok) *ok = true;
    // The top bit marks a system colour and the low 24 bits are its index: 0x8000000F reads
    // Table[15]. An index past the table gives black, which only ok tells from a real black.
    if (color & 0x80000000u) {
        const uint32_t index = color & 0x00FFFFFFu;
        if (index >= static_cast<uint32_t>(Sys_Color::Count)) {
            if (ok) *ok = false;
            return QColor(0, 0, 0);
        }
        return QColor::fromRgb(colors.Table[index]);
    }
    // Red sits in the lowest byte, the reverse of QRgb: 0x00FF8000 gives red 0, green 128, blue
    // 255.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// The rounded value must fit an int; the cast is undefined beyond that.
int Round_Even(double value)
{
    return static_cast<int>(std::nearbyint(value));  // default rounding mode: half to even
}

// Here digits counts significant digits, not decimals: with 6, 0.5 gives "0.5" and 1234567 gives
// "1.23457e+06". The decimal sign is a point in every locale.
QString Ole_Number_Text(double value, int digits)
{
    char buffer[48];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    // to_chars writes no closing zero, so the length comes from the end pointer.
    return QString::fromLatin1(buffer, r.ptr - buffer);
}
