#pragma once

#include <string_view>

namespace legions {

/// The client's own rule for the name of a role, new or renamed: not empty, no blank of any kind, no character that
/// draws as nothing or turns the text around it, nothing that leans on what stands before it, and at most
/// `playername_char_limit` UTF-16 units in the form in which it is kept (`canonicalName`). The server judges the rest.
bool isAllowedRoleName(std::string_view name);

}  // namespace legions
