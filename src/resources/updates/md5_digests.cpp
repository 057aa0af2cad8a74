#include "resources/updates/md5_digests.h"

#include "base/containers/sort.h"
#include "base/failure.h"
#include "base/system/stopwatch.h"
#include "base/text/strings.h"
#include "core/util/digests.h"
#include "core/util/system_util.h"

namespace legions {

namespace fs = std::filesystem;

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
        if (!entry.is_regular_file() || entry.path().filename() == "version.xml" || inside.find("svn") != inside.npos)
            continue;
        digests.push_back(getFileMd5HashInfo(inside, entry.path()).md5);
    }
    stableSort(digests);
    return calcByteArrayMd5(join(digests, ""));
}

}  // namespace legions
