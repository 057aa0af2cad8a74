#pragma once

#include <string>
#include <utility>
#include <vector>

namespace legions {

/// An uncompressed zip archive of these names and contents, whatever the names are.
std::string zipBytes(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace legions
