// What a battle's result reported by the client may claim of the battle that the server made.
#include "localserver/features/battle/reported_results.h"

#include <algorithm>

#include "simulation/records/battle_records.h"

namespace legions::localserver {
namespace {

/// The logic frames that the battle may have run: within its time, and within the time since its start at the
/// fastest speed.
uint64_t framesAllowed(const cs_battle_field_info& battle, uint64_t millisecondsSinceStart) {
    const uint64_t inItsTime = static_cast<uint64_t>(std::max(battle.duration, 0)) * logicFramesPerSecond;
    const uint64_t sinceStart = millisecondsSinceStart * kFastestBattleSpeed * logicFramesPerSecond / 1000;
    return std::min(inItsTime, sinceStart);
}

/// The side's events that its own legions could have had within the length: of a place where the side has a legion,
/// by a frame of the battle.
std::vector<cs_battle_event> ownEvents(const std::vector<cs_battle_legion_info>& legions,
                                       const std::vector<cs_battle_event>& events, uint64_t frames) {
    std::vector<cs_battle_event> kept;
    for (const cs_battle_event& event : events) {
        const bool ours = std::ranges::any_of(legions, [&](const cs_battle_legion_info& legion) {
            return legion.line == event.line && legion.line_row == event.line_row;
        });
        if (ours && event.frameId <= frames) kept.push_back(event);
    }
    return kept;
}

}  // namespace

std::optional<cs_battle_result> boundedResult(const cs_battle_field_info& battle, cs_battle_result result,
                                              uint64_t millisecondsSinceStart) {
    // A length cut to the allowed one would be a length that the battle never had: past the battle's time it would
    // read as the time since the start, and meet a task of winning quickly.
    const uint64_t frames = result.frame_count;
    if (frames > framesAllowed(battle, millisecondsSinceStart)) return std::nullopt;
    result.events_off = ownEvents(battle.off_player.legions, result.events_off, frames);
    result.events_def = ownEvents(battle.def_player.legions, result.events_def, frames);
    return result;
}

}  // namespace legions::localserver
