#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "protocol/enums.h"

namespace legions {

/// Gives the logged-in player a name and a look. A name that is empty, too long or holds a blank is refused at once,
/// with `player_name_invalid`.
void createRole(const std::string& name, uint8_t roleInfoId, std::function<void(cs_error)> answered);

/// A first part and a second one that suits the gender, from the table of names.
std::string randomRoleName(uint8_t gender);

}  // namespace legions
