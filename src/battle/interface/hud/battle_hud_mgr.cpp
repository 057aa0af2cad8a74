/*
 * Creates a bar for each legion and lays the bars out again every frame. The battle reports
 * attacks and deaths, which go into joins_; lateUpdate then reads the resulting groups, places
 * their bars, sorts herosHUD_ by depth and lets makeRoomForBars spread what still overlaps. init
 * must run first, because it supplies the field and the slot callback and lateUpdate does nothing
 * before it. Texts and skill plates come from pools and go back to them when they are done.
 */
#include "battle/interface/hud/battle_hud_mgr.h"

#include <algorithm>
#include <ranges>

#include "base/log.h"
#include "battle/interface/hud/battle_hud.h"
#include "battle/interface/hud/battle_hud_legion.h"
#include "battle/interface/hud/battle_hud_legion_show_skill.h"
#include "battle/interface/hud/hud_placement.h"
#include "battle/interface/lines/battle_hud_line.h"
#include "battle/interface/panels/battle_panel_bottom.h"
#include "battle/interface/panels/battle_panel_top.h"
#include "battle/interface/texts/battle_hud_image_text.h"
#include "battle/interface/texts/battle_hud_text.h"
#include "engine/runtime/time.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "script/battle_profiler.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/view/display_math.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

constexpr float lineHeight = 0.5f;
constexpr float glideSeconds = 0.5f;
constexpr float glidePixelsPerSecond = 500;
/// How far a bar rises above its legion to clear a nearer one, and the space it leaves, in design units.
constexpr float kMaxRise = 90;
constexpr float kGap = 2;

/// Over the middle of the group, above its tallest member.
Vec3 calcJoinPos(const HUDJoin& join) {
    // The list must not be empty, since front() is read unchecked. HUDJoins drops a join that has
    // lost its members, so the joins walked in lateUpdate meet this.
    Vec2 low = toPlanePoint(join.legionList.front()->pos2D());
    Vec2 high = low;
    float height = 0;
    for (const BattleLegion* legion : join.legionList) {
        low = glm::min(low, toPlanePoint(legion->pos2D()));
        high = glm::max(high, toPlanePoint(legion->pos2D()));
        height = std::max(height, legion->height().toFloat());
    }
    // This is the centre of the bounding box, not the average of the members: x values of 0, 1 and
    // 5 give 2.5 rather than 2, so a crowd on one side does not pull the bars towards it.
    const Vec2 centre = low + (high - low) * 0.5f;
    return {centre.x, height + hudClearance, centre.y};
}

}  // namespace

LEGIONS_COMPONENT(BattleHUDMgr);

void BattleHUDMgr::describe(Fields& f) {
    f.field("LocalLegion", LocalLegion_);
    f.field("EnemyLegion", EnemyLegion_);
    f.field("m_Legions_Image", m_Legions_Image_);
    f.field("m_Legion_Text", m_Legion_Text_);
    f.field("m_Legion_Speech", m_Legion_Speech_);
    f.field("hudImageText", hudImageText_);
    f.field("hudText", hudText_);
    f.field("line", line_);
    f.field("m_ShowSkill", m_ShowSkill_);
    f.field("m_Text", m_Text_);
}

void BattleHUDMgr::init(BattleField& field) {
    field_ = &field;
    hudCamera_ = Camera::main();
    // A slot changes at once when a member joins or leaves, so the bar is told to glide there
    // instead of jumping. A legion without a bar is skipped.
    joins_.onSlotChanged = [](BattleLegion* legion) {
        if (const auto bar = BattleHUD::barOf(*legion)) bar->startGraduallyMove(glideSeconds, glidePixelsPerSecond);
    };
    initialized_ = true;
}

float BattleHUDMgr::canvasRecttransformScale() {
    return Screen::scale();
}

std::shared_ptr<ILegionHud> BattleHUDMgr::createLegionHud(BattleLegion& legion) {
    // The original is chosen by the attacking or defending side, not by whether the player is the
    // local one.
    const auto& original = legion.player().isOffensive() ? LocalLegion_ : EnemyLegion_;
    BattleHUDLegion& bar = copyOf(*original, m_Legions_Image_.get());
    bar.initialize(legion, *this, *m_Legion_Text_, *m_Legion_Speech_);
    // The new bar goes to the end, the nearest place, whatever its depth; the next sortByDepth
    // moves it to where it belongs.
    herosHUD_.emplace_back(bar);
    return std::make_shared<BattleHUD>(bar);
}

