// Real-time duels: the pool of heroes each player brings, the queue that pairs two players or, after a while, a player
// and a bot, giving up, the ranks and the daily salary.

#include "localserver/features/modes/pvp_room.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <set>

#include "base/containers/sort.h"
#include "base/math/capped_sum.h"
#include "localserver/features/activities/daily_task.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/modes/pvp_battle.h"
#include "localserver/features/player/functions.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/features/tasks/season_pass.h"
#include "localserver/world/bots.h"
#include "localserver/world/goods.h"
#include "localserver/world/latest.h"
#include "tables/rows.h"
#include "tables/rules/day_times.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Var = E_g_global_var;

/// Who is waiting, and who plays whom.
struct PvpRoom {
    std::vector<uint32_t> queue;
    /// The rival of each player in a match, by player id.
    std::map<uint32_t, uint32_t> rivals;
    /// The attackers of the matches on.
    std::set<uint32_t> attackers;
    /// The number of the match each player is in, which no later match of the same two shares.
    std::map<uint32_t, uint32_t> matchIds;
    uint32_t matches = 0;
    /// With bots off, a lone player's wait ends in a time-out.
    bool botsOff = false;
    /// How long a lone player waits in the queue before a bot takes the other side.
    double botAfterSeconds = 3;
};

PvpRoom& roomOf(World& world) {
    return world.data<PvpRoom>();
}

