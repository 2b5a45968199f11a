#pragma once
// The default marks of the check box: 16 x 16 icons with a 14 x 14 box in a
// two-pixel grey frame, empty (off) or holding a black tick (on), each with a
// white or a transparent inside.
#include "hosting/Std_Font.h"

struct Check_Marks {
    Picture_Ref Value_0_White, Value_0_Clear;  // off
    Picture_Ref Value_1_White, Value_1_Clear;  // on
    static Check_Marks Make();
};
