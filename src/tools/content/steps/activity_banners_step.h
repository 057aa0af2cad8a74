#pragma once

#include <string>

namespace legions {

/// The line of an activity's banner: its kind's description without the sentences that hold a placeholder, which its
/// page fills with the player's own numbers and a banner, the same for everyone, cannot. Fails when none is left.
std::string bannerLine(const std::string& desc);

}  // namespace legions
