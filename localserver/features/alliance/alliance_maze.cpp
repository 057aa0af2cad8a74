// The alliance maze: each member learns of his alliance's maze after the alliance itself, fights its points alone,
// takes a boss's reward once a round and opens one box of each past round he took part in; and buys entries beyond the
// free ones of his day.

#include "localserver/features/alliance/alliance_maze.h"

#include <algorithm>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/battle_editor/battle_check.h"
#include "localserver/features/player/identity.h"
#include "localserver/features/social/chat.h"
#include "localserver/features/tasks/season_pass.h"
#include "localserver/world/goods.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Error = cs_error;
using Var = E_g_global_var;

/// A member may fight a point again this long after his last battle on it.
constexpr uint32_t kCooldownSeconds = 60;
/// Each box holds so many of its tier's rewards.
constexpr size_t kRewardsPerBox = 2;

// A negative setting becomes 0; cast directly, -1 would turn into 4,294,967,295.
uint32_t globalOf(Var variable) {
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

/// The price of the entries; real diamonds stand in for too few diamonds, as the client counts.
Goods priceOf(const Player& player, uint8_t count) {
    auto type = E_g_res_type(globalOf(Var::alliance_maze_buy_times_need_res_type));
    const uint32_t price = timesCount(globalOf(Var::alliance_maze_buy_times_need_res_num), count);
    // The currency changes for the whole price, without splitting it: at a price of 150 and 100
    // diamonds held, all 150 are asked in real diamonds and the 100 stay untouched.
    if (type == E_g_res_type::diamond && player.state.diamond < price) type = E_g_res_type::diamond_real;
    return Goods::resource(type, price);
}

/// Bought entries only make up for used ones: never more than the free entries of a day are left.
void buyEntries(Player& player, const cs_uint8& count) {
    requireAlliance(player);
    require(count.value > 0);
    // Begun afresh at each login and at the turn of the day.
    cs_daily_calendar& today = player.state.daily_calendar;
    const g_vip* vip = g_vip_k.find(player.state.player_info.vip);
    // The first limit is the number of purchases that the player's VIP level allows in a day. A
    // level without a row allows none.
    require(today.alliance_maze_buy_times + count.value <= (vip ? vip->alliance_maze_buy_times : 0),
            Error::alliance_maze_not_buy);
    // With 3 free entries, 2 used and 1 bought, one more may be bought, as 2 is not above 2, and
    // this leaves 3 + 2 - 2 = 3. Buying two would make 3 bought against 2 used and is refused.
    require(today.alliance_maze_buy_times + count.value <= today.alliance_maze_times, Error::alliance_maze_not_buy);
    // Paid before the count goes up, so a refused payment adds no entries.
    spend(player, {priceOf(player, count.value)}, Error::diamond_not_enough);
    today.alliance_maze_buy_times += count.value;
    player.push<Push::daily_calendar_update>(today);
}

// Free entries and bought ones less those used. Signed, so that a setting lowered during the day
// gives a negative number, which startBattle refuses, and not a huge one.
int entriesLeft(const Player& player) {
    const cs_daily_calendar& today = player.state.daily_calendar;
    return static_cast<int>(globalOf(Var::alliance_maze_times)) + today.alliance_maze_buy_times -
           today.alliance_maze_times;
}

ServerMaze& requireMaze(Player& player) {
    return mazeOf(player.world(), requireAlliance(player));
}

// endTimer.ts is the start of the round and dur its length. The end is exclusive: at ts + dur
// itself the round is over.
bool isRunning(const Player& player, const ServerMaze& maze) {
    return player.now() < maze.endTimer.ts + maze.endTimer.dur;
}

/// A member as he is told: under his name as it is now, come into the maze before a rename.
cs_alliance_maze_player toldAs(const World& world, cs_alliance_maze_player member) {
    // The member came in by value, so the name is renewed only in what is sent; the stored record
    // keeps the one he joined under.
    member.player_id = shownAsNow(world, member.player_id);
    return member;
}

// The pointer leads into maze.members and holds only until a member is added or removed.
cs_alliance_maze_player* memberOf(ServerMaze& maze, uint32_t playerId) {
    const auto found =
        std::ranges::find(maze.members, playerId, [](const auto& member) { return member.player_id.id; });
    return found == maze.members.end() ? nullptr : &*found;
}

/// A member takes part from his first battle; his day's figures reset with his daily calendar.
cs_alliance_maze_player& joinMaze(World& world, ServerAlliance& alliance, ServerMaze& maze, Player& player) {
    // Looked up first, so that a member has one record however often he fights. The reference
    // returned lasts only until the list changes again.
    if (cs_alliance_maze_player* member = memberOf(maze, player.id())) return *member;
    maze.members.push_back({.player_id = player.state.player_info, .reset_timer = player.state.daily_calendar.timer});
    // Members hear of the newcomer before any score of his, since winOnMazePoint sends the scores
    // only after this returns.
    tellMaze<Push::maze_player_add>(world, alliance, maze.members.back());
    return maze.members.back();
}

/// Who fights the point now; nobody after his time.
cs_player_id lookUpFighter(Player& player, const cs_uint32& index) {
    ServerMaze& maze = requireMaze(player);
    // The index asked for is first turned into its point, since fighters are kept by point. An
    // expired entry, a fighter the world cannot find and the asking player himself all give an
    // empty answer.
    const auto fighter = maze.fighters.find(mazePointOf(maze, index.value));
    if (fighter == maze.fighters.end() || fighter->second.until <= player.now()) return {};
    const Player* other = player.world().findPlayerById(fighter->second.playerId);
    return other && other->id() != player.id() ? other->state.player_info : cs_player_id{};
}

cs_alliance_player_battle_history_list battleLogPage(Player& player, const cs_request_playerL& asked) {
    ServerMaze& maze = requireMaze(player);
    // Pages count from 1; page 0 would make the offset below go under zero.
    require(asked.page >= 1);
    // At least 1, since with a page size of 0 the answer would stay empty for any page.
    const size_t pageSize = std::max(1u, globalOf(Var::alliance_maze_battle_history_page));
    // The log is written oldest first and read from its end. With 7 battles and 3 to a page, page
    // 2 starts at offset 3 and gives entries 3, 2 and 1. A page past the end comes back empty, and
    // so does a point without battles.
    const std::vector<cs_alliance_player_battle_history>& log = maze.battleLog[mazePointOf(maze, asked.index)];
    cs_alliance_player_battle_history_list page;
    // Newest first.
    for (size_t at = (asked.page - 1) * pageSize; at < log.size() && page.list.size() < pageSize; ++at)
        page.list.push_back(log[log.size() - 1 - at]);
    return page;
}

// Finds what a point holds at a difficulty: the battle, the score and the reward. A boss's own
// features take precedence over those of the cell it stands on. An unknown cell or difficulty is
// refused, so startBattle can also call this purely as a check.
const g_alliance_maze_features& featureOf(const ServerMaze& maze, uint32_t point, uint8_t nd) {
    const g_alliance_maze_boss_id* boss = mazeBossAt(maze, point);
    const g_alliance_maze_map* cell = mazeCell(maze, point);
    require(cell != nullptr, Error::alliance_maze_battle_invalid);
    const g_alliance_maze_features* feature =
        g_alliance_maze_features_k.find(boss ? boss->features : cell->features, nd);
    require(feature != nullptr, Error::alliance_maze_battle_invalid);
    return *feature;
}

/// The final boss is weaker by the share of each other real boss already slain, as the client shows it.
float finalBossFactor(const ServerMaze& maze) {
    float factor = 1.0f;
    for (const uint32_t first : maze.realBosses) {
        const g_alliance_maze_boss_id* boss = mazeBossAt(maze, first);
        // The final boss does not weaken itself, and a boss still standing takes nothing off.
        if (!boss || boss->is_end_boss != 0 || !mazePointCleared(maze, first)) continue;
        // The factor stays above 0: two slain bosses of 0.25 each bring it to 0.5, but at 0.25
        // left a further 0.25 is skipped, as it would leave the boss with nothing.
        if (factor > boss->reduce_hp) factor -= boss->reduce_hp;
    }
    return factor;
}

template <class Value>
void scale(Value& value, float factor) {
    // Multiplied as a double, because a float would lose digits of large 64-bit values. The
    // fraction is dropped: 101 at 0.5 becomes 50.
    value = static_cast<Value>(static_cast<double>(value) * factor);
}

// The factor lowers more than the health: attack, both defences and the four critical and evade
// figures of each legion shrink with it. There are two loops because the fields have different
// integer types.
void weaken(cs_battle_player_info& side, float factor) {
    for (cs_battle_legion_info& legion : side.legions) {
        for (int64_t* value : {&legion.fp_hp_max, &legion.fp_atk, &legion.fp_dfn, &legion.fp_s_dfn})
            scale(*value, factor);
        for (uint32_t* value : {&legion.critical, &legion.evade, &legion.critical_resist, &legion.evade_resist})
            scale(*value, factor);
    }
}

// Called when a battle starts, not when it ends, so a lost or abandoned battle has used its entry
// as well.
void countEntry(Player& player) {
    cs_daily_calendar& today = player.state.daily_calendar;
    today.alliance_maze_times += 1;
    player.push<Push::daily_calendar_update>(today);
}

/// The battle of the point at that difficulty for this army; the final boss comes weakened by the bosses slain.
cs_battle_field_info mazeBattleRecord(ServerMaze& maze, uint32_t point, uint8_t nd, cs_battle_player_info army) {
    const g_alliance_maze_features& feature = featureOf(maze, point, nd);
    cs_battle_field_info record =
        makeBattleRecord(E_g_battle_type::maze, feature.battle_id, std::move(army), maze.random);
    // Only the defending side is weakened, and after the record is made, so the player's army
    // keeps its full strength. Players and bots both get their battles here, and so meet the same
    // boss.
    if (const g_alliance_maze_boss_id* boss = mazeBossAt(maze, point); boss && boss->is_end_boss == 1)
        weaken(record.def_player, finalBossFactor(maze));
    return record;
}

/// A lost battle scores nothing; it is only logged.
void logLoss(ServerMaze& maze, uint32_t point, const Player& fighter, uint8_t nd) {
    // Score and replay are left at their defaults, while winOnMazePoint fills both in.
    maze.battleLog[point].push_back({.player_id = fighter.state.player_info, .battle_ts = fighter.now(), .nd = nd});
}

// Everything that can refuse the battle is tested before countEntry. The cooldown is not set here
// but in finishBattle, when the result arrives.
cs_battle_field_info startBattle(Player& player, const cs_alliance_maze_battle_start& start) {
    ServerMaze& maze = requireMaze(player);
    require(isRunning(player, maze), Error::alliance_maze_not_open);
    require(entriesLeft(player) > 0, Error::alliance_maze_today_not_battle);
    const uint32_t point = mazePointOf(maze, start.index);
    // A battle must name the point by its own index. An index that mazePointOf leads to another
    // point is refused here, whereas lookUpFighter and battleLogPage accept it and translate it.
    require(point == start.index, Error::alliance_maze_battle_invalid);
    const g_alliance_maze_map* cell = mazeCell(maze, point);
    require(cell != nullptr && cell->point_type == E_g_alliance_maze_pint_type::pathways,
            Error::alliance_maze_battle_invalid);
    require(!mazePointCleared(maze, point) && mazePointReachable(maze, point), Error::alliance_maze_battle_invalid);
    // Cooldowns are kept for each player and point, so waiting on one point does not close the
    // others. A battle finished at 1000 blocks the point through 1059, and at 1060 it is open
    // again.
    const auto cooldown = maze.cooldowns[player.id()].find(point);
    require(cooldown == maze.cooldowns[player.id()].end() || cooldown->second.ts + cooldown->second.dur <= player.now(),
            Error::alliance_maze_battle_invalid);
    featureOf(maze, point, start.nd);  // refused before the entry is spent
    // Built before the entry is counted, so that a line-up refused here costs nothing.
    cs_battle_player_info army = armyOf(player, start.ba);
    keepLineUp(player, start.ba);
    countEntry(player);
    cs_battle_field_info record = mazeBattleRecord(maze, point, start.nd, std::move(army));
    // Each player has one battle at a time: starting another replaces the one still open, whose
    // entry stays used. The point, the difficulty and the record are kept because finishBattle
    // takes them from here and not from the client's result.
    maze.battles[player.id()] = {.index = point, .nd = start.nd, .record = record};
    return record;
}

cs_alliance_maze_battle_result finishBattle(Player& player, const cs_battle_result& result) {
    ServerAlliance& alliance = requireAlliance(player);
    ServerMaze& maze = mazeOf(player.world(), alliance);
    const auto battle = maze.battles.find(player.id());
    require(battle != maze.battles.end(), Error::alliance_maze_battle_invalid);
    // Moved out before the erase, which destroys the stored battle. With the entry gone, a second
    // result for the same battle is refused.
    const MazeBattle fought = std::move(battle->second);
    maze.battles.erase(battle);
    cs_timer& cooldown = maze.cooldowns[player.id()][fought.index];
    // The wait begins with the result, and applies to a won battle as well as a lost one.
    cooldown = player.timer(kCooldownSeconds);
    cs_alliance_maze_battle_result answer{.battle = {.index = fought.index, .reset_timer = cooldown}};
    countAmassAims(player, E_g_amass_aim_type::alliance_maze_battle_times);
    // Anything but a win by the attacker ends here: it is logged, the answer carries the cooldown,
    // and there are no rewards.
    if (result.type != cs_battle_result_type::off_win) {
        logLoss(maze, fought.index, player, fought.nd);
        return answer;
    }
    // The round may have ended or the point fallen meanwhile: the win then counts for nothing more.
    if (isRunning(player, maze) && !mazePointCleared(maze, fought.index))
        winOnMazePoint(player.world(), alliance, player, fought.index, fought.nd,
                       keepLocalReplay(player, {.bf_info = fought.record,
                                                .off_input_logs = result.off_input_logs,
                                                .def_input_logs = result.def_input_logs}));
    // Outside the condition above, so the winner gets the reward of his battle even when his win
    // no longer moved the point.
    answer.rewards = grantRewardSet(player, featureOf(maze, fought.index, fought.nd).reward_id);
    return answer;
}

// Only drops the open battle: the entry is not given back, no cooldown begins and nothing is
// logged. Without an open battle it does nothing.
void retreat(Player& player) {
    requireMaze(player).battles.erase(player.id());
}

cs_rewards claimBossReward(Player& player, const cs_uint16& index) {
    ServerMaze& maze = requireMaze(player);
    const g_alliance_maze_boss_id* boss = mazeBossAt(maze, index.value);
    require(boss != nullptr, Error::alliance_maze_battle_invalid);
    require(mazePointCleared(maze, index.value), Error::alliance_maze_battle_invalid);
    auto& claims = player.state.alliance_maze_reward_state;
    const auto claim = std::ranges::find(claims, boss->group, &cs_alliance_maze_reward_state::group);
    // A claim counts against this round only if it was made after the round began. For a round
    // begun at 1000, a claim from 900 does not matter, while one from 1500 refuses. Claims
    // therefore need no clearing between rounds.
    require(claim == claims.end() || claim->ts <= maze.endTimer.ts, Error::alliance_maze_tongguan_reward_already_get);
    const cs_alliance_maze_reward_state record{.group = boss->group, .ts = player.now()};
    // There is one record for each boss group, renewed in place, so bosses of the same group share
    // a single claim in a round.
    if (claim == claims.end()) {
        claims.push_back(record);
    } else {
        *claim = record;
    }
    player.push<Push::maze_update_reward_state>(record);
    return grantRewardSet(player, boss->reward_id);
}

/// Draws the box's rewards from its tier's, without repeating one.
std::vector<uint32_t> drawBox(ServerMaze& maze, uint16_t systemId) {
    std::vector<const g_alliance_maze_tongguan_random_system*> pool =
        g_alliance_maze_tongguan_random_system_k.filter([&](const auto& row) { return row.id == systemId; });
    std::vector<uint32_t> drawn;
    while (drawn.size() < kRewardsPerBox && !pool.empty()) {
        // Summed again for every draw, because the row drawn before has left the pool and its
        // weight must no longer count.
        float total = 0;
        for (const auto* row : pool) total += row->value;
        float pick = maze.random.value() * total;
        auto chosen = pool.begin();
        // Walks along the weights until the pick falls within one. With weights 2, 3 and 5 and a
        // pick of 6, it passes the first with 4 left and the second with 1 left, and takes the
        // third. It stops at the last row regardless, so rounding cannot carry it past the end.
        for (; chosen + 1 != pool.end() && pick >= (*chosen)->value; ++chosen) pick -= (*chosen)->value;
        drawn.push_back((*chosen)->maze_rewards_id);
        // Removing the row is what prevents a repeat. A tier with fewer rows than the box has
        // places gives only as many as it has.
        pool.erase(chosen);
    }
    return drawn;
}

// A duration of 0 matches only a row whose bounds are both 0; any other is matched with both
// bounds included. The result is null when no row of the map fits, which openBox refuses.
const g_alliance_maze_map_reward* tierOf(const cs_maze_history& record) {
    return g_alliance_maze_map_reward_k.findIf([&](const g_alliance_maze_map_reward& row) {
        if (row.map_id != record.map_id) return false;
        if (record.dur_ts == 0) return row.need_time_start == 0 && row.need_time_end == 0;
        return row.need_time_start <= record.dur_ts && record.dur_ts <= row.need_time_end;
    });
}

/// One box of a past round, for a member of it who has opened none and scored enough.
cs_rewards openBox(Player& player, const cs_uint32_double& box) {
    ServerAlliance& alliance = requireAlliance(player);
    ServerMaze& maze = mazeOf(player.world(), alliance);
    // value1 is the round and value2 the number of the box. Looked up with find, so that asking
    // for an unknown round does not create an empty one.
    const auto round = maze.histories.find(box.value1);
    std::vector<cs_maze_history>* const held = round == maze.histories.end() ? nullptr : &round->second;
    require(held != nullptr, Error::alliance_maze_battle_invalid);
    std::vector<cs_maze_history>& records = *held;
    // A round has as many boxes as it has member records, numbered from 1: with 5 records, boxes 1
    // to 5 may be asked for.
    require(box.value2 >= 1 && box.value2 <= records.size(), Error::alliance_maze_battle_invalid);
    const auto mine = std::ranges::find(records, player.id(), [](const auto& record) { return record.player_id.id; });
    require(mine != records.end(), Error::alliance_maze_not_player);
    // sort_index holds the number of the box the member opened, with 0 for none. This is why the
    // boxes cannot be numbered from 0.
    require(mine->sort_index == 0, Error::alliance_maze_tongguan_reward_already_get);
    // Each box goes to one member, so a number found in anybody's record is already taken.
    require(std::ranges::none_of(records, [&](const auto& record) { return record.sort_index == box.value2; }),
            Error::alliance_maze_tongguan_reward_already_get);
    const g_alliance_maze_map_reward* tier = tierOf(*mine);
    require(tier != nullptr && mine->score >= tier->need_score, Error::alliance_maze_battle_invalid);
    // The box number, the drawn rewards and the time all go into the history before anything is
    // sent, so the alliance sees who took which box and what was in it.
    mine->sort_index = box.value2;
    mine->maze_reward = drawBox(maze, tier->maze_system_id);
    mine->ts = player.now();
    std::vector<Goods> goods;
    for (const uint32_t id : mine->maze_reward) {
        const g_alliance_maze_random_rewards& row = g_alliance_maze_random_rewards_k.at(id);
        goods.push_back(Goods::of(static_cast<int>(row.reward_type), row.reward_id, row.reward_num));
    }
    tellMaze<Push::maze_update_reward_history>(player.world(), alliance, *mine);
    player.push<Push::alliance_maze_tongguan_history_update>({player.now()});
    return grant(player, goods);
}

/// The alliance whose maze the player was told of last.
struct MazeTold {
    // 0 means that he has been told of none, and is also the value used for a player without an
    // alliance.
    uint32_t guid = 0;
};

/// After the alliance itself, and again whenever he is in another.
void tellTheMaze(Player& player) {
    uint32_t& told = player.data<MazeTold>().guid;
    ServerAlliance* alliance = allianceOf(player);
    const uint32_t guid = alliance ? alliance->info.guid : 0;
    if (told == guid) return;
    // Leaving an alliance is noted too, as 0 and without a message, so a player who returns to the
    // same alliance is sent its maze again.
    told = guid;
    if (alliance) player.push<Push::maze_init_state>(mazeRecord(player.world(), *alliance));
}

const Feature maze("alliance maze", [](Feature& feature) {
    feature.serve<Request::request_buy_alliance_maze_times>(buyEntries, E_g_function::alliance);
    feature.serve<Request::request_get_maze_look_index_player>(lookUpFighter, E_g_function::alliance);
    feature.serve<Request::request_get_maze_normal_point_player>(battleLogPage, E_g_function::alliance);
    feature.serve<Request::request_get_maze_start_battle>(startBattle, E_g_function::alliance);
    feature.serve<Request::request_get_maze_start_battle_result>(finishBattle, E_g_function::alliance);
    feature.serve<Request::request_maze_battle_retreat>(retreat, E_g_function::alliance);
    feature.serve<Request::request_get_maze_boss_rewards>(claimBossReward, E_g_function::alliance);
    feature.serve<Request::request_get_maze_tongguan_rewards>(openBox, E_g_function::alliance);
    // Forgets what was told before tellTheMaze runs at login. Otherwise a player still in the same
    // alliance would match the remembered guid and get no maze after logging in again.
    feature.afterLogin([](Player& player) { player.data<MazeTold>() = {}; }, Feature::Last);
    feature.afterLogin(tellTheMaze, Feature::Last);
    // Any request may have brought the player into another alliance, so the check runs after each;
    // it costs little when the guid is unchanged.
    feature.afterRequest(tellTheMaze, Feature::Last);
});

}  // namespace

