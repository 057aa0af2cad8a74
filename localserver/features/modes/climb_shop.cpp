// The climb shop: equipment for tower coins and diamonds, each good unlocked by a floor and limited per day.

#include <algorithm>

#include "localserver/features/activities/seven_day.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

/// The purchases of a good count for a day from the first of them.
constexpr uint32_t kPeriod = 24 * 3600;

/// The player's record of the good, begun afresh once its day has passed; kept by `store`.
cs_climb_shop recordOf(Player& player, uint8_t id) {
    const auto& records = player.state.climb_shops;
    const auto found = std::ranges::find(records, id, &cs_climb_shop::id);
    cs_climb_shop record = found == records.end() ? cs_climb_shop{.id = id} : *found;
    if (record.timer.ts + record.timer.dur <= player.now()) {
        record.buyTimes = 0;
        record.timer = player.timer(kPeriod);
    }
    return record;
}

void store(Player& player, const cs_climb_shop& record) {
    auto& records = player.state.climb_shops;
    const auto found = std::ranges::find(records, record.id, &cs_climb_shop::id);
    if (found == records.end()) {
        records.push_back(record);
    } else {
        *found = record;
    }
    player.push<cs_s_push_type::climb_shop_update>(record);
}

void buy(Player& player, const cs_uint16_double& order) {
    const g_climb_shop* row = g_climb_shop_k.find(order.value1);
    require(row != nullptr && order.value2 > 0);
    require(player.state.climb_num >= row->need_climb_id);
    cs_climb_shop record = recordOf(player, row->id);
    require(row->max_buy_times == 0 || record.buyTimes + order.value2 <= row->max_buy_times);
    trade(player, {Goods::resource(E_g_res_type(row->need_res_type), row->need_res_num).times(order.value2)},
          {Goods::of(static_cast<int>(row->reward_type), row->reward_id, row->reward_num).times(order.value2)});
    record.buyTimes = cappedTo<uint8_t>(uint64_t{record.buyTimes} + order.value2);
    store(player, record);
    // The equipment store, where the seven days' shopping task leads, counts each purchase toward it.
    addToSevenDayCount(player, E_g_sevenDay_activity_type::equip_shop_buy, 1);
}

const Feature climbShop("climb shop", [](Feature& feature) {
    feature.serve<Request::climb_shop_buy_item>(buy, E_g_function::store_equip);
});

}  // namespace
}  // namespace legions::localserver
