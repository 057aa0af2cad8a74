/*
 * Moves the nodes of a model's joints through its clips, once per animation phase for each running
 * player. New clips start in begin(), which keeps the last pose as the start of a fade; advance()
 * then moves the time, and applyPose() samples, blends and writes to the nodes. The model must be
 * set before the player is enabled, since onEnable() looks up its autoplay clip.
 */
#include "engine/world/models/clip_player.h"

#include "engine/runtime/engine.h"
#include "engine/runtime/time.h"

namespace legions {
namespace {

const FrameHook advanceHook(Phase::Animation, &ClipPlayer::advanceAll);

}  // namespace

void ClipPlayer::attach(std::shared_ptr<const Model> model, std::vector<Ref<Node>> parts) {
    model_ = std::move(model);
    parts_ = std::move(parts);
}

void ClipPlayer::describe(Fields& f) {
    f.copied(model_);
    f.optional("parts", parts_);
}

void ClipPlayer::onEnable() {
    Listed::onEnable();
    if (!playing_) play(model_->autoplay, Wrap::Loop);
}

void ClipPlayer::onDisable() {
    Listed::onDisable();
    stop();
}

bool ClipPlayer::play(std::string_view name, Wrap wrap) {
    if (!hasClip(name)) return false;
    // With playing_ off, queue() begins the clip at once instead of appending it.
    stop();
    return queue(name, wrap);
}

bool ClipPlayer::crossFade(std::string_view name, Wrap wrap, float fadeSeconds) {
    if (!hasClip(name)) return false;
    queued_.clear();
    if (isPlaying(name)) {
        // Time and fade stay as they are; just the wrap changes.
        current_.wrap = wrap;
    } else {
        begin({model_->findClip(name), wrap, fadeSeconds});
    }
    return true;
}

bool ClipPlayer::queue(std::string_view name, Wrap wrap, float fadeSeconds) {
    const Request request{model_->findClip(name), wrap, fadeSeconds};
    if (!request.clip) return false;
    playing_ ? queued_.push_back(request) : begin(request);
    return true;
}

void ClipPlayer::stop() {
    playing_ = false;
    queued_.clear();
}

float ClipPlayer::length(std::string_view name) const {
    const Model::Clip* clip = model_->findClip(name);
    return clip ? clip->length : 0;
}

void ClipPlayer::setTime(float seconds) {
    time_ = seconds;
    if (current_.clip) applyPose();
}

void ClipPlayer::begin(const Request& request) {
    current_ = request;
    playing_ = true;
    faded_ = 0;
    // Must come before setTime(0), which overwrites pose_. In the middle of a fade pose_ holds the
    // blend, so the next fade starts from what is shown. It is empty before the first clip, and
    // applyPose() then skips the fade.
    fadeFrom_ = pose_;
    setTime(0);
}

void ClipPlayer::advanceAll() {
    for (ClipPlayer* player : allRunning()) {
        if (player->playing_) player->advance(Time::delta());
    }
}

void ClipPlayer::advance(float seconds) {
    time_ += seconds * speed;
    faded_ += seconds;
    const float end = current_.clip->length;
    if (time_ >= end) {
        if (!queued_.empty()) {
            begin(queued_.front());
            return queued_.pop_front();
        }
        playing_ = current_.wrap == Wrap::Loop;
        // A 2 second loop at 2.1 goes on at 0.1. A loop of length 0 stays at 0 without a division
        // by it, and a clip played once rests on its end.
        time_ = playing_ && end > 0 ? std::fmod(time_, end) : end;
    }
    applyPose();
}

void ClipPlayer::applyPose() {
    model_->sample(*current_.clip, time_, pose_);
    const bool fading = playing_ && faded_ < current_.fadeSeconds && !fadeFrom_.empty();
    for (const Model::Joint& joint : model_->joints) {
        Model::Placement& placement = pose_[joint.part];
        // After 0.1 of 0.25 seconds the new clip counts for 40 percent. The blend is stored in
        // pose_, from which begin() takes the next fade.
        if (fading) placement = Model::Placement::mix(fadeFrom_[joint.part], placement, faded_ / current_.fadeSeconds);
        if (Node* part = parts_[joint.part].get()) {
            part->setLocalPosition(placement.position);
            part->setLocalRotation(placement.rotation);
        }
    }
}

}  // namespace legions
