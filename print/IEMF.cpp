/*
 * Converts millimetres on a page into whole device units and hands lines, boxes, fonts and text to
 * a Zeichen_Gerät. The conversions read maßstab, so the scale has to be set before anything is
 * measured; the drawing calls take coordinates already in device units. The device holds the
 * current font, while IEMF keeps a flag for it. Two free functions turn a colour into grey and
 * derive a printer's sheet and borders.
 */
#include "print/IEMF.h"

#include "common/Str.h"

#include <cmath>

namespace {
namespace hier {
// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int32_t Runden(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
}  // namespace hier
}  // namespace

// Leaves the vertical scale and the origins alone, so MM_To_Point needs those set separately.
// units is a divisor and must not be 0.
void IEMF::Set_Scale_X(float mm, int32_t units)
{
    maßstab.EMF_MM_X = mm;
    maßstab.EMF_Units_X = units;
    maßstab.EMF_MM_Per_Unit = mm / static_cast<float>(units);
}

int32_t IEMF::MM_To_Units(float mm) const
{
    return hier::Runden(static_cast<double>(mm) / maßstab.EMF_MM_X * maßstab.EMF_Units_X);
}

float IEMF::Units_To_MM(int32_t units) const
{
    return static_cast<float>(static_cast<double>(maßstab.EMF_MM_X) * units / maßstab.EMF_Units_X);
}

int16_t IEMF::MM_To_Units_Up(float mm, bool at_least_one) const
{
    const double q = static_cast<double>(mm) / maßstab.EMF_MM_Per_Unit;
    // A whole quotient stays, a fraction moves up by one: 1.25 mm at 0.5 mm per unit is 2.5 and
    // gives 3.
    double ganz = std::trunc(q);
    if (q != ganz) ganz += 1;
    auto r = static_cast<int16_t>(ganz);
    if (at_least_one && r < 1) r = 1;
    return r;
}

void IEMF::MM_To_Point(float x, float y, int32_t& X, int32_t& Y) const
{
    // The origin is in millimetres, so it comes off before scaling: x 30 with origin 10, on 200 mm
    // = 2000 units, gives 200.
    X = hier::Runden((static_cast<double>(x) - maßstab.EMF_Origin_X) / maßstab.EMF_MM_X * maßstab.EMF_Units_X);
    Y = hier::Runden((static_cast<double>(y) - maßstab.EMF_Origin_Y) / maßstab.EMF_MM_Y * maßstab.EMF_Units_Y);
}

void IEMF::Draw_Line(Zeichen_Gerät& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t pen_style, float width,
                     uint32_t line_colour, uint32_t fill_colour, QStringView kind) const
{
    int32_t breite = 1;
    if (width > 0)
        breite = hier::Runden(width);
    else if (width < 0)
        breite = MM_To_Units_Up(-width, true);
    const QString k = Str_Trim(kind).toUpper();
    if (k.isEmpty()) {
        dc.Linie(x1, y1, x2, y2, breite, line_colour, pen_style);
    } else if (k == u"B") {
        dc.Umriss(x1, y1, x2, y2, breite, line_colour, pen_style);
    } else if (k == u"F") {
        dc.Fläche(x1, y1, x2, y2, fill_colour);
    } else if (k == u"BF") {
        // The filling goes first, as it would otherwise paint over the outline.
        dc.Fläche(x1, y1, x2, y2, fill_colour);
        dc.Umriss(x1, y1, x2, y2, breite, line_colour, pen_style);
    }
}

void IEMF::Create_Font(Zeichen_Gerät& dc, const QString& face, float height, uint32_t colour, int16_t weight,
                       int16_t italic, int16_t underline, int16_t strikeout, int16_t opaque, int16_t char_height)
{
    Schrift_Wahl s;
    s.face = face;
    int32_t h = height >= 0 ? std::max(1, MM_To_Units(height)) : hier::Runden(-static_cast<double>(height));
    // Schrift_Wahl tells cell height from character height by the sign: height -12 becomes 12
    // above, and -12 again if char_height is set.
    if (char_height != 0) h = -h;
    s.höhe = h;
    s.gewicht = weight > 0 ? weight : (weight == -1 ? 700 : (weight == 0 ? 300 : 400));
    s.kursiv = italic != 0;
    s.unterstrichen = underline != 0;
    s.durchgestrichen = strikeout != 0;
    s.farbe = colour;
    s.deckend = opaque > 0;
    dc.Schrift(s);
    font_ = true;
}

void IEMF::Draw_Text(Zeichen_Gerät& dc, int32_t x, int32_t y, const QString& text) const { dc.Text(x, y, text); }

void IEMF::Get_Text_Size(Zeichen_Gerät& dc, const QString& text, int32_t& width, int32_t& height) const
{
    const QSize s = dc.Text_Größe(text);
    width = s.width();
    height = s.height();
}

void IEMF::Delete_Font() { font_ = false; }

uint32_t Color_To_Grey(bool grey, uint32_t c)
{
    if (!grey) return c;
    const uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    // Pure red, 0x0000FF, gives 255 / 3 = 85 and so 0x555555.
    const auto m = static_cast<uint32_t>(std::nearbyint((r + g + b) / 3.0));
    return m | (m << 8) | (m << 16);
}

bool Get_Page_Offsets(const Drucker_Angaben* p, Drucker_Geometrie& g)
{
    if (!p) {
        g.Offset_Left_MM = g.Offset_Top_MM = g.Offset_Right_MM = g.Offset_Bottom_MM = 0;
        return false;
    }
    g.Printer_DPI = static_cast<int16_t>(p->logpixels_x);
    // Without a vertical resolution the horizontal one serves for both directions.
    const auto dpi_y = static_cast<int16_t>(p->logpixels_y > 0 ? p->logpixels_y : p->logpixels_x);
    g.Offset_Left_MM = Device_To_MM(g.Printer_DPI, p->physical_offset_x);
    g.Offset_Top_MM = Device_To_MM(dpi_y, p->physical_offset_y);
    g.Paper_Width_MM = Device_To_MM(g.Printer_DPI, p->physical_width);
    g.Paper_Height_MM = Device_To_MM(dpi_y, p->physical_height);
    // The far borders are what the sheet leaves over: 210 mm wide, 200 printable and 4 on the left
    // leave 6.
    g.Offset_Right_MM = g.Paper_Width_MM - p->printable_width_mm - g.Offset_Left_MM;
    g.Offset_Bottom_MM = g.Paper_Height_MM - p->printable_height_mm - g.Offset_Top_MM;
    return true;
}
