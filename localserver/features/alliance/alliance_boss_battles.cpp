// The battles of an alliance boss's team: each member fights the boss alone, his stars add up to the team's, and
// the team wins when they reach its boss's stars. The bots of a team fight too, and tell their stars later.

#include <algorithm>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance_auction.h"
#include "localserver/features/alliance/alliance_boss.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/world/goods.h"
#include "protocol/messages/battle_result.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Status = cs_alliance_boss_team_status;
using Battle = cs_alliance_boss_team_member_battle_status;

/// The countdown that the members see before the boss side comes.
constexpr uint32_t kReadySeconds = 4;
/// A bot's battle lasts so long before his stars are told.
constexpr double kBotBattleSeconds = 20;
constexpr uint8_t kMostStars = 3;

/// A member's battle under way.
struct BossFight {
    bool fighting = false;
    Random random{2601};
};

uint32_t globalCount(E_g_global_var var) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(var));
}

cs_timer timerOf(const World& world, uint32_t seconds) {
    return {.ts = world.now(), .dur = seconds};
}

/// The team of that alliance, found again after a wait; null once either has gone.
cs_alliance_boss_team* teamAfterWait(World& world, uint32_t allianceId, uint32_t teamId) {
    ServerAlliance* alliance = findAlliance(world, allianceId);
    return alliance ? findBossTeam(bossesOf(*alliance), teamId) : nullptr;
}

bool inBattle(const cs_alliance_boss_team_member& member) {
    return member.battle_status == Battle::normal && member.star == 0;
}

uint32_t starsOf(const cs_alliance_boss_team& team) {
    uint32_t stars = 0;
    for (const cs_alliance_boss_team_member& member : team.members) stars += member.star;
    return stars;
}

/// Once nobody fights, the result is known: a won team shares its boss's rewards among those who earn them today.
void settleIfDone(World& world, cs_alliance_boss_team& team) {
    if (team.status != Status::battle || std::ranges::any_of(team.members, inBattle)) return;
    team.status = Status::final;
    team.timer = {};
    const g_alliance_boss_type& row = g_alliance_boss_type_k.at(team.boss_type);
    if (starsOf(team) >= row.win_need_star) {
        if (ServerAlliance* alliance = findAlliance(world, team.alliance_id)) auctionBossLoot(world, *alliance, row);
        for (cs_alliance_boss_team_member& member : team.members) {
            Player* player = world.findPlayerById(member.player_id);
            if (!player || player->isBot() || !member.can_reward) continue;
            team.rewards = grantRewardSet(*player, row.show_rewards);
        }
    }
    pushBossTeam(world, team);
}

cs_battle_player_info bossSide(const g_alliance_boss_type& row) {
    const g_battle& battle = g_battle_k.at(row.battle_id);
    cs_battle_player_info side = makeNpcArmy(battle.hero_legions_id);
    side.name = battle.boss_name;
    side.icon = battle.faction_icon;
    return side;
}

/// A bot tells the stars of his battle; a few are his share of the team's.
void botFinishes(World& world, uint32_t allianceId, uint32_t teamId, uint32_t botId) {
    cs_alliance_boss_team* team = teamAfterWait(world, allianceId, teamId);
    if (!team || team->status != Status::battle) return;
    cs_alliance_boss_team_member* member = memberOf(*team, botId);
    if (!member || !inBattle(*member)) return;
    member->star = static_cast<uint8_t>(Random(uint64_t{teamId} * 7919 + botId).range(2, kMostStars + 1));
    pushBossTeam(world, *team);
    settleIfDone(world, *team);
}

/// Those still fighting when the time is out have timed out.
void timeOut(World& world, uint32_t allianceId, uint32_t teamId) {
    cs_alliance_boss_team* team = teamAfterWait(world, allianceId, teamId);
    if (!team || team->status != Status::battle) return;
    for (cs_alliance_boss_team_member& member : team->members)
        if (inBattle(member)) member.battle_status = Battle::timeout;
    settleIfDone(world, *team);
}

