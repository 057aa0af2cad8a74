#pragma once

#include <string>

namespace legions::localserver {

class World;

/// Refuses a role name that the client's own rule refuses (empty, showing nothing, with a blank of any kind, longer
/// than `playername_char_limit` in UTF-16 units), one with a character that draws as nothing or turns the text around
/// it where other players see it, and one that reads as a name that another player bears: each with the code by which
/// the client tells it. Returns the name in the form to keep (`canonicalName`).
[[nodiscard]] std::string requireFreeName(const World& world, const std::string& name);

}  // namespace legions::localserver
