#pragma once

#include <memory>

namespace CLI {
class Config;
}

namespace legions {

/// How the settings file is read: one `name=value` a line, or a bare `name` for a flag that is set. A line that begins
/// with '#' or ';' is a comment, and so is the rest of a line from a '#' after a space. A value in double or single
/// quotes is taken whole, so that a password may hold '#', ';', ',' or spaces; without quotes, a value is everything
/// up to such a comment, '#' and all.
std::shared_ptr<CLI::Config> settingsFileFormat();

}  // namespace legions
