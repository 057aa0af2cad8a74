/*
 * Gives callers one handle for a figure that is either a slot of a crowd renderer or a node tree
 * with a clip player. Where both kinds have an answer, `renderer_` is asked first; a handle with
 * neither answers with defaults. For a crowd slot the methods only write state, which the
 * renderer's next pass advances and draws, whereas a real model is acted on at once. `destroy`
 * gives back the slot or the nodes and leaves the handle empty.
 */
#include "crowd/instances/mesh_instance.h"

#include "base/math/random.h"
#include "crowd/instances/mesh_instance_renderer.h"
#include "engine/world/models/clip_player.h"

namespace legions::MassiveRender {
namespace {

float startTime(float length, bool randomStart) {
    return randomStart ? Random::shared().value() * length : 0;
}

}  // namespace

// `slots_` and `instId_` are taken from the member `renderer_`, since the parameter has been moved
// from by then; this relies on `renderer_` being declared before them.
MeshInstance::MeshInstance(std::shared_ptr<MeshInstanceRenderer> renderer)
    : renderer_(std::move(renderer)), slots_(&renderer_->slots()), instId_(renderer_->allocInstance()) {}

MeshInstance::MeshInstance(Node& model) : transform_(model), animation_(model.findDown<ClipPlayer>(Among::All)) {}

bool MeshInstance::show() const {
    return renderer_ ? renderer_->getShow(instId_) : transform_ && transform_->activeSelf();
}

void MeshInstance::setShow(bool show) {
    if (renderer_) renderer_->setShow(instId_, show);
    if (!transform_) return;
    transform_->setActive(show);
    // A model coming back into view may no longer be playing its clip, so the last one is started
    // again.
    if (show && animation_ && !animation_->isPlaying(animName)) playOnModel();
}

Vec3 MeshInstance::modelPosition() const {
    return transform_ ? transform_->position() : Vec3(0);
}

void MeshInstance::placeModel(Vec3 position) {
    transform_->setPosition(position);
}

Vec2 MeshInstance::dir() const {
    if (renderer_) return renderer_->getDir(instId_);
    const Vec3 ahead = transform_ ? transform_->forward() : Vec3(0, 0, 1);
    return {ahead.x, ahead.z};
}

void MeshInstance::turnModel(Vec2 dir) {
    transform_->setRotation(lookRotation({dir.x, 0, dir.y}));
}

int MeshInstance::layer() const {
    return transform_ ? transform_->layer() : 0;
}

void MeshInstance::setLayer(int layer) {
    if (transform_) transform_->setLayerOfTree(layer);
}

int MeshInstance::colorId() const {
    return renderer_ ? renderer_->getColorId(instId_) : 0;
}

void MeshInstance::setColorId(int colorId) {
    if (renderer_) renderer_->setColorId(instId_, colorId);
}

bool MeshInstance::animLoop() const {
    return renderer_ && renderer_->getAnimLoop(instId_);
}

void MeshInstance::setAnimLoop(bool loop) {
    if (renderer_) renderer_->setAnimLoop(instId_, loop);
}

float MeshInstance::animTime() const {
    return renderer_ ? renderer_->getAnimTime(instId_) : 0;
}

void MeshInstance::setAnimTime(float seconds) {
    if (renderer_) renderer_->setAnimTime(instId_, seconds);
}

float MeshInstance::animSpeed() const {
    return renderer_ ? renderer_->getAnimSpeed(instId_) : 0;
}

void MeshInstance::setAnimSpeed(float speed) {
    if (renderer_) renderer_->setAnimSpeed(instId_, speed);
}

bool MeshInstance::animPause() const {
    return renderer_ ? renderer_->getAnimPause(instId_) : modelPaused_;
}

void MeshInstance::setAnimPause(bool pause) {
    if (renderer_) renderer_->setAnimPause(instId_, pause);
    if (!animation_) return;
    // A hero must stand as still as the crowd around him while a dialogue holds the battle.
    modelPaused_ = pause;
    animation_->speed = modelPaused_ ? 0.f : 1.f;
}

void MeshInstance::playAnim(std::string_view name, bool loop, bool randomStart) {
    if (loop && name == animName) return;
    if (renderer_) {
        const auto sequence = renderer_->animNames().find(name);
        // An unknown name leaves the running animation as it is, because `animName` and the slot
        // are written only after the lookup.
        if (sequence == renderer_->animNames().end()) return;
        animName = name;
        renderer_->setAnimId(instId_, sequence->second.id);
        renderer_->setAnimTime(instId_, startTime(sequence->second.length, randomStart));
        renderer_->setAnimLoop(instId_, loop);
    } else if (animation_ && animation_->hasClip(name)) {
        animName = name;
        modelLoops_ = loop;
        playOnModel();
        animation_->setTime(startTime(animation_->length(name), randomStart));
    }
}

void MeshInstance::playOnModel() {
    // The speed is set at every start from `modelPaused_`, so a clip begun during a pause stands
    // still until the pause ends.
    animation_->speed = modelPaused_ ? 0.f : 1.f;
    animation_->play(animName, modelLoops_ ? ClipPlayer::Wrap::Loop : ClipPlayer::Wrap::Once);
}

bool MeshInstance::isAnimFinished() const {
    // The renderer clamps the time of a one-shot to its length, so the comparison is met exactly:
    // with a length of 2, a time of 1.9 and a step of 0.2 end at 2, not 2.1. A loop never counts
    // as finished.
    if (renderer_)
        return !renderer_->getAnimLoop(instId_) &&
               renderer_->getAnimTime(instId_) >= renderer_->animSeqInfos()[renderer_->getAnimId(instId_)].length;
    // A hidden model does not play, so whoever waits for its animation must not wait for ever.
    return !animation_ || !animation_->running() || !animation_->isPlaying(animName);
}

float MeshInstance::getAnimLength(std::string_view name) const {
    if (!renderer_) return animation_ ? animation_->length(name) : 0;
    const auto sequence = renderer_->animNames().find(name);
    return sequence == renderer_->animNames().end() ? 0 : sequence->second.length;
}

void MeshInstance::destroy() {
    slots_ = nullptr;
    // `renderer_` is null before the slot is freed, so a second `destroy` cannot free it twice,
    // and the temporary pointer keeps the renderer alive during the call even if this handle was
    // its last owner.
    if (renderer_) std::exchange(renderer_, nullptr)->freeInstance(instId_);
    if (transform_) transform_->destroy();
    transform_ = nullptr;
    animation_ = nullptr;
}

}  // namespace legions::MassiveRender
