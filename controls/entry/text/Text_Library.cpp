// The text box library's entry points and module data, once per thread, seen
// by no other library.
#include "controls/entry/text/UVO_2013_Text.h"
#include "hosting/Control_Entry.h"

namespace {
namespace hier {
thread_local Entry_Module Thread_Module;
}  // namespace hier
}  // namespace

KORVAT_CONTROL_LIBRARY(UVO_2013_Text_, Thread_Module)
