#pragma once

#include <functional>

#include "base/events/hook.h"
#include "tables/enums.h"

namespace legions {

/// What a mode must do when the player gives up one of its live battles, as a static object in the mode's own file.
/// It calls `leave` once the server has answered, whatever the answer; a real-time battle instead waits for its result.
/// A battle type without one is left at once.
class BattleRetreat {
public:
    using Action = std::function<void(std::function<void()> leave)>;

    BattleRetreat(E_g_battle_type type, Action retreat);
    ~BattleRetreat();
    BattleRetreat(const BattleRetreat&) = delete;
    BattleRetreat& operator=(const BattleRetreat&) = delete;

    static void run(E_g_battle_type type, std::function<void()> leave);

private:
    E_g_battle_type type_;
    Action retreat_;
};
}  // namespace legions
