#pragma once

#include <filesystem>
#include <string>

namespace legions {

/// A file's digest, as a bundle manifest lists it.
struct Md5HashInfo {
    std::string name;
    std::string md5;
    double md5_calcUsingTime = 0;
    int64_t byteCount = 0;
};

/// Throws when the file cannot be read.
Md5HashInfo getFileMd5HashInfo(std::string name, const std::filesystem::path& file);
std::string calcByteArrayMd5(std::string_view bytes);

namespace Md5Calculator {

/// One digest of the contents of all files below a folder, whatever their names and places. "version.xml" and the
/// files of a version-control checkout do not count. Throws when something cannot be read.
std::string getDirMd5(const std::filesystem::path& folder);

}  // namespace Md5Calculator
}  // namespace legions
