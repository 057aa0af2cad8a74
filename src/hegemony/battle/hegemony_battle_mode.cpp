// How a normal attack on a cell is entered, started, left and reported: the heroes go in with the health they have
// left in the war, and those without any stay behind.

#include <algorithm>

#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/embattle_tips.h"
#include "battle/interface/battle_interface_hooks.h"
#include "battle/results/battle_report.h"
#include "battle/runtime/battle_mgr.h"
#include "core/refusals/refusal.h"
#include "hegemony/battle/hegemony_battle.h"
#include "hegemony/model/hegemony_state.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "heroes/picker/select_options.h"
#include "player/state/operation.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

constexpr const char* kMap = "chibizhizhan";
HegemonyState& hegemony() {
    return HegemonyState::current();
}

const ModeData<HegemonyLaunch> hegemonyData;

const HegemonyLaunch* launchOf(const EmbattleInfo& info) {
    return hegemonyData.in(info);
}

/// A refused start is told in its words, and confirmed leaves the battle.
void start(EmbattleInfo& info, bool) {
    const HegemonyLaunch* launch = launchOf(info);
    if (!launch || !launch->cell) return;
    launch->cell->AttackNormalStart(
        launch->teamId, info.battleArray(),
        [result = info.resultCB](const Verdict& verdict, const cs_battle_field_info& record) {
            if (verdict.refused()) return EmbattleInfo::refuse(verdict.refusal());
            if (BattleMgr::inst()) BattleMgr::inst()->InitializeRunTimeBattle(record, result);
        });
}

/// Gives the attacked cell back to its holder, then `leave`s; a refusal is told before.
void giveTheCellBack(const EmbattleInfo& info, std::function<void()> leave) {
    const HegemonyLaunch* launch = launchOf(info);
    if (!launch || !launch->cell) return leave();
    launch->cell->AttackNormalExit(whileWaiting([leave = std::move(leave)](const Verdict& verdict) {
        if (verdict.refused()) return tell(verdict.refusal(), leave);
        leave();
    }));
}

/// Leaving gives the cell back to its holder; the formation closes once the server has heard.
void exit(EmbattleInfo& info) {
    giveTheCellBack(info, [] { EmbattleInfo::close_(); });
}

/// The share of health, and the fury out of 100, that each side has left in the war.
HeroCondition condition(const EmbattleInfo& info, const HeroState& hero, bool isOffensive, int place) {
    if (isOffensive != info.isOffensive) {
        const HegemonyLaunch* launch = launchOf(info);
        return launch ? HeroCondition::ofLegionAt(launch->defender, place) : HeroCondition{};
    }
    const auto& remains = hegemony().HeroRemain();
    const auto left = remains.find(hero.hero_guid());
    if (left == remains.end()) return {};
    return HeroCondition::ofRaw(left->second.fp_hp_current, left->second.fp_hp_max, left->second.fp_fury);
}

/// A hero with no health left in the war cannot be sent.
bool canFight(const HeroPtr& hero) {
    const auto& remains = hegemony().HeroRemain();
    const auto left = remains.find(hero->hero_guid());
    return left == remains.end() || left->second.fp_hp_current != 0;
}

/// A hero who stands in another team of this season fights with that team only.
bool inOtherTeam(uint8_t teamId, const HeroPtr& hero) {
    const HegemonyState& state = hegemony();
    return std::ranges::any_of(state.Bas(), [&](const cs_hegemony_ba& ba) {
        return ba.season_id == state.CurrentSeasonId() && ba.team_id != teamId &&
               std::ranges::count(ba.heros, hero->hero_guid()) > 0;
    });
}

void picking(const EmbattleInfo& info, SelectOptions& options) {
    const uint8_t teamId = launchOf(info) ? launchOf(info)->teamId : 0;
    options.Filter = [teamId, filter = std::move(options.Filter)](const HeroPtr& hero) {
        return maySendWith(teamId, hero) && (!filter || filter(hero));
    };
}

void send(const BattleField&, const cs_battle_result& result, BattleReport::Answered answered) {
    const HegemonyState& state = hegemony();
    request<cs_request_type::hegemony_city_attack_normal_result>(
        {.city_id = state.BattleResultCityId, .cell_id = state.BattleResultCellId, .result = result},
        [answered = std::move(answered), launch = hegemonyData.share(EmbattleInfo::current())](
            const Verdict& verdict, const cs_hegemony_battle_resp& resp) {
            if (verdict.done() && launch) launch->resultTeamId = resp.team_id;
            answered(verdict, resp.rewards);
        });
}

/// Giving the battle up gives the cell back as well.
void retreat(std::function<void()> leave) {
    giveTheCellBack(EmbattleInfo::current(), std::move(leave));
}

/// The time taken is the one line: the team's own block tells the rest.
void lines(ResultLines&, const BattleField&, const cs_battle_result&) {}

/// The team that fought, as it stands after the battle.
void teamPanel(Node& place, const BattleField&) {
    const HegemonyLaunch* launch = launchOf(EmbattleInfo::current());
    if (!launch) return;
    const HegemonyTeamPtr team = hegemony().Teams().GetValueOrDefault(launch->resultTeamId);
    if (team) hegemonyHooks::showTeam(place, team);
}

const BattleMode attack(E_g_battle_type::hegemony,
                        {.start = start, .exit = exit, .condition = condition, .picking = picking});
const BattleReportKind attackReport(E_g_battle_type::hegemony,
                                    {.send = send, .showsExperience = false, .lines = lines, .panel = teamPanel});
const BattleRetreat attackRetreat(E_g_battle_type::hegemony, retreat);

/// The team's stored line-up, place by place, with the heroes that can fight: in the team, alive and free.
LineUp fightersOf(const HegemonyTeam& team) {
    LineUp lineUp(EmbattleInfo::places);
    const cs_hegemony_ba ba = team.Ba();
    const HeroRoster& roster = PlayerState::current().feature<HeroRoster>();
    for (size_t place = 0; place < std::min(ba.heros.size(), lineUp.size()); ++place) {
        const HegemonyHeroPtr hero = team.GetHero(ba.heros[place]);
        if (!hero || hero->Dead() || hero->IsCaptive()) continue;
        lineUp[place] = roster.heroStates().GetValueOrDefault(hero->Guid());
    }
    return lineUp;
}

}  // namespace

bool maySendWith(uint8_t teamId, const HeroPtr& hero) {
    return canFight(hero) && !inOtherTeam(teamId, hero);
}

void launchHegemonyAttack(const HegemonyCityCellPtr& cell, uint8_t teamId, const cs_battle_player_info& defender) {
    const HegemonyTeamPtr team = hegemony().Teams().GetValueOrDefault(teamId);
    if (!team) return;
    const auto info = std::make_shared<EmbattleInfo>();
    info->type = E_g_battle_type::hegemony;
    info->map = kMap;
    info->offensive = fightersOf(*team);
    info->defensive = EmbattleInfo::cs_battle_player_info_to_heroState(defender);
    info->remoteTipsInfo = UITools::embattleTips(defender);
    hegemonyData.put(*info, {.cell = cell, .teamId = teamId, .defender = defender});
    info->enter();
}

}  // namespace legions
