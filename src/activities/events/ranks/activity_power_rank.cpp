/*
 * Holds the power and level rankings last sent by the server and tells which of the three rank
 * runs is on. The largest rewarded ranks are worked out once from the reward tables, when the
 * state is built. A window calls GetRank, which refuses without sending when the run is not on;
 * otherwise the answer goes through updateRank into the state before the window's callback runs.
 * The alliance ranking takes another path: rank_alliance hands its answer straight to the caller,
 * and nothing of it is stored here.
 */
#include "activities/events/ranks/activity_power_rank.h"

#include <algorithm>

#include "modes/ranks/rank_hooks.h"
#include "player/activities/activity_state.h"
#include "player/state/player_feature.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

const PlayerFeature<ActivityPowerRank> powerRank;

// The rows may stand in any order, and a table without rows gives 0. Ranges 1~1, 2~3 and 4~10 give
// 10.
template <class Table>
uint16_t largestRank(const Table& table) {
    uint16_t largest = 0;
    for (const auto& row : table) largest = std::max(largest, row.max_rank);
    return largest;
}

bool isRanking(Type type) {
    return type == Type::power_rank || type == Type::levelUp_rank || type == Type::anlliance_rank;
}

}  // namespace

ActivityPowerRank::ActivityPowerRank(PlayerState& player, const cs_player_state&)
    : ps(player),
      power_max_rank(largestRank(g_power_activity_reward_k)),
      level_max_rank(largestRank(g_level_activity_reward_k)),
      alliance_max_rank(largestRank(g_alliance_activity_reward_k)) {}

// Each type but the power ranking gets the level list, so the alliance ranking must not be asked
// for here.
const std::vector<cs_activity_rank>& ActivityPowerRank::listOf(Type type) const {
    return type == Type::power_rank ? powerList : levelList;
}

const std::optional<cs_activity_rank>& ActivityPowerRank::ownOf(Type type) const {
    return type == Type::power_rank ? current_player_power_rank : current_player_level_rank;
}

uint16_t ActivityPowerRank::get_max_reward_rank(Type type) const {
    switch (type) {
        case Type::power_rank: return power_max_rank;
        case Type::levelUp_rank: return level_max_rank;
        case Type::anlliance_rank: return alliance_max_rank;
        default: return 0;
    }
}

const std::optional<ServerTimer>& ActivityPowerRank::timerOf(Type type) const {
    // One empty value for the whole program, so that the reference returned for a run that is not
    // on stays valid.
    static const std::optional<ServerTimer> none;
    const auto run = ps.feature<Activities>().find(type);
    return run && isRanking(type) ? run->EndTimer() : none;
}

bool ActivityPowerRank::IsOpen(Type type) const {
    return isRanking(type) && ps.feature<Activities>().isRunning(type);
}

// The answer may come after a new login, so it goes to the state of the player then logged in.
void ActivityPowerRank::GetRank(Type type, Answer answered, uint8_t page) const {
    // The alliance ranking is refused here even while its run is on, as updateRank has no list for
    // it.
    const Verdict check =
        IsOpen(type) && type != Type::anlliance_rank ? Verdict() : Verdict::of(cs_error::activity_already_end);
    requestIf<cs_request_type::power_rank_activity>(
        check, {static_cast<uint8_t>(idOf(type)), page},
        [answered = std::move(answered)](const Verdict& verdict, const cs_rank_activity_info& info) {
            if (verdict.done()) PlayerState::current().feature<ActivityPowerRank>().updateRank(info);
            if (answered) answered(verdict);
        });
}

// The player's own alliance is told by its guid, 0 for none.
void ActivityPowerRank::rank_alliance(VerdictWith<cs_rank_alliance_list> answered) {
    request<cs_request_type::show_alliance_rank>({RankHooks::ownAllianceGuid()}, std::move(answered));
}

void ActivityPowerRank::updateRank(const cs_rank_activity_info& info) {
    if (info.activityId == idOf(Type::levelUp_rank)) {
        levelList = info.ranks;
        current_player_level_rank = info.player_rank;
    } else if (info.activityId == idOf(Type::power_rank)) {
        powerList = info.ranks;
        current_player_power_rank = info.player_rank;
    }
}

}  // namespace legions
