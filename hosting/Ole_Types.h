#pragma once
// Value types at the control interfaces: 16-bit Booleans, OLE colours with the
// system colours, the errors a property procedure hands back, and the
// rounding the control surfaces use for fractional pixels.
#include <QColor>
#include <QPalette>
#include <QString>
#include <array>
#include <cstdint>

using OLE_COLOR = uint32_t;

// Booleans at the interfaces are 16-bit: True is -1, anything non-zero reads as True.
constexpr int16_t Ole_True = -1;
constexpr int16_t Ole_False = 0;
inline int16_t Ole_Bool(bool value) { return value ? Ole_True : Ole_False; }

// The failures a property procedure or method hands to its caller.
enum class Ole_Error : int32_t {
    None = 0,
    Overflow = 6,
    Type_Mismatch = 13,
    Invalid_Property_Value = 380,
    Object_Required = 424,
    Not_Available = 438,  // object does not support this property or method
};

// Plain colour 0x00BBGGRR.
constexpr OLE_COLOR Ole_RGB(int red, int green, int blue)
{
    return static_cast<OLE_COLOR>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// System colour n is named 0x80000000 + n.
constexpr OLE_COLOR Ole_System_Color(int index) { return 0x80000000u + static_cast<OLE_COLOR>(index); }

namespace Sys_Color {
constexpr int Scrollbar = 0, Desktop = 1, Active_Caption = 2, Inactive_Caption = 3, Menu = 4, Window = 5,
              Window_Frame = 6, Menu_Text = 7, Window_Text = 8, Caption_Text = 9, Active_Border = 10,
              Inactive_Border = 11, App_Workspace = 12, Highlight = 13, Highlight_Text = 14, Button_Face = 15,
              Button_Shadow = 16, Gray_Text = 17, Button_Text = 18, Inactive_Caption_Text = 19, Button_Highlight = 20,
              Dark_Shadow_3D = 21, Light_3D = 22, Info_Text = 23, Info_Back = 24, Hot_Light = 26,
              Gradient_Active_Caption = 27, Gradient_Inactive_Caption = 28, Menu_Highlight = 29, Menu_Bar = 30;
constexpr int Count = 31;
}  // namespace Sys_Color

// The system colour table. The default is the classic desktop scheme the
// suite was designed on; hosts and tests may put in another one.
struct System_Colors {
    std::array<QRgb, Sys_Color::Count> Table{};
    static System_Colors Standard();
    // The desktop's: each system colour that stands for a role of the
    // palette takes that role's colour (Palette_Rollen), the rest (window
    // captions and borders, which no control here paints beside another)
    // keep the classic scheme.
    static System_Colors Aus_Palette(const QPalette& palette);
    // The same table read the other way: base with every role that a
    // system colour stands for in this table's colour, so that Qt's own
    // widgets draw in the colours of the controls beside them.
    QPalette Palette(QPalette base) const;

    bool operator==(const System_Colors&) const = default;
};

// Which role of a palette each system colour stands for, in one table that
// Aus_Palette and Palette read.
struct Palette_Rolle {
    int Index;
    QPalette::ColorGroup Gruppe;
    QPalette::ColorRole Rolle;
};
extern const std::array<Palette_Rolle, 20> Palette_Rollen;

constexpr bool Ist_Systemfarbe(OLE_COLOR color) { return (color & 0x80000000u) != 0; }

// The colours that go with a background: a system colour follows the
// desktop (colors), a plain colour was chosen against the classic scheme,
// whose text and line colours stay readable on it on every desktop.
const System_Colors& Farben_Zu(OLE_COLOR back, const System_Colors& colors);

// Turns an OLE colour into a screen colour. A system colour outside the
// table fails (ok = false, result black); bits 24-30 of a plain colour are
// ignored as the palette flags they are.
QColor Translate_Color(OLE_COLOR color, const System_Colors& colors, bool* ok = nullptr);

// Nearest integer, a half going to the even neighbour.
int Round_Even(double value);

// A number in the general form with at most digits significant digits
// (printf's "%.<digits>g" in the C locale: "0.5", "1e+20"), always with a
// point, whatever the process's locale.
QString Ole_Number_Text(double value, int digits);
