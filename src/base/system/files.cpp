/*
 * Reads, replaces and extends whole files, and checks path text that comes from outside. The
 * writers make missing parent folders and throw on failure, while readFile answers with an empty
 * optional. The path checks look at the text alone and do not touch the disk.
 */
#include "base/system/files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "base/failure.h"
#include "base/text/strings.h"

namespace legions {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank after its size was taken makes the read fall short, which gives none
    // rather than part of the bytes.
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The process id keeps two processes that write the same path from sharing a staged file.
    const fs::path staged = fmt::format("{}.{}.part", path.string(), getpid());
    std::ofstream file(staged, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closed before the check, because buffered bytes may fail to be written only at this flush.
    file.close();
    if (!file) {
        std::error_code ignored;
        fs::remove(staged, ignored);
        fail("cannot write {}", path.string());
    }
    fs::rename(staged, path);
}

void appendWhole(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::error_code missing;
    // The length to cut back to if the write fails halfway.
    const std::uintmax_t before = fs::exists(path, missing) ? fs::file_size(path) : 0;
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (file) return;
    std::error_code ignored;
    fs::resize_file(path, before, ignored);
    fail("cannot append to {}", path.string());
}

bool staysInside(std::string_view relativePath) {
    if (relativePath.empty() || relativePath[0] == '/' || relativePath[0] == '\\') return false;
    if (relativePath.find('\0') != relativePath.npos) return false;
    // Compares whole parts between separators, so "a/../b" is refused and "a..b" passes.
    return std::ranges::count(splitWords(relativePath, "/\\"), "..") == 0;
}

bool isPlainFileName(std::string_view name) {
    return staysInside(name) && name != "." && name.find_first_of("/\\") == name.npos;
}

fs::path packedContentFolder() {
    // A program at /opt/legions/bin/run gives /opt/legions/content.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

}  // namespace legions
