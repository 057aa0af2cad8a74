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
    /// `field` tells one battle field from another; the siege war's are its cities.
    void show(uint32_t field, uint8_t circle);
    /// The cheer phase before a circle: its replay will begin at its first frame.
    void restart(uint32_t field, uint8_t circle);

    /// The last frame played, -1 before the first.
    int32_t frame() const;
    /// Whether every fight has been played to its end; there is nothing to play without fights.
    bool ended(const std::vector<cs_battle_result>& fights) const;

    /// Lets `seconds` pass, and plays the next frame when its time has come: each fight's events of that frame go
    /// to `play` with its place in the list and whether they are the defender's.
    void advance(float seconds, const std::vector<cs_battle_result>& fights,
                 const std::function<void(size_t fight, bool defender, const cs_battle_event&)>& play);

private:
    int32_t& position() const;

    uint32_t field_ = 0;
    uint8_t circle_ = 0;
    float accumulated_ = 0;
};

}  // namespace legions
