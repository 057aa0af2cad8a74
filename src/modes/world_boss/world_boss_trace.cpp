// The way to the world boss from a list of where to get something.
#include "modes/trace/trace_sources.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const TraceRoute worldBoss(E_g_trace_target::world_boss, [] { UIWindowMgr::open("UI_WorldBoss"); });

}  // namespace
}  // namespace legions
