// The activity mall: the goods of the run's set, each bought up to its limit in a period that ends at midnight.
#include <map>

#include "localserver/features/activities/activities.h"
#include "localserver/world/calendar.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

/// The player's record of the good, begun afresh once its period has ended; kept by `store`.
cs_activity_mall recordOf(Player& player, uint16_t good) {
    const auto& list = player.state.activity_mall.mallList;
    const auto found = std::ranges::find(list, uint32_t{good}, &cs_activity_mall::guid);
    cs_activity_mall record = found == list.end() ? cs_activity_mall{.guid = good} : *found;
    const cs_timer& period = record.refresh_ts;
    // A record just made has a zero timer, whose end has already passed, so it gets its first
    // period here too. A period begun at 18:00 lasts 21600 seconds; at midnight itself the start
    // plus length equals now, and the count starts over.
    if (player.now() >= period.ts + period.dur) {
        const uint32_t midnight = nextTime(player.world(), {}, player.now()).value_or(player.now() + 86400);
        record.have_num = 0;
        record.refresh_ts = {.ts = player.now(), .dur = midnight - player.now()};
    }
    return record;
}

// Replaces the record with the same guid or appends a new one, then pushes it to the client. The
// record from `recordOf` is a copy, so the player's list changes only here.
void store(Player& player, const cs_activity_mall& record) {
    auto& list = player.state.activity_mall.mallList;
    const auto found = std::ranges::find(list, record.guid, &cs_activity_mall::guid);
    if (found == list.end()) {
        list.push_back(record);
    } else {
        *found = record;
    }
    player.push<cs_s_push_type::update_activity_mall_data>(record);
}

cs_rewards buy(Player& player, const cs_uint32_double& order) {
    const cs_activity* run = runOf(player.world(), E_g_activity_type::activity_mall);
    require(run != nullptr, cs_error::activity_already_end);
    // The range is checked before the cast: 65537 would otherwise be cut to 1 and buy another
    // good.
    const g_activity_mall* good =
        order.value1 <= UINT16_MAX ? g_activity_mall_k.find(static_cast<uint16_t>(order.value1)) : nullptr;
    require(good != nullptr && good->set_id == run->set_id && order.value2 > 0);
    cs_activity_mall record = recordOf(player, good->id);
    const uint32_t bought = addedCount(record.have_num, order.value2);
    // A `times` of 0 sets no limit. With a limit of 5 and 3 already bought, an order of 2 passes
    // and one of 3 is refused whole.
    require(good->times == 0 || bought <= good->times);
    const cs_rewards given =
        trade(player, {Goods::resource(E_g_res_type{good->need_res_type}, good->need_res_value).times(order.value2)},
              {Goods::of(static_cast<int>(good->reward_type), good->template_id, good->num).times(order.value2)});
    record.have_num = bought;
    store(player, record);
    return given;
}

/// At midnight whoever is online learns that the goods he bought are on sale again.
void turnTheDay(World& world) {
    for (Player* player : world.players()) {
        // Players offline need no reset here, since `recordOf` renews an ended period at their
        // next purchase.
        if (!player->online()) continue;
        // Loops over a copy, because `store` writes to the list itself.
        for (const cs_activity_mall& held : std::vector(player->state.activity_mall.mallList)) {
            if (held.have_num == 0 || held.guid > UINT16_MAX) continue;
            store(*player, recordOf(*player, static_cast<uint16_t>(held.guid)));
        }
    }
}

const Feature activityMall("activity mall", [](Feature& feature) {
    feature.atStart(
        [](World& world) { Calendar::of(world).add(world, "activity mall day", {{"day", {0, 0}, turnTheDay}}); });
    feature.serve<cs_request_type::request_activity_mall>(buy);
});

}  // namespace
}  // namespace legions::localserver
