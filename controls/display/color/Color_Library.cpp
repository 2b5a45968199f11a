// The colour picker library's entry points and its module data, once per
// thread: the pickers of one thread share one colour window.
#include "controls/display/color/UVO_2013_Color.h"
#include "hosting/Control_Entry.h"

namespace {
namespace hier {
thread_local Color_Module Thread_Module;
}  // namespace hier
}  // namespace

KORVAT_CONTROL_LIBRARY(UVO_2013_Color_, Thread_Module)
