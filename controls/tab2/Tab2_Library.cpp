// The library's entry points and its tab state, once per thread: every tab
// strip of one thread shares it, and the plain strip's library has its own.
#include "controls/tab2/UVO_2013_Tab2.h"
#include "hosting/Control_Entry.h"

namespace {
namespace hier {
thread_local Tab_State Thread_Tabs;
}  // namespace hier
}  // namespace

KORVAT_CONTROL_LIBRARY(UVO_2013_Tab2_, Thread_Tabs)
