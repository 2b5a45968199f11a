// Linked into every program the build makes (the top-level CMakeLists.txt),
// so that each ignores SIGXFSZ before its main runs. A write beyond the file
// size limit (RLIMIT_FSIZE: "ulimit -f", as shells, containers and batch
// systems set it) would otherwise end the process by that signal, without a
// word and with the user's unsaved work; ignored, the write fails with EFBIG,
// which the writers handle as a full volume and tell as what it is
// (System_Error_Text), and the old file stands. A program started by a
// Child_Process takes the signal's default again.
#include <csignal>

namespace {
namespace hier {
[[maybe_unused]] const bool dateigrenze_ignoriert = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
}  // namespace hier
}  // namespace
