// The tutorials of the first story battles, which teach putting heroes on the field.

#include "base/log.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "guide/formation/battle_guide_info.h"
#include "heroes/cards/ui_herolist_cell_card.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "heroes/picker/ui_hero_select.h"
#include "player/state/player_state.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using namespace battleGuide;

constexpr int kFrontOfMiddle = 2;
constexpr double kPickerPatience = 3;
constexpr int kMiddleLane[] = {2, 7, 12};

HeroPtr playersHero(uint16_t heroId) {
    for (const HeroPtr& hero : PlayerState::current().feature<HeroRoster>().heroStates().Values()) {
        if (hero->hero_id() == heroId) return hero;
    }
    return nullptr;
}

bool costAllows(const HeroState& hero) {
    return screen().currentCost() + hero.cost() <= screen().maxCost();
}

Ref<Node> pickerWindow() {
    const Ref<Node> top = UIWindowMgr::inst()->getTopWindow();
    return top && top->name().find("UI_HeroSelect") != std::string::npos ? top : nullptr;
}

Ref<UI_HerolistCellCard> cardOf(const UI_HeroSelect& picker, uint16_t heroId) {
    const std::string name = forceGuide::getName_HeroSelect_Hero(heroId);
    for (const Ref<UI_HerolistCellCard>& card : picker.node().findAllDown<UI_HerolistCellCard>()) {
        if (card->node().findDescendant(name)) return card;
    }
    return nullptr;
}

/// Held down, or pressed in this frame however briefly.
bool isDown() {
    return Input::isHeld() || Input::wasPressed();
}

bool pointerIsIn(const UiRect& rect) {
    return rect.containsScreenPoint(Input::pointerPosition());
}

/// Waits for the hero picker, points at the hero's card, and taps it for the player: on a release over it, or with
/// `onHold` as soon as the finger is on it. Ends without a tap when the picker or its card is missing.
Routine pointAtCard(uint16_t heroId, bool onHold, bool& tapped, std::string missing) {
    tapped = false;
    co_await nextFrame();
    co_await nextFrame();
    if (!UIWindowMgr::inst()->getTopWindow()) co_return;
    Ref<UI_HeroSelect> picker;
    while (!(picker = UIWindowMgr::inst()->getTopWindow()->findDown<UI_HeroSelect>())) {
        co_await nextFrame();
        if (!UIWindowMgr::inst()->getTopWindow()) co_return;
    }
    const Ref<UI_HerolistCellCard> card = cardOf(*picker, heroId);
    if (!card) {
        debugWarning(missing);
        co_return;
    }
    // A picker that is closed unused may be kept for later, hidden.
    const auto isUp = [&card] { return card && card->node().activeInTree(); };
    co_await nextFrame();
    if (!isUp()) co_return;
    BattleGuideMgr& mgr = *BattleGuideMgr::inst();
    mgr.setActive(true);
    mgr.pointAt(card->node(), false, true, true);
    while (isUp() && !(pointerIsIn(mgr.interactableRect()) && (onHold ? isDown() : Input::wasReleased()))) {
        co_await nextFrame();
    }
    if (!isUp()) {
        mgr.setActive(false);
        co_return;
    }
    card->OnClick();
    tapped = true;
}

/// The selection of a hero for a box, up to the moment that the hero stands in it. Without the hero the guide lets
/// the screen go.
Routine selectHero(uint16_t heroId, Ref<Box> box) {
    co_await until([] { return pickerWindow() != nullptr; });
    bool tapped = false;
    co_await pointAtCard(heroId, false, tapped, fmt::format("没有找到英雄 {}", heroId));
    if (tapped) co_await until([&] { return !box || box->hero() || !pickerWindow(); });
    if (!box || !box->hero()) BattleGuideMgr::inst()->setActive(false);
}

Routine Battle_Guide_1_1_() {
    Battle_Embattle& formation = screen();
    const Ref<Node> eventPanel = formation.node().findDescendant("m_EvenPanel");
    const auto hide = [&] {
        if (const Ref<BattleGuideMgr> mgr = BattleGuideMgr::inst()) mgr->setActive(false);
        if (eventPanel) eventPanel->setActive(false);
    };
    // The event panel keeps the screen still until the picker comes; should it never come, the screen is let go.
    std::optional<double> listEndedAt;
    while (!pickerWindow()) {
        if (eventPanel) eventPanel->setActive(true);
        co_await nextFrame();
        if (!listEndedAt && !BattleGuideMgr::inst()->isShown()) listEndedAt = Time::realNow();
        if (listEndedAt && Time::realNow() - *listEndedAt > kPickerPatience) co_return hide();
    }
    bool tapped = false;
    co_await pointAtCard(13052, true, tapped, "没找到 13052 ....");
    if (!tapped) co_return hide();
    co_await nextFrame();
    BattleGuideMgr& mgr = *BattleGuideMgr::inst();
    mgr.setActive(true);
    mgr.pointAt(startButton(), false, true, true);
    co_await until([&] { return pointerIsIn(mgr.interactableRect()) && isDown(); });
    logInfo("battle_EmBattle.start from Battle_Guide_10000_");
    mgr.notePointedAtStart();
    hide();
    formation.OnButtonStart();
}

void Battle_Guide_1_1(BattleGuideInfo& host) {
    if (!screen().localBoxCanAdd()) {
        debugWarning("阵容满了...");
        return host.mgr().setActive(false);
    }
    if (!slot(kFrontOfMiddle).isCanAdd()) {
        debugWarning("最前一排中间位置已经有人了....");
        return host.mgr().setActive(false);
    }
    StepInfo step = click(StepType::ClickOneButton, &heroIcon(slot(kFrontOfMiddle)), true, true,
                          tip(Speaker::story, "battle_guide_info_10000_3", {110, -150}));
    step.cb = [] { screen().onSelectBox(slot(kFrontOfMiddle), -1); };
    host.stepInfos().push_back(std::move(step));
    host.start(Battle_Guide_1_1_());
}

