#pragma once

#include <optional>

#include "base/containers/ordered_map.h"
#include "base/events/hook.h"
#include "player/guide_line/guide_line.h"
#include "player/identity/player_info.h"
#include "player/pay/pay_records.h"
#include "player/state/player_state.h"

namespace legions {

/// Which functions the player has unlocked. Within one login a function never locks again.
class FunctionState {
public:
    static constexpr StatePlace place = after<GuideLine, MineInfo, PayRecords>();
    FunctionState(PlayerState& player, const cs_player_state& snapshot);

    /// The stored flag; throws for a function without a row.
    bool GetFuncUnlocked(E_g_function function) const;

    /// Works the rule out afresh: the parent must be open, and any one of the row's conditions must hold.
    bool CheckFuncUnlocked(E_g_function function) const;

    /// Looks at the locked functions again and announces those that have opened.
    void UpdateLockState();
    Event<E_g_function> EventUpdate;

    /// The functions that exactly this guide, level or VIP level opens.
    static std::vector<E_g_function> GetGuideRwdFuncs(uint8_t stage, uint16_t index);
    static std::vector<E_g_function> GetPlayerLevelRwdFuncs(uint8_t level);
    static std::vector<E_g_function> GetPlayerVIPRwdFuncs(uint8_t vip);

    /// In their display order.
    std::vector<E_g_function> GetUnlockedChildFuncs(E_g_function function) const;

private:
    PlayerState& ps_;
    OrderedMap<E_g_function, bool> funcStates_;
};

inline bool FuncIsOpen(const PlayerState& player, E_g_function function) {
    return player.feature<FunctionState>().GetFuncUnlocked(function);
}

namespace FunctionHooks {

/// The stage and index of the player's present guide; none once the guide line is finished.
LEGIONS_HOOK(guidePosition, std::optional<std::pair<uint8_t, uint16_t>>(const PlayerState&));

/// Whether what the player has paid opens a function ahead of its level.
LEGIONS_HOOK(openedByPayment, bool(const PlayerState&, E_g_function));

/// A function has opened after the login; before `EventUpdate`.
LEGIONS_HOOK(functionUnlocked, void(E_g_function));

}  // namespace FunctionHooks
}  // namespace legions
