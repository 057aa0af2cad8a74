/*
 * Works out what a hub's list of tabs shows, apart from the window that draws it: the tabs and
 * their order, the one to check, and whether a lit dot is out of view. Tab indexes count hidden
 * tabs too, while dotsOutOfView is given only the shown ones, so the two must not be mixed.
 */
#include "activities/hub/hub_tabs.h"

#include <algorithm>
#include <cmath>

#include "base/containers/sort.h"
#include "player/activities/activity_state.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

/// The standing benefits, as their window lists them.
constexpr Type kBenefits[] = {Type::energy, Type::expansion_red_envelope, Type::login_bonus,      Type::fund,
                              Type::salary, Type::new_turnplate,          Type::level_battle_pass};

bool unlocked(Type type) {
    if (type == Type::salary) return FuncUtil::GetFuncUnlocked(E_g_function::salary);
    if (type == Type::fund) return FuncUtil::GetFuncUnlocked(E_g_function::fund);
    return true;
}

bool hasActivityTab(E_g_activity_type type, const ActivityState& state) {
    return state.Stat().isactivity_bonus != 0 && HubPage::find(Hub::activity, type);
}

}  // namespace

std::vector<HubTab> activityTabs(const Activities& activities) {
    std::vector<const ActivityState*> listed;
    for (const auto& [type, state] : activities.ActivityStates()) {
        if (hasActivityTab(type, *state)) listed.push_back(state.get());
    }
    // Activities of equal weight keep the order they have in ActivityStates().
    stableSort(listed, [](const ActivityState* a, const ActivityState* b) { return a->Weight() > b->Weight(); });
    std::vector<HubTab> tabs;
    for (const ActivityState* state : listed) tabs.push_back({state->Type(), state->IsStart()});
    return tabs;
}

// Uses the same test as activityTabs, so the two agree, but builds and sorts no list and stops at
// the first match.
bool showsAnActivityTab(const Activities& activities) {
    return std::ranges::any_of(activities.ActivityStates(), [](const auto& entry) {
        return entry.second->IsStart() && hasActivityTab(entry.first, *entry.second);
    });
}

std::vector<HubTab> benefitTabs() {
    std::vector<HubTab> tabs;
    for (const Type type : kBenefits) {
        if (HubPage::find(Hub::benefit, type)) tabs.push_back({type, unlocked(type)});
    }
    return tabs;
}

// With a hidden A, then B and C shown, asking for C gives 2, while asking for A gives 1, the first
// shown.
std::optional<size_t> chosenTab(const std::vector<HubTab>& tabs, E_g_activity_type wanted) {
    std::optional<size_t> first;
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i].shown) continue;
        if (tabs[i].type == wanted) return i;
        if (!first) first = i;
    }
    return first;
}

// Ten tabs of height 58 with six in view, scrolled by 100: one tab is fully out and 42 remain,
// more than 29, so with roundUp two count as above. Tabs 0 and 1 are then above, and 8 and 9
// below.
DotsOutOfView dotsOutOfView(const std::vector<bool>& lit, float offset, int tabHeight, int inView, bool roundUp) {
    const int total = static_cast<int>(lit.size());
    // Also keeps the division below from a zero height, and the clamp from an upper bound under 0.
    if (total <= inView || tabHeight <= 0) return {};
    const float scrolled = std::max(0.f, offset);
    int above = static_cast<int>(scrolled / static_cast<float>(tabHeight));
    if (roundUp && std::fmod(scrolled, static_cast<float>(tabHeight)) > static_cast<float>(tabHeight / 2)) ++above;
    above = std::clamp(above, 0, total - inView);
    DotsOutOfView dots;
    for (int i = 0; i < total; ++i) {
        if (!lit[static_cast<size_t>(i)]) continue;
        if (i < above) dots.above = true;
        if (i >= above + inView) dots.below = true;
    }
    return dots;
}

}  // namespace legions