void BattleHUDMgr::removeBar(BattleHUDLegion& bar) {
    // From here on the bar is no longer sorted, given room or switched by setHerosHUDState.
    // fallen_ holds it so that makeRoomForBars still reserves its place.
    std::erase(herosHUD_, &bar);
    fallen_.emplace_back(bar);
}

void BattleHUDMgr::setHerosHUDState(bool isShown) {
    for (const auto& bar : herosHUD_) bar->SetActive(isShown);
}

void BattleHUDMgr::attack(BattleLegion& attacker, BattleLegion& attacked) {
    // A ranged attacker starts no join, though it can be in one as the target of a melee attacker.
    // The last argument is what allows an attack on a legion of another join.
    if (attacker.isMelee()) joins_.attack(&attacker, &attacked, attacker.provoker() == &attacked);
}

void BattleHUDMgr::cancelAttack(BattleLegion& attacker, BattleLegion& attacked) {
    // The same filter as in attack: a ranged attacker was never linked, and cancelling for it
    // would only log errors.
    if (attacker.isMelee()) joins_.cancelAttack(&attacker, &attacked);
}

void BattleHUDMgr::lateUpdate() {
    if (!initialized_) return;
    // The camera may not exist yet at init or may go away later, so it is looked up again whenever
    // the reference is empty.
    if (!hudCamera_) hudCamera_ = Camera::main();
    if (!hudCamera_) return;
    findCoveredAreas();
    BattleProfiler::begin("Update Joins~~~~~~~~~~~~~~~");
    for (const auto& join : joins_.joins()) layOutJoin(*join);
    BattleProfiler::end();
    // Sorting has to come before makeRoomForBars, which takes the back of herosHUD_ as the nearest
    // bar, and the joins are laid out before both so that room is made around this frame's places.
    sortByDepth();
    makeRoomForBars();
}

void BattleHUDMgr::makeRoomForBars() {
    std::vector<BattleHUDLegion*> nearestFirst;
    std::vector<Rect> bounds;
    // The bars of fallen legions keep their places while their crosses show, and the others keep clear of them.
    std::erase(fallen_, nullptr);
    for (const auto& bar : fallen_) bounds.push_back(bar->drawnBounds());
    // The fallen bars fill the front of bounds and the living ones follow, nearest first. With two
    // fallen bars the nearest living one is at index 2, hence the offset when the rooms are handed
    // out.
    const size_t fallen = bounds.size();
    for (const auto& bar : std::views::reverse(herosHUD_)) {
        // Hidden bars claim no room. That is why nearestFirst is a list of its own: its indices
        // match bounds, while those of herosHUD_ might not.
        if (!bar->node().activeInTree()) continue;
        nearestFirst.push_back(bar.get());
        bounds.push_back(bar->shownBounds());
    }
    // A raised bar may touch the edge of a covered area or of the screen's top but not cross it.
    // The comparisons are strict for that reason.
    const auto fits = [this](const Rect& risen) {
        const bool covered = std::ranges::any_of(coveredAreas_, [&](const Rect& area) {
            return risen.x < area.xMax() && area.x < risen.xMax() && risen.y < area.yMax() && area.y < risen.yMax();
        });
        return !covered && risen.yMax() <= Screen::size().y;
    };
    // The bounds are in pixels, so the limits in design units are scaled before they are passed.
    const auto rooms =
        makeRoom(bounds, {.maxRise = kMaxRise * Screen::scale(), .gap = kGap * Screen::scale(), .fits = fits});
    for (size_t i = 0; i < nearestFirst.size(); ++i) nearestFirst[i]->giveRoom(rooms[fallen + i], Time::delta());
}

bool BattleHUDMgr::takeTheFloor(BattleHUDLegion& speaker) {
    // The current speaker may take the floor again while his bubble still shows; another hero is
    // refused until it is gone, and a refusal leaves speaker_ as it was.
    if (speaker_ && speaker_.get() != &speaker && speaker_->isSpeaking()) return false;
    speaker_ = &speaker;
    return true;
}

