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
    t[Sys_Color::Highlight] = qRgb(51, 153, 255);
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
    t[Sys_Color::Menu_Highlight] = qRgb(51, 153, 255);
    t[Sys_Color::Menu_Bar] = qRgb(240, 240, 240);
    return c;
}

QColor Translate_Color(OLE_COLOR color, const System_Colors& colors, bool* ok)
{
    if (ok) *ok = true;
    if (color & 0x80000000u) {
        const uint32_t index = color & 0x00FFFFFFu;
        if (index >= static_cast<uint32_t>(Sys_Color::Count)) {
            if (ok) *ok = false;
            return QColor(0, 0, 0);
        }
        return QColor::fromRgb(colors.Table[index]);
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

int Round_Even(double value)
{
    return static_cast<int>(std::nearbyint(value));  // default rounding mode: half to even
}

QString Ole_Number_Text(double value, int digits)
{
    char buffer[48];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return QString::fromLatin1(buffer, r.ptr - buffer);
}