// Takes the player off the list of members alone. His past battles in the log and the progress he
// brought to the points remain, while his score goes with his record.
void leaveMaze(World& world, ServerAlliance& alliance, uint32_t playerId) {
    ServerMaze& maze = alliance.data<ServerMaze>();
    const auto found =
        std::ranges::find(maze.members, playerId, [](const auto& member) { return member.player_id.id; });
    if (found == maze.members.end()) return;
    // Copied before the erase, which makes the iterator invalid; the message still needs his
    // record.
    const cs_alliance_maze_player gone = *found;
    maze.members.erase(found);
    tellMaze<Push::maze_player_delete>(world, alliance, gone);
}

cs_alliance_maze_state mazeRecord(World& world, ServerAlliance& alliance) {
    ServerMaze& maze = mazeOf(world, alliance);
    cs_alliance_maze_state record{.score = maze.cleared,
                                  .mvp = shownAsNow(world, maze.mvp),
                                  .mvp_score = maze.mvpScore,
                                  .endTimer = maze.endTimer,
                                  .map_id = maze.mapId,
                                  .playerL = maze.members,
                                  .currentTimes = maze.round};
    // Renames the copies in the outgoing record, not the members kept by the maze.
    for (cs_alliance_maze_player& member : record.playerL) member = toldAs(world, std::move(member));
    for (const uint32_t boss : maze.realBosses) record.rbossL.push_back({boss});
    // The rounds are joined into one flat list, in the order of the map that holds them.
    for (const auto& [round, records] : maze.histories)
        record.historyL.insert(record.historyL.end(), records.begin(), records.end());
    // Only points that have an entry in progress are listed, so a point nobody has won on is
    // absent from the record.
    for (const auto& [point, progress] : maze.progress) {
        if (const g_alliance_maze_boss_id* boss = mazeBossAt(maze, point)) {
            // current_hp carries the progress made, which grows from 0 with each win, and not the
            // health that remains.
            record.bossL.push_back({.is_open = 1, .index = point, .current_hp = progress, .max_hp = boss->normal_hp});
        } else {
            record.pointL.push_back({.index = point, .current_hp = progress});
        }
    }
    return record;
}

