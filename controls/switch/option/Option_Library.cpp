// The option button library's entry points and module data (once per thread,
// shared by every option button of that thread and by no other library).
#include "controls/switch/option/UVO_2013_Option.h"
#include "hosting/Control_Entry.h"

namespace {
namespace hier {
thread_local Switch_Module Thread_Module;
}  // namespace hier
}  // namespace

KORVAT_CONTROL_LIBRARY(UVO_2013_Option_, Thread_Module)