/// Every member is handed the boss side, then the team fights.
void beginBattles(World& world, uint32_t allianceId, uint32_t teamId) {
    cs_alliance_boss_team* team = teamAfterWait(world, allianceId, teamId);
    if (!team || team->status != Status::ready) return;
    const cs_battle_player_info boss = bossSide(g_alliance_boss_type_k.at(team->boss_type));
    const uint32_t limit = globalCount(E_g_global_var::alliance_boss_start_timeout_second);
    team->status = Status::battle;
    team->timer = timerOf(world, limit);
    for (const cs_alliance_boss_team_member& member : team->members) {
        Player* player = world.findPlayerById(member.player_id);
        if (player && player->online()) player->push<Push::alliance_boss_remote_info_update>(boss);
        if (player && player->isBot())
            world.after(kBotBattleSeconds, [&world, allianceId, teamId, id = member.player_id] {
                botFinishes(world, allianceId, teamId, id);
            });
    }
    pushBossTeam(world, *team);
    world.after(limit, [&world, allianceId, teamId] { timeOut(world, allianceId, teamId); });
}

cs_alliance_boss_team& fightingTeamOf(Player& player) {
    ServerAlliance* alliance = allianceOf(player);
    require(alliance != nullptr, cs_error::alliance_not_in);
    cs_alliance_boss_team* team = bossTeamOf(bossesOf(*alliance), player.id());
    require(team != nullptr, cs_error::alliance_boss_team_not_exist);
    require(team->status == Status::battle);
    return *team;
}

cs_battle_field_info startBattle(Player& player, const cs_ba& lineUp) {
    cs_alliance_boss_team& team = fightingTeamOf(player);
    require(inBattle(*memberOf(team, player.id())));
    BossFight& fight = player.data<BossFight>();
    keepLineUp(player, lineUp);
    const g_alliance_boss_type& row = g_alliance_boss_type_k.at(team.boss_type);
    cs_battle_field_info record =
        makeBattleRecord(E_g_battle_type::alliance_boss, row.battle_id, armyOf(player, lineUp), fight.random);
    fight.fighting = true;
    return record;
}

/// A won battle earns from one star to three, a lost one none. Either counts among the day's battles, and for the
/// boss salary.
void finishBattle(Player& player, const cs_battle_result& result) {
    BossFight& fight = player.data<BossFight>();
    require(std::exchange(fight.fighting, false));
    cs_alliance_boss_team& team = fightingTeamOf(player);
    cs_alliance_boss_team_member& member = *memberOf(team, player.id());
    require(inBattle(member));
    const bool won = result.type == cs_battle_result_type::off_win;
    member.star = won ? std::clamp<uint8_t>(result.star, 1, kMostStars) : 0;
    if (!won) member.battle_status = Battle::failed;
    if (won) countRoutine(player, E_g_routine_type::alliance_battle_copy_win);
    uint8_t& fought = countersToday(player).alliance_boss_times;
    const uint32_t rewarded = globalCount(E_g_global_var::alliance_boss_max_reward);
    member.can_reward = rewarded == 0 || fought < rewarded;
    ++fought;
    pushCounters(player);
    raiseSalary(player, E_g_alliance_salary_type::boss);
    pushBossTeam(player.world(), team);
    settleIfDone(player.world(), team);
}

const Feature battles("alliance boss battles", [](Feature& feature) {
    feature.serve<Request::alliance_boss_battle_start>(startBattle, E_g_function::alliance);
    feature.serve<Request::alliance_boss_battle_result>(finishBattle, E_g_function::alliance);
});

}  // namespace

void startBossBattles(World& world, ServerAlliance& alliance, uint32_t teamId) {
    cs_alliance_boss_team* team = findBossTeam(bossesOf(alliance), teamId);
    if (!team) return;
    team->status = Status::ready;
    team->timer = timerOf(world, kReadySeconds);
    pushBossTeam(world, *team);
    world.after(kReadySeconds,
                [&world, allianceId = alliance.info.guid, teamId] { beginBattles(world, allianceId, teamId); });
}

}  // namespace legions::localserver
