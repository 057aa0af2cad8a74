/*
 * Gathers platform services: the MD5 of a file read in pieces, so its size does not matter for
 * memory, the address behind the host name, and the call stack as text.
 */
#include "core/util/system_util.h"

#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include "base/failure.h"
#include "base/log.h"
#include "base/system/tcp_socket.h"
#include "core/util/digests.h"

namespace legions::SystemUtil {

std::optional<std::string> GetFileMD5(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    Md5 digest;
    std::array<char, 16384> piece;
    // The last read usually falls short and sets the failure state, yet its bytes still count;
    // hence the test on gcount and not on the stream.
    while (file.read(piece.data(), piece.size()).gcount() > 0)
        digest.add({piece.data(), static_cast<size_t>(file.gcount())});
    // A file that did not open, or broke off midway, ends the loop without reaching its end.
    if (!file.eof()) fail("cannot read {}", path.string());
    return digest.finish();
}

std::string GetLocalIP() {
    std::array<char, 256> name{};
    // The last byte is held back, so the zeroed array ends the name even if it is cut short.
    gethostname(name.data(), name.size() - 1);
    try {
        return resolveHost(name.data(), AddressFamily::IPv4).text;
    } catch (const std::exception& failure) {
        logWarning("{}", failure.what());
        return {};
    }
}

std::string stackTrace() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // backtrace_symbols returns a single allocation for the array and its strings, so one free
    // releases both.
    const std::unique_ptr<char*[], decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    // Starts at 1 to leave out this function's own frame; a null result gives an empty trace.
    for (int frame = 1; lines && frame < count; ++frame) trace.append(lines[frame]).push_back('\n');
    return trace;
}

}  // namespace legions::SystemUtil
