#pragma once

#include <functional>

#include "player/state/outcome.h"
#include "protocol/enums.h"
#include "protocol/records_fwd.h"
#include "tables/enums.h"

namespace legions {

class BattleField;
class Loots;
class Node;
class ResultLines;
struct BattleExit;

/// How the battles of one type are reported, shown and left. A type without one shows its result unreported.
struct BattleReport {
    using Answered = VerdictWith<cs_rewards>;
    using Leave = std::function<void()>;

    /// Sends the result. It keeps for itself whatever the answer holds besides the rewards.
    std::function<void(const BattleField&, const cs_battle_result&, Answered)> send{};

    /// Shows the answered result in a window of the mode's own, or in a panel that it builds under `place`, in the
    /// place of the title and the panels. It calls `leave` once the player is done; the battle then ends as by the
    /// continue button.
    std::function<void(Node& place, const BattleField&, const cs_battle_result&, const cs_rewards&, Leave leave)>
        show{};

    /// It counts damage or kills, so it ends neither in victory nor in defeat.
    bool isScored = false;
    /// A draw has a panel of its own; otherwise it counts as a defeat.
    bool showsDraws = false;
    /// The panel says "Battle over" and not "Victory".
    bool hasPlainTitle = false;
    /// The stars and their conditions stand in the place of the number of kills.
    bool showsStars = false;
    /// Whether the experience gained has a line of the win panel.
    bool showsExperience = true;

    /// The mode's own lines of the win panel, after the time taken. Without it, the legions defeated, unless the stars
    /// tell how the battle went.
    std::function<void(ResultLines&, const BattleField&, const cs_battle_result&)> lines{};
    /// A block of the mode's own on the win panel, built under `place`, which is shown only for it.
    std::function<void(Node& place, const BattleField&)> panel{};

    /// Chooses what follows the screen. Without it, a new level is shown before the scene changes.
    std::function<void(BattleExit&, const cs_battle_result&, const cs_rewards&)> prepareExit{};
    /// Fills what is shown before the scene changes, in the place of a new level; false when there is nothing.
    std::function<bool(Loots&, const cs_rewards&)> exitLoots{};

    static const BattleReport& of(E_g_battle_type type);
    static bool has(E_g_battle_type type);
};

/// A static one of these, in the mode's own file, registers the report of a battle type. The latest one holds while
/// it lives.
class BattleReportKind {
public:
    BattleReportKind(E_g_battle_type type, BattleReport report);
    ~BattleReportKind();
    BattleReportKind(const BattleReportKind&) = delete;
    BattleReportKind& operator=(const BattleReportKind&) = delete;

private:
    friend struct BattleReport;
    E_g_battle_type type_;
    BattleReport report_;
};

}  // namespace legions
