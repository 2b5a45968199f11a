// The check box library's entry points and module data. The module data lives
// here, once per thread, so that every check box of one thread shares it and
// no other library ever sees it.
#include "controls/switch/check/UVO_2013_Check.h"
#include "hosting/Control_Entry.h"

namespace {
namespace hier {
thread_local Switch_Module Thread_Module;
}  // namespace hier
}  // namespace

KORVAT_CONTROL_LIBRARY(UVO_2013_Check_, Thread_Module)
