// The way to the arena from a list of where to get something.
#include "modes/trace/trace_sources.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const TraceRoute arena(E_g_trace_target::arena, [] { UIWindowMgr::open("UI_Arena"); });

}  // namespace
}  // namespace legions
