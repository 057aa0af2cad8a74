// The mall: its goods bought so many at a time, up to the day's purchases of a row with a limit.

#include "localserver/features/goods/mall.h"

#include <algorithm>

#include "base/math/rounding.h"
#include "localserver/features/activities/seven_day.h"
#include "localserver/features/player/functions.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/features/tier_activities/runs.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

/// The day's purchases of the row: the records of an earlier day are dropped.
uint32_t boughtToday(Player& player, uint8_t id) {
    std::vector<cs_mall>& bought = player.state.mall_goods;
    const cs_timer today = countersToday(player).timer;
    std::erase_if(bought, [&](const cs_mall& record) { return record.timer.ts != today.ts; });
    const auto record = std::ranges::find(bought, id, &cs_mall::mall_id);
    return record == bought.end() ? 0 : record->daily_times;
}

void countPurchases(Player& player, uint8_t id, uint32_t count) {
    std::vector<cs_mall>& bought = player.state.mall_goods;
    auto record = std::ranges::find(bought, id, &cs_mall::mall_id);
    if (record == bought.end()) record = bought.insert(record, {id, 0, countersToday(player).timer});
    record->daily_times = cappedTo<uint8_t>(uint64_t{record->daily_times} + count);
    player.push<cs_s_push_type::update_mall_goods_times>(*record);
}

/// What the client may ask of the mall at once, whatever the goods.
uint32_t mostAtOnce() {
    return static_cast<uint32_t>(std::max(TableUtil::GetGlobalVarInt(E_g_global_var::mall_buy_limit_num), 0));
}

/// The pools sell their coins by the mall's rows, in a window of their own, before the mall opens.
bool soldByThePools(const g_mall& row) {
    return row.id == TableUtil::GetGlobalVarInt(E_g_global_var::draw_coin_mall_id) ||
           row.id == TableUtil::GetGlobalVarInt(E_g_global_var::piece_coin_mall_id);
}

/// What `count` of the row cost, at its discount.
Goods priceOf(const g_mall& row, uint32_t count) {
    const auto price = toInteger<uint32_t>(roundHalfEven(row.discount * static_cast<float>(row.need_res_value)));
    return Goods::resource(E_g_res_type{row.need_res_type}, price).times(count);
}

void buyFromMall(Player& player, const cs_mall_buy& order) {
    const g_mall& row = requireRow(g_mall_k.find(order.id));
    if (!soldByThePools(row)) requireFunction(player, E_g_function::mall);
    require(order.num <= mostAtOnce());
    buyMallRow(player, row, order.num);
    // The seven days' shopping task counts the diamonds spent on the mall's own pages.
    if (!soldByThePools(row))
        addToSevenDayCount(player, E_g_sevenDay_activity_type::shop_diamond_cost,
                           tiers::diamondsIn({priceOf(row, order.num)}));
}

const Feature mall("mall", [](Feature& feature) { feature.serve<cs_request_type::buy_mall_goods>(buyFromMall); });

}  // namespace

cs_rewards buyMallRow(Player& player, const g_mall& row, uint32_t count) {
    require(row.can_buy != 0 && count > 0);
    require(player.state.player_info.level >= row.need_player_level &&
            player.state.player_info.vip >= row.need_vip_level);
    require(row.max_times_daily == 0 || uint64_t{boughtToday(player, row.id)} + count <= row.max_times_daily);
    const cs_rewards bought =
        trade(player, {priceOf(row, count)}, {Goods::of(row.reward_type, row.template_id, row.num).times(count)});
    countPurchases(player, row.id, count);
    // Coins bought are the day's task of buying coins, a purchase each.
    if (row.reward_type == idOf(E_g_reward_type::resource) && row.template_id == idOf(E_g_res_type::money))
        countRoutine(player, E_g_routine_type::buy_money_time, count);
    return bought;
}

}  // namespace legions::localserver
