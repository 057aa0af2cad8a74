#pragma once

#include <filesystem>

namespace legions {

/// The checkout that the running test was built from.
std::filesystem::path checkoutFolder();

/// An empty folder of one test's own, removed with all in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace legions
