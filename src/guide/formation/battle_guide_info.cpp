/*
 * Lays out the steps of a battle's tutorial and gives the routines that write them their tools.
 * Routines register themselves by name in a table; init looks one up, and the routine fills the
 * shared step list through the helpers below. The helpers read the boxes, heroes and buttons of
 * the open formation screen, so they need that screen to be there, while the step builders only
 * pack values that the runner interprets later. Icons made here track their boxes on the ground
 * from frame to frame.
 */
#include "guide/formation/battle_guide_info.h"

#include <map>

#include "base/log.h"
#include "battle/battle_targets.h"
#include "battle/presentation/battle_stage.h"
#include "battle/presentation/camera/battle_camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/world/camera.h"
#include "guide/guide_targets.h"
#include "heroes/model/hero_state.h"
#include "simulation/field/battle_field.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"

namespace legions {
namespace {

// A static inside the function is built on first use, so Script objects in other sources can
// register during static initialisation, whatever the order in which those sources are
// initialised.
std::map<std::string, BattleGuideInfo::Lay>& scripts() {
    static std::map<std::string, BattleGuideInfo::Lay> byName;
    return byName;
}

/// Perspective slants a box, so an upright rectangle fits only this much of it.
constexpr float kShareOfBox = 0.75f;

/// A rectangle on the screen that keeps over a box on the ground, for a guide to point at.
class BoxIcon final : public Component {
public:
    // One icon serves each name: a second call finds the node made earlier and returns its
    // component instead of stacking another rectangle on it. The explicit lateUpdate gives a new
    // icon its size and place before the caller reads them.
    static BoxIcon& of(Battle_Embattle_BoxInfo& box) {
        Node& canvas = battleGuide::screen().node().child("formationScreen");
        const std::string name = forceGuide::getName_Battle_GuideIndex(box.id());
        if (const Ref<Node> made = canvas.findChild(name)) return made->get<BoxIcon>();
        BoxIcon& icon = Node::create(name, &canvas).add<BoxIcon>();
        icon.box_ = &box;
        UiRect::of(icon).pinTo({0.5f, 0.5f});
        icon.lateUpdate();
        return icon;
    }

private:
    Vec2 onScreen(Vec3 offset) const {
        return Vec2(BattleStage::inst()->camera().cam().worldToScreenPoint(box_->pos() + offset));
    }

    void lateUpdate() override {
        if (!box_) return;
        const Vec3 across(BattleField::LINE_SPACE / 2.0f, 0, 0);
        const Vec3 along(0, 0, BattleField::LEGION_INIT_SPACE / 2.0f);
        // The larger extent on each screen axis counts, whichever ground direction gives it. Spans
        // of (120, 10) and (30, 80) pixels give (120, 80), then (90, 60) after the share, and (60,
        // 40) units under a canvas scale of 1.5. The size is in canvas units, but the position set
        // below is in pixels.
        const Vec2 pixels =
            glm::max(glm::abs(onScreen(across) - onScreen(-across)), glm::abs(onScreen(along) - onScreen(-along)));
        UiRect::of(*this).setSize(pixels * kShareOfBox / node().findUp<Canvas>()->scaleFactor());
        node().setPosition({onScreen(Vec3(0)), 0});
    }

