#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_device.h"
#include "engine/object/listed.h"

namespace legions {

/// The ears: `spatial` sources are heard from the first listener that is running, or else from the main camera.
class SoundListener final : public Listed<SoundListener> {};

/// Plays clips in real time, whatever the time scale. Changes to its fields are heard from the end of the frame.
/// Disabling it stops what it plays.
class SoundSource final : public Listed<SoundSource> {
public:
    /// When more play at once, those with the highest priority numbers are not heard.
    static constexpr size_t mostVoices = 32;

    /// Plays `clip` from its start, or from the time set while it was not playing.
    void play();
    /// Plays a clip over whatever else is playing.
    void playOneShot(std::shared_ptr<SoundClip> sound);
    void stop();
    bool isPlaying() const { return !playbacks_.empty(); }

    /// Seconds into `clip`.
    float time() const;
    void setTime(float seconds);

    /// From 0 to 1: the volume after muting and distance.
    float loudness() const;

    void describe(Fields& f) override;
    static void advanceAll();

    std::shared_ptr<SoundClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// 0 is the most important.
    int priority = 128;
    /// Whether it is heard from its place: fully within `minDistance`, fading evenly to nothing at `maxDistance`.
    bool spatial = false;
    float minDistance = 1;
    float maxDistance = 500;

private:
    struct Playback {
        std::shared_ptr<SoundClip> clip;
        bool oneShot = false;
        float time = 0;
        /// It began in this frame, so the frame's time is not its own.
        bool fresh = true;
        std::unique_ptr<SoundDevice::Voice> voice;
    };

    void onEnable() override;
    void onDisable() override;
    Vec3 offsetFromListener() const;
    /// False once it has ended.
    bool advance(Playback& playback) const;
    void sound(Playback& playback, size_t& voicesLeft) const;

    std::vector<Playback> playbacks_;
    float startTime_ = 0;
};

}  // namespace legions
