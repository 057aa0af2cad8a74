#pragma once

#include <functional>
#include <vector>

#include "modes/trace/source_trace_data.h"
#include "tables/rows_fwd.h"

namespace legions {

class StoryBattleState;

/// One way to get a thing.
struct TraceData {
    const g_trace* Trace;
    const g_trace_target* Target;
    /// Only for a battle of the story.
    std::shared_ptr<StoryBattleState> battle;
};

/// The player's ways to the thing, in the order in which they are listed.
std::vector<TraceData> findSources(const SourceTraceData& thing);

/// For a source whose window opens on a particular page, as a static object in that feature's file. Any other source
/// opens its function.
struct TraceRoute {
    TraceRoute(E_g_trace_target target, std::function<void()> open);
};

void openSource(const TraceData& source);

}  // namespace legions
