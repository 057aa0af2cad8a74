// The login bonus: one claim a day, walking through the days of a group and on to the next, back to the first group
// after the last; a day's VIP level doubles its reward for a player of that level. The claim opens again at midnight.
#include "localserver/features/activities/activities.h"
#include "localserver/world/calendar.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

/// The day after the last claimed: the next of its group, the first of the next group, or the very first.
const g_new_login_bonus* nextDay(const cs_new_login_bonus& record) {
    if (const auto* next = g_new_login_bonus_k.find(record.group, static_cast<uint8_t>(record.index + 1))) return next;
    if (const auto* first = g_new_login_bonus_k.find(static_cast<uint8_t>(record.group + 1), uint8_t{1})) return first;
    return g_new_login_bonus_k.find(uint8_t{1}, uint8_t{1});
}

cs_rewards signToday(Player& player) {
    cs_new_login_bonus& record = player.state.new_login_bonus;
    const cs_timer& refresh = record.refresh_timer;
    require(player.now() >= refresh.ts + refresh.dur, cs_error::new_login_bonus_already);
    const g_new_login_bonus* day = nextDay(record);
    require(day != nullptr, cs_error::new_login_bonus_no_data);
    const bool doubled = day->double_vip_level != 0 && player.state.player_info.vip >= day->double_vip_level;
    const cs_rewards paid = grant(player, {Goods::of(static_cast<int>(day->reward_type), day->reward_id,
                                                     timesCount(day->reward_num, doubled ? 2 : 1))});
    record.group = day->group;
    record.index = day->index;
    const uint32_t midnight = nextTime(player.world(), {}, player.now()).value_or(player.now() + 86400);
    record.refresh_timer = {.ts = player.now(), .dur = midnight - player.now()};
    player.push<cs_s_push_type::update_new_login_bonus>(record);
    return paid;
}

const Feature loginBonus("login bonus",
                         [](Feature& feature) { feature.serve<cs_request_type::request_new_login_bonus>(signToday); });

}  // namespace
}  // namespace legions::localserver
