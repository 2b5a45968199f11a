// The drop-down list library's entry points and module data, once per
// thread, seen by no other library.
#include "controls/entry/list/UVO_2013_List.h"
#include "hosting/Control_Entry.h"

namespace {
namespace hier {
thread_local List_Module Thread_Module;
}  // namespace hier
}  // namespace

KORVAT_CONTROL_LIBRARY(UVO_2013_List_, Thread_Module)
