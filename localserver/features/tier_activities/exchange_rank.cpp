// The exchange ranking: while its run is on, every diamond a player spends is an exchange point, and the players with
// points are ranked by them, most first. The bots hold points of their own from the start, drawn from one stream.
// When the run ends, each ranked player is mailed the rewards of his range.
#include <algorithm>

#include "base/containers/sort.h"
#include "localserver/features/activities/activities.h"
#include "localserver/features/tier_activities/runs.h"
#include "localserver/world/world.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Type = E_g_activity_type;
constexpr size_t kPageSize = 10;

/// The stream that the bots' points are drawn from.
struct ExchangeDraws {
    Random random{5};
};

/// The run that the player's points were counted in, by its start.
struct ExchangeRun {
    uint32_t start = 0;
};

uint32_t startOf(const cs_activity& run) {
    return run.start_timer.ts + run.start_timer.dur;
}

/// The points of the run on: those of an earlier run count for nothing. Bots keep theirs.
uint32_t& pointsOf(Player& player, const cs_activity& run) {
    cs_activity_exchange& record = player.state.activity_exchange;
    uint32_t& counted = player.data<ExchangeRun>().start;
    if (!player.isBot() && counted != startOf(run)) {
        record = {};
        counted = startOf(run);
    }
    return record.self_currency;
}

/// Everyone with points, most first; equal points by the older id.
std::vector<Player*> ranking(World& world, const cs_activity& run) {
    std::vector<Player*> ranked;
    for (Player* player : world.players())
        if (pointsOf(*player, run) > 0) ranked.push_back(player);
    stableSort(ranked, [&](Player* a, Player* b) {
        const uint32_t pa = a->state.activity_exchange.self_currency;
        const uint32_t pb = b->state.activity_exchange.self_currency;
        return pa != pb ? pa > pb : a->state.player_info.id < b->state.player_info.id;
    });
    return ranked;
}

uint16_t rankOf(const std::vector<Player*>& ranked, const Player& player) {
    const auto found = std::ranges::find(ranked, &player);
    return found == ranked.end() ? 0 : cappedTo<uint16_t>(found - ranked.begin() + 1);
}

cs_activity_exchange_player standingOf(Player& player, const std::vector<Player*>& ranked) {
    return {player.state.activity_exchange.self_currency, rankOf(ranked, player)};
}

cs_exchange_rank_info rankPage(Player& player, const cs_uint8& page) {
    const cs_activity* run = runOf(player.world(), Type::exchange);
    require(run != nullptr, cs_error::activity_already_end);
    require(page.value >= 1);
    const std::vector<Player*> ranked = ranking(player.world(), *run);
    cs_exchange_rank_info info{.myInfo = standingOf(player, ranked)};
    const size_t first = (page.value - 1u) * kPageSize;
    for (size_t i = first; i < std::min(ranked.size(), first + kPageSize); ++i) {
        const Player& listed = *ranked[i];
        info.playerL.ranks.push_back({.activity_id = idOf(Type::exchange),
                                      .player_id = listed.state.player_info,
                                      .exchange_number = listed.state.activity_exchange.self_currency,
                                      .rank = cappedTo<uint16_t>(i + 1)});
    }
    return info;
}

const AfterSpending counted([](Player& player, const std::vector<Goods>& costs) {
    const uint32_t diamonds = tiers::diamondsIn(costs);
    const cs_activity* run = runOf(player.world(), Type::exchange);
    if (!run || diamonds == 0 || player.isBot()) return;
    uint32_t& points = pointsOf(player, *run);
    points = cappedSum(points, diamonds);
    player.state.activity_exchange.self_rank = rankOf(ranking(player.world(), *run), player);
    player.push<cs_s_push_type::exchange_activity_player_update>(
        {player.state.activity_exchange.self_currency, player.state.activity_exchange.self_rank});
});

const AtRunEnd rewarded([](World& world, const cs_activity& run) {
    if (Type{run.type} != Type::exchange) return;
    const std::vector<Player*> ranked = ranking(world, run);
    for (size_t place = 0; place < ranked.size(); ++place) {
        tiers::mailRankReward(*ranked[place], cappedTo<uint16_t>(place + 1), g_exchange_activity_reward_k,
                              "exchangeRank");
    }
});

const Feature exchangeRank("exchange ranking", [](Feature& feature) {
    feature.seedBot([](Player& bot) {
        Random& random = bot.world().data<ExchangeDraws>().random;
        bot.state.activity_exchange.self_currency = static_cast<uint32_t>(random.range(0, 40) * 25);
    });
    feature.beforeLogin([](Player& player) {
        const cs_activity* run = runOf(player.world(), Type::exchange);
        if (!run) return;
        pointsOf(player, *run);
        player.state.activity_exchange.self_rank = rankOf(ranking(player.world(), *run), player);
    });
    feature.serve<cs_request_type::exchange_activity_rank>(rankPage);
});

}  // namespace
}  // namespace legions::localserver
