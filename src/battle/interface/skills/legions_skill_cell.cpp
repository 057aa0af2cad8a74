/*
 * Turns one legion's fury and skill state into a button and passes taps on to the bar.
 * updateFrame() refreshes isCanCast_, which update() shows and canSelect() checks. A tap fixes the
 * skill's area and lifts the cell, after which the bar answers with showFlag() for a selection or
 * delSelect() for a cast. init() supplies the legion, the bar and the head-up bar that these steps
 * dereference.
 */
#include "battle/interface/skills/legions_skill_cell.h"

#include "battle/interface/hud/battle_hud.h"
#include "battle/interface/hud/battle_hud_legion.h"
#include "battle/interface/skills/legions_skill_bar.h"
#include "battle/interface/tips/battle_ui_tips.h"
#include "battle/interface/tips/battle_ui_tips_mgr.h"
#include "battle/interface/tools/battle_ui_tools.h"
#include "core/text/string_util.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "heroes/model/hero_util.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/view/display_math.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

constexpr float liftHeight = 30;
constexpr float liftSeconds = 0.5f;
/// Keeps an area marker out of the ground.
constexpr Vec3 markerClearance{0, 0.1f, 0};

}  // namespace

LEGIONS_COMPONENT(BattleInputPanel_LegionsSkill_Cell);

void BattleInputPanel_LegionsSkill_Cell::describe(Fields& f) {
    f.field("m_ObjImage", layers[0]);
    f.field("m_ObjName", layers[1]);
    f.field("m_ObjSelect", layers[2]);
    f.field("m_ObjOther", layers[3]);
    f.field("m_HeroIcon", m_HeroIcon);
    f.field("m_HeroName", m_HeroName_);
    f.field("m_FuryMask", m_FuryMask_);
    f.field("m_FuryMax", m_FuryMax_);
    f.field("m_Disposable", m_Disposable_);
    f.field("m_EffectObj", m_EffectObj_);
    f.field("m_Tips", m_Tips_);
    f.field("m_TipsGo", m_TipsGo_);
    f.field("m_DescTips", m_DescTips_);
    f.field("m_CloseObj", m_CloseObj_);
    f.field("m_CloseTimeText", m_CloseTimeText_);
    f.required("m_CanvasRound", m_CanvasRound_);
    f.required("m_CanvasRect", m_CanvasRect_);
    f.method("select", &BattleInputPanel_LegionsSkill_Cell::select);
    f.method("DescShowTips", &BattleInputPanel_LegionsSkill_Cell::DescShowTips);
    f.method("CloseEffectObject", &BattleInputPanel_LegionsSkill_Cell::CloseEffectObject);
}

void BattleInputPanel_LegionsSkill_Cell::init(BattleHUDLegion& hud, BattleInputPanel_LegionsSkill& bar) {
    hud_ = hud;
    bip_ = bar;
    bl_ = &hud.bl();
    m_HeroName_->setText(hud.heroName());
    m_HeroIcon->setSprite(BattleUITools::heroSprite(g_hero_k.at(bl_->info().template_id).icon));
    // Read once, before updateFury() begins to shrink the mask; a later reading would take a
    // shrunken height for the full one.
    m_Fury_height_ = m_FuryMask_->height();
}

// The target search stands last in the condition, so it runs only for a legion that is otherwise
// ready.
void BattleInputPanel_LegionsSkill_Cell::updateFrame() {
    if (bl_->isOutOfBattle()) return;
    // A legion gets its first fury while the other side may not stand yet.
    isCanCast_ = bl_->bf().isInitFinished() && bl_->isReadyToCast() && !previewTargets(*bl_).empty();
    // An automatic cast goes straight to the player and past the bar's selection, so it neither
    // pauses the battle nor moves the camera.
    if (isCanCast_ && bip_->isAutomation()) bl_->player().uiTryCastLegionActiveSkill(*bl_);
}

void BattleInputPanel_LegionsSkill_Cell::updateFury(float fraction) {
    // The mask covers the fury still missing: with a full height of 80, a fraction of 0.75 leaves
    // 20, and 1 leaves nothing.
    m_FuryMask_->setHeight((1 - fraction) * m_Fury_height_);
    updateFrame();
}

void BattleInputPanel_LegionsSkill_Cell::update() {
    if (!bl_ || bl_->isOutOfBattle()) return;
    // Switched only when the state flips. CloseEffectObject() can therefore hide the effect while
    // the fury stays full, and the next update does not bring it back.
    if (m_FuryMax_->activeSelf() != bl_->furyIsMax()) {
        m_FuryMax_->setActive(bl_->furyIsMax());
        m_EffectObj_->setActive(bl_->furyIsMax());
    }
    m_Disposable_->setActive(isCanCast_);
}

void BattleInputPanel_LegionsSkill_Cell::setDisableActiveSkill() {
    // The earlier countdown is stopped first, so that two routines never write to the same text.
    disableActiveSkill_.stop();
    disableActiveSkill_ = start(countDown());
}

Routine BattleInputPanel_LegionsSkill_Cell::countDown() {
    const std::string closeTimeDesc = StringUtil::ToLocal("ui_com_time_second");
    // The timer is read again on each pass, so a seal renewed or cut short meanwhile shows at
    // once. When it is not above zero to begin with, the routine just hides the node.
    while (bl_->activeSkillClosedTimer() > FP::Number::N0) {
        m_CloseObj_->setActive(true);
        m_CloseTimeText_->setText(formatText("{0:N2}", bl_->activeSkillClosedTimer().toFloat()) + closeTimeDesc);
        co_await nextFrame();
    }
    m_CloseObj_->setActive(false);
}

