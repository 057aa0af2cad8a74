/*
 * Plays sounds through a fixed set of reusable sources and picks which clip of a group comes next.
 * Sources move between a stopped and a playing list, and `update` has to run for finished ones to
 * become available again. Clip groups are loaded by name beforehand and then used in rotation.
 */
#include "battle/presentation/sound/audio_pools.h"

#include "base/log.h"
#include "engine/assets/assets.h"

namespace legions {
namespace {

constexpr int mostVariants = 8;

}  // namespace

void AudioSrcPool::addSources(Node& parent, int count, bool spatial) {
    for (int made = 0; made < count; ++made) {
        SoundSource& source = Node::create("AudioSource", &parent).add<SoundSource>();
        source.spatial = spatial;
        stopped_.emplace_back(source);
    }
}

SoundSource* AudioSrcPool::play(std::shared_ptr<SoundClip> clip, Vec3 position) {
    if (!clip || isBusy()) return nullptr;
    // Sources are taken from the front and come back at the end, so the one that has waited
    // longest is used first.
    SoundSource& source = *playing_.emplace_back(stopped_.front());
    stopped_.pop_front();
    source.node().setPosition(position);
    source.clip = std::move(clip);
    source.volume = 1;
    source.minDistance = 50;
    source.maxDistance = 200;
    source.play();
    return &source;
}

void AudioSrcPool::update() {
    std::erase_if(playing_, [this](const Ref<SoundSource>& source) {
        if (!source->isPlaying()) stopped_.push_back(source);
        return !source->isPlaying();
    });
}

void AudioSrcPool::setMuted(bool mute) {
    for (const auto& source : playing_) source->mute = mute;
    // Stopped sources are muted too, because `play` does not set this.
    for (const auto& source : stopped_) source->mute = mute;
}

void ACGMgr::load(const std::string& name) {
    if (groups_.contains(name)) return;
    // The group is entered even if no clip is found, so a name is searched for only once.
    auto& clips = groups_[name].clips;
    if (auto clip = Assets::find<SoundClip>(path_ + name)) clips.push_back(std::move(clip));
    for (int variant = 1; variant <= mostVariants; ++variant) {
        auto clip = Assets::find<SoundClip>(path_ + name + std::to_string(variant));
        // Numbering must have no gaps: with hit, hit1 and hit3 present, only the first two are
        // loaded.
        if (!clip) break;
        clips.push_back(std::move(clip));
    }
}

std::shared_ptr<SoundClip> ACGMgr::nextClip(const std::string& name) {
    const auto found = groups_.find(name);
    if (found == groups_.end()) {
        if (isDebugBuild()) logError("{} 没有load直接使用声音", name);
        return nullptr;
    }
    AudioClipGroup& group = found->second;
    if (group.clips.empty()) {
        logError("AudioClipGroup ({0}) Count zero", path_ + name);
        return nullptr;
    }
    // With three clips, ids 0, 1, 2 and 3 give clips 0, 1, 2 and 0.
    return group.clips[group.curId++ % group.clips.size()];
}

}  // namespace legions
