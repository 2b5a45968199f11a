// The plain strip's entry points and its own tab state, once per thread,
// never shared with the strip with scroll buttons.
#include "controls/tab/UVO_2013_Tab.h"
#include "hosting/Control_Entry.h"

namespace {
namespace hier {
thread_local Tab_State Thread_Tabs;
}  // namespace hier
}  // namespace

KORVAT_CONTROL_LIBRARY(UVO_2013_Tab_, Thread_Tabs)
