/*
 * Computes MD5 digests of byte strings, files and whole folders. A folder's digest is built from
 * the digests of its files, which are remembered between calls, so a repeated check reads only the
 * files that have changed.
 */
#include "resources/updates/md5_digests.h"

#include <map>
#include <mutex>

#include "base/containers/sort.h"
#include "base/failure.h"
#include "base/system/stopwatch.h"
#include "base/text/strings.h"
#include "core/util/digests.h"
#include "core/util/system_util.h"

namespace legions {

namespace fs = std::filesystem;

namespace {

/// A file's digest while it keeps its size and its time of change.
struct KnownDigest {
    uintmax_t size = 0;
    fs::file_time_type changed;
    std::string md5;
};

/// Read once while the file stays as it was: the resource check at each reconnection would read the whole tree again.
std::string digestOf(const fs::path& file) {
    static std::mutex lock;
    static std::map<fs::path, KnownDigest> known;
    // Size and time are taken before the content is read. If the file changes during the reading,
    // the stored pair no longer matches and the next call reads it again.
    const uintmax_t size = fs::file_size(file);
    const fs::file_time_type changed = fs::last_write_time(file);
    {
        // The lock is not held while the file is read, so other threads need not wait for a long
        // digest. Two threads may then digest the same file, and the later one overwrites the
        // entry.
        const std::scoped_lock guard(lock);
        const auto found = known.find(file);
        if (found != known.end() && found->second.size == size && found->second.changed == changed)
            return found->second.md5;
    }
    std::string md5 = getFileMd5HashInfo({}, file).md5;
    const std::scoped_lock guard(lock);
    known[file] = {size, changed, md5};
    return md5;
}

}  // namespace

Md5HashInfo getFileMd5HashInfo(std::string name, const fs::path& file) {
    const Stopwatch stopwatch;
    const auto size = static_cast<int64_t>(fs::file_size(file));
    const auto md5 = SystemUtil::GetFileMD5(file);
    if (!md5) fail("cannot read {}", file.string());
    return {std::move(name), *md5, stopwatch.seconds(), size};
}

std::string calcByteArrayMd5(std::string_view bytes) {
    Md5 digest;
    digest.add(bytes);
    return digest.finish();
}

std::string Md5Calculator::getDirMd5(const fs::path& folder) {
    std::vector<std::string> digests;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string inside = entry.path().lexically_relative(folder);
        // The search looks at the path relative to the folder, so the name of a parent directory
        // cannot exclude everything.
        if (!entry.is_regular_file() || entry.path().filename() == "version.xml" || inside.find("svn") != inside.npos)
            continue;
        digests.push_back(digestOf(entry.path()));
    }
    // Directory iteration has no fixed order, so without sorting the same files could give
    // different results.
    stableSort(digests);
    return calcByteArrayMd5(join(digests, ""));
}

}  // namespace legions
