// The button library's entry points and module data (once per thread, shared
// by every button of that thread and by no other library).
#include "controls/switch/button/UVO_2013_Button.h"
#include "hosting/Control_Entry.h"

namespace {
namespace hier {
thread_local Switch_Module Thread_Module;
}  // namespace hier
}  // namespace

KORVAT_CONTROL_LIBRARY(UVO_2013_Button_, Thread_Module)