void BattleInputPanel_LegionsSkill_Cell::destroyed() {
    // Must come first, while the layers still exist: cancelling lowers them, removes the marks and
    // ends the pause that the selection had caused.
    if (isSelect_) bip_->cancelSelection();
    stopRoutines();
    // They hang in the bar's rows, not under this node, and would stay on screen if only the node
    // were destroyed.
    for (const Ref<Node>& layer : layers) layer->destroy();
    node().destroy();
}

bool BattleInputPanel_LegionsSkill_Cell::canSelect() const {
    const BattleField& field = bl_->bf();
    if (field.isReplay() || field.isDecided() || field.listeners().dlgMgr->isExec()) return false;
    // The fury is asked for now, while isCanCast_ dates from the last updateFrame().
    return bl_->furyIsMax() && isCanCast_;
}

void BattleInputPanel_LegionsSkill_Cell::select() {
    if (!canSelect()) return;
    const std::optional<SkillArea> area = previewArea(*bl_, area_.canvasPos);
    // A skill laid out from a target that the legion lacks ends the tap here, before anything has
    // been lifted or paused.
    if (!area) return;
    area_ = *area;
    // Lifted before the bar is told, because on a casting tap the bar calls delSelect() inside the
    // next call. In the other order the cell would stay raised after its cast.
    lift(true);
    bip_->select(*this);
}

void BattleInputPanel_LegionsSkill_Cell::delSelect() {
    lift(false);
    hideFlag();
}

void BattleInputPanel_LegionsSkill_Cell::lift(bool isSelect) {
    isSelect_ = isSelect;
    m_Tips_->setActive(isSelect);
    for (const Ref<Node>& layer : layers) {
        UiRect& moving = UiRect::of(layer->child(0));
        // After two quick taps the earlier move may still be running and would compete with the
        // new one for the same position.
        killTweens(moving);
        tweenAnchoredPosition(moving, AxisY, isSelect ? liftHeight : 0, liftSeconds);
    }
}

void BattleInputPanel_LegionsSkill_Cell::showFlag() {
    // Kept in a member so that hideFlag() unmarks exactly the legions marked here, even if a new
    // preview would name others by then.
    targets_ = previewTargets(*bl_);
    markTargets(true);
    drawArea();
}

void BattleInputPanel_LegionsSkill_Cell::hideFlag() {
    // Goes before the list is emptied, or no bar would be left to unmark.
    markTargets(false);
    targets_.clear();
    destroyAreaMarkers();
    showDescription(false);
}

void BattleInputPanel_LegionsSkill_Cell::markTargets(bool isMarked) {
    for (const BattleLegion* target : targets_) {
        const auto bar = BattleHUD::barOf(*target);
        if (bar) (target->player().isLocal() ? bar->m_SelectSelf : bar->m_SelectTarget)->setActive(isMarked);
    }
    hud_->m_IndicatingArrow->setActive(isMarked);
    m_TipsGo_->setActive(isMarked);
    m_DescTips_->setActive(isMarked);
}

void BattleInputPanel_LegionsSkill_Cell::drawArea() {
    const cs_battle_skill& skill = *bl_->activeSkill();
    // Both values are stored as raw fixed-point numbers. A round area takes the first as its
    // radius, so 5 gives a marker 10 wide; a rectangle takes them as width and length.
    const Vec2 size(FP::Number::fromRaw(skill.fp_targetValue1).toFloat(),
                    FP::Number::fromRaw(skill.fp_targetValue2).toFloat());
    switch (area_.shape) {
        case SkillArea::showCanvas::None: break;
        case SkillArea::showCanvas::Round: addAreaMarker(*m_CanvasRound_, Vec2(2 * size.x), {0, 0, 1}); break;
        case SkillArea::showCanvas::Rect: addAreaMarker(*m_CanvasRect_, size, toWorldPoint(bl_->dir2D())); break;
        case SkillArea::showCanvas::Crossroad:
            // The cross is the same rectangle laid twice on one spot, along the world's z and x
            // axes, whichever way the caster faces.
            addAreaMarker(*m_CanvasRect_, size, {0, 0, 1});
            addAreaMarker(*m_CanvasRect_, size, {1, 0, 0});
            break;
    }
}

void BattleInputPanel_LegionsSkill_Cell::addAreaMarker(const Template& original, Vec2 size, Vec3 dir) {
    Node& marker = original.instantiate();
    UiRect::of(marker).setSize(size);
    marker.setPosition(area_.canvasPos + markerClearance);
    // The 90 degrees about x lay the upright canvas flat on the ground; the yaw then turns it
    // towards dir.
    marker.setEuler({90, lookAngles(dir).y, 0});
    areaMarkers_.emplace_back(marker);
}

void BattleInputPanel_LegionsSkill_Cell::destroyAreaMarkers() {
    // The list is emptied as it is taken, so the later call from onDestroy() finds nothing to
    // destroy twice. A marker that has already gone is skipped.
    for (const Ref<Node>& marker : std::exchange(areaMarkers_, {})) {
        if (marker) marker->destroy();
    }
}

void BattleInputPanel_LegionsSkill_Cell::DescShowTips() {
    showDescription(!isShowTips_);
}

void BattleInputPanel_LegionsSkill_Cell::showDescription(bool isShown) {
    isShowTips_ = isShown;
    const auto* tips = bl_->bf().listeners().find<BattleUITipsMgr>();
    // Without a tips manager nothing is shown, though isShowTips_ has already changed.
    if (!tips) return;
    const std::string text =
        isShown ? HeroUtil::GetHeroActivelySkillDesc(bl_->info().template_id, bl_->activeSkill()->level) : "";
    tips->tips_SkillDesc->setSkillDesc(isShown, text, m_DescTips_.get());
}

}  // namespace legions
