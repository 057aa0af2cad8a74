// The tutorials that bring a line-up into a taught shape. They plan every drag when they start, and rely on the
// formation screen's rule that a hero dropped on another changes places with them.

#include <set>

#include "base/log.h"
#include "engine/services/preferences.h"
#include "guide/formation/battle_guide_info.h"
#include "heroes/model/hero_state.h"
#include "modes/story/story_report.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "tables/rows.h"

namespace legions {
namespace {

using namespace battleGuide;
using enum E_g_profession;

constexpr int kPlaces = EmbattleInfo::places;
constexpr int kLines = EmbattleInfo::lines;

std::optional<E_g_profession> baseProfession(const HeroPtr& hero) {
    if (!hero) return std::nullopt;
    return E_g_profession{g_hero_k.at(hero->hero_id()).prof};
}

std::optional<E_g_profession> currentProfession(const HeroPtr& hero) {
    if (!hero) return std::nullopt;
    return E_g_profession{hero->professionStat().id};
}

bool isOf(const HeroPtr& hero, std::initializer_list<E_g_profession> professions) {
    const auto profession = baseProfession(hero);
    return profession && std::ranges::find(professions, *profession) != professions.end();
}

bool holdsA(const Box& box, E_g_profession profession) {
    return isOf(box.hero(), {profession});
}

// Battle 10014: a spear hero behind the enemy's horseman.

constexpr uint16_t kEnemyRider = 54073;

bool isRiding(const HeroPtr& hero) {
    const auto profession = currentProfession(hero);
    return profession == rider || profession == cavalry;
}

/// The first free place among these, which is then taken.
Box* takeFree(std::initializer_list<int> ids, std::set<int>& reserved) {
    for (const int id : ids) {
        if (!slot(id).hero() && !reserved.contains(id)) {
            reserved.insert(id);
            return &slot(id);
        }
    }
    return nullptr;
}

Box* takeFree(std::set<int>& reserved) {
    for (int id = 0; id < kPlaces; ++id) {
        if (Box* free = takeFree({id}, reserved)) return free;
    }
    return nullptr;
}

/// Where a blocker's hero goes: a footman to the empty front, a horseman to the empty place beside it, else anywhere.
Box* placeForBlocker(const HeroPtr& hero, bool& frontFree, bool& slot3Free, std::set<int>& reserved) {
    if (frontFree && isOf(hero, {infantry, saboteurs})) {
        frontFree = false;
        return &slot(2);
    }
    if (slot3Free && isOf(hero, {rider, cavalry})) {
        slot3Free = false;
        return &slot(3);
    }
    return takeFree(reserved);
}

void Battle_Guide_3_4(BattleGuideInfo& host) {
    if (Preferences::getInt(Battle10014GuideKey()) != 1) return;
    Box* spear = firstBox([](const Box& box) { return isOf(box.hero(), {lancer, siege, axe}); });
    if (!spear) return debugWarning("没有枪兵跳过引导");
    Box* enemy = nullptr;
    for (const Ref<Box>& box : screen().remote_BoxsInfo()) {
        if (!enemy && holds(*box, kEnemyRider)) enemy = &*box;
    }
    if (!enemy) {
        if (isDebugBuild()) logError("The enemy has no hero {} to guide against", kEnemyRider);
        return;
    }
    if (enemy->row() + 1 >= 3) return debugWarning("枪兵无法引导到这条路的后面");
    Box& target = slot(enemy->lineId() + kLines * (enemy->row() + 1));
    Steps& steps = host.stepInfos();
    if (spear != &target) steps.push_back(drag(*spear, target));

    const HeroPtr spearHero = spear->hero();
    const bool targetHeld = target.hero() != nullptr;
    std::vector<Box*> blockers;
    for (int row = 0; row <= enemy->row(); ++row) {
        Box& box = slot(enemy->lineId() + kLines * row);
        if (box.hero() && (box.hero() != spearHero || targetHeld)) blockers.push_back(&box);
    }

    std::set<int> reserved{2, 3, target.id()};
    bool frontFree = !slot(2).hero();
    bool slot3Free = !slot(3).hero();
    const HeroPtr slot3Hero = slot(3).hero();
    for (Box* blocker : blockers) {
        // The spear hero and the hero of the target have changed places by then.
        const HeroPtr hero = blocker->hero() == spearHero && targetHeld ? target.hero() : blocker->hero();
        if (Box* to = placeForBlocker(hero, frontFree, slot3Free, reserved)) steps.push_back(drag(*blocker, *to));
    }
    if (!slot3Hero || !isRiding(slot3Hero)) {
        const auto isBlocker = [&](const Box& box) { return std::ranges::find(blockers, &box) != blockers.end(); };
        Box* horse = firstBox([&](const Box& box) {
            return box.hero() && !reserved.contains(box.id()) && !isBlocker(box) && isRiding(box.hero());
        });
        Box* to = !horse ? nullptr : !slot3Hero ? &slot(3) : takeFree({3, 0, 4, 8, 5, 9, 13, 10, 14}, reserved);
        if (to) steps.push_back(drag(*horse, *to));
    }
    steps.push_back(click(StepType::ClickAnywhere, nullptr, false, false,
                          tip(Speaker::story, "fguide_dialog_Guide_3_8_2", {0, -100})));
    Preferences::setInt(Battle10014GuideKey(), 2);
}

// Battle 10030: spears in front of the middle lane, riders behind them.

Routine Battle_Guide_5_4_(BattleGuideInfo& host, bool waits) {
    if (waits) co_await until([&host] { return host.mgr().isCurrentFinished(); });
    co_await nextFrame();
    Box* rider2 = firstBox([](const Box& box) { return holdsA(box, rider); });
    if (!rider2) co_return debugWarning("缺少rider");
    if (isDebugBuild()) logInfo("rider: {}", rider2->node().name());
    if (holdsA(slot(7), rider)) co_return;
    host.mgr().startGuideBattle(Steps{drag(*rider2, slot(7))});
}

void Battle_Guide_5_4(BattleGuideInfo& host) {
    Box* spear = lastBox([](const Box& box) { return holdsA(box, lancer); });
    Box* horse = lastBox([](const Box& box) { return holdsA(box, rider); });
    if (!spear || !horse) return debugWarning("缺少lancer或者rider");
    if ((spear->id() == 2 && horse->id() == 7) || (holdsA(slot(2), lancer) && holdsA(slot(7), rider))) {
        return debugWarning("不需要调位置");
    }
    if (holdsA(slot(2), lancer)) {
        host.start(Battle_Guide_5_4_(host, false));
        return;
    }
    host.stepInfos().push_back(drag(*spear, slot(2), tip(Speaker::story, "battle_guide_info_10030_1", {0, 150})));
    host.start(Battle_Guide_5_4_(host, true));
}

// Battle 10038: lane 3 as spear, spear and rider from the front.

/// The plan of battle 10038: where its heroes stand when it starts, and how its drags move them.
struct GatePlan {
    Box* lancer1;
    Box* lancer2;
    Box* rider;
    Box& p1 = slot(3);
    Box& p2 = slot(8);
    Box& p3 = slot(13);
    /// Whether the second part leaves a spear in the second rank alone.
    bool checksP2 = true;
    bool hasSecondPart = true;
};

/// The first spear to the front of the lane. Says whether it added the drag.
bool Battle_Guide_6_4_1(GatePlan& plan, Steps& steps) {
    if (holdsA(plan.p1, lancer)) {
        debugWarning("跳过第一部引导");
        return false;
    }
    steps.push_back(drag(*plan.lancer1, plan.p1, tip(Speaker::studyA, "battle_guide_info_10038_1", {0, 100})));
    return true;
}

void Battle_Guide_6_4_2(GatePlan& plan, Steps& steps) {
    if (plan.checksP2 && holdsA(plan.p2, lancer)) return debugWarning("跳过第二部引导");
    steps.push_back(drag(*plan.lancer2, plan.p2));
    // The rider, if it stood there, is now where the second spear came from.
    if (plan.rider == &plan.p2) plan.rider = plan.lancer2;
}

void Battle_Guide_6_4_3(const GatePlan& plan, Steps& steps) {
    if (plan.rider == &plan.p3 || holdsA(plan.p3, rider)) return debugWarning("跳过第三部引导");
    steps.push_back(drag(*plan.rider, plan.p3));
}

void Battle_Guide_6_4(BattleGuideInfo& host) {
    Box* lancer1 = firstBox([](const Box& box) { return holdsA(box, lancer); });
    GatePlan plan{.lancer1 = lancer1,
                  .lancer2 = lastBox([&](const Box& box) { return &box != lancer1 && holdsA(box, lancer); }),
                  .rider = lastBox([](const Box& box) { return holdsA(box, rider); })};
    if (!plan.lancer1 || !plan.lancer2 || !plan.rider) return debugWarning("缺少lancer或者rider");
    if (holdsA(plan.p1, lancer) && holdsA(plan.p2, lancer) && holdsA(plan.p3, rider)) {
        return debugWarning("不需要调位置");
    }
    Steps& steps = host.stepInfos();
    const bool p1WasEmpty = !plan.p1.hero();
    const bool p1HeldARider = holdsA(plan.p1, rider);
    if (!Battle_Guide_6_4_1(plan, steps)) {
        if (plan.lancer2 == &plan.p1) plan.lancer2 = plan.lancer1;
    } else if (p1HeldARider) {
        // The rider has changed places with the first spear.
        plan.hasSecondPart = plan.lancer1 != &plan.p2;
        plan.rider = plan.lancer1;
    } else if (p1WasEmpty) {
        plan.checksP2 = false;
    }
    if (plan.hasSecondPart) Battle_Guide_6_4_2(plan, steps);
    Battle_Guide_6_4_3(plan, steps);
}

const BattleGuideInfo::Script scripts[] = {
    {"Battle_Guide_3_4", Battle_Guide_3_4},
    {"Battle_Guide_5_4", Battle_Guide_5_4},
    {"Battle_Guide_6_4", Battle_Guide_6_4},
};

}  // namespace
}  // namespace legions
