#pragma once

#include <filesystem>

namespace legions {

/// The resource directory whose tables a `TestServer` made without one reads: the packed content's, unless a program
/// that plays the game on a copy of the content has chosen the copy for every server that it makes.
const std::filesystem::path& tablesServedByDefault();
void serveTablesByDefault(std::filesystem::path resourceDirectory);

}  // namespace legions