void BattleHUDMgr::findCoveredAreas() {
    // The list is rebuilt each frame, so a panel that has gone leaves no stale area behind.
    coveredAreas_.clear();
    if (!field_) return;
    // This assignment replaces the whole list, so it must stay ahead of the bottom panel's
    // push_back.
    if (const auto* top = field_->listeners().find<BattlePanel_Top>()) coveredAreas_ = top->coveredAreas();
    // The buttons and the skills' portraits along the bottom.
    if (auto* bottom = field_->listeners().find<BattlePanel_Bottom>(); bottom && bottom->node().activeInTree())
        coveredAreas_.push_back(UiRect::of(bottom->node()).worldBounds());
}

void BattleHUDMgr::layOutJoin(const HUDJoin& join) const {
    const std::optional<Vec3> anchor = joinScreenPoint(*hudCamera_, calcJoinPos(join));
    // Without an anchor the bars of this join are not moved in this frame.
    if (!anchor) return;
    int offensive = 0;
    int defensive = 0;
    for (const BattleLegion* legion : join.legionList) {
        const auto bar = BattleHUD::barOf(*legion);
        if (!bar) break;
        const bool isOffensive = legion->player().isOffensive();
        // Each side counts its own slots in joining order: attacker, defender, attacker gives left
        // 0, right 0, left 1.
        bar->moveTo(joinSlot(*anchor, isOffensive ? offensive++ : defensive++, isOffensive));
    }
}

/// An insertion sort: the order hardly changes between frames, and bars of equal depth must not flicker.
void BattleHUDMgr::sortByDepth() {
    // Depth falls along the list: 30, 10, 20 becomes 30, 20, 10. The strict comparison never swaps
    // equal depths, so such bars keep their order.
    for (std::size_t i = 1; i < herosHUD_.size(); ++i) {
        for (std::size_t j = i; j > 0 && herosHUD_[j - 1]->depth() < herosHUD_[j]->depth(); --j) {
            std::swap(herosHUD_[j - 1], herosHUD_[j]);
        }
    }
    int index = 0;
    // Later siblings are drawn over earlier ones, which puts the nearest bar on top.
    for (const auto& bar : herosHUD_) bar->node().setSiblingIndex(index++);
}

void BattleHUDMgr::createLine(glm::vec2 to, BattleLegion& from) {
    line_->createLine(toWorldPoint(from.pos2D(), lineHeight), {to.x, lineHeight, to.y}, &from);
}

void BattleHUDMgr::createTurnLine(glm::vec2 to, BattleLegion& from) {
    // The corner keeps the start's x and takes the target's z. From (2, 5) to (8, 1) the line
    // turns at (2, 1), so it runs along z first and then along x.
    const Vec3 start = toWorldPoint(from.pos2D(), lineHeight);
    line_->createLine(&from, start, {start.x, lineHeight, to.y}, {to.x, lineHeight, to.y});
}

void BattleHUDMgr::createText(DamageType type, const std::string& text, BattleLegion& legion, bool isCritical) {
    hudText_->showText(type, text, legion, isCritical);
}

void BattleHUDMgr::CreateText(int index, BattleLegion& legion) {
    // The range is checked before the cast, with BengShe as the last word accepted. Any other
    // index shows nothing, and is logged only in a debug build.
    if (index >= 0 && index <= static_cast<int>(ImageWord::BengShe)) {
        hudImageText_->show(static_cast<ImageWord>(index), legion);
    } else if (isDebugBuild()) {
        logWarning("battle create text error type:{}", index);
    }
}

void BattleHUDMgr::CreateCanvasEvade(BattleLegion& legion) {
    createText(DamageType::Evade, {}, legion, false);
}

void BattleHUDMgr::CreateShieldText(BattleLegion& legion, const std::string& text) {
    createText(DamageType::Shield, text, legion, false);
}

UIText& BattleHUDMgr::getOneText() {
    // The caller must hand the text back through returnText for it to be used again; both calls
    // name the same parent node.
    return texts_.take(*m_Text_, *m_Legion_Text_);
}

void BattleHUDMgr::returnText(UIText& text) {
    texts_.giveBack(text, *m_Legion_Text_);
}

BattleHUDLegionShowSkill& BattleHUDMgr::getOneSkowSkillName() {
    BattleHUDLegionShowSkill& plate = showSkillNames_.take(*m_ShowSkill_, *m_Legion_Text_);
    // Set at every take, so that End returns the plate to this pool instead of destroying it. The
    // lambda holds a bare this, and whileAlive ties it to the manager's life.
    plate.endCB =
        whileAlive(this, [this](BattleHUDLegionShowSkill& ended) { showSkillNames_.giveBack(ended, *m_Legion_Text_); });
    return plate;
}

}  // namespace legions
