/*
 * Multiplies twip measures by the screen's twips per pixel over 12, so that a layout keeps its
 * designed pixel size. Both public functions compute the factors first and return without touching
 * anything when these are exactly 1. They share one helper per control, and the form version then
 * scales the window's own measures. Values are changed in place, so a second call on the same
 * object scales it again.
 */
#include "controls/display/color/Color_Scale.h"

#include "hosting/Ole_Types.h"

// At 15 twips per pixel the factor is 1.25: a width of 300 twips becomes 375, which is 25 pixels,
// as 300 was at 12.
Scale_Factors Scale_Factors_Of(const Screen_Scale& scale)
{
    return Scale_Factors{static_cast<float>(scale.Twips_Per_Pixel_X) / 12.0f,
                         static_cast<float>(scale.Twips_Per_Pixel_Y) / 12.0f};
}

namespace {
namespace hier {

// A control parked off-screen lies 75000 twips left of its place.
constexpr double Off_Screen_Limit = -70000;
// Only the true position is scaled, not the shift. With factor 1.25 a control parked at -74664
// stands for 336, which becomes 420 and is parked again at -74580.
constexpr double Off_Screen_Shift = 75000;

void Scale_One(const Scale_Factors& f, Scalable_Control& c, bool columns)
{
    if (c.Width) *c.Width = *c.Width * f.X;
    if (c.Height) *c.Height = *c.Height * f.Y;
    if (c.Left) {
        if (*c.Left < Off_Screen_Limit)
            *c.Left = (*c.Left + Off_Screen_Shift) * f.X - Off_Screen_Shift;
        else
            *c.Left = *c.Left * f.X;
    }
    if (c.Top) *c.Top = *c.Top * f.Y;
    if (c.Font_Size) *c.Font_Size = *c.Font_Size * f.Y;
    const QString type = c.Type_Name.toUpper();
    if (columns && type == QLatin1String("LISTVIEW"))
        for (double& w : c.Column_Widths) w = w * f.X;
    if (type == QLatin1String("SSTAB") && c.Tab_Height) *c.Tab_Height = *c.Tab_Height * f.Y;
}

}  // namespace hier
}  // namespace

void Scale_Control(const Screen_Scale& scale, Scalable_Control& control)
{
    const Scale_Factors f = Scale_Factors_Of(scale);
    if (f.Identity()) return;
    hier::Scale_One(f, control, false);
}

void Scale_Form_Controls(const Screen_Scale& scale, Scalable_Form& form)
{
    const Scale_Factors f = Scale_Factors_Of(scale);
    if (f.Identity()) return;
    for (Scalable_Control& c : form.Controls) hier::Scale_One(f, c, true);
    if (form.Font_Size) *form.Font_Size = *form.Font_Size * f.Y;
    // The frame thickness must be taken before the client height changes; it is added back
    // unscaled.
    const double border_y = Round_Even(form.Outer_Height - form.Client_Height);
    form.Client_Height = form.Client_Height * f.Y;
    form.Outer_Height = form.Client_Height + border_y;
    const double border_x = Round_Even(form.Outer_Width - form.Client_Width);
    form.Client_Width = form.Client_Width * f.X;
    form.Outer_Width = form.Client_Width + border_x;
    form.Left = form.Left * f.X;
    form.Top = form.Top * f.Y;
}
