/*
 * Plays and mutes the town's ambient sounds on request from two hooks. Both work through the one
 * current instance and do nothing while there is none.
 */
#include "core/config/setting_util.h"
#include "engine/audio/sound_source.h"
#include "flow/flow_hooks.h"
#include "flow/game_sound.h"
#include "ui/sound/mute_type.h"

namespace legions {
namespace {

/// Holds the town's ambient sounds, on its own node and below.
class CityAmbSoundPlay final : public Component {
public:
    static void PlayAll() {
        if (!Inst) return;
        for (const Ref<SoundSource>& source : Inst->sources_) source->play();
    }

    static void MuteAll(bool mute, MuteType type) {
        // The holder is asked first, and the sources are touched only when it answers true.
        if (!Inst || !Inst->mute_.request(type, mute)) return;
        for (const Ref<SoundSource>& source : Inst->sources_) source->mute = mute;
    }

private:
    void onCreate() override {
        Inst = this;
        // Collected once: a source added below the node later is neither played nor muted.
        sources_ = node().findAllDown<SoundSource>();
        // MuteAll works through Inst and sources_, so both must be set before this call.
        if (SettingUtil::GetBool(SettingUtil::System_Sound)) MuteAll(true, MuteType::Application);
    }

    static inline Ref<CityAmbSoundPlay> Inst;
    std::vector<Ref<SoundSource>> sources_;
    MuteHolder mute_;
};
LEGIONS_COMPONENT(CityAmbSoundPlay);

const auto playing = FlowHooks::playTownAmbience.fill(CityAmbSoundPlay::PlayAll);
const auto muting = GameSound::muteTownAmbience.fill(CityAmbSoundPlay::MuteAll);

}  // namespace
}  // namespace legions
