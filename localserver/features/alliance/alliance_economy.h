#pragma once

#include <functional>
#include <vector>

#include "localserver/features/alliance/alliance.h"

namespace legions::localserver {

/// What an alliance keeps beyond its information and members.
struct AllianceEconomy {
    std::vector<cs_alliance_building> buildings;
    std::vector<cs_alliance_task> tasks;
};

/// Every building from level 1, and the first round of tasks with none done, until the alliance does something.
AllianceEconomy& economyOf(ServerAlliance& alliance);

/// The start of the player's day and its length, as his daily records carry it.
cs_timer dayOf(Player& player);

/// A record of the player's day, begun afresh once its day has ended.
template <class Record>
Record& ofToday(Player& player, Record& record) {
    const cs_timer day = dayOf(player);
    if (record.timer.ts != day.ts) record = Record{};
    record.timer = day;
    return record;
}

/// The player's alliance; refuses the request when he has none.
ServerAlliance& requireAlliance(Player& player);
/// Refuses the request while the alliance is in debt.
void requireFunds(const ServerAlliance& alliance);

/// The level of one of the alliance's buildings.
uint8_t buildingLevel(World& world, ServerAlliance& alliance, E_g_alliance_building_type type);

/// Adds to the alliance's funds, which may fall below 0, and tells its members.
void changeFunds(World& world, ServerAlliance& alliance, int64_t amount);

/// Runs the action at these intervals on the world's clock, from one interval after now: for what the bots of the
/// alliances do together, which draws nothing from any bot's own numbers.
void atIntervals(World& world, double seconds, std::function<void(World&)> action);

/// The bots among the alliance's members.
std::vector<Player*> botsOf(World& world, const ServerAlliance& alliance);

/// Counts one more of the day's activity, up to its daily count: its points go to the player's day and to his
/// standing in the alliance.
void raiseActivity(Player& player, E_g_alliance_active kind);
/// Counts one more of the day's work of a salary.
void raiseSalary(Player& player, E_g_alliance_salary_type kind);

}  // namespace legions::localserver
