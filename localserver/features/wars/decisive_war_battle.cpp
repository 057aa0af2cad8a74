// The player's battles on a battle field. The first is fought when he starts it and sent back to be watched; the
// rest are fought without him, one each battle's span, until he loses, wins ten in a row or his time there is up.
// Each is scored, kept to be watched again and told as the bots' battles are.

#include <algorithm>

#include "localserver/features/activities/daily_task.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/battle_editor/battle_check.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/social/chat.h"
#include "localserver/features/tasks/season_pass.h"
#include "localserver/features/wars/decisive_war.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/rules/decisive_war_rules.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Var = E_g_global_var;
using Msg = E_g_jueZhan_msg;
using Rival = cs_juezhan_rival_type;

constexpr uint8_t kToldStreak = 6;
constexpr uint8_t kLongestStreak = kLongestDecisiveStreak;

uint32_t globalOf(Var variable) {
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

const g_battle& computersBattle() {
    return g_battle_k.at(static_cast<uint16_t>(globalOf(Var::jueZhan_battle_id)));
}

uint8_t otherCamp(World& world, const cs_jueZhan_player_info& part) {
    const cs_jueZhan& campaign = decisiveWarOf(world).campaigns.at(part.jueZhan_id);
    for (const cs_jueZhan_camp& camp : campaign.camps)
        if (camp.id != part.camp_id) return camp.id;
    return 0;
}

/// The battle against the rival, fought to its end: whether the player won, and its replay. The defender carries its
/// kind of rival and its camp, by which the battle's top bar names a guard or a champion of that camp.
std::pair<bool, cs_battle_replay_info> fight(Player& player, const DecisiveWarPart& part) {
    const cs_battle_player_info attacker = armyOf(player, *part.lineUp);
    Random& random = decisiveWarOf(player.world()).random;
    cs_battle_field_info record =
        part.rival.type == Rival::npc
            ? makeBattleRecord(E_g_battle_type::juezhan, part.rival.battle_id, attacker, random)
            : makeBattleRecord(E_g_battle_type::juezhan, computersBattle().map, attacker, part.rival.player_info,
                               random);
    record.def_player.value0 = static_cast<uint8_t>(part.rival.type);
    record.def_player.value1 = otherCamp(player.world(), player.state.jueZhan_info);
    FoughtBattle fought = fightOut(record);
    return {fought.attackerWon(), std::move(fought.replay)};
}

/// The score of the n-th battle of a part against this kind of rival, with the player's multiples.
uint32_t scoreOf(const Player& player, size_t battle, Rival rival, bool doubleTime) {
    const g_jueZhan_score* row = g_jueZhan_score_k.find(cappedTo<uint8_t>(battle));
    if (!row) return 0;
    uint32_t score = rival == Rival::player   ? row->player_score + row->player_add_score
                     : rival == Rival::mirror ? row->mirror_score + row->mirror_add_score
                                              : row->npc_score + row->npc_add_score;
    const cs_jueZhan_player_info& part = player.state.jueZhan_info;
    if (part.is_provoked && rival == Rival::player) score *= globalOf(Var::jueZhan_provoked_rwd_multiple);
    if (part.is_fully) score *= globalOf(Var::jueZhan_fully_battle_multiple);
    return doubleTime ? score * 2 : score;
}

cs_player_id rivalId(World& world, const cs_jueZhan_rival_info& rival) {
    const Player* other = world.findPlayerById(rival.player_info.player_id);
    return other && rival.type != Rival::npc ? other->state.player_info : cs_player_id{};
}

void tellTheWar(Player& player, const cs_jueZhan_player_info& part, const cs_jueZhan_rival_info& rival, bool won,
                uint8_t streak) {
    World& world = player.world();
    const cs_jueZhan_msg base{.juezhanId = part.jueZhan_id,
                              .battlefield_id = part.battlefield_id,
                              .player_id = player.state.player_info,
                              .camp_id = part.camp_id,
                              .ts = player.now()};
    const auto tell = [&](Msg type, auto&& fill) {
        cs_jueZhan_msg message = base;
        message.type = static_cast<uint8_t>(type);
        fill(message);
        tellMessage(world, message);
    };
    const auto nothing = [](cs_jueZhan_msg&) {};
    if (!won) {
        if (rival.type == Rival::npc) tell(Msg::juezhan_msg_defeatedForComputer, nothing);
        return;
    }
    if (rival.type == Rival::player) {
        tell(Msg::jueZhan_msg_beatPlayer, [&](cs_jueZhan_msg& message) {
            message.rival_type = static_cast<uint8_t>(rival.type);
            message.rival_id = rivalId(world, rival);
        });
    }
    if (streak >= kToldStreak)
        tell(Msg::jueZhan_msg_lianSheng, [&](cs_jueZhan_msg& message) { message.win_times = streak; });
    if (streak == kToldStreak) tell(Msg::juezhan_msg_jinJun, nothing);
}

/// Ends the part: its rewards wait to be claimed, and the time on the field is over.
void endPart(Player& player) {
    cs_jueZhan_player_info& part = partOf(player);
    part.is_rwds = true;
    part.battle_timer = player.timer(0);
    tellPart(player);
}

void scheduleNext(Player& player);

/// Each rival beaten is a foe felled and a win; the streak is the part's wins so far, all in a row.
void countWinForAims(Player& player, uint8_t streak) {
    using Aim = E_g_amass_aim_type;
    countAmassAims(player, Aim::jueZhan_kill);
    countAmassAims(player, Aim::jueZhan_accwin);
    reachAmassAims(player, Aim::jueZhan_win_streak, streak);
}

/// One battle of the part: scored, kept, told; the answer of a started battle is its replay.
cs_battle_replay_info fightOnce(Player& player) {
    World& world = player.world();
    DecisiveWarPart& fighting = fightingOf(player);
    cs_jueZhan_player_info& part = partOf(player);
    const cs_jueZhan_rival_info rival = fighting.rival;
    auto [won, replay] = fight(player, fighting);
    fighting.streak = won ? fighting.streak + 1 : fighting.streak;
    const bool doubleTime = isDoubleTime(world);
    const uint32_t score = won ? scoreOf(player, fighting.rewards.size() + 1, rival.type, doubleTime) : 0;
    const uint64_t replayId = keepLocalReplay(player, replay);
    const uint8_t rivalCamp = otherCamp(world, part);
    fighting.rewards.push_back({.result = won ? cs_jueZhan_battle_type::win : cs_jueZhan_battle_type::fail,
                                .is_doubleTime = doubleTime,
                                .score = static_cast<float>(score),
                                .replay_id = replayId,
                                .rival_type = rival.type,
                                .rival_id = rival.type == Rival::npc ? rival.battle_id : rival.player_info.player_id,
                                .rival_name = rival.player_info.name,
                                .rival_camp = rivalCamp});
    scoreBattle(player, part.battlefield_id, won, score);
    addToDailyTaskCount(player, E_g_daily_task_activity_type::battle_jueZhan);
    if (won) countWinForAims(player, fighting.streak);
    player.push<Push::juezhan_battele_result>(
        {.rival_Id = rivalId(world, rival),
         .rival_type = static_cast<uint8_t>(rival.type),
         .winTimes = fighting.streak,
         .is_win = won,
         .ts = player.now(),
         .icon = rival.type == Rival::npc ? computersBattle().faction_icon : std::string()});
    player.push<Push::jueZhan_report_add>(
        {.player_id = rivalId(world, rival),
         .rival_type = static_cast<uint8_t>(rival.type),
         .rival_id = fighting.rewards.back().rival_id,
         .rival_camp_id = rivalCamp,
         .type = won ? cs_battle_result_type::off_win : cs_battle_result_type::def_win,
         .replay_id = replayId,
         .is_win = won,
         .day = decisiveWarOf(world).mgr.cur_day,
         .ts = player.now()});
    tellTheWar(player, part, rival, won, fighting.streak);
    if (!won || fighting.streak >= kLongestStreak) {
        endPart(player);
    } else {
        fighting.rival = rivalFor(player);
        tellPart(player);
        scheduleNext(player);
    }
    return replay;
}

/// The next battle comes a battle's span later, unless the part has ended by then; the time on the field running out
/// ends it.
void scheduleNext(Player& player) {
    World& world = player.world();
    const uint32_t id = player.id();
    const uint32_t generation = fightingOf(player).generation;
    const auto stillOn = [&world, id, generation]() -> Player* {
        Player* fighter = world.findPlayerById(id);
        if (!fighter || fightingOf(*fighter).generation != generation || partOf(*fighter).is_rwds) return nullptr;
        return fighter;
    };
    const cs_timer& timer = partOf(player).battle_timer;
    const uint32_t ends = timer.ts + timer.dur;
    const uint32_t next = world.now() + globalOf(Var::juezhan_each_battle_dur);
    if (next >= ends) {
        world.at(ends, [stillOn] {
            if (Player* fighter = stillOn()) endPart(*fighter);
        });
        return;
    }
    world.at(next, [stillOn] {
        Player* fighter = stillOn();
        if (!fighter) return;
        if (isWarOpen(fighter->world())) {
            fightOnce(*fighter);
        } else {
            scheduleNext(*fighter);
        }
    });
}

cs_jueZhan_battle_info battleStart(Player& player, const cs_jueZhan_battle_start& start) {
    requireCamp(player);
    require(isFighting(player));
    DecisiveWarPart& fighting = fightingOf(player);
    require(!fighting.lineUp && fighting.rewards.empty());
    requireLineUp(player, start.battleArray);
    fighting.lineUp = start.battleArray;
    const Rival rival = fighting.rival.type;
    return {.rival_type = rival, .info = fightOnce(player)};
}

/// The line-up that fights on a battle field keeps its heroes until the part ends.
const HeroPlace fieldLineUp("the decisive war's line-up", [](Player& player, uint64_t hero) {
    const std::optional<cs_ba>& lineUp = fightingOf(player).lineUp;
    return lineUp && std::ranges::count(lineUp->heros, hero) > 0;
});

const Feature decisiveWarBattles("decisive war battles", [](Feature& feature) {
    feature.serve<cs_request_type::jueZhan_battle_start>(battleStart, E_g_function::jueZhan);
});

}  // namespace
}  // namespace legions::localserver
