// The arena: a ladder of every player and bot, rivals offered around the player's rank, challenges that swap ranks
// on a win, defences that the bots attack, and the revenge of a lost defence. Each battle's replay is kept. Every day
// at the hour of the daily rewards, each player's rank pays its bracket's reward by mail.

#include <algorithm>

#include "base/containers/sort.h"
#include "base/math/random.h"
#include "localserver/features/activities/task_counts.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/social/chat.h"
#include "localserver/features/social/mail.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/features/tasks/season_pass.h"
#include "localserver/world/bots.h"
#include "localserver/world/calendar.h"
#include "localserver/world/goods.h"
#include "localserver/world/latest.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Var = E_g_global_var;

/// The calendar's schedule of the arena, whose one phase pays each day's rewards by rank.
constexpr const char* kSchedule = "arena";
/// A bot looks for a rival above it this often, on the world's clock.
constexpr double kBotAttackSeconds = 1800;
/// Of the places above it, how far up a bot looks.
constexpr uint32_t kBotReach = 10;

/// Player ids by rank: the first holds rank 1.
struct Ladder {
    std::vector<uint32_t> ids;
};

/// The battle whose result is awaited.
struct ArenaFight {
    uint32_t rivalId = 0;
    uint64_t revengeOf = 0;
    cs_battle_field_info record;
};

struct ArenaData {
    std::optional<ArenaFight> fighting;
    Random random{3};
};

int globalOf(Var variable) {
    return std::max(0, TableUtil::GetGlobalVarInt(variable));
}

/// The ladder, begun with the bots by power, the strongest on top.
std::vector<uint32_t>& ladderOf(World& world) {
    std::vector<uint32_t>& ids = world.data<Ladder>().ids;
    if (!ids.empty()) return ids;
    std::vector<Player*> bots = world.bots();
    stableSort(
        bots, [](const Player* a, const Player* b) { return a->state.player_info.power > b->state.player_info.power; });
    for (const Player* bot : bots) ids.push_back(bot->id());
    for (size_t index = 0; index < bots.size(); ++index) {
        bots[index]->state.arena_rank = {.highest_rank = static_cast<uint32_t>(index + 1),
                                         .rank = static_cast<uint32_t>(index + 1)};
    }
    return ids;
}

Player& playerAt(World& world, uint32_t rank) {
    Player* player = world.findPlayerById(ladderOf(world).at(rank - 1));
    require(player != nullptr);
    return *player;
}

/// Moves the player to the rank, and keeps both ranks in his record; pushes it.
void placeAt(Player& player, uint32_t rank) {
    ladderOf(player.world()).at(rank - 1) = player.id();
    cs_arena_rank_info& info = player.state.arena_rank;
    info.rank = rank;
    if (info.highest_rank == 0 || rank < info.highest_rank) info.highest_rank = rank;
    player.push<Push::arena_rank_update>(info);
}

/// A player whose arena has opened takes the ladder's last place.
void enterLadder(Player& player) {
    if (player.state.arena_rank.rank != 0) return;
    const g_function_unlock* unlock = g_function_unlock_k.find(E_g_function::arena);
    if (!unlock || player.state.player_info.level < unlock->unlock_player_level) return;
    std::vector<uint32_t>& ids = ladderOf(player.world());
    ids.push_back(player.id());
    placeAt(player, static_cast<uint32_t>(ids.size()));
}

/// The defence: the saved defensive line-up, or the attack's where none is saved.
cs_ba defenceOf(const Player& player) {
    for (const cs_ba& ba : player.state.bas)
        if (ba.type == cs_ba_type::defensive) return ba;
    for (const cs_ba& ba : player.state.bas)
        if (ba.type == cs_ba_type::offensive) return {cs_ba_type::defensive, ba.heros};
    return {cs_ba_type::defensive, {}};
}

cs_arena_rank entryOf(Player& player) {
    cs_arena_rank entry{.player_id = player.state.player_info, .rank = player.state.arena_rank.rank};
    for (const uint64_t guid : defenceOf(player).heros)
        if (guid != 0) entry.heros.push_back(fullInfoOf(player, heroOf(player, guid)));
    return entry;
}

