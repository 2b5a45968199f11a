#pragma once
// The default marks of the option button: 16 x 16 icons with a round mark 14
// pixels across in a two-pixel grey ring, empty (off) or holding a black dot
// 6 pixels across (on), each with a white or a transparent inside.
#include "controls/switch/check/Check_Marks.h"

Check_Marks Make_Option_Marks();
