/*
 * Stands for one figure of a crowd, backed either by a slot of a shared renderer or by a model of
 * its own, as the constructor decides. Setters write to the backing that is there, and getters
 * that serve both ask the slot first. Colour and the animation's time, speed and pause are kept in
 * the slot alone: with a model they read as defaults, and setting them does nothing. The layer
 * belongs to the model alone. After destroy neither backing is left.
 */
#include "battle/crowd/instances/mesh_instance.h"

#include "base/math/random.h"
#include "battle/crowd/instances/mesh_instance_renderer.h"
#include "engine/world/models/clip_player.h"

namespace legions::MassiveRender {
namespace {

constexpr float shortestFacing = 0.0001f;

float startTime(float length, bool randomStart) {
    return randomStart ? Random::shared().value() * length : 0;
}

}  // namespace

// The renderer must not be null. The slot is taken through the member, since the parameter has
// been moved from; this needs renderer_ to be declared before instId_.
MeshInstance::MeshInstance(std::shared_ptr<MeshInstanceRenderer> renderer)
    : renderer_(std::move(renderer)), instId_(renderer_->allocInstance()) {}

MeshInstance::MeshInstance(Node& model) : transform_(model), animation_(model.findDown<ClipPlayer>(Among::All)) {}

// Looked up anew at each use: the pointer must not be kept, as the next allocInstance may end its
// life.
Instance* MeshInstance::slot() const {
    return renderer_ ? &renderer_->slot(instId_) : nullptr;
}

bool MeshInstance::show() const {
    return slot() ? slot()->show : transform_ && transform_->activeSelf();
}

void MeshInstance::setShow(bool show) {
    if (Instance* own = slot()) own->show = show;
    if (!transform_) return;
    transform_->setActive(show);
    // A model that is shown while its clip is not playing starts that clip, with the loop choice
    // kept from playAnim.
    if (show && animation_ && !animation_->isPlaying(animName)) playOnModel();
}

Vec3 MeshInstance::position() const {
    if (const Instance* own = slot()) return own->pos;
    return transform_ ? transform_->position() : Vec3(0);
}

void MeshInstance::setPosition(Vec3 position) {
    // One component that is not finite sends the whole position to the origin.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) position = Vec3(0);
    if (Instance* own = slot()) own->pos = position;
    if (transform_) transform_->setPosition(position);
}

Vec2 MeshInstance::dir() const {
    if (const Instance* own = slot()) return own->dir;
    const Vec3 ahead = transform_ ? transform_->forward() : Vec3(0, 0, 1);
    return {ahead.x, ahead.z};
}

// A vector too short to give a heading, or one not finite, becomes (0, 1), which is along world z.
// NaN needs its own test because it fails the comparisons in tooShort. Other vectors are stored at
// the length given.
void MeshInstance::setDir(Vec2 dir) {
    const bool tooShort = std::abs(dir.x) < shortestFacing && std::abs(dir.y) < shortestFacing;
    if (tooShort || !std::isfinite(dir.x) || !std::isfinite(dir.y)) dir = {0, 1};
    if (Instance* own = slot()) own->dir = dir;
    if (transform_) transform_->setRotation(lookRotation({dir.x, 0, dir.y}));
}

int MeshInstance::layer() const {
    return transform_ ? transform_->layer() : 0;
}

void MeshInstance::setLayer(int layer) {
    if (transform_) transform_->setLayerOfTree(layer);
}

int MeshInstance::colorId() const {
    return slot() ? slot()->colorId : 0;
}

void MeshInstance::setColorId(int colorId) {
    if (Instance* own = slot()) own->colorId = colorId;
}

bool MeshInstance::animLoop() const {
    return slot() && slot()->animLoop;
}

void MeshInstance::setAnimLoop(bool loop) {
    if (Instance* own = slot()) own->animLoop = loop;
}

float MeshInstance::animTime() const {
    return slot() ? slot()->animTime : 0;
}

void MeshInstance::setAnimTime(float seconds) {
    if (Instance* own = slot()) own->animTime = seconds;
}

float MeshInstance::animSpeed() const {
    return slot() ? slot()->animSpeed : 0;
}

void MeshInstance::setAnimSpeed(float speed) {
    if (Instance* own = slot()) own->animSpeed = speed;
}

bool MeshInstance::animPause() const {
    return slot() && slot()->animPause;
}

void MeshInstance::setAnimPause(bool pause) {
    if (Instance* own = slot()) own->animPause = pause;
}

void MeshInstance::playAnim(std::string_view name, bool loop, bool randomStart) {
    // Asking again for the same loop leaves it running; a one-shot starts over at each call.
    if (loop && name == animName) return;
    if (Instance* own = slot()) {
        const auto sequence = renderer_->animNames().find(name);
        // An unknown name leaves animName and the current animation as they were.
        if (sequence == renderer_->animNames().end()) return;
        animName = name;
        own->animId = sequence->second.id;
        own->animTime = startTime(sequence->second.length, randomStart);
        own->animLoop = loop;
    } else if (animation_ && animation_->hasClip(name)) {
        animName = name;
        modelLoops_ = loop;
        playOnModel();
        animation_->setTime(startTime(animation_->length(name), randomStart));
    }
}

// Needs animation_ to be set; both callers test it first.
void MeshInstance::playOnModel() {
    animation_->speed = 1;
    animation_->play(animName, modelLoops_ ? ClipPlayer::Wrap::Loop : ClipPlayer::Wrap::Once);
}

bool MeshInstance::isAnimFinished() const {
    // A looping slot never counts as finished; a one-shot does once its time reaches the length of
    // its sequence.
    if (const Instance* own = slot())
        return !own->animLoop && own->animTime >= renderer_->animSeqInfos()[own->animId].length;
    // A hidden model does not play, so whoever waits for its animation must not wait for ever.
    return !animation_ || !animation_->running() || !animation_->isPlaying(animName);
}

float MeshInstance::getAnimLength(std::string_view name) const {
    if (!renderer_) return animation_ ? animation_->length(name) : 0;
    const auto sequence = renderer_->animNames().find(name);
    return sequence == renderer_->animNames().end() ? 0 : sequence->second.length;
}

void MeshInstance::destroy() {
    // Emptying renderer_ keeps a second destroy from freeing the slot again, and the pointer
    // handed out by the exchange holds the renderer until the slot is freed.
    if (renderer_) std::exchange(renderer_, nullptr)->freeInstance(instId_);
    if (transform_) transform_->destroy();
    transform_ = nullptr;
    animation_ = nullptr;
}

}  // namespace legions::MassiveRender
