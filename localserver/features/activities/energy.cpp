// The energy given away at meal times: each period of `g_energy_activite` runs today from its start to its end, on
// the server's clock, and gives its energy once; the day's calendar keeps a bit for each period claimed. The
// schedule "energy giveaway" has a phase at each start and end ("start 1", "end 1"), to which a test moves.
#include "localserver/feature.h"
#include "localserver/features/modes/regain.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/calendar.h"
#include "tables/rows.h"
#include "tables/rules/day_times.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

/// "12:00", or "12" for the hour, as the tables' rule has let it by; an end may be "24:00", the day's last second.
uint32_t secondsOf(const std::string& clock) {
    return static_cast<uint32_t>(readTimeOfDay(clock, {.endOfDay = true}).value_or(0));
}

/// The phase of a time of the day; that of 24:00 is the next midnight.
Recurrence timeOfDay(const std::string& clock) {
    const uint32_t seconds = secondsOf(clock) % static_cast<uint32_t>(kSecondsOfDay);
    return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60)};
}

std::vector<Phase> phases() {
    std::vector<Phase> all;
    for (const g_energy_activite& row : g_energy_activite_k) {
        all.push_back({"start " + std::to_string(row.id), timeOfDay(row.start_time)});
        all.push_back({"end " + std::to_string(row.id), timeOfDay(row.end_time)});
    }
    return all;
}

cs_timer until(uint32_t now, uint32_t stamp) {
    return {.ts = now, .dur = stamp > now ? stamp - now : 0};
}

/// Today's periods, as of now.
std::vector<cs_energy_activite> periodsToday(const World& world) {
    const uint32_t now = world.now();
    const uint32_t midnight = *lastTime(world, Recurrence{0, 0}, now);
    std::vector<cs_energy_activite> periods;
    for (const g_energy_activite& row : g_energy_activite_k) {
        periods.push_back({.id = row.id,
                           .start_timer = until(now, midnight + secondsOf(row.start_time)),
                           .end_timer = until(now, midnight + secondsOf(row.end_time))});
    }
    return periods;
}

/// The regain of the next game day offers only the periods that were not claimed, so it keeps each claim.
void recordClaim(Player& player, uint8_t period) {
    const cs_find_resource_energy claim{.energy_id = period, .ts = player.now()};
    player.state.find_resource.energy_get_record.push_back(claim);
    forgetOlderDays(player);
    player.push<Push::energy_get>(claim);
}

cs_rewards claimPeriod(Player& player, const cs_uint8& period) {
    const g_energy_activite* row = g_energy_activite_k.find(period.value);
    require(row != nullptr && row->id >= 1 && row->id <= 8);
    const uint32_t now = player.world().now();
    const uint32_t midnight = *lastTime(player.world(), Recurrence{0, 0}, now);
    const bool on = now >= midnight + secondsOf(row->start_time) && now < midnight + secondsOf(row->end_time);
    require(on, cs_error::activity_time_out);
    cs_daily_calendar& today = player.state.daily_calendar;
    const auto bit = static_cast<uint8_t>(1u << (row->id - 1));
    require((today.energy_state & bit) == 0);
    today.energy_state |= bit;
    changeEnergy(player, E_g_energy_type::pve, static_cast<int>(row->energy));
    player.push<Push::daily_calendar_update>(today);
    recordClaim(player, row->id);
    return {.energy = {{.type = static_cast<uint8_t>(E_g_energy_type::pve), .value = row->energy}}};
}

const Feature energy("energy giveaway", [](Feature& feature) {
    feature.atStart([](World& world) { Calendar::of(world).add(world, "energy giveaway", phases()); });
    feature.beforeLogin([](Player& player) { player.state.energy_activites = periodsToday(player.world()); });
    feature.serve<Request::get_energy_activite>(claimPeriod);
});

}  // namespace
}  // namespace legions::localserver
