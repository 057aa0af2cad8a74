#pragma once

#include <deque>
#include <map>

#include "engine/audio/sound_source.h"

namespace legions {

/// Reusable sound sources, each on a node of its own.
class AudioSrcPool {
public:
    void addSources(Node& parent, int count, bool spatial);
    bool isBusy() const { return stopped_.empty(); }
    /// Null, and the sound is dropped, when every source is busy or there is no clip.
    SoundSource* play(std::shared_ptr<SoundClip> clip, Vec3 position);
    /// Takes back the sources that have ended.
    void update();
    void setMuted(bool mute);

private:
    std::vector<Ref<SoundSource>> playing_;
    std::deque<Ref<SoundSource>> stopped_;
};

/// The sounds under one folder. Each name stands for its variants, "hit", "hit1" ... "hit8", which take turns.
class ACGMgr {
public:
    explicit ACGMgr(std::string path) : path_(std::move(path)) {}

    /// Once for each name.
    void load(const std::string& name);
    /// Null for a name that was not loaded or has no clips.
    std::shared_ptr<SoundClip> nextClip(const std::string& name);

private:
    struct AudioClipGroup {
        std::vector<std::shared_ptr<SoundClip>> clips;
        size_t curId = 0;
    };

    std::string path_;
    std::map<std::string, AudioClipGroup> groups_;
};

}  // namespace legions
