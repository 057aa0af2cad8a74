#pragma once

#include <memory>
#include <string_view>

#include "ui/sound/mute_type.h"

namespace legions {

class SoundClip;

/// Plays the sounds of the interface and the music outside battle.
class UISoundMgr {
public:
    enum class PlayType : int32_t {
        OneShotSound,  ///< Overlaps whatever plays.
        UniqueSound,   ///< One at a time; may loop.
        Music,
    };
    enum class SoundType : int32_t { SoundEffects, Music };

    /// Effects are found under "Sound/2D/" and music under "Music/".
    static void Play(PlayType type, std::string_view name, bool loop = false);
    static void Play(PlayType type, const std::shared_ptr<SoundClip>& clip, bool loop = false);
    static void Stop(PlayType type);

    /// Acts on all play types of the same sound type; see MuteHolder for the rules.
    static void Mute(PlayType type, MuteType reason, bool mute);
    static bool isMuted(PlayType type);

    /// Null, with an error in the log, when there is no such clip. The most recent effects are cached.
    static std::shared_ptr<SoundClip> GetSound(std::string_view name);
    static std::shared_ptr<SoundClip> GetMusic(std::string_view name);
};

}  // namespace legions
