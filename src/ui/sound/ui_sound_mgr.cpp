/*
 * Plays interface sounds and music through one sound source per PlayType, created on first use.
 * Playing by name fetches the clip, through a small cache for sounds and straight from the bundles
 * for music, and hands it to the source. Muting is decided by two MuteHolders, one for music and
 * one shared by both kinds of effects, and is copied to a source when it is made and after every
 * call of Mute.
 */
#include "ui/sound/ui_sound_mgr.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/log.h"
#include "core/config/setting_util.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/runtime/engine.h"
#include "resources/asset_bundle_mgr.h"

namespace legions {
namespace {

using PlayType = UISoundMgr::PlayType;

constexpr size_t kCachedClips = 20;
constexpr float kMusicVolume = 0.25f;
// Once cached, these are never pushed out by other sounds.
constexpr std::array<std::string_view, 3> clipNameList_permanent = {"ui_Com_close", "ui_Com_open", "ui_sound_button"};
constexpr std::array kPlayTypes = {PlayType::OneShotSound, PlayType::UniqueSound, PlayType::Music};

struct ACInfo {
    std::string name;
    std::shared_ptr<SoundClip> ac;
};

struct State {
    /// The least recently used comes first.
    std::vector<ACInfo> audioCacheList;
    std::array<Ref<SoundSource>, kPlayTypes.size()> sources;
    // Both holders are empty until first asked for; the player's settings then decide how they
    // start.
    std::optional<MuteHolder> effects;
    std::optional<MuteHolder> music;
} state;

const FrameHook forgetSounds(Phase::Reset, [] { state = {}; });

MuteHolder& holderOf(PlayType type) {
    const bool isMusic = type == PlayType::Music;
    std::optional<MuteHolder>& holder = isMusic ? state.music : state.effects;
    if (!holder) {
        // A true setting means that the group is switched off.
        const bool off = SettingUtil::GetBool(isMusic ? SettingUtil::System_Music : SettingUtil::System_Sound);
        holder.emplace(off ? MuteType::Application : MuteType::None);
    }
    return *holder;
}

Ref<SoundSource>& sourceOf(PlayType type) {
    return state.sources.at(static_cast<size_t>(type));
}

/// Sources belong to the scene: what plays ends when another is loaded.
SoundSource& GetAudioSource(PlayType type) {
    Ref<SoundSource>& source = sourceOf(type);
    if (!source) {
        source = Node::create("UISound").add<SoundSource>();
        source->volume = type == PlayType::Music ? kMusicVolume : 1;
        source->mute = holderOf(type).muted();
    }
    return *source;
}

void remember(std::string_view name, const std::shared_ptr<SoundClip>& clip) {
    std::vector<ACInfo>& cache = state.audioCacheList;
    if (cache.size() >= kCachedClips) {
        // Always finds an entry: names enter only after a miss and so are unique, which leaves at
        // least 17 of the 20 that are not permanent.
        cache.erase(std::ranges::find_if(
            cache, [](const ACInfo& info) { return std::ranges::count(clipNameList_permanent, info.name) == 0; }));
    }
    cache.push_back({std::string(name), clip});
}

}  // namespace

void UISoundMgr::Play(PlayType type, std::string_view name, bool loop) {
    Play(type, type == PlayType::Music ? GetMusic(name) : GetSound(name), loop);
}

void UISoundMgr::Play(PlayType type, const std::shared_ptr<SoundClip>& clip, bool loop) {
    if (!clip) return;
    SoundSource& source = GetAudioSource(type);
    // Leaves before the stop below, and ignores loop.
    if (type == PlayType::OneShotSound) return source.playOneShot(clip);
    source.stop();
    source.clip = clip;
    source.loop = loop;
    source.play();
}

void UISoundMgr::Stop(PlayType type) {
    if (const Ref<SoundSource>& source = sourceOf(type)) {
        source->stop();
        source->clip = nullptr;
    }
}

void UISoundMgr::Mute(PlayType type, MuteType reason, bool mute) {
    // A refused request changes nothing: while Application mutes, GameSystem can neither take over
    // nor unmute.
    holderOf(type).request(reason, mute);
    // Goes through all the sources, since OneShotSound and UniqueSound share a holder and must
    // change together.
    for (const PlayType each : kPlayTypes) {
        if (const Ref<SoundSource>& source = sourceOf(each)) source->mute = isMuted(each);
    }
}

bool UISoundMgr::isMuted(PlayType type) {
    return holderOf(type).muted();
}

std::shared_ptr<SoundClip> UISoundMgr::GetSound(std::string_view name) {
    std::vector<ACInfo>& cache = state.audioCacheList;
    if (const auto hit = std::ranges::find(cache, name, &ACInfo::name); hit != cache.end()) {
        // Moves the hit to the back, the end of the most recently used: a, b, c with a hit on a
        // becomes b, c, a.
        std::rotate(hit, hit + 1, cache.end());
        return cache.back().ac;
    }
    const auto clip = AssetBundleMgr::Load<SoundClip>(fmt::format("Sound/2D/{}", name));
    // A failed load is not remembered, so the next request tries again.
    if (clip) remember(name, clip);
    if (!clip) logError("no such sound:{}", name);
    return clip;
}

std::shared_ptr<SoundClip> UISoundMgr::GetMusic(std::string_view name) {
    const auto clip = AssetBundleMgr::Load<SoundClip>(fmt::format("Music/{}", name));
    if (!clip) logError("no such music:{}", name);
    return clip;
}

}  // namespace legions
