// The rank activities: while they run the players are ranked by power and by level, as on the leaderboards, and the
// alliances by their members' power; each answer carries the asker's own place. When a run ends, each ranked player,
// and each member of a ranked alliance, is mailed the rewards of his range.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/modes/standings.h"
#include "localserver/features/tier_activities/runs.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Type = E_g_activity_type;
constexpr size_t kPageSize = 20;
constexpr size_t kAlliancesShown = 20;

cs_activity_rank lineOf(const Player& player, size_t place) {
    return {.player_id = player.state.player_info,
            .level = player.state.player_info.level,
            .power = player.state.player_info.power,
            .rank = cappedTo<uint16_t>(place + 1)};
}

cs_rank_activity_info rankPage(Player& player, const cs_uint8_double& asked) {
    const auto type = Type{asked.value1};
    require(type == Type::power_rank || type == Type::levelUp_rank);
    require(runOf(player.world(), type) != nullptr, cs_error::activity_already_end);
    require(asked.value2 >= 1);
    const auto kind = type == Type::power_rank ? E_g_ranks_type::power : E_g_ranks_type::level;
    const std::vector<Player*> standings = standingsOf(player.world(), kind);
    cs_rank_activity_info info{.activityId = asked.value1, .player_rank = {.player_id = player.state.player_info}};
    for (size_t place = 0; place < standings.size(); ++place) {
        if (standings[place] == &player) info.player_rank = lineOf(player, place);
        if (place / kPageSize + 1 == asked.value2) info.ranks.push_back(lineOf(*standings[place], place));
    }
    return info;
}

/// The first alliances, and the asker's own by its name, which the client shows; none without one.
cs_rank_alliance_list allianceRanking(Player& player, const cs_uint32&) {
    const std::vector<cs_rank_alliance> rows = allianceStandings(player.world());
    cs_rank_alliance_list list;
    const ServerAlliance* own = allianceOf(player);
    for (size_t place = 0; place < rows.size(); ++place) {
        if (own && own->info.name == rows[place].name) list.myalliance_list = rows[place];
        if (place < kAlliancesShown) list.rank_list.push_back(rows[place]);
    }
    if (own && list.myalliance_list.name.empty()) list.myalliance_list = {.name = own->info.name};
    return list;
}

void rewardPlayers(World& world, E_g_ranks_type kind, const auto& ranges, const std::string& mailKey) {
    const std::vector<Player*> standings = standingsOf(world, kind);
    for (size_t place = 0; place < standings.size(); ++place)
        tiers::mailRankReward(*standings[place], cappedTo<uint16_t>(place + 1), ranges, mailKey);
}

void rewardAlliances(World& world) {
    for (const cs_rank_alliance& row : allianceStandings(world)) {
        for (const auto& alliance : alliancesOf(world).list) {
            if (alliance->info.name != row.name) continue;
            for (const uint32_t id : alliance->memberIds()) {
                if (Player* member = world.findPlayerById(id))
                    tiers::mailRankReward(*member, row.rank, g_alliance_activity_reward_k, "allianceRank");
            }
        }
    }
}

const AtRunEnd rewarded([](World& world, const cs_activity& run) {
    switch (Type{run.type}) {
        case Type::power_rank:
            return rewardPlayers(world, E_g_ranks_type::power, g_power_activity_reward_k, "powerRank");
        case Type::levelUp_rank:
            return rewardPlayers(world, E_g_ranks_type::level, g_level_activity_reward_k, "levelRank");
        case Type::anlliance_rank: return rewardAlliances(world);
        default: return;
    }
});

const Feature rankActivities("rank activities", [](Feature& feature) {
    feature.serve<cs_request_type::power_rank_activity>(rankPage);
    feature.serve<cs_request_type::show_alliance_rank>(allianceRanking);
});

}  // namespace
}  // namespace legions::localserver
