#pragma once

#include <cstdint>
#include <string>

#include "localserver/features/social/mail.h"
#include "localserver/world/goods.h"
#include "protocol/messages/activity.h"

// What the tier activities' handlers share of a run and of the server's days.
namespace legions::localserver::tiers {

/// A stamp that the client counts inside the run: strictly after its start.
uint32_t stampIn(const Player& player, const cs_activity& run);
/// Strictly inside the run, as the client counts: its first and last seconds are outside.
bool inRun(const cs_activity& run, uint32_t stamp);
/// Midnight of the day of the stamp, in the server's zone.
uint32_t midnightOf(const World& world, uint32_t stamp);
/// A countdown from the stamp to the next midnight, with which a day's amount or claim lapses.
cs_timer untilMidnight(const Player& player, uint32_t from);
/// The diamonds among the costs, real or not.
uint32_t diamondsIn(const std::vector<Goods>& costs);

/// Mails a ranked player the rewards of the range of a ranking's table (rows of `min_rank`, `max_rank` and
/// `reward_id`) that his rank falls in; nothing beyond the last range, and nothing to a bot, who never reads it.
template <class Table>
void mailRankReward(Player& player, uint16_t rank, const Table& ranges, const std::string& mailKey) {
    if (player.isBot() || rank == 0) return;
    for (const auto& range : ranges) {
        if (range.min_rank <= rank && rank <= range.max_rank) {
            return sendSystemMail(player, mailKey, rewardSet(range.reward_id));
        }
    }
}

}  // namespace legions::localserver::tiers
