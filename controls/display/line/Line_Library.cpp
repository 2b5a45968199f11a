// The captioned line library's entry points. It keeps no module data: every
// state of a line is its own.
#include "controls/display/line/UVO_2013_Line.h"
#include "hosting/Control_Entry.h"

KORVAT_CONTROL_LIBRARY(UVO_2013_Line_)