uint32_t globalOf(Var variable) {
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

bool isMatchingOpen(const Player& player) {
    const int64_t local = int64_t{player.now()} + int64_t{player.world().timezone} * 3600;
    const auto secondOfDay = static_cast<int>((local % kSecondsOfDay + kSecondsOfDay) % kSecondsOfDay);
    return readDaySpans(TableUtil::GetGlobalVarString(Var::pvp_open_time)).holds(secondOfDay);
}

const cs_hero* ownHero(const Player& player, uint64_t guid) {
    const auto& heroes = player.state.heros;
    const auto found = std::ranges::find(heroes, guid, &cs_hero::guid);
    return found == heroes.end() ? nullptr : &*found;
}

/// A hero that may stand in the pool: of the normal kind and rare enough.
bool fitsThePool(const cs_hero& hero) {
    const g_hero* row = g_hero_k.find(hero.id);
    return row && row->type == E_g_hero_type::normal &&
           static_cast<uint32_t>(row->init_rarity) >= globalOf(Var::rtspvp_save_ba_rarity);
}

cs_rtspvp_hero_pool setPool(Player& player, std::vector<uint64_t> pool) {
    player.state.rts_pvp_hero_pool = std::move(pool);
    return {player.state.rts_pvp_hero_pool};
}

cs_rtspvp_hero_pool upHero(Player& player, const cs_rtspvp_up_hero_pool& change) {
    for (const uint64_t guid : change.hero_guid) {
        const cs_hero* hero = ownHero(player, guid);
        require(hero != nullptr, cs_error::not_have_hero);
        require(change.is_up == 0 || fitsThePool(*hero), cs_error::hero_not_meet_rarity);
    }
    if (change.is_up == 1) {
        require(change.hero_guid.size() <= globalOf(Var::rtspvp_max_save_ba), cs_error::rtspvp_hero_pool_full);
        std::vector<uint64_t> pool;
        for (const uint64_t guid : change.hero_guid) {
            require(std::ranges::count(pool, guid) == 0, cs_error::hero_already_in_hero_pool);
            pool.push_back(guid);
        }
        return setPool(player, std::move(pool));
    }
    std::vector<uint64_t> pool = player.state.rts_pvp_hero_pool;
    for (const uint64_t guid : change.hero_guid) {
        require(std::erase(pool, guid) != 0, cs_error::hero_not_in_hero_pool);
    }
    return setPool(player, std::move(pool));
}

cs_rtspvp_hero_pool changeHero(Player& player, const cs_ulong_double& change) {
    std::vector<uint64_t> pool = player.state.rts_pvp_hero_pool;
    const auto place = std::ranges::find(pool, change.value1);
    require(place != pool.end(), cs_error::hero_not_in_hero_pool);
    const cs_hero* hero = ownHero(player, change.value2);
    require(hero != nullptr, cs_error::not_have_hero);
    require(fitsThePool(*hero), cs_error::hero_not_meet_rarity);
    require(std::ranges::count(pool, change.value2) == 0, cs_error::hero_already_in_hero_pool);
    *place = change.value2;
    return setPool(player, std::move(pool));
}

/// Fills the pool with the player's fitting heroes, the pool's own first, or empties it.
cs_rtspvp_hero_pool ghostUp(Player& player, const cs_uint8& isUp) {
    if (isUp.value == 0) return setPool(player, {});
    std::vector<uint64_t> pool = player.state.rts_pvp_hero_pool;
    const size_t most = globalOf(Var::rtspvp_max_save_ba);
    for (const cs_hero& hero : player.state.heros) {
        if (pool.size() >= most) break;
        if (fitsThePool(hero) && std::ranges::count(pool, hero.guid) == 0) pool.push_back(hero.guid);
    }
    return setPool(player, std::move(pool));
}

bool isQueued(World& world, uint32_t id) {
    return std::ranges::count(roomOf(world).queue, id) != 0;
}

/// Tells both sides of a new match of each other; the first named attacks.
void pair(Player& off, Player& def) {
    PvpRoom& room = roomOf(off.world());
    room.rivals[off.id()] = def.id();
    room.rivals[def.id()] = off.id();
    room.attackers.insert(off.id());
    room.matchIds[off.id()] = room.matchIds[def.id()] = ++room.matches;
    off.push<Push::pvp_match_success>({.rival = def.state.player_info, .rivalPvp = def.state.pvp, .isOff = true});
    def.push<Push::pvp_match_success>({.rival = off.state.player_info, .rivalPvp = off.state.pvp, .isOff = false});
}

/// A bot of a rank close to the player's.
Player* botRival(Player& player) {
    Player* closest = nullptr;
    for (Player* bot : player.world().bots()) {
        const auto distance = [&](const Player* one) {
            return std::abs(int{one->state.pvp.level} - int{player.state.pvp.level});
        };
        if (!closest || distance(bot) < distance(closest)) closest = bot;
    }
    return closest;
}

void waitAlone(Player& player) {
    player.after(roomOf(player.world()).botAfterSeconds, [](Player& self) {
        World& world = self.world();
        if (!isQueued(world, self.id())) return;
        std::erase(roomOf(world).queue, self.id());
        Player* bot = roomOf(world).botsOff ? nullptr : botRival(self);
        if (!bot) return self.push<Push::pvp_match_timeout>();
        pair(self, *bot);
    });
}

void match(Player& player) {
    World& world = player.world();
    PvpRoom& room = roomOf(world);
    require(isMatchingOpen(player), cs_error::pvp_close);
    require(!room.rivals.contains(player.id()) && !isQueued(world, player.id()), cs_error::pvp_isPlaying);
    require(!inTownDuel(player), cs_error::pvp_isPlaying);
    require(player.state.rts_pvp_hero_pool.size() >= globalOf(Var::rtspvp_open_need_hero_sum));
    for (const uint32_t waiting : room.queue) {
        Player* other = world.findPlayerById(waiting);
        if (!other || !other->online()) continue;
        std::erase(room.queue, waiting);
        // The answer first, then the match: the client queues before it hears of a rival.
        player.after(0, [other](Player& self) { pair(*other, self); });
        return;
    }
    room.queue.push_back(player.id());
    waitAlone(player);
}

void cancelMatch(Player& player) {
    require(std::erase(roomOf(player.world()).queue, player.id()) != 0, cs_error::pvp_matchCancelFailed);
}

/// The score that a win gains and a loss costs.
int32_t scoreDelta() {
    return static_cast<int32_t>(std::max(1u, globalOf(Var::pvp_calcScore_K)));
}

/// The highest level whose score the player has reached.
uint8_t levelOf(uint32_t score) {
    uint8_t level = 1;
    for (const g_pvp_level& row : g_pvp_level_k) {
        if (score >= row.need_score) level = std::max(level, row.level);
    }
    return level;
}

/// The season that encloses now, or null.
const g_pvp_season* seasonOf(const Player& player) {
    for (const g_pvp_season& row : g_pvp_season_k) {
        if (row.start_ts <= player.now() && player.now() <= row.end_ts) return &row;
    }
    return nullptr;
}

/// The period of the win count that runs now: from the season's start, a period after another.
cs_timer winPeriod(const Player& player) {
    const g_pvp_season* season = seasonOf(player);
    const uint32_t length = globalOf(Var::rtspvp_win_interval_time) * 3600;
    if (!season || length == 0) return {};
    const uint32_t start = season->start_ts + (player.now() - season->start_ts) / length * length;
    return {.ts = start, .dur = length};
}

/// The wins of the period, begun afresh once the period that they count has ended.
cs_rtspvp_win_times& winsNow(Player& player) {
    cs_rtspvp_win_times& wins = player.state.win_times;
    const cs_timer& counted = wins.reset_timer;
    if (counted.dur == 0 || player.now() >= counted.ts + counted.dur) {
        wins = {.reset_timer = winPeriod(player)};
        player.state.win_box.clear();
    }
    return wins;
}

void countWin(Player& player) {
    cs_rtspvp_win_times& wins = winsNow(player);
    if (wins.reset_timer.dur == 0) return;
    ++wins.times;
    player.push<Push::rtspvp_update_win_times>(wins);
}

cs_rewards getWinBox(Player& player, const cs_uint16& id) {
    const g_rtspvp_win_box* box = g_rtspvp_win_box_k.find(id.value);
    require(box != nullptr);
    const cs_rtspvp_win_times& wins = winsNow(player);
    require(wins.reset_timer.dur != 0 && wins.times >= box->need_win);
    require(
        std::ranges::none_of(player.state.win_box, [&](const cs_rtspvp_win_box& got) { return got.box_id == box->id; }),
        cs_error::invalid_xxx);
    player.state.win_box.push_back({.box_id = box->id, .reset_timer = wins.reset_timer});
    player.push<Push::rtspvp_update_win_box>(player.state.win_box.back());
    return grantRewardSet(player, box->rewards_id);
}

uint32_t rankOf(World& world, const Player& player);

/// One side's record moved by a duel, before its rank is read.
struct Scored {
    Player* player;
    cs_pvp_finish finish;
    uint32_t oldScore;
};

/// The record after a duel; nothing is pushed yet. A loss takes the stake but never more than the player has, and the
/// finish tells the change that the score made, so that a loss at the bottom reads as what it cost.
Scored score(Player& player, bool isWin) {
    cs_pvp& pvp = player.state.pvp;
    const uint32_t oldScore = pvp.score;
    const auto stake = static_cast<uint32_t>(scoreDelta());
    // A win at the top of what the score holds gains only what is left of it.
    const uint32_t change = isWin ? cappedSum(pvp.score, stake) - pvp.score : std::min(pvp.score, stake);
    pvp.score = isWin ? pvp.score + change : pvp.score - change;
    pvp.level = levelOf(pvp.score);
    ++pvp.season_times;
    if (isWin) ++pvp.season_win_times;
    return {&player, {.isWin = isWin, .scoreDelta = static_cast<int32_t>(change)}, oldScore};
}

/// The wins in a row that the player's kept duels end with, before this one.
uint32_t winsInARow(const Player& player) {
    const auto& reports = player.state.pvp_report;
    const auto lost = std::ranges::find(reports.rbegin(), reports.rend(), false, &cs_report::is_win);
    return static_cast<uint32_t>(lost - reports.rbegin());
}

/// A duel won counts toward the season's aims of wins, of wins in a row, and of wins over a higher duel level.
void countWinForAims(Player& winner, const Player* loser) {
    using Aim = E_g_amass_aim_type;
    countAmassAims(winner, Aim::pvp_accwin);
    reachAmassAims(winner, Aim::pvp_win_streak, winsInARow(winner) + 1);
    if (loser && loser->state.pvp.level > winner.state.pvp.level) countAmassAims(winner, Aim::pvp_win_highLevel);
}

/// Both sides' records moved by the duel, the loser's first; a side that has gone is left out. Their ranks are read
/// only after both have moved, so that neither reads the ladder as it stood before.
std::vector<Scored> scoreBoth(Player* loser, Player* winner) {
    std::vector<Scored> scored;
    if (winner) countWinForAims(*winner, loser);
    if (loser) scored.push_back(score(*loser, false));
    if (winner) scored.push_back(score(*winner, true));
    for (Scored& side : scored)
        side.finish.rank = side.player->state.pvp.rank = rankOf(side.player->world(), *side.player);
    return scored;
}

/// Who gave the duel up, if anyone.
enum class GaveUp { nobody, self, rival };

/// Keeps a finished duel in the player's records, the oldest going past the most kept.
void report(Player& player, const Player* rival, const cs_pvp_finish& finish, uint32_t oldScore, GaveUp gaveUp,
            uint64_t replayId = 0) {
    cs_report record{.guid = player.newGuid(),
                     .rival_name = rival ? rival->state.player_info.name : std::string{},
                     .is_win = finish.isWin,
                     .old_score = oldScore,
                     .new_score = player.state.pvp.score,
                     .ts = player.now(),
                     .replay_id = replayId,
                     .is_i_give_up = gaveUp == GaveUp::self,
                     .is_rival_give_up = gaveUp == GaveUp::rival};
    auto& reports = player.state.pvp_report;
    reports.push_back(record);
    keepLatest(reports, globalOf(Var::rtspvp_max_report));
    player.push<Push::pvp_report_update>(record);
}

/// The title of the rank level that the player stands at, once he has fought a duel; a title of a higher level of the
/// same stair is kept, as a rank once reached. A duel's end tells it as a reward; the snapshot carries what a login
/// finds.
void holdTheRanksTitle(Player& player, bool tell) {
    const cs_pvp& pvp = player.state.pvp;
    if (!functionOpen(player, E_g_function::pvp) || (pvp.score == 0 && pvp.season_times == 0)) return;
    const g_pvp_level* row = g_pvp_level_k.find(pvp.level);
    if (!row || !g_title_k.contains(row->reward_title_id, row->reward_title_index)) return;
    auto& titles = player.state.titles;
    const auto held = std::ranges::find(titles, row->reward_title_id, &cs_title::id);
    if (held != titles.end() && held->index >= row->reward_title_index) return;
    if (tell)
        grant(player, {Goods::of(idOf(E_g_reward_type::title), row->reward_title_id, row->reward_title_index)});
    else if (held != titles.end())
        held->index = row->reward_title_index;
    else
        titles.push_back(
            {.id = row->reward_title_id, .index = row->reward_title_index, .status = cs_title_status::player_off});
}

/// Settles one side's duel and tells him all that it changed, his new standing first; the caller then pushes the
/// duel's end. So whatever shows that end (the duel's panel reads the standing as the result comes) shows the score
/// and rank level that the duel left, and the win bar and the records are up to date behind it.
/// Tells one scored side its new standing, and keeps the report.
cs_pvp_finish tell(const Scored& scored, const Player* rival, GaveUp gaveUp, uint64_t replayId = 0) {
    Player& player = *scored.player;
    player.push<Push::pvp_update>(player.state.pvp);
    holdTheRanksTitle(player, true);
    if (scored.finish.isWin) countWin(player);
    report(player, rival, scored.finish, scored.oldScore, gaveUp, replayId);
    return scored.finish;
}

/// The end of a duel by a give-up, for both sides; `giverAttacks` tells the side of the one who gave up.
void endByGiveUp(Player& giver, Player* rival, bool giverAttacks) {
    for (const Scored& side : scoreBoth(&giver, rival)) {
        const bool gaveUp = side.player == &giver;
        const cs_pvp_finish finish = tell(side, gaveUp ? rival : &giver, gaveUp ? GaveUp::self : GaveUp::rival);
        side.player->push<Push::pvp_give_up>({.isOff = giverAttacks, .finishInfo = finish});
    }
}

/// Neither side is in the duel any longer.
void forget(PvpRoom& room, uint32_t one, uint32_t other) {
    for (const uint32_t id : {one, other}) {
        room.rivals.erase(id);
        room.attackers.erase(id);
        room.matchIds.erase(id);
    }
}

/// A duel whose battle began is one fought, for the day's tasks of both sides, however it ended.
void countFought(std::initializer_list<Player*> sides) {
    for (Player* side : sides) {
        if (!side || side->isBot()) continue;
        addToDailyTaskCount(*side, E_g_daily_task_activity_type::battle_rtsPvp);
        countRoutine(*side, E_g_routine_type::rts_pvp_times);
    }
}

/// Ends the player's match with a loss for the player and a win for the rival.
/// A match given up is lost, its score and report with it; a town duel given up is only lost.
void giveUp(Player& player) {
    PvpRoom& room = roomOf(player.world());
    const auto found = room.rivals.find(player.id());
    if (found == room.rivals.end()) return require(giveUpTownDuel(player));
    Player* rival = player.world().findPlayerById(found->second);
    const bool attacks = room.attackers.contains(player.id());
    if (pvpBattleOn(player)) {
        endPvpBattle(player);
        countFought({&player, rival});
    }
    forget(room, player.id(), found->second);
    player.after(0, [rival, attacks](Player& self) { endByGiveUp(self, rival, attacks); });
}

cs_rewards dailyRewards(Player& player) {
    require(player.state.daily_calendar.pvp_reward == 0);
    const g_pvp_level* row = g_pvp_level_k.find(player.state.pvp.level);
    require(row != nullptr);
    player.state.daily_calendar.pvp_reward = 1;
    player.push<Push::daily_calendar_update>(player.state.daily_calendar);
    return grantRewardSet(player, row->daily_rewards_id);
}

/// Everyone who has played, the highest score first.
std::vector<Player*> ranking(World& world) {
    std::vector<Player*> ranked = world.players();
    stableSort(ranked,
               [](const Player* one, const Player* other) { return one->state.pvp.score > other->state.pvp.score; });
    return ranked;
}

uint32_t rankOf(World& world, const Player& player) {
    const std::vector<Player*> ranked = ranking(world);
    const auto found = std::ranges::find(ranked, &player);
    return found == ranked.end() ? 0 : static_cast<uint32_t>(found - ranked.begin() + 1);
}

/// The players of one page, from 1; none past the last.
template <class Entry, class Make>
std::vector<Entry> page(World& world, uint8_t number, Make make) {
    const size_t size = std::max(1u, globalOf(Var::new_pvp_rank_page_show_number));
    const size_t most = globalOf(Var::new_pvp_rank_max_show_number);
    const std::vector<Player*> ranked = ranking(world);
    std::vector<Entry> entries;
    const size_t first = size * (std::max<size_t>(number, 1) - 1);
    for (size_t place = first; place < ranked.size() && place < first + size && (most == 0 || place < most); ++place) {
        entries.push_back(make(*ranked[place], static_cast<uint32_t>(place + 1)));
    }
    return entries;
}

cs_pvp_rank ranks(Player& player, const cs_uint8& number) {
    World& world = player.world();
    return {.players = page<cs_pvp_rank_player>(
                world, number.value,
                [](Player& one, uint32_t rank) {
                    return cs_pvp_rank_player{.player = one.state.player_info, .info = one.state.pvp, .rank = rank};
                }),
            .rank = rankOf(world, player)};
}

cs_global_pvp_rank globalRanks(Player& player, const cs_uint8& number) {
    World& world = player.world();
    return {.players = page<cs_global_pvp_rank_player>(world, number.value,
                                                       [](Player& one, uint32_t rank) {
                                                           return cs_global_pvp_rank_player{
                                                               .player = one.state.player_info,
                                                               .serverName = "Local",
                                                               .level = one.state.pvp.level,
                                                               .score = one.state.pvp.score,
                                                               .rank = rank};
                                                       }),
            .rank = rankOf(world, player)};
}

cs_uint32 playerGlobalRank(Player& player) {
    return {rankOf(player.world(), player)};
}

void seedRecord(Player& player) {
    player.state.pvp = {.level = static_cast<uint8_t>(std::max(1u, globalOf(Var::pvp_initial_level))),
                        .score = globalOf(Var::pvp_initial_score)};
}

/// A player who leaves a duel loses it: as a give-up during ban and pick, by the duel's finish during its battle.
void leave(Player& player) {
    std::erase(roomOf(player.world()).queue, player.id());
    Player* rival = pvpRivalOf(player);
    if (!rival) return;
    if (!pvpBattleOn(player)) return giveUp(player);
    endPvpBattle(player);
    countFought({&player, rival});
    forget(roomOf(player.world()), player.id(), rival->id());
    const std::vector<Scored> scored = scoreBoth(&player, rival);
    tell(scored[0], rival, GaveUp::self);
    rival->push<Push::pvp_finish>(tell(scored[1], &player, GaveUp::rival));
}

const HeroPlace heroPool("the real-time duels' hero pool", [](Player& player, uint64_t hero) {
    return std::ranges::count(player.state.rts_pvp_hero_pool, hero) > 0;
});

const Feature pvpRoom("pvp room", [](Feature& feature) {
    feature.seed(seedRecord);
    feature.seedVeteran([](Player& player) { ghostUp(player, {1}); });
    feature.seedBot([](Player& bot) {
        bot.state.pvp.score = static_cast<uint32_t>(botOf(bot).random.range(0, 600));
        bot.state.pvp.level = levelOf(bot.state.pvp.score);
    });
    feature.afterLogout(leave);
    feature.beforeLogin([](Player& player) {
        winsNow(player);
        holdTheRanksTitle(player, false);
    });
    feature.serve<Request::rtsPVP_hero_pool_up_hero>(upHero, E_g_function::pvp);
    feature.serve<Request::rtsPVP_hero_pool_change_hero>(changeHero, E_g_function::pvp);
    feature.serve<Request::rtsPVP_hero_pool_ghost_up>(ghostUp, E_g_function::pvp);
    feature.serve<Request::pvp_match>(match, E_g_function::pvp);
    feature.serve<Request::pvp_match_cancel>(cancelMatch, E_g_function::pvp);
    feature.serve<Request::pvp_give_up>(giveUp);
    feature.serve<Request::pvp_daily_rewards>(dailyRewards, E_g_function::pvp);
    feature.serve<Request::rtspvp_get_win_box>(getWinBox, E_g_function::pvp);
    feature.serve<Request::pvp_rank>(ranks, E_g_function::pvp);
    feature.serve<Request::pvp_global_rank>(globalRanks, E_g_function::pvp);
    feature.serve<Request::rtspvp_player_global_rank>(playerGlobalRank, E_g_function::pvp);
});

}  // namespace

