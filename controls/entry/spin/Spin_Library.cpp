// The spin box library's entry points and module data, once per thread, seen
// by no other library.
#include "controls/entry/spin/UVO_2013_TextSpin.h"
#include "hosting/Control_Entry.h"

namespace {
namespace hier {
thread_local Spin_Module Thread_Module;
}  // namespace hier
}  // namespace

KORVAT_CONTROL_LIBRARY(UVO_2013_TextSpin_, Thread_Module)
