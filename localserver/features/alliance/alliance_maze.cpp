// The alliance maze: the entries that a member buys beyond the free ones of his day.

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

/// The price of the entries; real diamonds stand in for too few diamonds, as the client counts.
Goods priceOf(const Player& player, uint8_t count) {
    auto type = E_g_res_type(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_buy_times_need_res_type));
    const auto price =
        count * static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_buy_times_need_res_num));
    if (type == E_g_res_type::diamond && player.state.diamond < price) type = E_g_res_type::diamond_real;
    return Goods::resource(type, price);
}

/// Bought entries only make up for used ones: never more than the free entries of a day are left.
void buyEntries(Player& player, const cs_uint8& count) {
    requireAlliance(player);
    require(count.value > 0);
    // Begun afresh at each login and at the turn of the day.
    cs_daily_calendar& today = player.state.daily_calendar;
    const g_vip* vip = g_vip_k.find(player.state.player_info.vip);
    require(today.alliance_maze_buy_times + count.value <= (vip ? vip->alliance_maze_buy_times : 0),
            cs_error::alliance_maze_not_buy);
    require(today.alliance_maze_buy_times + count.value <= today.alliance_maze_times, cs_error::alliance_maze_not_buy);
    spend(player, {priceOf(player, count.value)}, cs_error::diamond_not_enough);
    today.alliance_maze_buy_times += count.value;
    player.push<Push::daily_calendar_update>(today);
}

const Feature maze("alliance maze",
                   [](Feature& feature) { feature.serve<Request::request_buy_alliance_maze_times>(buyEntries); });

}  // namespace
}  // namespace legions::localserver
