#pragma once

#include "base/events/hook.h"
#include "ui/sound/mute_type.h"

/// The town's music, and the switches that silence the groups of sounds.
namespace legions::GameSound {

/// Plays the clips of "Music/TownBGM/" in random order, without end.
void PlayBGMLoop();
/// The clip that is playing is heard to its end.
void StopBGMLoop();

void MuteAllGameSound(bool mute, MuteType type);
void MuteAllGameSoundEffects(bool mute, MuteType type);
void MuteAllGameMusic(bool mute, MuteType type);
void MuteUISoundEffects(bool mute, MuteType type);
void MuteUIMusic(bool mute, MuteType type);

// The groups that features own. The formation screen and the running battle each fill the last two.
LEGIONS_HOOK(muteTownAmbience, void(bool mute, MuteType type));
LEGIONS_HOOK(MuteBattleSoundEffects, void(bool mute));
LEGIONS_HOOK(MuteBattleMusic, void(bool mute));

}  // namespace legions::GameSound
