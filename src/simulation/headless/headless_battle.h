#pragma once

// Battles without display: for verifying, for the local server and for tests.

#include <filesystem>

#include "simulation/field/battle_field.h"
#include "simulation/headless/state_digest.h"

namespace legions {

/// Loads the tables, and points the script loader at the scripts, of a resource directory.
void loadBattleResources(const std::filesystem::path& resourceDirectory);

/// Digests a field's state after each of its logic frames, drawn or not. It must not outlive the field.
class BattleDigest {
public:
    explicit BattleDigest(BattleField& field);
    ~BattleDigest();
    BattleDigest(const BattleDigest&) = delete;
    BattleDigest& operator=(const BattleDigest&) = delete;

    /// Of all frames so far.
    std::uint64_t value() const { return whole_.value(); }
    /// Of each frame by itself, from the first on: the first that differs is where two runs part.
    const std::vector<std::uint64_t>& frames() const { return frames_; }

private:
    BattleField& field_;
    StateDigest whole_;
    std::vector<std::uint64_t> frames_;
};

/// One rendered frame that is long enough for a logic frame.
void stepBattle(BattleField& field);

/// Steps the field until it has its result, calling `beforeStep` each time. A battle that outlasts the 65,535 frames
/// that a result can count (only a script can end one whose rule is `ultra`) is given up: that throws.
cs_battle_result runToEnd(BattleField& field, const std::function<void()>& beforeStep = {});

/// Commands the local player's legions to cast as soon as their fury is full, as an eager player would.
void castWhenReady(BattleField& field);

struct ReplayOutcome {
    cs_battle_result result;
    std::uint64_t digest = 0;
    std::vector<std::uint64_t> frameDigests;

    /// One line: the result's type, stars and frames, and the digest.
    std::string summary() const;
};

ReplayOutcome runReplay(const cs_battle_replay_info& replay);

/// Fights a live battle with `castWhenReady`, and gives its replay.
cs_battle_replay_info playAndRecord(const cs_battle_field_info& record);

}  // namespace legions
