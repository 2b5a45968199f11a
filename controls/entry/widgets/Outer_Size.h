#pragma once
// Sets a control's outer height or width given in its own pixels: through
// its extender in the container's units when it is placed, else directly.
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"

inline void Set_Outer_Height(Ole_Control& c, int pixels)
{
    if (Control_Site* site = c.Extender(); site && site->Container()) {
        site->Set_Height(From_Pixels(c.Environment().Scale, site->Container()->Container_Scale_Mode(), pixels, true));
        return;
    }
    c.resize(c.width(), pixels);
}

inline void Set_Outer_Width(Ole_Control& c, int pixels)
{
    if (Control_Site* site = c.Extender(); site && site->Container()) {
        site->Set_Width(From_Pixels(c.Environment().Scale, site->Container()->Container_Scale_Mode(), pixels, false));
        return;
    }
    c.resize(pixels, c.height());
}
