// The way to the tournaments from a list of where to get something.
#include "modes/competition/windows/champion_open_data.h"
#include "modes/trace/trace_sources.h"

namespace legions {
namespace {

const TraceRoute competition(E_g_trace_target::competition, [] { openChampion(); });

}  // namespace
}  // namespace legions
