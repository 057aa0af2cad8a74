#pragma once

#include <sstream>
#include <string>
#include <string_view>

/// Data in the zlib format, in memory.
namespace legions::MyZlibs::ZipHandler {

std::string compressBytes(std::string_view bytes);

/// Throws for anything but a whole zlib stream.
std::string deCompressBytes(std::string_view bytes);

std::stringstream compressStream(std::istream& source);
std::stringstream deCompressStream(std::istream& source);
void CopyStream(std::istream& input, std::ostream& output);

}  // namespace legions::MyZlibs::ZipHandler