cs_arena_desc descOf(Player& player) {
    cs_arena_desc desc{.rivalPlayerId = player.state.player_info};
    for (const uint64_t guid : defenceOf(player).heros)
        desc.heros.push_back(guid != 0 ? heroOf(player, guid) : cs_hero{});
    return desc;
}

/// The top of the ladder, then the places around the player's, mostly above it.
cs_arena_rank_list rivalsOf(Player& player) {
    const uint32_t rank = player.state.arena_rank.rank;
    require(rank != 0, cs_error::function_not_open);
    World& world = player.world();
    const auto count = static_cast<uint32_t>(ladderOf(world).size());
    const auto top = static_cast<uint32_t>(globalOf(Var::arena_rivals_top_num));
    const auto around = static_cast<uint32_t>(globalOf(Var::arena_rivals_count));
    const uint32_t below = std::min<uint32_t>(3, count - rank);
    const uint32_t first = rank > around - below ? rank - (around - below) : 1;
    cs_arena_rank_list list;
    for (uint32_t place = 1; place <= std::min(top, count); ++place)
        if (place < first) list.rank_list.push_back(entryOf(playerAt(world, place)));
    for (uint32_t place = first; place <= std::min(count, rank + below); ++place)
        list.rank_list.push_back(entryOf(playerAt(world, place)));
    return list;
}

/// The top of the ladder is for those whose own rank is within the reach of the list of rivals, as the client keeps it.
bool reaches(const Player& player, uint32_t rank) {
    const auto top = static_cast<uint32_t>(globalOf(Var::arena_rivals_top_num));
    const auto around = static_cast<uint32_t>(globalOf(Var::arena_rivals_count));
    return rank > top || player.state.arena_rank.rank <= top + around;
}

/// The rival still holds the rank that the player saw, and the player's rank reaches it.
Player& rivalAt(Player& player, uint32_t rivalId, uint32_t rank) {
    const std::vector<uint32_t>& ids = ladderOf(player.world());
    require(rank >= 1 && rank <= ids.size() && ids[rank - 1] == rivalId, cs_error::arena_rank_changed);
    require(rivalId != player.id());
    require(reaches(player, rank), cs_error::arena_rank_not_engout);
    return playerAt(player.world(), rank);
}

cs_arena_desc describeRival(Player& player, const cs_uint32_double& asked) {
    return descOf(rivalAt(player, asked.value1, asked.value2));
}

cs_battle_field_info fight(Player& player, Player& rival, const cs_ba& lineUp, uint64_t revengeOf) {
    requireLineUp(player, lineUp);
    changeEnergy(player, E_g_energy_type::pvp, -globalOf(Var::arena_need_energy_num));
    ArenaData& data = player.data<ArenaData>();
    const g_battle& battle = g_battle_k.at(static_cast<uint16_t>(globalOf(Var::arena_battle_id)));
    const auto type = revengeOf != 0 ? E_g_battle_type::arena_revenge : E_g_battle_type::arena;
    cs_battle_field_info record =
        makeBattleRecord(type, battle.map, armyOf(player, lineUp), armyOf(rival, defenceOf(rival)), data.random);
    data.fighting = ArenaFight{.rivalId = rival.id(), .revengeOf = revengeOf, .record = record};
    return record;
}

cs_battle_field_info challenge(Player& player, const cs_arena_battle_start& start) {
    require(player.state.arena_rank.rank != 0, cs_error::function_not_open);
    return fight(player, rivalAt(player, start.rival, start.rank), start.battleArray, 0);
}

cs_arena_report* reportOf(Player& player, uint64_t guid) {
    auto& reports = player.state.arena_dfn_reports;
    const auto found = std::ranges::find(reports, guid, &cs_arena_report::guid);
    return found == reports.end() ? nullptr : &*found;
}

Player& avengedRival(Player& player, uint64_t guid) {
    const cs_arena_report* report = reportOf(player, guid);
    require(report != nullptr && !report->win && !report->isRevenge, cs_error::arena_rival_not_attack);
    Player* rival = player.world().findPlayerById(report->rival_player_id.id);
    require(rival != nullptr);
    return *rival;
}

cs_arena_desc describeAvenged(Player& player, const cs_ulong& guid) {
    return descOf(avengedRival(player, guid.ul));
}

cs_battle_field_info revenge(Player& player, const cs_arena_revenge& asked) {
    return fight(player, avengedRival(player, asked.guid), asked.battleArray, asked.guid);
}

