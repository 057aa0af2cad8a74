#pragma once

#include <cstddef>

namespace legions::localserver {

class Player;

/// The largest picture that a player may upload.
inline constexpr size_t kLargestPicture = 65536;

/// The file server takes the player's next picture; the game server allows it when asked.
void allowPictureUpload(Player& player);

}  // namespace legions::localserver
