// The progress bar library's entry points. It keeps no module data: every
// bar has its own geometry.
#include "controls/display/bar/UVO_2013_Bar.h"
#include "hosting/Control_Entry.h"

KORVAT_CONTROL_LIBRARY(UVO_2013_Bar_)