void botFightsOnMazePoint(World& world, ServerAlliance& alliance, Player& bot, uint32_t point, uint8_t nd) {
    const cs_ba lineUp = offensiveLineUp(bot);
    // A line-up without a single hero cannot fight: the bot leaves without a battle and without a
    // logged loss.
    if (std::ranges::none_of(lineUp.heros, [](uint64_t guid) { return guid != 0; })) return;
    ServerMaze& maze = mazeOf(world, alliance);
    // The battle is fought out at once, so nothing is kept in maze.battles. Neither entries,
    // cooldowns nor the state of the point are checked here; the caller must have chosen a point
    // that may be fought.
    FoughtBattle fought = fightOut(mazeBattleRecord(maze, point, nd, armyOf(bot, lineUp)));
    if (!fought.attackerWon()) return logLoss(maze, point, bot, nd);
    winOnMazePoint(world, alliance, bot, point, nd, keepLocalReplay(bot, std::move(fought.replay)));
}

// The common end of a won battle for players and bots: it moves the point, credits the fighter,
// logs the battle and, if the final boss has fallen, closes the maze. It does not test whether the
// round still runs or the point still stands, which finishBattle does before calling.
void winOnMazePoint(World& world, ServerAlliance& alliance, Player& fighter, uint32_t point, uint8_t nd,
                    uint64_t replay) {
    ServerMaze& maze = mazeOf(world, alliance);
    const g_alliance_maze_features& feature = featureOf(maze, point, nd);
    const uint32_t max = mazePointMax(maze, point);
    uint32_t& progress = maze.progress[point];
    // The point stops at its maximum, but the fighter is credited in full: at 90 of 100, a win
    // worth 30 brings the point to 100 and still adds 30 to his score below.
    progress = std::min(max, progress + feature.score);
    if (const g_alliance_maze_boss_id* boss = mazeBossAt(maze, point)) {
        tellMaze<Push::maze_boss_point_update>(
            world, alliance, {.is_open = 1, .index = point, .current_hp = progress, .max_hp = boss->normal_hp});
    } else {
        tellMaze<Push::maze_point_update>(world, alliance, {.index = point, .current_hp = progress});
    }
    // A first win makes the fighter a member here, before his score is touched. The reference is
    // used only while nothing else is added to the list.
    cs_alliance_maze_player& member = joinMaze(world, alliance, maze, fighter);
    member.score = cappedSum(member.score, feature.score);
    member.battletimes += 1;
    tellMaze<Push::maze_update_player_score>(world, alliance, toldAs(world, member));
    tellMaze<Push::maze_update_player_battle_time>(world, alliance, toldAs(world, member));
    maze.battleLog[point].push_back({.player_id = fighter.state.player_info,
                                     .battle_ts = world.now(),
                                     .nd = nd,
                                     .replayer_id = replay,
                                     .score = feature.score});
    const g_alliance_maze_boss_id* boss = mazeBossAt(maze, point);
    // Other points and bosses end here, as does a final boss with progress still to make.
    if (!boss || boss->is_end_boss != 1 || progress < max) return;
    // The final boss's fall clears the maze: its time and its best fighter.
    maze.cleared = std::max(1u, world.now() - maze.endTimer.ts);
    // The list cannot be empty, since joinMaze has just made sure that the fighter is on it. Among
    // equal scores the first in the list is taken, which is the member who joined earlier.
    const auto best = std::ranges::max_element(maze.members, {}, &cs_alliance_maze_player::score);
    maze.mvp = best->player_id;
    maze.mvpScore = best->score;
    tellMaze<Push::maze_tongguan_push>(world, alliance,
                                       {.mvp_player_id = maze.mvp, .ts = maze.cleared, .mvp_score = maze.mvpScore});
}

}  // namespace legions::localserver
