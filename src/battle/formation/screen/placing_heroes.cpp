// The formation screen under the player's hand: taps, drags and the automatic formation.
#include <map>

#include "battle/formation/panels/battle_embattle_tips.h"
#include "battle/formation/screen/auto_formation.h"
#include "battle/formation/screen/battle_embattle.h"
#include "battle/formation/screen/battle_embattle_hero.h"
#include "battle/presentation/battle_stage.h"
#include "battle/presentation/camera/battle_camera.h"
#include "engine/world/camera.h"
#include "heroes/model/hero_state.h"
#include "ui/sound/ui_sound_mgr.h"

namespace legions {
namespace {

// Empty when the ray through the screen point yields no point on the ground.
std::optional<Vec3> groundUnder(Vec2 screenPoint) {
    return BattleStage::inst()->camera().cam().screenPointToRay(screenPoint).groundPoint();
}

void playOrderSound() {
    UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_lineup_order");
}

}  // namespace

// Tests the offensive side first and returns the first running box that covers the point, or null.
Ref<Battle_Embattle::Box> Battle_Embattle::getBattleBoxInfo(Vec2 screenPoint) const {
    const std::optional<Vec3> ground = groundUnder(screenPoint);
    for (const bool isOffensive : {true, false}) {
        for (const Ref<Box>& box : boxesOf(isOffensive)) {
            if (ground && box->running() && box->covers(*ground)) return box;
        }
    }
    return nullptr;
}

void Battle_Embattle::onPress(const PointerEvent& event) {
    // The flag outlives the drag itself, so that a tap reported after the release is still ignored
    // by onTap(). Only the next press clears it, and not while a legion is being dragged.
    if (!startDragBox_) isOnDrag_ = false;
    if (!takesInput()) return;
    const Ref<Box> box = getBattleBoxInfo(event.position);
    const LineUpTips& tips = info().remoteTipsInfo;
    // A tip needs an enemy box with a hero and an entry of its own in the tips, which may be
    // shorter than the row of boxes or have gaps.
    if (!box || box->isLocal() || !box->hero() || box->id() >= std::ssize(tips) || !tips[box->id()]) return;
    m_Tips_->init(*tips[box->id()], true);
}

void Battle_Embattle::onRelease(const PointerEvent&) {
    // The tip has gone with the screen's parts once the battle starts.
    if (m_Tips_) m_Tips_->setActive(false);
}

// A tap counts only if press and release fall on the same box. A running duel takes it for either
// side; otherwise an enemy box opens the hero's details and an own box the picker.
void Battle_Embattle::onTap(const PointerEvent& event) {
    if (!takesInput() || isOnDrag_) return;
    const Ref<Box> box = getBattleBoxInfo(event.position);
    if (!box || box != getBattleBoxInfo(event.pressPosition)) return;
    if (banPick_) return banPick_->clickBox(!box->isLocal(), static_cast<uint8_t>(box->id()));
    if (!box->isLocal()) return showRemoteHeroInfo(*box);
    // A helper hero cannot be replaced, and an empty box must accept an addition.
    const bool isChangeable = box->hero() ? !box->hero()->isMineNpcHero() : box->isCanAdd();
    if (isChangeable && info().type != E_g_battle_type::study) onSelectBox(*box, -1);
}

void Battle_Embattle::onDragBegin(const PointerEvent& event) {
    if (!takesInput() || startDragBox_) return;
    // Set before the checks below, so that even a refused drag keeps the gesture from ending as a
    // tap.
    isOnDrag_ = true;
    // The press position tells which legion was grabbed, as the pointer may already have left the
    // box.
    const Ref<Box> box = getBattleBoxInfo(event.pressPosition);
    if (!box || !box->isLocal() || !box->hero() || FormationHooks::refusesDrag(*box, event.pressPosition)) return;
    // In a duel only a legion placed in the running turn may move.
    if (isBanPick() && (!banPick_ || !banPick_->canDrag(static_cast<uint8_t>(box->id())))) return;
    startDragBox_ = box;
    box->card().node().moveToLast();
    RefreshAllBoxState(true);
}

void Battle_Embattle::onDrag(const PointerEvent& event) {
    if (!startDragBox_) return;
    // Where the pointer meets no ground, the legion waits at its last position.
    if (const auto ground = groundUnder(event.position)) startDragBox_->changeLegionPostion(*ground);
}

void Battle_Embattle::onDragEnd(const PointerEvent& event) {
    // Cleared before anything can return, so that the next drag can start.
    const Ref<Box> from = std::exchange(startDragBox_, nullptr);
    if (!from || !takesInput()) return;
    const Ref<Box> target = getBattleBoxInfo(event.position);
    // A refused drop is passed on as no target, which sends the legion back to its own box.
    StopDrag(*from, target && FormationHooks::refusesDrop(*target, event.position) ? nullptr : target);
}

// Dropping on another own box swaps the two, and an empty box simply receives the legion. Any
// other drop puts it back. The refresh() also ends the drag look of the boxes.
void Battle_Embattle::StopDrag(Box& from, Ref<Box> target) {
    if (!from.hero()) return;
    if (banPick_) return StopDrag0(from, target);
    if (target && target->isLocal() && &*target != &from) {
        exchange(from, *target);
        playOrderSound();
    } else {
        from.putLegion(from.takeLegion());
    }
    refresh();
}

void Battle_Embattle::exchange(Box& from, Box& to) {
    exchangeOn(info().isOffensive, from, to);
}

// Swaps models and heroes together, so that the boxes and the line-up record agree. The side is
// passed in because it need not be the player's own.
void Battle_Embattle::exchangeOn(bool isOffensive, Box& from, Box& to) {
    // Held aside first, so that `from` is free to receive the other legion. If `to` is empty,
    // `from` ends up empty.
    LegionPreview moved = from.takeLegion();
    from.putLegion(to.takeLegion());
    to.putLegion(std::move(moved));
    LineUp& side = isOffensive ? info().offensive : info().defensive;
    std::swap(side[from.id()], side[to.id()]);
}

// Lifts all own legions off their boxes, rearranges the line-up, and sets the same models down
// again by hero instead of creating new ones.
void Battle_Embattle::AutoLegion() {
    std::map<HeroPtr, LegionPreview> lifted;
    for (const Ref<Box>& box : local_BoxsInfo()) {
        if (const HeroPtr hero = box->hero()) lifted[hero] = box->takeLegion();
    }
    LineUp& own = info().localHeros();
    own = arrangeAutomatically(own, info().remoteHeros());
    // A box left without a hero looks up the null key and gets an empty legion. The exchange
    // empties each entry used, so the loop below destroys only the models of heroes who were left
    // out.
    for (const Ref<Box>& box : local_BoxsInfo()) box->putLegion(std::exchange(lifted[own[box->id()]], {}));
    for (auto& [hero, leftOut] : lifted) leftOut.destroy();
    playOrderSound();
    refresh();
}

}  // namespace legions
