#include "tasks/season/amass_hints.h"

#include "tasks/routine/routine_hint.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

using CanAim = AmassAim::E_CanGetRewards;
using CanWeek = AmassWeek::E_CanGetRewards;

/// The season's level rewards and exchange, on the season's button.
class AmassHint final : public HintSystem {
public:
    AmassHint() { SetFunction(E_g_function::amass, true); }

protected:
    std::optional<bool> Check() override {
        const AmassState& state = AmassState::current();
        // Without a season it stays unlit and is asked again on every pass.
        if (state.NoSeason()) return std::nullopt;
        return amassHasLevelRewards(*state.CurrentSeason());
    }
};

bool weekHasRewards(const AmassWeek& week) {
    if (week.CanGetRewards() == CanWeek::OK) return true;
    return std::ranges::any_of(week.Aims(), [](const auto& aim) { return aim.second->CanGetRewards() == CanAim::OK; });
}

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder amassingPlace{10};
const TopLevelHint<AmassHint> amassHint(amassingPlace);
const RoutineHint::Child<AmassSeasonHint> seasonHint(RoutineHint::Entry::AmassSeasonHint);

}  // namespace

std::optional<bool> AmassAimWeekHint::Check() {
    return weekState_ && weekHasRewards(*weekState_);
}

AmassSeasonHint::AmassSeasonHint() {
    ReInit();
}

void AmassSeasonHint::ReInit() {
    const AmassState& state = AmassState::current();
    const std::shared_ptr<AmassSeason> season = state.CurrentSeason();
    if (!season) return;
    // The weeks of a season that has ended go with it.
    if (HintsDic_) {
        std::vector<std::shared_ptr<HintSystem>> old;
        for (const auto& [number, hint] : *HintsDic_) old.push_back(hint);
        RemoveChildSystems(old);
    }
    HintsDic_.emplace();
    for (const auto& [number, week] : season->Weeks()) {
        (*HintsDic_)[number] = addChild<AmassAimWeekHint>(week);
    }
    seasonId_ = state.SeasonId();
}

std::shared_ptr<AmassAimWeekHint> AmassSeasonHint::GetHintsDic(uint8_t week) {
    if (!HintsDic_ || seasonId_ != AmassState::current().SeasonId()) ReInit();
    if (!HintsDic_) return nullptr;
    const auto found = HintsDic_->find(week);
    return found == HintsDic_->end() ? nullptr : found->second;
}

std::optional<bool> AmassSeasonHint::Check() {
    const AmassState& state = AmassState::current();
    if (state.NoSeason()) return std::nullopt;
    for (const auto& [number, week] : state.CurrentSeason()->Weeks()) {
        if (weekHasRewards(*week)) return true;
    }
    return false;
}

}  // namespace legions
