#pragma once

#include <functional>

#include "protocol/enums.h"
#include "protocol/records_fwd.h"
#include "tables/enums.h"

namespace legions {

class BattleField;
struct BattleExit;

/// How the battles of one type are reported, shown and left. A type without one shows its result unreported.
struct BattleReport {
    using Answered = std::function<void(cs_error, const cs_rewards&)>;

    /// Sends the result. It keeps for itself whatever the answer holds besides the rewards.
    std::function<void(const BattleField&, const cs_battle_result&, Answered)> send{};

    /// It counts damage or kills, so it ends neither in victory nor in defeat.
    bool isScored = false;
    /// The panel says "Battle over" and not "Victory".
    bool hasPlainTitle = false;
    /// The stars and their conditions stand in the place of the number of kills.
    bool showsStars = false;

    /// Chooses what follows the screen. Without it, a new level is shown before the scene changes.
    std::function<void(BattleExit&, const cs_battle_result&, const cs_rewards&)> prepareExit{};

    static const BattleReport& of(E_g_battle_type type);
};

/// A static one of these, in the mode's own file, registers the report of a battle type.
struct BattleReportKind {
    BattleReportKind(E_g_battle_type type, BattleReport report);
};

}  // namespace legions
