#pragma once

#include <string>

#include "localserver/world/player.h"

namespace legions::localserver {

/// The player says this on the world channel, as if his client had sent it: everybody online hears it.
void sayOnWorld(Player& speaker, const std::string& text);

/// The player whispers this to another: he hears it now, or at his next login.
void whisper(Player& from, Player& to, const std::string& text);

}  // namespace legions::localserver
