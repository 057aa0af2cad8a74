#pragma once

#include <string>

#include "simulation/view/legion_listeners.h"

namespace legions {

struct g_hero;

/// The words of a hero's line for the occasion: his own text key, one drawn from the pool of the occasion when his
/// row says "random", or nothing.
std::string battleSpeech(const g_hero& hero, BattleSpeech occasion);

}  // namespace legions
