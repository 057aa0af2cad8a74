/*
 * Turns boxes on the ground into named nodes of the formation screen, so that the steps of a
 * forced guide can refer to them by name. The step builders ask BoxHandle for the node and put its
 * name into the step; the node then follows its box across the screen, and a tap on it selects the
 * box with the hero last set on the handle. The formation screen must exist before slot, placeHero
 * or dragHero is called.
 */
#include "guide/formation/formation_steps.h"

#include "battle/presentation/battle_stage.h"
#include "battle/presentation/camera/battle_camera.h"
#include "battle/simulation/field/battle_field.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/world/camera.h"
#include "guide/forced/target_names.h"
#include "guide/forced/ui_force_guide.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions::forceGuide {
namespace {

/// Perspective slants a box, so an upright rectangle fits only this much of it.
constexpr float kShareOfBox = 0.75f;

/// A rectangle on the screen over a box on the ground, for a guide to point at. Drags pass on to the formation screen.
class BoxHandle final : public Component, public TapHandler {
public:
    static BoxHandle& of(Box& box) {
        Node& canvas = Battle_Embattle::inst()->node().child("formationScreen");
        const std::string name = targetName("UI_Battle_GuideIndex", box.id());
        // The name is the key: a second call for the same box id returns the first handle, with
        // its heroId as it was left.
        if (const Ref<Node> made = canvas.findChild(name)) return made->get<BoxHandle>();
        BoxHandle& handle = Node::create(name, &canvas).add<BoxHandle>();
        handle.box_ = &box;
        UiRect::of(handle).pinTo({0.5f, 0.5f});
        // Run by hand once, so that a new handle has its place and size before the next late
        // update.
        handle.lateUpdate();
        return handle;
    }

    void onTap(const PointerEvent&) override { Battle_Embattle::inst()->onSelectBox(*box_, heroId); }

    int heroId = -1;

private:
    Vec2 onScreen(Vec3 offset) const {
        return Vec2(BattleStage::inst()->camera().cam().worldToScreenPoint(box_->pos() + offset));
    }

    void lateUpdate() override {
        if (!box_) return;
        const Vec3 across(BattleField::LINE_SPACE / 2.0f, 0, 0);
        const Vec3 along(0, 0, BattleField::LEGION_INIT_SPACE / 2.0f);
        // Takes the larger extent of the two ground axes. If across spans (80, 10) pixels and
        // along spans (20, 60), this gives 80 by 60; the share makes it 60 by 45, and a canvas
        // scale of 1.5 makes it 40 by 30 units.
        const Vec2 pixels =
            glm::max(glm::abs(onScreen(across) - onScreen(-across)), glm::abs(onScreen(along) - onScreen(-along)));
        UiRect::of(*this).setSize(pixels * kShareOfBox / node().findUp<Canvas>()->scaleFactor());
        node().setPosition({onScreen(Vec3(0)), 0});
    }

    Ref<Box> box_;
};

/// The battle scene's listener for tutorials. A battle whose tutorial has no list of steps is fought unguided.
class BattleGuideMgr final : public Component, public IBattleGuide {
    void startGuideBattle(const std::string& name) override {
        if (StepList::find(name)) UIWindowMgr::forceGuide(name);
    }
};
LEGIONS_COMPONENT(BattleGuideMgr);

const auto root = UIForceGuide::embattleRoot.fill(
    []() -> Ref<Node> { return Battle_Embattle::inst() ? &Battle_Embattle::inst()->node() : nullptr; });

}  // namespace

Box& slot(int id) {
    return *Battle_Embattle::inst()->getBoxInfo(true, id);
}

Steps placeHero(Box& box, uint16_t heroId, const std::string& textKey, Vec2 tipPosition) {
    BoxHandle& handle = BoxHandle::of(box);
    // The handle is shared, so a later call for the same box also changes the hero of steps built
    // earlier.
    handle.heroId = heroId;
    return {tip(textKey, ForceGuideRoot::BattleEmbattle, handle.node().name(), tipPosition, OperateType::ClickFocus),
            {ForceGuideRoot::TopWindow, getName_HeroSelect_Hero(heroId)}};
}

StepInfo dragHero(Box& from, Box& to, const std::string& textKey, Vec2 tipPosition) {
    const std::string& source = BoxHandle::of(from).node().name();
    StepInfo step(ForceGuideRoot::BattleEmbattle, source, OperateType::Drag);
    if (!textKey.empty()) step.tipsInfo = remark(textKey, tipPosition).tipsInfo;
    step.DragTargetRectName = BoxHandle::of(to).node().name();
    return step;
}

StepInfo remark(const std::string& textKey, Vec2 position) {
    StepInfo step = tip(textKey, ForceGuideRoot::None, {}, position);
    step.tipsInfo->ShowBG = false;
    return step;
}

}  // namespace legions::forceGuide
