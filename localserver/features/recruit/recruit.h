#pragma once

#include <string>

#include "localserver/feature.h"

namespace legions::localserver {

/// Where the pictures of the limited pool's rotations lie on the file server.
inline constexpr std::string_view kPoolPictures = "/card_set/";

/// Serves a picture under `kPoolPictures` + `name`, as a rotation's `url` names it.
void putPoolPicture(World& world, const std::string& name, std::string bytes);

}  // namespace legions::localserver
