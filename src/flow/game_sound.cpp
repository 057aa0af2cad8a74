/*
 * Plays the town's music as one endless routine on the game manager and spreads mute requests over
 * the interface, town and battle sounds. The wider switches call the narrower ones. Interface and
 * town sounds get the request with its MuteType, while battle sounds get a single flag, worked out
 * here from the request and the player's setting.
 */
#include "flow/game_sound.h"

#include "core/config/setting_util.h"
#include "core/game_mgr.h"
#include "core/util/collection_util.h"
#include "core/util/log_util.h"
#include "engine/audio/sound_clip.h"
#include "resources/asset_bundle_mgr.h"
#include "ui/sound/ui_sound_mgr.h"

namespace legions::GameSound {
namespace {

constexpr const char* PATH_BGM = "Music/TownBGM/";
constexpr Color kYellow{1, 0.92f, 0.016f};

RoutineHandle bgmLoop;

Routine BGMloop() {
    // Loaded once and held for as long as the loop runs; an empty folder ends the routine before a
    // clip is chosen.
    const auto clips = AssetBundleMgr::LoadAll<SoundClip>(PATH_BGM);
    if (clips.empty()) co_return logError("bgm not found");
    for (;;) {
        const std::shared_ptr<SoundClip> clip = CollectionUtil::RandomOne(clips);
        UISoundMgr::Play(UISoundMgr::PlayType::Music, clip, false);
        LogUtil::LogColor("play bgm : " + clip->name, kYellow);
        // In the game's time: while its clock stands still (the share card), no next clip begins.
        co_await seconds(clip->length());
    }
}

/// A battle's sounds do not know who silenced them, so the game's own unmuting must not undo the player's choice.
bool mutedInBattle(bool mute, MuteType type, const char* setting) {
    // With mute false and the setting on, the battle stays silent for any type but Application.
    // For Application the setting is not consulted, so false passes through.
    return mute || (type != MuteType::Application && SettingUtil::GetBool(setting));
}

}  // namespace

void PlayBGMLoop() {
    // Without this a second call would leave two loops running, and the handle would reach only
    // the newer one.
    StopBGMLoop();
    bgmLoop = GameMgr::inst()->start(BGMloop());
}

void StopBGMLoop() {
    bgmLoop.stop();
}

void MuteAllGameSound(bool mute, MuteType type) {
    MuteAllGameSoundEffects(mute, type);
    MuteAllGameMusic(mute, type);
}

void MuteAllGameSoundEffects(bool mute, MuteType type) {
    muteTownAmbience(mute, type);
    MuteUISoundEffects(mute, type);
    MuteBattleSoundEffects(mutedInBattle(mute, type, SettingUtil::System_Sound));
}

void MuteAllGameMusic(bool mute, MuteType type) {
    MuteUIMusic(mute, type);
    MuteBattleMusic(mutedInBattle(mute, type, SettingUtil::System_Music));
}

void MuteUISoundEffects(bool mute, MuteType type) {
    UISoundMgr::Mute(UISoundMgr::PlayType::OneShotSound, type, mute);
    UISoundMgr::Mute(UISoundMgr::PlayType::UniqueSound, type, mute);
}

void MuteUIMusic(bool mute, MuteType type) {
    UISoundMgr::Mute(UISoundMgr::PlayType::Music, type, mute);
}

}  // namespace legions::GameSound
