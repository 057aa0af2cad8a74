/*
 * Adding and replacing follow one path: the saved line-up is copied, the hero picker opens with a
 * filter and a cost check, and its callback writes one place of the copy and hands it to
 * SaveLineup. Places hold hero guids, with 0 for an empty one.
 */
#include "hegemony/windows/team_line_up.h"

#include <algorithm>

#include "base/log.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "hegemony/hegemony_refusals.h"
#include "hegemony/model/hegemony_state.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "heroes/picker/select_options.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/widgets/lists/se_result.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions::hegemonyLineUp {
namespace {

HeroPtr heroOf(uint64_t guid) {
    return guid != 0 ? PlayerState::current().feature<HeroRoster>().heroStates().GetValueOrDefault(guid) : nullptr;
}

// Carries over the heroes alone; any other member of the message keeps its default. The edits work
// on this copy, so the team's own line-up stays as it is until the save.
cs_ba lineUpOf(const HegemonyTeam& team) {
    return {.heros = team.Ba().heros};
}

/// In the line-up of a team of this season, this one's included.
bool inAnyLineUp(uint64_t guid) {
    const HegemonyState& hegemony = HegemonyState::current();
    return std::ranges::any_of(hegemony.Bas(), [&](const cs_hegemony_ba& ba) {
        return ba.season_id == hegemony.CurrentSeasonId() && std::ranges::count(ba.heros, guid) > 0;
    });
}

using Picked = std::function<void(const HeroPtr&)>;

/// Opens the picker for one place; `replaced` is null to add, and `removable` offers taking him out.
void OpenHeroSelect(const HegemonyTeamPtr& team, const HeroPtr& replaced, bool removable, Picked picked) {
    const auto& places = team->Ba().heros;
    // Empty places do not count, so a line-up of 11, 0, 0 has one hero placed and taking him out
    // is not offered.
    const auto placed = std::ranges::count_if(places, [](uint64_t guid) { return guid != 0; });
    SelectOptions options;
    options.ShowCost = true;
    options.ShowLeaveLegion = removable && placed != 1;
    if (replaced) options.SetSelectedHeros({replaced});
    options.Filter = [team, replaced](const HeroPtr& hero) { return HeroFilter(*team, replaced, hero); };
    options.CheckCanSelected = [team, replaced](const HeroPtr& hero) { return CanSelect(*team, replaced, hero); };
    options.TraceHeroes();
    options.SelectedCallback = SeResultSingle<HeroPtr>(std::move(picked));
    UIWindowMgr::open("UI_HeroSelect", std::move(options));
}

}  // namespace

// With kinds A and B in the team and the A hero being replaced, another A or a new kind C passes,
// while a second B is refused. When adding, any kind already in the team is refused. The candidate
// must not be null.
bool HeroFilter(const HegemonyTeam& team, const HeroPtr& replaced, const HeroPtr& candidate) {
    if (inAnyLineUp(candidate->hero_guid()) || !candidate->isNormal()) return false;
    const auto& places = team.Ba().heros;
    const bool sameKindInTeam = std::ranges::any_of(places, [&](uint64_t guid) {
        const HeroPtr placed = heroOf(guid);
        return placed && placed->unique_id() == candidate->unique_id();
    });
    if (!replaced) return !sameKindInTeam;
    if (candidate->hero_guid() == replaced->hero_guid()) return false;
    return !sameKindInTeam || candidate->unique_id() == replaced->unique_id();
}

bool CanSelect(const HegemonyTeam& team, const HeroPtr& replaced, const HeroPtr& chosen) {
    if (!chosen) return true;
    const BattleArrays& arrays = BattleArrays::current();
    // With a total of 20, swapping a hero of cost 5 for one of 7 gives 22, which passes at a limit
    // of 22 and is refused at 21. Adding subtracts nothing.
    const int cost = arrays.GetBaCost(team.Ba().heros) - (replaced ? replaced->cost() : 0) + chosen->cost();
    if (cost <= arrays.GetCurrentMaxCost()) return true;
    tell(Refusal(serverWords, std::string("costFull")));
    return false;
}

void AddHero(const HegemonyTeamPtr& team) {
    if (static_cast<int>(team->Heros().size()) >= BattleArrays::current().heroCnt()) return;
    OpenHeroSelect(team, nullptr, false, [team, lineUp = lineUpOf(*team)](const HeroPtr& chosen) mutable {
        if (!chosen) return;
        HeroUtil::HeroSound(chosen.get(), true);
        // The first gap is filled, wherever it lies: adding 44 to 11, 0, 33 saves 11, 44, 33.
        // Without a gap nothing is saved.
        const auto empty = std::ranges::find(lineUp.heros, uint64_t{0});
        if (empty == lineUp.heros.end()) return;
        *empty = chosen->hero_guid();
        SaveLineup(team, lineUp);
    });
}

void ReplaceHero(const HegemonyTeamPtr& team, const HeroPtr& hero) {
    cs_ba lineUp = lineUpOf(*team);
    // A null hero is treated like one who is not in the line-up: the error is logged and no picker
    // opens.
    const auto place = hero ? std::ranges::find(lineUp.heros, hero->hero_guid()) : lineUp.heros.end();
    if (place == lineUp.heros.end()) {
        logError("error code : 1  param : -1");
        return;
    }
    // The place is kept as an index because the callback owns its own copy of the line-up, into
    // which an iterator of this one would not point.
    const auto index = place - lineUp.heros.begin();
    OpenHeroSelect(team, hero, true, [team, lineUp, index](const HeroPtr& chosen) mutable {
        // Taking a hero out leaves a 0 in his place and shifts nobody, so the others keep their
        // positions.
        lineUp.heros[index] = chosen ? chosen->hero_guid() : 0;
        if (chosen) HeroUtil::HeroSound(chosen.get(), true);
        SaveLineup(team, lineUp);
    });
}

void SaveLineup(const HegemonyTeamPtr& team, const cs_ba& lineUp) {
    team->UpdateBA(lineUp, whileWaiting(onSuccess([] { UIDlgMgr::showMessage("EmbattleInfo_SaveBA_ok"); })));
}

}  // namespace legions::hegemonyLineUp
