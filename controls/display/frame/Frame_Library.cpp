// The frame library's entry points. It keeps no module data: every state of
// a frame is its own.
#include "controls/display/frame/UVO_2013_Frame.h"
#include "hosting/Control_Entry.h"

KORVAT_CONTROL_LIBRARY(UVO_2013_Frame_)
