// The leaderboards of every player and bot: by power, by the story's stars, by the arena's ladder and by the tower's
// floors, a page at a time; the alliances by their members' power; and the daily worship of a player on a board.

#include <algorithm>

#include "base/containers/sort.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/modes/climb.h"
#include "localserver/features/modes/standings.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/calendar.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Kind = E_g_ranks_type;

// With ranks cut off at 200, a board has at most four pages; a page past the last comes back empty
// instead of being refused.
constexpr size_t kRowsPerPage = 50;
/// A rank is one byte on the wire.
constexpr size_t kLastRank = 200;
constexpr size_t kAlliancesPerPage = 20;

// Adds up the stars of the player's story battles afresh on each call. The star board's sort calls
// it for both sides of every comparison, so its cost grows with the battles kept.
uint16_t starsOf(const Player& player) {
    uint16_t stars = 0;
    for (const cs_story_battle& battle : player.state.story_battls) stars += battle.star;
    return stars;
}

// The tower's board goes to `climbRanking` before the check of kinds, so the check names only
// those that `standingsOf` orders. An asker below the last rank gets the page with `mine_rank`
// left untouched.
cs_rank_list board(Player& player, const cs_rank_req& asked) {
    require(asked.page >= 1);
    const auto kind = static_cast<Kind>(asked.type);
    if (kind == Kind::climb) return climbRanking(player, asked);
    require(kind == Kind::power || kind == Kind::star || kind == Kind::arena || kind == Kind::level);
    const std::vector<Player*> standings = standingsOf(player.world(), kind);
    const size_t shown = std::min(standings.size(), kLastRank);
    cs_rank_list list;
    for (size_t place = 0; place < shown; ++place) {
        const Player& other = *standings[place];
        // The cut to `kLastRank` above keeps this cast within a byte: the highest value is 200.
        const auto rank = static_cast<uint8_t>(place + 1);
        // Comes before the page test, so the asker learns his own rank whichever page he asked
        // for.
        if (other.id() == player.id()) list.mine_rank = rank;
        // Places count from 0 and pages from 1: place 49 gives 49 / 50 + 1 = 1, the last row of
        // page 1, and place 50 opens page 2.
        if (place / kRowsPerPage + 1 != asked.page) continue;
        list.ranks.push_back({.player_id = other.state.player_info, .star = starsOf(other), .rank = rank});
    }
    // With 120 players shown, page 2 has a next one because 120 > 100, while page 3 has none
    // because 120 is not above 150.
    list.exists_next = shown > asked.page * kRowsPerPage;
    return list;
}

/// The bots' alliances by the power of their members; the asker's own among them, if he is in one.
cs_rank_alliance_list alliances(Player& player, const cs_uint32_double& asked) {
    require(asked.value2 >= 1);
    const std::vector<cs_rank_alliance> rows = allianceStandings(player.world());
    cs_rank_alliance_list list;
    for (size_t place = 0; place < rows.size(); ++place) {
        // Tested for every row, not just those of the page, so the asker's alliance is filled in
        // even when it stands on another page.
        if (const ServerAlliance* own = allianceOf(player); own && own->info.name == rows[place].name)
            list.myalliance_list = rows[place];
        if (place / kAlliancesPerPage + 1 == asked.value2) list.rank_list.push_back(rows[place]);
    }
    return list;
}

