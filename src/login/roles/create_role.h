#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "player/state/outcome.h"

namespace legions {

/// The words of role creation: `ui_failTips_creatPlayer_` and "invalidName", "tooLong" or "duplicate", which the
/// server's codes for a name are told as too.
inline constexpr RefusalWords createRoleWords{"ui_failTips_creatPlayer_", "ui_failTips_common_unknown_error"};

/// Gives the logged-in player a name and a look. A name that is empty, too long or holds a blank is refused at once.
void createRole(const std::string& name, uint8_t roleInfoId, Answer answered);

/// A first part and a second one that suits the gender, from the table of names.
std::string randomRoleName(uint8_t gender);

}  // namespace legions
