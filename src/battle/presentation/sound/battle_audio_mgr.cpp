/*
 * Plays the music, the effects and the background loops of a battle on sound sources under its own
 * node. `init` decides from the settings whether music and effects are set up at all, and later
 * calls do nothing for a kind that is off. An effect goes by name through a clip manager, which
 * picks the variant, to a pool, which lends the source. The loops start with `battleStart`, follow
 * the state of the legions at each `update`, and end with `battleFinish`. The static switches pass
 * a change of mute on to the manager of the running battle.
 */
#include "battle/presentation/sound/battle_audio_mgr.h"

#include "base/math/random.h"
#include "base/text/strings.h"
#include "battle/runtime/battle_mgr.h"
#include "core/config/setting_util.h"
#include "engine/assets/assets.h"
#include "engine/tween/tween.h"
#include "flow/game_sound.h"
#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"

namespace legions {
namespace {

const std::string musicFolder = "BattleAudio/BGM/";
// In the order of `Loop`, which indexes both this list and `loops_`: entry 0 belongs to `Roar`,
// entry 4 to `Marching`.
constexpr const char* loopNames[] = {"battle_Roar_loop", "battle_Melee_Hit_mix", "battle_Arrow_Flying_mix",
                                     "battle_Healing_mix", "battle_move_mix"};
constexpr const char* lastMinuteCall = "embattle2-part.sound-0.9s";
constexpr float musicVolume = 0.25f;

BattleAudioMgr* current() {
    return BattleField::inst() ? BattleField::inst()->listeners().find<BattleAudioMgr>() : nullptr;
}

// The manager is looked up at each change and not kept, so one registration serves battle after
// battle. A change made outside a battle does nothing here.
const auto effectsSwitch = GameSound::MuteBattleSoundEffects.fill([](bool mute) {
    if (BattleAudioMgr* audio = current()) audio->MuteAllGameVoice(mute);
});
const auto musicSwitch = GameSound::MuteBattleMusic.fill([](bool mute) {
    if (BattleAudioMgr* audio = current()) audio->MuteAllGameBGM(mute);
});

// Acts on a change alone, as `updateLoops` asks for the same state again at each update.
void setPlaying(SoundSource& source, bool isWanted) {
    if (isWanted != source.isPlaying()) isWanted ? source.play() : source.stop();
}

// An earlier fade of the same source is killed first, or both would write its volume.
Tween fade(SoundSource& source, float volume, float seconds) {
    killTweens(source);
    return tweenValue(source, source.volume, volume, seconds, [&source](float now) { source.volume = now; });
}

void apply(SoundSource& source, const BattleAudioMgr::Playing& how, const SoundClip& clip) {
    source.volume = how.volume;
    source.minDistance = how.minDistance;
    source.maxDistance = how.maxDistance;
    source.loop = how.loop;
    // A random start stays within the first 80% of the clip, so that some of it is left to hear: a
    // clip of 10 seconds starts between 0 and 8.
    source.setTime(how.randomStart ? Random::shared().range(0.0f, clip.length() * 0.8f) : 0);
}

}  // namespace

LEGIONS_COMPONENT(BattleAudioMgr);

void BattleAudioMgr::init(BattleField& field) {
    bf_ = &field;
    const bool isEditor = BattleMgr::inst() && BattleMgr::inst()->info().type == E_g_battle_type::battleED;
    // A true setting means switched off. In the editor both kinds play whatever the settings say.
    isNeedPlayBGM_ = isEditor || !SettingUtil::GetBool(SettingUtil::System_Music);
    isNeedPlaySound_ = isEditor || !SettingUtil::GetBool(SettingUtil::System_Sound);
    if (isNeedPlaySound_) {
        asPool2D_.addSources(node(), 8, false);
        asPool3D_.addSources(node(), 16, true);
        asPool3D_extendable_.addSources(node(), 3, true);
    }
    if (isNeedPlayBGM_) createMusicSources();
}

// Runs only when music is on; otherwise `bgm_` and the loops stay null. The battle's background
// loops therefore go by the music setting, not by that of the effects.
void BattleAudioMgr::createMusicSources() {
    bgm_ = node().add<SoundSource>();
    bgm_->volume = musicVolume;
    bgm_->priority = 0;
    for (int loop = 0; loop < LoopCount; ++loop) loops_[loop] = createLoop(loopNames[loop]);
    load2D(lastMinuteCall);
    bgm_battle_lastminute2_ = createLoop("BGM_battle_lastminute2");
}

SoundSource& BattleAudioMgr::createLoop(const std::string& name) {
    SoundSource& source = Node::create("AudioSource_" + name, &node()).add<SoundSource>();
    source.clip = Assets::find<SoundClip>(musicFolder + name);
    source.loop = true;
    return source;
}

void BattleAudioMgr::load2D(const std::string& name) {
    if (isNeedPlaySound_) acgMgr2D_.load(name);
}

void BattleAudioMgr::load3D(const std::string& name) {
    if (isNeedPlaySound_) acgMgr3D_.load(name);
}

void BattleAudioMgr::play2D(const std::string& name) {
    if (isNeedPlaySound_) asPool2D_.play(acgMgr2D_.nextClip(name), Vec3(0));
}

void BattleAudioMgr::play3D(const std::string& name, Vec3 position) {
    if (isNeedPlaySound_) asPool3D_.play(acgMgr3D_.nextClip(name), position);
}

void BattleAudioMgr::play3D(const std::string& name, Vec3 position, float volume, float minDistance,
                            float maxDistance) {
    if (!isNeedPlaySound_) return;
    SoundSource* source = asPool3D_.play(acgMgr3D_.nextClip(name), position);
    // `loop` and `randomStart` keep their default of false, so the clip plays once from its
    // beginning.
    if (source) apply(*source, {volume, minDistance, maxDistance}, *source->clip);
}

SoundSource* BattleAudioMgr::play3D_extend(const std::string& name, Vec3 position, const Playing& how) {
    if (!isNeedPlaySound_) return nullptr;
    // The pool grows by one source, and only when none is free. The mute is then set again, as the
    // new source was not there when it was last given.
    if (asPool3D_extendable_.isBusy()) {
        asPool3D_extendable_.addSources(node(), 1, true);
        asPool3D_extendable_.setMuted(isVoiceMuted_);
    }
    SoundSource* source = asPool3D_extendable_.play(acgMgr3D_.nextClip(name), position);
    if (source) apply(*source, how, *source->clip);
    return source;
}

void BattleAudioMgr::playSound3D(SoundSource& source, const std::string& name, const Playing& how) {
    if (!isNeedPlaySound_) return;
    if (const auto clip = acgMgr3D_.nextClip(name)) apply(source, how, *clip);
}

void BattleAudioMgr::playMusic(const std::string& names, bool loop) {
    if (!isNeedPlayBGM_) return;
    const std::vector<std::string> choices = split(names, '|');
    start(loadAndPlayMusic(choices[Random::shared().range(0, static_cast<int>(choices.size()))], loop));
}

// The name is taken by value, since the list it was chosen from is gone before the load ends. The
// old music plays on until the new clip has arrived.
Routine BattleAudioMgr::loadAndPlayMusic(std::string name, bool loop) {
    const auto request = Assets::loadAsync<SoundClip>(musicFolder + name);
    co_await request;
    bgm_->stop();
    bgm_->clip = request->asset;
    bgm_->loop = loop;
    bgm_->play();
}

void BattleAudioMgr::seVolume(float volume) {
    if (bgm_) bgm_->volume = clamp01(volume);
}

void BattleAudioMgr::battleStart() {
    if (!isNeedPlayBGM_) return;
    // `updateLoops` does not touch this loop, so it sounds from here until `battleFinish`.
    setPlaying(*loops_[Roar], true);
    play2D("battle_StartDrum");
    isStarted_ = true;
}

void BattleAudioMgr::battleFinish() {
    if (!isNeedPlayBGM_) return;
    for (const auto& loop : loops_) loop->stop();
    // Keeps the next `update` from starting the loops again.
    isFinished_ = true;
}

void BattleAudioMgr::PlayBGM_Lastminute() {
    if (!isNeedPlayBGM_) return;
    fade(*bgm_, 0, 1.15f).onComplete([music = bgm_] { music->stop(); });
    play2D(lastMinuteCall);
    bgm_battle_lastminute2_->volume = musicVolume;
    bgm_battle_lastminute2_->priority = 0;
    bgm_battle_lastminute2_->play();
}

void BattleAudioMgr::BgmDoFad(float volume, float seconds) {
    for (const auto& music : {bgm_, bgm_battle_lastminute2_}) {
        // Music already at 0 is left out, so a fade cannot bring back what has been silenced.
        if (music && music->volume > 0) fade(*music, volume, seconds);
    }
}

// Muting leaves the volumes alone, so that nothing which sets one later can make a muted battle heard.
void BattleAudioMgr::MuteAllGameVoice(bool mute) {
    // Kept for the sources that `play3D_extend` adds after this call.
    isVoiceMuted_ = mute;
    for (AudioSrcPool* pool : {&asPool2D_, &asPool3D_, &asPool3D_extendable_}) pool->setMuted(mute);
}

void BattleAudioMgr::MuteAllGameBGM(bool mute) {
    if (!isNeedPlayBGM_) return;
    bgm_->mute = bgm_battle_lastminute2_->mute = mute;
    for (const auto& loop : loops_) loop->mute = mute;
}

void BattleAudioMgr::update() {
    for (AudioSrcPool* pool : {&asPool2D_, &asPool3D_, &asPool3D_extendable_}) pool->update();
    // `isStarted_` is set only when music is on, so `updateLoops` never meets a null loop.
    if (isStarted_ && !isFinished_) updateLoops();
}

// One living legion is enough to keep a loop going. With one melee legion attacking and another
// marching, `Melee` and `Marching` play while `Arrows` and `Healing` stop. An attacking legion is
// not asked whether it heals or moves.
void BattleAudioMgr::updateLoops() {
    std::array<bool, LoopCount> isHeard{};
    for (const BattleLegion* legion : bf_->legions()) {
        if (legion->isDead()) continue;
        if (legion->isAttacking()) {
            isHeard[Melee] |= legion->isMelee();
            isHeard[Arrows] |= legion->info().prof == E_g_profession::archer;
        } else if (legion->isHealing()) {
            isHeard[Healing] = true;
        } else if (legion->isMoving()) {
            isHeard[Marching] = true;
        }
    }
    for (const Loop loop : {Melee, Arrows, Healing, Marching}) setPlaying(*loops_[loop], isHeard[loop]);
}

}  // namespace legions