/// Lets a test have a lone player's wait end in a time-out rather than a bot.
void setPvpBotsOff(World& world, bool off) {
    roomOf(world).botsOff = off;
}

void setPvpBotWait(World& world, double seconds) {
    roomOf(world).botAfterSeconds = seconds;
}

bool inPvpRoom(const Player& player) {
    return roomOf(player.world()).rivals.contains(player.id()) || isQueued(player.world(), player.id());
}

Player* pvpRivalOf(Player& player) {
    const PvpRoom& room = roomOf(player.world());
    const auto found = room.rivals.find(player.id());
    return found == room.rivals.end() ? nullptr : player.world().findPlayerById(found->second);
}

bool pvpAttacks(const Player& player) {
    return roomOf(player.world()).attackers.contains(player.id());
}

void settlePvpBattle(const std::array<Player*, 2>& sides, bool attackersWon, const std::array<uint64_t, 2>& replayIds) {
    const int winner = attackersWon ? 0 : 1;
    for (const Scored& side : scoreBoth(sides[1 - winner], sides[winner])) {
        const int at = side.player == sides[0] ? 0 : 1;
        countFought({side.player});
        const cs_pvp_finish finish = tell(side, sides[1 - at], GaveUp::nobody, replayIds[at]);
        side.player->push<Push::pvp_battle_result>(finish);
        side.player->push<Push::pvp_finish>(finish);
    }
}

void endPvpMatch(Player& player) {
    if (Player* rival = pvpRivalOf(player)) forget(roomOf(player.world()), player.id(), rival->id());
}

uint32_t pvpMatchId(const Player& player) {
    const PvpRoom& room = roomOf(player.world());
    const auto found = room.matchIds.find(player.id());
    return found == room.matchIds.end() ? 0 : found->second;
}

}  // namespace legions::localserver