/// The winner above the loser takes the loser's place; the move, 0 when the ranks stay.
uint32_t settle(Player& winner, Player& loser) {
    const uint32_t won = winner.state.arena_rank.rank;
    const uint32_t lost = loser.state.arena_rank.rank;
    if (lost == 0 || (won != 0 && won < lost)) return 0;
    placeAt(winner, lost);
    if (won != 0) placeAt(loser, won);
    return won == 0 ? 0 : won - lost;
}

uint64_t keepReplay(Player& player, const cs_battle_field_info& record, const cs_battle_result& result) {
    return keepLocalReplay(
        player, {.bf_info = record, .off_input_logs = result.off_input_logs, .def_input_logs = result.def_input_logs});
}

/// Tells both sides of a battle: the attacker of his attack, the defender of his defence. Each keeps the latest so
/// many of either kind, as the tables say; the client drops none, and learns of the trimmed list at its next login.
void report(Player& attacker, Player& defender, bool attackerWon, uint32_t moved, uint64_t replay) {
    const uint32_t ts = attacker.now();
    const cs_arena_report attack{.guid = attacker.newGuid(),
                                 .rival_player_id = defender.state.player_info,
                                 .is_atk = true,
                                 .win = attackerWon,
                                 .rank = attacker.state.arena_rank.rank,
                                 .change_rank = moved,
                                 .ts = ts,
                                 .replay_id = replay};
    attacker.state.arena_atk_reports.push_back(attack);
    keepLatest(attacker.state.arena_atk_reports, static_cast<size_t>(globalOf(Var::arena_atk_report_max_count)));
    attacker.push<Push::arena_atk_report_add>(attack);
    const cs_arena_report defence{.guid = defender.newGuid(),
                                  .rival_player_id = attacker.state.player_info,
                                  .is_atk = false,
                                  .win = !attackerWon,
                                  .rank = defender.state.arena_rank.rank,
                                  .change_rank = moved,
                                  .ts = ts,
                                  .replay_id = replay};
    defender.state.arena_dfn_reports.push_back(defence);
    keepLatest(defender.state.arena_dfn_reports, static_cast<size_t>(globalOf(Var::arena_dfn_report_max_count)));
    defender.push<Push::arena_dfn_report_add>(defence);
    if (defence.win) countAmassAims(defender, E_g_amass_aim_type::arena_dfn);
}

/// The reward of a new best rank: that of each bracket reached for the first time.
cs_rewards bestRankRewards(Player& player, uint32_t before) {
    const uint32_t best = player.state.arena_rank.highest_rank;
    std::vector<cs_rewards> bundles;
    for (const g_arena_rank_rwd& row : g_arena_rank_rwd_k) {
        const bool reached = row.max_ranking >= best && (before == 0 || row.max_ranking < before);
        if (reached && row.upgrade_rwd_id != 0) bundles.push_back(grantRewardSet(player, row.upgrade_rwd_id));
    }
    cs_rewards sum;
    for (const cs_rewards& bundle : bundles) {
        sum.resources.insert(sum.resources.end(), bundle.resources.begin(), bundle.resources.end());
        sum.items.insert(sum.items.end(), bundle.items.begin(), bundle.items.end());
    }
    return sum;
}

cs_arena_battle_result result(Player& player, const cs_battle_result& result) {
    ArenaData& data = player.data<ArenaData>();
    require(data.fighting.has_value());
    const ArenaFight fought = *std::exchange(data.fighting, std::nullopt);
    Player* rival = player.world().findPlayerById(fought.rivalId);
    require(rival != nullptr);
    const bool won = result.type == cs_battle_result_type::off_win;
    countBattleForTasks(player, E_g_sevenDay_activity_type::arena_battle_times,
                        E_g_daily_task_activity_type::battle_arena_any);
    countAmassAims(player, E_g_amass_aim_type::arena);
    if (won) countAmassAims(player, E_g_amass_aim_type::arena_win);
    countRoutine(player, E_g_routine_type::battle_arena_any);
    const uint32_t bestBefore = player.state.arena_rank.highest_rank;
    const uint32_t moved = won ? settle(player, *rival) : 0;
    report(player, *rival, won, moved, keepReplay(player, fought.record, result));
    if (fought.revengeOf != 0) {
        if (cs_arena_report* avenged = reportOf(player, fought.revengeOf)) {
            avenged->isRevenge = true;
            player.push<Push::arena_report_update>(*avenged);
        }
    }
    const auto rewardId =
        static_cast<uint32_t>(globalOf(won ? Var::arena_battle_win_rwd_id : Var::arena_battle_failed_rwd_id));
    cs_arena_battle_result answer;
    if (rewardId != 0) answer.rewards = grantRewardSet(player, rewardId);
    // The record names the places that the best rank gained, and their rewards.
    const uint32_t best = player.state.arena_rank.highest_rank;
    answer.rank = {.rank = static_cast<int32_t>(player.state.arena_rank.rank),
                   .highest_rank = bestBefore > best ? bestBefore - best : 0,
                   .rwds = moved != 0 ? bestRankRewards(player, bestBefore) : cs_rewards{}};
    return answer;
}

