#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "protocol/messages/battle_result.h"

namespace legions {

/// Plays a circle's finished fights back frame by frame at `ava_replay_speed` frames a second, one frame at most for
/// each frame drawn, so that a slow device falls behind instead of skipping events. Where it stands is kept for each
/// field and circle, so that a window opened again in the same circle goes on from there, and a window of another
/// field or circle starts from its own beginning.
class FightReplay {
public:
    /// Takes a fight's event with its place in the list and whether it is the defender's.
    using Play = std::function<void(size_t fight, bool defender, const cs_battle_event&)>;

    /// `field` tells one battle field from another; the siege war's are its cities.
    void show(uint32_t field, uint8_t circle);
    /// The cheer phase before a circle: its replay will begin at its first frame.
    void restart(uint32_t field, uint8_t circle);

    /// The last frame played, -1 before the first.
    int32_t frame() const;
    /// Whether every fight has been played to its end; there is nothing to play without fights.
    bool ended(const std::vector<cs_battle_result>& fights) const;

    /// Lets `seconds` pass, and plays the next frame when its time has come.
    void advance(float seconds, const std::vector<cs_battle_result>& fights, const Play& play);

private:
    /// Each fight's events of the next frame go to `play`, in their lists' order, the defender's first.
    void RunOnceFrame(const std::vector<cs_battle_result>& fights, const Play& play);

    int32_t& position() const;

    uint32_t field_ = 0;
    uint8_t circle_ = 0;
    float accumulated_ = 0;
};

}  // namespace legions
