#pragma once

#include <string>
#include <string_view>

#include "base/containers/ordered_map.h"

namespace legions {

/// The members of a JSON object in their order, each value as text: a string as it is, anything else as written.
using JsonMembers = OrderedMap<std::string, std::string>;

/// Throws when `json` is no object. The message quotes nothing of it, as it may hold a secret.
JsonMembers parseJsonMembers(std::string_view json);
/// An object of text values.
std::string writeJsonMembers(const JsonMembers& members);

}  // namespace legions
