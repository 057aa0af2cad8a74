// Sounds that the battle's templates play from their animations.

#include "engine/assets/assets.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "ui/sound/ui_sound_mgr.h"

namespace legions {
namespace {

// Plays a clip through the sound source on its own node, with the clip's path given by the caller.
class BattleUISound final : public Component {
public:
    void describe(Fields& f) override {
        // `playSound` fetches this component from the node each time it is called.
        f.needs<SoundSource>();
        f.method("playSound", &BattleUISound::playSound);
    }

private:
    void playSound(const std::string& path) { node().get<SoundSource>().playOneShot(Assets::load<SoundClip>(path)); }
};
LEGIONS_COMPONENT(BattleUISound);

// Plays one fixed sound through the shared sound manager, so its node needs no sound source.
class DuangSoundPlayer final : public Component {
public:
    void describe(Fields& f) override { f.method("PlayDuangSound", &DuangSoundPlayer::PlayDuangSound); }

private:
    void PlayDuangSound() { UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_battle_score_thump"); }
};
LEGIONS_COMPONENT(DuangSoundPlayer);

}  // namespace
}  // namespace legions