/// The bracket of the daily reward: the one that holds the rank, or the last one for a rank past them all.
const g_arena_rank_rwd* dailyBracketOf(uint32_t rank) {
    for (const g_arena_rank_rwd& row : g_arena_rank_rwd_k) {
        if (row.min_ranking <= rank && rank <= row.max_ranking) return &row;
    }
    return g_arena_rank_rwd_k.find(cappedTo<uint8_t>(g_arena_rank_rwd_k.size()));
}

/// Mails every player of the ladder the day's reward of his rank's bracket. Bots have no mailbox.
void payTheDay(World& world) {
    const std::vector<uint32_t> ids = ladderOf(world);
    for (size_t index = 0; index < ids.size(); ++index) {
        Player* player = world.findPlayerById(ids[index]);
        if (player == nullptr || player->isBot()) continue;
        const auto rank = static_cast<uint32_t>(index + 1);
        const g_arena_rank_rwd* bracket = dailyBracketOf(rank);
        if (bracket == nullptr || bracket->ranking_rwd_id == 0) continue;
        sendSystemMail(*player, "arenaRank", rewardSet(bracket->ranking_rwd_id), {{false, std::to_string(rank)}});
    }
}

/// A bot attacks a player a little above it on the ladder, and wins half the time.
void botAttacks(Player& bot) {
    World& world = bot.world();
    ladderOf(world);
    const uint32_t rank = bot.state.arena_rank.rank;
    Random& random = botOf(bot).random;
    for (uint32_t place = rank > kBotReach ? rank - kBotReach : 1; place < rank; ++place) {
        Player& rival = playerAt(world, place);
        if (rival.isBot()) continue;
        const bool won = random.range(0, 2) == 0;
        const uint32_t moved = won ? settle(bot, rival) : 0;
        const cs_battle_field_info record = makeBattleRecord(
            E_g_battle_type::arena, g_battle_k.at(static_cast<uint16_t>(globalOf(Var::arena_battle_id))).map,
            armyOf(bot, defenceOf(bot)), armyOf(rival, defenceOf(rival)), random);
        report(bot, rival, won, moved, keepLocalReplay(bot, {.bf_info = record}));
        return;
    }
}

const Feature arena("arena", [](Feature& feature) {
    feature.atStart([](World& world) {
        const int hour = globalOf(Var::arena_daily_rwd_time);
        Calendar::of(world).add(world, kSchedule, {{"daily rewards", {hour, 0}, payTheDay}});
    });
    feature.seedBot([](Player& bot) { actEvery(bot, kBotAttackSeconds, botAttacks); });
    feature.beforeLogin([](Player& player) {
        ladderOf(player.world());
        enterLadder(player);
    });
    // A level gained opens the arena.
    feature.afterRequest(enterLadder);
    feature.serve<Request::arena_rivals_refresh>(rivalsOf, E_g_function::arena);
    feature.serve<Request::arena_query_rival>(describeRival, E_g_function::arena);
    feature.serve<Request::arena_battle_start>(challenge, E_g_function::arena);
    feature.serve<Request::arena_query_revenge_rival>(describeAvenged, E_g_function::arena);
    feature.serve<Request::arena_revenge>(revenge, E_g_function::arena);
    feature.serve<Request::arena_battle_result>(result, E_g_function::arena);
});

}  // namespace
}  // namespace legions::localserver
