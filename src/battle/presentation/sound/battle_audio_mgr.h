#pragma once

#include <array>

#include "battle/presentation/sound/audio_pools.h"
#include "simulation/view/battle_listeners.h"

namespace legions {

/// All that a battle sounds like: effects, music, and loops that follow what the legions do. Music or effects that
/// are switched off when the battle is set up stay off until the next.
class BattleAudioMgr final : public Component, public IBattleAudio {
public:
    struct Playing {
        float volume = 1;
        float minDistance = 50;
        float maxDistance = 200;
        bool loop = false;
        bool randomStart = false;
    };

    void init(BattleField& field) override;

    void load2D(const std::string& name) override;
    void load3D(const std::string& name) override;
    /// A sound that finds all sources busy is dropped.
    void play2D(const std::string& name) override;
    void play3D(const std::string& name, Vec3 position) override;
    void play3D(const std::string& name, Vec3 position, float volume, float minDistance, float maxDistance);
    /// Never short of a source. Null when effects are off or the sound is missing.
    SoundSource* play3D_extend(const std::string& name, Vec3 position, const Playing& how);
    /// Sets a source up for the sound's next clip, without giving it the clip or starting it.
    void playSound3D(SoundSource& source, const std::string& name, const Playing& how);

    /// `names` are apart by "|"; one of them is played.
    void playMusic(const std::string& names, bool loop) override;
    void seVolume(float volume);
    void battleStart() override;
    void battleFinish() override;
    void PlayBGM_Lastminute() override;
    /// Fades whichever music is audible.
    void BgmDoFad(float volume, float seconds);

    void MuteAllGameVoice(bool mute);
    void MuteAllGameBGM(bool mute);

private:
    enum Loop { Roar, Melee, Arrows, Healing, Marching, LoopCount };

    void update() override;
    void createMusicSources();
    SoundSource& createLoop(const std::string& name);
    Routine loadAndPlayMusic(std::string name, bool loop);
    void updateLoops();

    ACGMgr acgMgr2D_{"BattleAudio/2D/"};
    ACGMgr acgMgr3D_{"BattleAudio/3D/"};
    AudioSrcPool asPool2D_;
    AudioSrcPool asPool3D_;
    AudioSrcPool asPool3D_extendable_;
    Ref<SoundSource> bgm_;
    std::array<Ref<SoundSource>, LoopCount> loops_;
    Ref<SoundSource> bgm_battle_lastminute2_;
    BattleField* bf_ = nullptr;
    bool isNeedPlayBGM_ = false;
    bool isNeedPlaySound_ = false;
    bool isVoiceMuted_ = false;
    bool isStarted_ = false;
    bool isFinished_ = false;
};

}  // namespace legions
