/*
 * Writes the archive with libzip to a file in a temporary folder and returns its bytes; the folder
 * goes at the return.
 */
#include "support/session/zip_bytes.h"

#include <zip.h>

#include "base/system/files.h"
#include "support/base/folders.h"

namespace legions {

std::string zipBytes(const std::vector<std::pair<std::string, std::string>>& entries) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "archive.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : entries) {
        const zip_int64_t index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    // The sources point into the entries without copying them, and libzip reads them only here.
    zip_close(archive);
    return readFile(file).value();
}

}  // namespace legions
