// The tutorials of the first story battles, which teach putting heroes on the field.

#include "guide/forced/target_names.h"
#include "guide/formation/formation_steps.h"
#include "heroes/collections/hero_roster.h"

namespace legions::forceGuide {
namespace {

constexpr int kMiddleLane = 2;
constexpr int kFrontOfMiddle = 2;

Battle_Embattle& screen() {
    return *Battle_Embattle::inst();
}

Box* firstBox(const std::function<bool(const Box&)>& fits) {
    for (const Ref<Box>& box : screen().local_BoxsInfo()) {
        if (fits(*box)) return &*box;
    }
    return nullptr;
}

Box* boxHolding(uint16_t heroId) {
    return firstBox([heroId](const Box& box) { return box.hero() && box.hero()->hero_id() == heroId; });
}

/// Whether the player has this hero, off the field, and both room and cost for it.
bool canPlace(uint16_t heroId) {
    if (!screen().localBoxCanAdd() || boxHolding(heroId)) return false;
    for (const HeroPtr& hero : PlayerState::current().feature<HeroRoster>().heroStates().Values()) {
        if (hero->hero_id() == heroId) return screen().currentCost() + hero->cost() <= screen().maxCost();
    }
    return false;
}

bool isFree(const Box& box) {
    return !box.hero() && box.isCanAdd();
}

Steps Battle_Guide_1_1() {
    constexpr uint16_t kHero = 13052;
    if (!canPlace(kHero) || !isFree(slot(kFrontOfMiddle))) return {};
    Steps steps = placeHero(slot(kFrontOfMiddle), kHero, "battle_guide_info_10000_3", {110, -150});
    steps.emplace_back(ForceGuideRoot::BattleEmbattle, getName_BattlePrepare_StartBtn());
    return steps;
}

Steps Battle_Guide_1_4() {
    constexpr uint16_t kHero = 12055;
    constexpr int kLane = 3;
    Box* free = firstBox([](const Box& box) { return isFree(box) && box.lineId() == kLane; });
    if (!canPlace(kHero) || !free) return {};
    Steps steps = placeHero(*free, kHero, "battle_guide_info_10003_1", {0, -150});
    steps.push_back(remark("battle_guide_info_10003_2", {0, 0}));
    return steps;
}

/// Empties the middle lane into its neighbours.
Steps Battle_Guide_1_5() {
    Steps steps{remark("battle_guide_info_10004_1", {0, -100})};
    int middle = kFrontOfMiddle;
    for (const Ref<Box>& free : screen().local_BoxsInfo()) {
        if (free->hero() || std::abs(free->lineId() - kMiddleLane) != 1 || middle >= EmbattleInfo::places) continue;
        if (slot(middle).hero()) steps.push_back(dragHero(slot(middle), *free));
        middle += EmbattleInfo::lines;
    }
    return steps;
}

Steps Battle_Guide_2_3() {
    constexpr uint16_t kHero = 13045;
    Steps steps;
    Box* box = boxHolding(kHero);
    if (!box) {
        box = firstBox(isFree);
        if (!canPlace(kHero) || !box) return {};
        steps = placeHero(*box, kHero, "battle_guide_info_10007_1", {0, 130});
    }
    if (box->id() != kFrontOfMiddle) steps.push_back(dragHero(*box, slot(kFrontOfMiddle)));
    return steps;
}

const StepList lists[] = {
    {"Battle_Guide_1_1", Battle_Guide_1_1},
    {"Battle_Guide_1_4", Battle_Guide_1_4},
    {"Battle_Guide_1_5", Battle_Guide_1_5},
    {"Battle_Guide_2_3", Battle_Guide_2_3},
};

}  // namespace
}  // namespace legions::forceGuide
