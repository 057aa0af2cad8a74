// One logic frame. Scripts add objects and legions at any point of it, so the lists are walked by index.

#include <fmt/format.h>

#include "base/containers/kept_blocks.h"
#include "base/failure.h"
#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_network.h"
#include "simulation/field/battle_player.h"
#include "simulation/headless/state_digest.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/legion/target_procedures.h"

namespace legions {
namespace {

/// A failure of one step (arithmetic on absurd numbers, say) costs that step alone: the clock runs on, and the
/// battle ends.
template <class Step>
void runStep(Step&& step) {
    guarded("battle frame", step);
}

std::vector<BattleLegion*>& keptTargets() {
    thread_local std::vector<BattleLegion*> kept;
    return kept;
}

bool tryCast(BattleLegion& legion) {
    // Every frame asks each legion; one that is not ready draws nothing, and needs no list.
    if (!legion.isReadyToCast()) return false;
    // A cast's targets go into a list whose room is kept for the next cast. A cast that the skill's script sets off
    // while this one runs finds none kept, and takes its own.
    std::vector<BattleLegion*>& kept = keptTargets();
    std::vector<BattleLegion*> targets = std::move(kept);
    targets.clear();
    const bool cast = legion.canCastActiveSkill(&targets) && legion.castActiveSkill(targets);
    kept = std::move(targets);
    return cast;
}

bool castFirstReady(const BattlePlayer& player, bool onlyMirrorLegions) {
    for (std::size_t i = 0; i < player.legions().size(); ++i) {
        BattleLegion& legion = *player.legions()[i];
        if ((!onlyMirrorLegions || legion.isMirrorLegion()) && tryCast(legion)) return true;
    }
    return false;
}

}  // namespace

/// Casts give legions their first listeners, timers and states, and a list of targets that may hold every legion.
void BattleField::keepRoomForCasts(KeptRoom& room, std::size_t legions) {
    ScriptEvent::keepRoom(room, 2 * legions);
    ScriptTimer::keepRoom(room, legions);
    room.add(sizeof(BattleState), legions);
    room.add(2 * sizeof(BattleState), legions / 2);
    targeting::keepRoom(room, legions);
    keptTargets().reserve(legions);
    // A record of feedback for each legion's cast, held back while a skill's show runs.
    showCache_.keepRoom(legions);
}

int BattleField::getUpdateFrameCnt(float seconds) {
    if (netWork_ && frameId_ >= netWork_->currentMaxFrame()) return 0;
    accFrameTime_ += seconds;
    const float frameSeconds = deltaTime().toFloat();
    if (accFrameTime_ <= frameSeconds || (netWork_ && !isNextFrameReady())) return 0;
    accFrameTime_ -= frameSeconds;
    return 1;
}

bool BattleField::isNextFrameReady() const {
    const auto& pending = netWork_->pendingLocalInput();
    return frameId_ < netWork_->currentMaxFrame() && (!pending || frameId_ + 1 < pending->frame);
}

void BattleField::updateFrame() {
    if (netWork_) netWork_->ping();
    ++frameId_;
    timer_.exec(deltaTime(), nullptr);
    offensive_->updateFrame();
    defensive_->updateFrame();
    updateObjects();
    moveLegions();
    updateLegions();
    for (BattleLine& line : lines_) line.updateFrame();
    checkDeaths();
    runStep([&] { updateInterface(); });
    objects_.insert(objects_.end(), objects_new_.begin(), objects_new_.end());
    objects_new_.clear();
    timeLeft_ = std::max(timeLeft_ - deltaTime(), FP::Number::N0);

    if (checkFinish()) {
        finish();
    } else {
        runStep([&] { updateFrame_tryCastActiveSkill(); });
    }
    if (frameObserver_) frameObserver_();
}

void BattleField::updateObjects() {
    for (std::size_t i = 0; i < objects_.size();) {
        BattleObject* object = objects_[i];
        if (object->isDestroyed()) {
            objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(i));
            guidToObjects_[static_cast<std::size_t>(object->guid())].reset();
        } else {
            runStep([&] { object->updateFrame(); });
            ++i;
        }
    }
}

void BattleField::moveLegions() {
    for (BattleLegion* legion : legions_) legion->clearBeCaughtUp();
    for (BattleLegion* legion : legions_) {
        if (legion->isDead() || !legion->canMove()) continue;
        runStep([&] { legion->moveTarget() ? legion->moveToTarget() : legion->move(); });
    }
}

void BattleField::updateLegions() {
    for (BattleLegion* legion : legions_) legion->clearEnterAttackStateByIntercept();
    for (std::size_t i = 0; i < legions_.size();) {
        BattleLegion* legion = legions_[i];
        if (legion->isDead() && !legion->dieDelaying()) {
            legions_.erase(legions_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            runStep([&] { legion->updateFrame(); });
            ++i;
        }
    }
}

void BattleField::checkDeaths() {
    // Twice a frame and after every show; a legion is seldom dying.
    for (std::size_t i = 0; i < legions_.size(); ++i) {
        if (legions_[i]->dieDelaying()) runStep([&] { legions_[i]->checkDie(); });
    }
}

void BattleField::activeSkillFinished() {
    runStep([&] { showCache_.playAllCaches(); });
    checkDeaths();
}

void BattleField::updateInterface() {
    for (const BattleLegion* legion : legions_) {
        if (!legion->isDead() && legion->show()) legion->show()->checkPushedSoldierClusters();
    }
    listeners_.countdown->updateFrame();
    listeners_.panel_top->updateFrame(deltaTime().toFloat());
    listeners_.panel_bottom->updateFrame();
}

void BattleField::updateFrame_tryCastActiveSkill() {
    if (autoCastActiveSkill_off_ && castFirstReady(*offensive_, false)) return;
    if (autoCastActiveSkill_def_ && castFirstReady(*defensive_, false)) return;
    if (castFirstReady(*offensive_, true) || castFirstReady(*defensive_, true)) return;
    for (BattlePlayer* player : {offensive_.get(), defensive_.get()}) {
        if (const auto input = player->consumeFrameInput()) {
            performInput(*player, *input);
            return;
        }
    }
}

bool BattleField::performInput(const BattlePlayer& sender, const cs_battle_input& input) {
    BattleLegion* legion = findLegion(input.legionGuid);
    if (!legion) {
        BattleDebug::error(findObject(input.legionGuid) ? "performInput: bl is null!" : "performInput: bo is null!");
        return false;
    }
    // Both clients make this check, so they stay in step when one of them tries to command the other's legion.
    if (isRTSPVP() && &legion->player() != &sender) {
        BattleDebug::error(fmt::format("performInput: legion {} is not the sender's!", input.legionGuid));
        return false;
    }
    legion->player().logFrameInput(input);
    return tryCast(*legion);
}

void BattleField::digest(StateDigest& digest) const {
    digest.add(frameId_, timeLeft_, rnPool_.position(), guidGen_, result_.type, isUltraBattleEnd_);
    timer_.digest(digest);
    eventTrigger_.digest(digest);
    for (const BattleLine& line : lines_) digest.add(line.isOffensiveSawThrough(), line.isDefensiveSawThrough());
    for (const auto* objects : {&objects_, &objects_new_}) {
        for (const BattleObject* object : *objects) object->digest(digest);
    }
    for (const BattleLegion* legion : legions_) legion->digest(digest);
    for (const bool isOff : {true, false}) {
        digest.add(getPlayerBSAllKillNum(isOff));
        for (const auto& [legion, done] : getPlayerBS(isOff)) digest.add(done.dmg, done.killNum, done.heal, done.hurt);
    }
}

}  // namespace legions