/// Whether the player has the hero, off the field, with room and cost for it.
bool canBringOn(uint16_t heroId, bool checksCostFirst) {
    const HeroPtr hero = playersHero(heroId);
    if (!hero) {
        debugWarning(fmt::format("当前没有{}牌", heroId));
        return false;
    }
    const bool costs = costAllows(*hero);
    if (checksCostFirst && !costs) return debugWarning("cost 不足"), false;
    if (!screen().localBoxCanAdd()) return debugWarning(checksCostFirst ? "阵容满了..." : "阵容满了"), false;
    if (!checksCostFirst && !costs) return debugWarning("cost 不足"), false;
    return true;
}

Routine Battle_Guide_1_4_(Ref<Box> box) {
    co_await selectHero(12055, box);
    if (!box || !box->hero()) co_return;
    BattleGuideMgr& mgr = *BattleGuideMgr::inst();
    const Rect screen = mgr.screenArea();
    mgr.start(Vec3(screen.center(), 0), screen.width * 10, screen.height * 10, false, false);
    mgr.showTips(tip(Speaker::story, "battle_guide_info_10003_2", {0, 0}));
    // Not the press that chose the hero.
    co_await nextFrame();
    co_await until([] { return Input::wasPressed(); });
    mgr.setActive(false);
}

void Battle_Guide_1_4(BattleGuideInfo& host) {
    constexpr uint16_t kHero = 12055;
    if (!canBringOn(kHero, true)) return;
    if (firstBox([](const Box& box) { return holds(box, kHero); })) {
        return debugWarning(fmt::format("{} 已经在阵上了", kHero));
    }
    Box* free = firstBox([](const Box& box) { return box.isCanAdd() && box.lineId() == 3; });
    if (!free) return debugWarning("没有找到空位子...");
    StepInfo step = click(StepType::ClickOneButton, &heroIcon(*free), true, true,
                          tip(Speaker::story, "battle_guide_info_10003_1", {0, -150}));
    step.cb = [&host, box = Ref<Box>(free)] {
        host.start(Battle_Guide_1_4_(box));
        screen().onSelectBox(*box, kHero);
    };
    host.stepInfos().push_back(std::move(step));
}

/// Empties the middle lane into its neighbours.
void Battle_Guide_1_5(BattleGuideInfo& host) {
    host.stepInfos().push_back(click(StepType::ClickAnywhere, nullptr, false, false,
                                     tip(Speaker::story, "battle_guide_info_10004_1", {0, -100})));
    if (std::ranges::none_of(kMiddleLane, [](int id) { return slot(id).hero() != nullptr; })) {
        return debugWarning("跳过引导1-5");
    }
    std::vector<Box*> free;
    for (const Ref<Box>& box : screen().local_BoxsInfo()) {
        const bool isMiddle = std::ranges::find(kMiddleLane, box->id()) != std::end(kMiddleLane);
        if (box->lineId() >= 1 && box->lineId() <= 3 && !box->hero() && !isMiddle) free.push_back(&*box);
    }
    for (size_t i = 0; i < std::min<size_t>(free.size(), std::size(kMiddleLane)); ++i) {
        if (Box& middle = slot(kMiddleLane[i]); middle.hero()) host.stepInfos().push_back(drag(middle, *free[i]));
    }
}

/// The drag of the box's hero to the front of the middle lane. A box that is already there needs none.
void dragToFront(BattleGuideInfo& host, Box& box, bool startsRunner) {
    host.stepInfos().clear();
    if (box.id() == kFrontOfMiddle) return debugWarning("跳过拖拽引导");
    host.stepInfos().push_back(drag(box, slot(kFrontOfMiddle)));
    // Inside the routine's own start the runner is about to take the list; starting it here too would run it twice.
    if (!startsRunner) return;
    host.mgr().setActive(true);
    host.mgr().startGuideBattle(host.stepInfos());
}

Routine Battle_Guide_2_3____(BattleGuideInfo& host, uint16_t heroId, Ref<Box> box) {
    co_await selectHero(heroId, box);
    if (box && box->hero()) dragToFront(host, *box, true);
}

void Battle_Guide_2_3(BattleGuideInfo& host) {
    constexpr uint16_t kHero = 13045;
    if (Box* placed = firstBox([](const Box& box) { return holds(box, kHero); })) {
        debugWarning("跳过上阵引导");
        return dragToFront(host, *placed, false);
    }
    if (!canBringOn(kHero, false)) return;
    Box* free = firstBox([](const Box& box) { return box.isCanAdd(); });
    if (!free) return debugWarning("突然想打人●▂●  ●０●  ●︿●  ●ω●  ●﹏●  ●△●  ●▽● ");
    StepInfo step = click(StepType::ClickOneButton, &heroIcon(*free), true, true,
                          tip(Speaker::story, "battle_guide_info_10007_1", {0, 130}));
    step.cb = [&host, box = Ref<Box>(free)] {
        host.start(Battle_Guide_2_3____(host, kHero, box));
        screen().onSelectBox(*box, kHero);
    };
    host.stepInfos().push_back(std::move(step));
}

const BattleGuideInfo::Script scripts[] = {
    {"Battle_Guide_1_1", Battle_Guide_1_1},
    {"Battle_Guide_1_4", Battle_Guide_1_4},
    {"Battle_Guide_1_5", Battle_Guide_1_5},
    {"Battle_Guide_2_3", Battle_Guide_2_3},
};

}  // namespace
}  // namespace legions
