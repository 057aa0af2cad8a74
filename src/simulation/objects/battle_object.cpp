/*
 * Holds what script-addressed objects share: properties, listeners, timers and an optional render
 * node. Logic frames drive the timers, and `destroy` shuts everything down in a fixed order, after
 * which new listeners are refused and the timers no longer run.
 */
#include "simulation/objects/battle_object.h"

#include <utility>

#include "simulation/field/battle_field.h"
#include "simulation/headless/state_digest.h"
#include "simulation/view/display_math.h"

namespace legions {

BattleObject::BattleObject(BattleField& field) : bf_(field), guid_(field.nextGuid()) {}

BattleObject::~BattleObject() = default;

void BattleObject::updateFrame() {
    if (!isDestroyed_) timer_.exec(BattleField::deltaTime(), this);
}

void BattleObject::updateRender(float deltaScale) {
    if (renderNode_) renderNode_->update(deltaScale);
}

void BattleObject::digest(StateDigest& digest) const {
    digest.add(guid_, isDestroyed_, pos2D(), dir2D());
    // The map iterates in key order, so the order in which scripts set the properties does not
    // change the digest.
    for (const auto& [key, value] : scriptProperties_) digest.add(key, value);
    eventTrigger_.digest(digest);
    timer_.digest(digest);
}

FP::Number BattleObject::getProp(const std::string& key) const {
    // Looks the key up without inserting it, since a new entry would change the digest.
    const auto found = scriptProperties_.find(key);
    return found == scriptProperties_.end() ? FP::Number::N0 : found->second;
}

void BattleObject::addEventListener(BattleEventType type, std::string name, ScriptFunc listener) {
    if (!isDestroyed_) eventTrigger_.addListener(type, std::move(name), std::move(listener));
}

void BattleObject::removeEventListener(BattleEventType type, const std::string& name) {
    eventTrigger_.removeListener(type, name);
}

void BattleObject::triggerEvent(BattleEventType type, const ScriptArguments& arguments) {
    eventTrigger_.trigger(type, arguments);
}

void BattleObject::startTimer(std::string name, FP::Number duration, int times, ScriptFunc callback) {
    timer_.start(std::move(name), duration, times, std::move(callback));
}

void BattleObject::createRenderNode(float offect_y) {
    renderNode_ = bf_.listeners().stage->createObjectNode(toWorldPoint(pos2D(), offect_y), toWorldPoint(dir2D()));
}

void BattleObject::destroyRenderNode() {
    // The member is emptied before the call, so a second destruction finds nothing.
    if (const auto node = std::exchange(renderNode_, nullptr)) node->destroy();
}

void BattleObject::addVFX(const std::string& name, float lifeTime, float offect_y, bool fixDir) {
    if (renderNode_) renderNode_->addVFX(name, lifeTime, offect_y, fixDir);
}

void BattleObject::removeVFX(const std::string& name) {
    if (renderNode_) renderNode_->removeVFX(name);
}

void BattleObject::playAudio(const std::string& name) const {
    bf_.listeners().audMgr->play3D(name, toWorldPoint(pos2D()));
}

void BattleObject::destroy() {
    // A listener of `Destroy` may ask for the destruction again.
    if (std::exchange(isDestroying_, true)) return;
    // Listeners run first, while the node and the timers still exist and `isDestroyed` is still
    // false; a listener added during the event is dropped by the clearing.
    triggerEvent(BattleEventType::Destroy, this, this);
    eventTrigger_.clear();
    destroyRenderNode();
    cancelAllTimers();
    isDestroyed_ = true;
}

}  // namespace legions