    Ref<Battle_Embattle_BoxInfo> box_;
};
LEGIONS_COMPONENT(BoxIcon);

}  // namespace

LEGIONS_COMPONENT(BattleGuideInfo);

// Registering a name a second time replaces the earlier routine.
BattleGuideInfo::Script::Script(const std::string& name, Lay lay) {
    scripts()[name] = lay;
}

// The reference leads to the member list, which the next call clears, so a caller that needs the
// steps for longer has to copy them.
BattleGuideInfo::Steps& BattleGuideInfo::init(const std::string& methodName) {
    stepInfos_.clear();
    const auto found = scripts().find(methodName);
    if (found == scripts().end()) {
        battleGuide::debugWarning("No tutorial is called " + methodName);
    } else {
        guarded(methodName, [&] { found->second(*this); });
    }
    return stepInfos_;
}

namespace battleGuide {

GuideTipsInfo tip(Speaker speaker, const std::string& textKey, Vec2 position) {
    // The portraits are those of the heroes whose names they bear.
    struct Character {
        uint16_t hero;
        const char* nameKey;
    };
    // Every Speaker needs an entry here, because at() throws for one that is missing.
    static const std::map<Speaker, Character> characters{{Speaker::story, {14001, "hero_name_14001"}},
                                                         {Speaker::studyA, {13002, "hero_name_13002"}},
                                                         {Speaker::studyB, {13048, "hero_name_13048"}}};
    const Character& character = characters.at(speaker);
    return {.isShow = true,
            .iconPath = "UI/HeroPortrait_337424/" + g_hero_k.at(character.hero).icon,
            .name = Localization::findLocText(character.nameKey),
            .dialogText = Localization::findLocText(textKey, true),
            .pos = position,
            .ShowBG = false};
}

Battle_Embattle& screen() {
    if (!Battle_Embattle::inst()) fail("the tutorial needs the formation screen");
    return *Battle_Embattle::inst();
}

// The result is dereferenced at once, so the id has to be one that the screen knows; the same
// holds for enemyBox.
Box& slot(int id) {
    return *screen().getBoxInfo(true, id);
}

Box& enemyBox(int id) {
    return *screen().getBoxInfo(false, id);
}

Node& heroIcon(Box& box) {
    return BoxIcon::of(box).node();
}

Node& startButton() {
    const Ref<Node> button = screen().node().findDescendant(forceGuide::getName_BattlePrepare_StartBtn());
    if (!button) fail("the formation screen has no start button");
    return *button;
}

// A null target suits only the window and anywhere steps; the runner fails the other click types
// without one.
StepInfo click(StepType type, Node* target, bool needAnim, bool needAnimEffect, std::optional<GuideTipsInfo> tipsInfo) {
    return {.type = type,
            .tarValue0 = target,
            .needAnim = needAnim,
            .needAnimEffect = needAnimEffect,
            .tipsInfo = std::move(tipsInfo)};
}

// The boxes go in twice: the nodes as targets for touches, and the boxes themselves in `other`,
// source first, from which the runner computes both areas and checks what may be dragged where.
StepInfo drag(Box& from, Box& to, std::optional<GuideTipsInfo> tipsInfo) {
    return {.type = StepType::Drag,
            .tarValue0 = from.node(),
            .tarValue1 = to.node(),
            .needAnim = true,
            .tipsInfo = std::move(tipsInfo),
            .other = {&from, &to}};
}

StepInfo line(StepType type, Box& from, Box& to, std::optional<GuideTipsInfo> tipsInfo) {
    return {.type = type, .tarValue0 = from.node(), .tarValue1 = to.node(), .tipsInfo = std::move(tipsInfo)};
}

// Null when no box fits, so callers have to test the result; lastBox does the same but walks the
// whole list and keeps the latest match.
Box* firstBox(const std::function<bool(const Box&)>& fits) {
    for (const Ref<Box>& box : screen().local_BoxsInfo()) {
        if (fits(*box)) return &*box;
    }
    return nullptr;
}

Box* lastBox(const std::function<bool(const Box&)>& fits) {
    Box* last = nullptr;
    for (const Ref<Box>& box : screen().local_BoxsInfo()) {
        if (fits(*box)) last = &*box;
    }
    return last;
}

bool holds(const Box& box, uint16_t heroId) {
    return box.hero() && box.hero()->hero_id() == heroId;
}

void debugWarning(const std::string& text) {
    // The text goes in as an argument, so braces in it are not read as format fields.
    if (isDebugBuild()) logWarning("{}", text);
}

}  // namespace battleGuide
}  // namespace legions
