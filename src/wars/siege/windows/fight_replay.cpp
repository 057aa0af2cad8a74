/*
 * Turns elapsed time into replay frames and hands each frame's events to a callback. The frame
 * last played lives in a map shared by the whole file, keyed by field and circle, while an object
 * holds only its key and the time left over. A caller picks the key with `show` or `restart`, then
 * calls `advance` as time passes, which does nothing more once `ended` holds.
 */
#include "wars/siege/windows/fight_replay.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/runtime/engine.h"
#include "tables/table_util.h"

namespace legions {
namespace {

std::map<std::pair<uint32_t, uint8_t>, int32_t> positions;

const FrameHook forgetPositions(Phase::Reset, [] { positions.clear(); });

float secondsPerFrame() {
    const int64_t speed = TableUtil::GetGlobalVarInt(E_g_global_var::ava_replay_speed);
    // A speed of zero or less counts as 1, so the division stays finite; a speed of 20 gives 0.05
    // seconds.
    return 1.0f / static_cast<float>(std::max<int64_t>(1, speed));
}

}  // namespace

void FightReplay::show(uint32_t field, uint8_t circle) {
    field_ = field;
    circle_ = circle;
    accumulated_ = 0;
}

void FightReplay::restart(uint32_t field, uint8_t circle) {
    show(field, circle);
    position() = -1;
}

int32_t& FightReplay::position() const {
    return positions.try_emplace({field_, circle_}, -1).first->second;
}

int32_t FightReplay::frame() const {
    return position();
}

bool FightReplay::ended(const std::vector<cs_battle_result>& fights) const {
    if (fights.empty()) return false;
    uint16_t longest = 0;
    for (const cs_battle_result& fight : fights) longest = std::max(longest, fight.frame_count);
    // The longest fight decides: with fights of 30 and 45 frames the replay ends at 45.
    return position() >= static_cast<int32_t>(longest);
}

void FightReplay::advance(float seconds, const std::vector<cs_battle_result>& fights, const Play& play) {
    if (ended(fights)) return;
    accumulated_ += seconds;
    const float perFrame = secondsPerFrame();
    if (accumulated_ <= perFrame) return;
    // Subtracting keeps the remainder: at 0.05 a frame, 0.07 plays one frame and leaves 0.02.
    accumulated_ -= perFrame;
    RunOnceFrame(fights, play);
}

void FightReplay::RunOnceFrame(const std::vector<cs_battle_result>& fights, const Play& play) {
    const int32_t frame = ++position();
    for (size_t fight = 0; fight < fights.size(); ++fight) {
        for (const cs_battle_event& event : fights[fight].events_def)
            if (static_cast<int32_t>(event.frameId) == frame) play(fight, true, event);
        for (const cs_battle_event& event : fights[fight].events_off)
            if (static_cast<int32_t>(event.frameId) == frame) play(fight, false, event);
    }
}

}  // namespace legions