/// Once a day for each player, on whichever board, as many times a day as the tables allow; the worshipper is paid.
void worship(Player& player, const cs_rank_worship& asked) {
    Player* worshipped = player.world().findPlayerById(asked.player_id);
    require(worshipped != nullptr && worshipped->id() != player.id(), cs_error::rank_worship_not_exist);
    cs_daily_appointed& today = countersToday(player);
    const int allowed = TableUtil::GetGlobalVarInt(E_g_global_var::rank_worship_count);
    require(today.rank_worship_times < allowed);
    auto& done = player.state.rank_worships.worship_players;
    // The first worship of the day drops the entries of earlier days, so the list holds one day's
    // worships at most.
    if (today.rank_worship_times == 0) done.clear();
    // Each entry is the player worshipped and when: once a day on whichever board.
    const uint32_t midnight = lastTime(player.world(), Recurrence{}, player.world().now()).value_or(0);
    // The stamp must be later than midnight for the entry to block a second worship, so an entry
    // left from an earlier day does not count.
    const auto sameToday = [&](const cs_uint32_double& one) {
        return one.value1 == asked.player_id && one.value2 > midnight;
    };
    require(std::ranges::none_of(done, sameToday));
    done.push_back({.value1 = asked.player_id, .value2 = player.world().now()});
    ++today.rank_worship_times;
    // The count sits in `player_info`, which `board` copies into each row, so the boards show it
    // from the next request on.
    ++worshipped->state.player_info.worship;
    // The reward follows the level of the worshipper, not that of the player worshipped.
    const g_player_level& level = g_player_level_k.at(player.state.player_info.level);
    grant(player, {Goods::resource(E_g_res_type(level.worship_rwd_res_type), level.worship_rwd_res_num)});
    player.push<Push::rank_worship_update>(player.state.rank_worships);
    pushCounters(player);
}

const Feature ranks("leaderboards", [](Feature& feature) {
    feature.serve<Request::show_rank_request>(board);
    feature.serve<Request::show_alliance_rank_pape>(alliances);
    feature.serve<Request::rank_worship>(worship);
    // A new day, new worships.
    feature.beforeLogin([](Player& player) {
        // `worship` clears the list only at the first worship of a day; without this, a player who
        // logs in before that would still carry yesterday's entries.
        if (countersToday(player).rank_worship_times == 0) player.state.rank_worships.worship_players.clear();
    });
});

}  // namespace

// Works on its own vector, so dropping and sorting leave the world's order alone. The sorts are
// stable: players who tie keep the world's order, and their ranks do not swap between two
// requests.
std::vector<Player*> standingsOf(World& world, E_g_ranks_type kind) {
    std::vector<Player*> players = world.players();
    switch (kind) {
        case Kind::arena:
            // The ladder is sorted in ascending order, so players with rank 0 would otherwise
            // stand ahead of the first.
            std::erase_if(players, [](const Player* p) { return p->state.arena_rank.rank == 0; });
            stableSort(players, [](const Player* a, const Player* b) {
                return a->state.arena_rank.rank < b->state.arena_rank.rank;
            });
            break;
        case Kind::star:
            // Players without a single star are left off this board, while the level and power
            // boards keep everybody.
            std::erase_if(players, [](const Player* p) { return starsOf(*p) == 0; });
            stableSort(players, [](const Player* a, const Player* b) { return starsOf(*a) > starsOf(*b); });
            break;
        case Kind::level:
            stableSort(players, [](const Player* a, const Player* b) {
                return a->state.player_info.level > b->state.player_info.level;
            });
            break;
        default:
            stableSort(players, [](const Player* a, const Player* b) {
                return a->state.player_info.power > b->state.player_info.power;
            });
            break;
    }
    return players;
}

// Builds every alliance's row from its members' present power, sorts the rows, then numbers them.
std::vector<cs_rank_alliance> allianceStandings(World& world) {
    std::vector<cs_rank_alliance> rows;
    for (const auto& alliance : alliancesOf(world).list) {
        uint32_t power = 0;
        // An id that finds no player adds nothing to the sum.
        for (const uint32_t id : alliance->memberIds()) {
            if (const Player* member = world.findPlayerById(id))
                power = cappedSum(power, member->state.player_info.power);
        }
        rows.push_back({.power = power,
                        .level = alliance->info.level,
                        .alliance_guid = static_cast<uint8_t>(alliance->info.guid),
                        .name = alliance->info.name});
    }
    stableSort(rows, [](const cs_rank_alliance& a, const cs_rank_alliance& b) { return a.power > b.power; });
    // Ranks can be given only after the sort. Ties get separate ranks: powers 300, 500 and 300
    // become 500 at rank 1, then the two 300s at 2 and 3 in their former order.
    for (size_t place = 0; place < rows.size(); ++place) rows[place].rank = cappedTo<uint16_t>(place + 1);
    return rows;
}

}  // namespace legions::localserver
