#pragma once
// Helpers that the switch, entry and colour-picker libraries share.
#include "hosting/Ole_Types.h"

#include <QString>
#include <cstdint>

// Bits 0-7, 8-15 and 16-23 of the colour; a system colour is not translated
// (0x80000012 gives 18, 0, 0).
void Split_RGB(int32_t& color, int16_t& red, int16_t& green, int16_t& blue);
inline void Split_RGB(OLE_COLOR color, int16_t& red, int16_t& green, int16_t& blue)
{
    int32_t c = static_cast<int32_t>(color);
    Split_RGB(c, red, green, blue);
}

// Decimal text with a point whatever the locale, no leading blank or plus,
// no point for integral values, no zero before the point between -1 and 1.
QString Num_To_Text(double value);
