/*
 * Keeps the time of every sound that a source plays and lends the limited voices of the device to
 * those that can be heard. Once a frame, all playbacks move on and finished ones are dropped; then
 * the sources, in order of priority, start, adjust or give up voices. A playback without a voice
 * keeps its time, so it can come in at the right place later.
 */
#include "engine/audio/sound_source.h"

#include "base/containers/sort.h"
#include "engine/assets/assets.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/time.h"
#include "engine/world/camera.h"

namespace legions {
namespace {

const FrameHook advanceHook(Phase::EndOfFrame, &SoundSource::advanceAll);

// The first running listener hears, or else the main camera. With neither, null makes spatial
// sounds play at full volume from all around.
const Node* ears() {
    if (!SoundListener::allRunning().empty()) return &SoundListener::allRunning().front()->node();
    const Ref<Camera> camera = Camera::main();
    return camera ? &camera->node() : nullptr;
}

}  // namespace

LEGIONS_COMPONENT(SoundListener);
LEGIONS_COMPONENT(SoundSource);

void SoundSource::describe(Fields& f) {
    f.field("clip", clip);
    f.field("volume", volume);
    f.field("loop", loop);
    f.field("mute", mute);
    f.field("playOnEnable", playOnEnable);
    f.field("priority", priority);
    f.field("spatial", spatial);
    f.field("minDistance", minDistance);
    f.field("maxDistance", maxDistance);
    f.method("play", &SoundSource::play);
}

void SoundSource::onEnable() {
    Listed::onEnable();
    if (playOnEnable) play();
}

void SoundSource::onDisable() {
    Listed::onDisable();
    stop();
}

// Replaces the main playback, of which there is at most one, and leaves one-shots playing. A time
// set beforehand is used up by this start, so the next begins at 0.
void SoundSource::play() {
    std::erase_if(playbacks_, [](const Playback& playback) { return !playback.oneShot; });
    if (clip && running()) playbacks_.push_back({.clip = clip, .time = std::exchange(startTime_, 0)});
}

void SoundSource::playOneShot(std::shared_ptr<SoundClip> sound) {
    if (sound && running()) playbacks_.push_back({.clip = std::move(sound), .oneShot = true});
}

void SoundSource::stop() {
    playbacks_.clear();
}

float SoundSource::time() const {
    const auto main = std::ranges::find(playbacks_, false, &Playback::oneShot);
    return main == playbacks_.end() ? startTime_ : main->time;
}

void SoundSource::setTime(float seconds) {
    const auto main = std::ranges::find(playbacks_, false, &Playback::oneShot);
    if (main == playbacks_.end()) {
        // Kept for the next `play`. When something is playing, its playback is replaced instead,
        // which drops the voice so that a new one starts at the new time.
        startTime_ = seconds;
    } else {
        *main = {.clip = main->clip, .time = seconds};
    }
}

Vec3 SoundSource::offsetFromListener() const {
    const Node* listener = spatial ? ears() : nullptr;
    // The conjugate undoes the listener's rotation, giving the offset as the listener sees it.
    return listener ? glm::conjugate(listener->rotation()) * (node().position() - listener->position()) : Vec3(0);
}

float SoundSource::loudness() const {
    if (mute) return 0;
    const float distance = glm::length(offsetFromListener());
    if (distance <= minDistance) return clamp01(volume);
    // Falls in a straight line: with distances 2 and 10, a source 4 away has (10 - 4) / (10 - 2) =
    // 0.75 of its volume. Both checks come before the division, so the divisor is above zero even
    // if the two distances are equal or swapped.
    return distance >= maxDistance ? 0 : clamp01(volume) * (maxDistance - distance) / (maxDistance - minDistance);
}

bool SoundSource::advance(Playback& playback) const {
    // A fresh playback skips its first step, so that it is not charged for a frame before it was
    // heard.
    if (!std::exchange(playback.fresh, false)) playback.time += Time::realDelta();
    const float length = playback.clip->length();
    // An empty clip must not reach `fmod` with a length of 0; it ends below, even when looping.
    if (loop && !playback.oneShot && length > 0) {
        playback.time = std::fmod(playback.time, length);
        return true;
    }
    // After a long frame the device is behind our clock, and what it has not played yet must not be cut off.
    return playback.voice ? !playback.voice->hasEnded() : playback.time < length;
}

void SoundSource::sound(Playback& playback, size_t& voicesLeft) const {
    const float gain = loudness();
    // A silent playback takes no voice from the others. Its clock runs on, and `start` picks up
    // from `time` once it is audible.
    if (gain == 0 || voicesLeft == 0) return playback.voice.reset();
    --voicesLeft;
    const Vec3 direction = normalised(offsetFromListener());
    const bool loops = loop && !playback.oneShot;
    if (playback.voice) return playback.voice->adjust(gain, direction, loops);
    playback.voice = SoundDevice::Voice::start(playback.clip, playback.time, gain, direction, loops);
}

void SoundSource::advanceAll() {
    std::vector<SoundSource*> playing;
    for (SoundSource* source : allRunning()) {
        std::erase_if(source->playbacks_, [source](Playback& playback) { return !source->advance(playback); });
        if (source->isPlaying()) playing.push_back(source);
    }
    // Lower numbers come first and get voices first; equal ones keep their running order, so
    // voices do not jump between them.
    stableSort(playing, [](const SoundSource* a, const SoundSource* b) { return a->priority < b->priority; });
    size_t voicesLeft = mostVoices;
    for (SoundSource* source : playing) {
        // Sources beyond the limit are visited too, since that is where they give up their voices.
        for (Playback& playback : source->playbacks_) source->sound(playback, voicesLeft);
    }
}

}  // namespace legions
