// The monthly sign-in: one claim a day of the month's reward for the next day signed, double to a player of the day's
// VIP level; the count starts over with each month.
#include "base/text/date_time.h"
#include "localserver/features/activities/activities.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

/// The server's date now, and the seconds to the first of the next month.
DateTime today(const Player& player) {
    return DateTime::fromUnix(int64_t{player.now()} + int64_t{player.world().timezone} * 3600);
}

uint32_t untilNextMonth(const Player& player) {
    DateTime first = today(player);
    first.day = 1;
    first.hour = first.minute = first.second = 0;
    first.month = first.month == 12 ? 1 : first.month + 1;
    if (first.month == 1) ++first.year;
    const int64_t next = first.toUnix() - int64_t{player.world().timezone} * 3600;
    return static_cast<uint32_t>(std::max<int64_t>(next - player.now(), 1));
}

cs_rewards signToday(Player& player) {
    cs_daily_calendar& calendar = player.state.daily_calendar;
    require(calendar.login_bonus_rwd == 0);
    cs_login_bonus& record = player.state.login_bonus;
    const auto month = static_cast<uint8_t>(today(player).month);
    if (record.month != month) record = {.count = 0, .month = month};
    const g_login_bonus* day = g_login_bonus_k.find(month, static_cast<uint8_t>(record.count + 1));
    require(day != nullptr);
    const bool doubled = day->double_vip_level != 0 && player.state.player_info.vip >= day->double_vip_level;
    const cs_rewards paid = grant(player, {Goods::of(static_cast<int>(day->reward_type), day->reward_id,
                                                     timesCount(day->reward_num, doubled ? 2 : 1))});
    ++record.count;
    record.month_end_timer = {.ts = player.now(), .dur = untilNextMonth(player)};
    calendar.login_bonus_rwd = 1;
    player.push<cs_s_push_type::daily_calendar_update>(calendar);
    player.push<cs_s_push_type::login_bonus_update>(record);
    return paid;
}

const Feature monthlySignIn("monthly sign-in",
                            [](Feature& feature) { feature.serve<cs_request_type::login_bonus_req>(signToday); });

}  // namespace
}  // namespace legions::localserver
