/*
 * Builds the red dot tree of each hub from factories registered by activity type. Static Child
 * objects fill a hub's map, and the hub's constructor then calls each factory once and hangs the
 * result under itself. A factory added after that gets no node in a hub already built.
 */
#include "activities/hub/hub_hints.h"

#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

/// Among the top-level red dots, as docs/windows.md lists them.
constexpr HintOrder activitiesPlace{0};
constexpr HintOrder benefitPlace{40};
const TopLevelHint<ActivitiesHint> activitiesHint(activitiesPlace);
const TopLevelHint<BenefitHint> benefitHint(benefitPlace);

}  // namespace

HubHint::HubHint(E_g_function function, const Kinds& kinds) {
    SetFunction(function, true);
    for (const auto& [type, make] : kinds) {
        std::shared_ptr<HintSystem> node = make();
        children_[type] = node;
        AddChildSystems({node});
    }
}

std::shared_ptr<HintSystem> HubHint::child(E_g_activity_type type) const {
    const auto found = children_.find(type);
    return found == children_.end() ? nullptr : found->second;
}

// Local to the function, so the map is built on first use, whichever file's Child objects are
// constructed first.
ActivitiesHint::Kinds& ActivitiesHint::kinds() {
    static Kinds all;
    return all;
}

ActivitiesHint::ActivitiesHint() : HubHint(E_g_function::activity_bonus, kinds()) {}

BenefitHint::Kinds& BenefitHint::kinds() {
    static Kinds all;
    return all;
}

BenefitHint::BenefitHint() : HubHint(E_g_function::benefit, kinds()) {}

}  // namespace legions
