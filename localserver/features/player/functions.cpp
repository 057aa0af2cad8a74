// The functions that a player has opened, on the server, for the requests that a locked function may not make.

#include "localserver/features/player/functions.h"

#include <utility>

#include "localserver/features/player/guide_line.h"
#include "tables/rows.h"
#include "tables/rules/function_unlock.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

/// What has been paid opens two functions ahead of their level.
bool openedByPayment(const Player& player, E_g_function function) {
    // Any status but none counts, so claiming the first purchase's reward does not lock the
    // function again.
    if (function == E_g_function::secKill) return player.state.pay_rwd_status_first != cs_pay_rwd_status::none;
    return function == E_g_function::auction_sell && mayTradeAtTheAuction(player);
}

bool hasPassedGuide(const Player& player, const g_function_unlock& unlock) {
    return pastGuideStep(player, unlock.unlock_guide_stage, unlock.unlock_guide_index);
}

}  // namespace

bool mayTradeAtTheAuction(const Player& player) {
    const auto needed = static_cast<uint64_t>(TableUtil::GetGlobalVarInt(E_g_global_var::auction_rmb_unlock));
    // The total compared here grows with paid orders, not with purchases by voucher.
    return player.state.real_recharge >= needed || player.state.unlimited_privileges.is_unlimited_privileges;
}

bool functionOpen(const Player& player, E_g_function function) {
    const g_function* row = g_function_k.find(function);
    if (!row) return false;
    // The parent is asked through this same function, so a locked ancestor at any height closes
    // the function, even one that is unlocked by default. The parents in the table must not form a
    // loop, or the recursion would not end.
    if (row->parent != 0 && !functionOpen(player, E_g_function{row->parent})) return false;
    const g_function_unlock* unlock = g_function_unlock_k.find(function);
    if (!unlock) return false;
    if (isDefaultUnlock(*unlock)) return true;
    const cs_player_id& info = player.state.player_info;
    // A level of 0 means that the unlock has no level condition, and then a payment cannot stand
    // in for it either. The same holds for a VIP level of 0 below; without that test, everybody
    // would meet it.
    if (unlock->unlock_player_level != 0 &&
        (info.level >= unlock->unlock_player_level || openedByPayment(player, function)))
        return true;
    return (unlock->unlock_vip != 0 && info.vip >= unlock->unlock_vip) || hasPassedGuide(player, *unlock);
}

void requireFunction(const Player& player, E_g_function function) {
    require(functionOpen(player, function), cs_error::function_not_open);
}

}  // namespace legions::localserver
