#include <unistd.h>

#include <cstdlib>

#include "base/system/files.h"
#include "resources/archives/unzip.h"

// Whatever the archive says, nothing may appear beside the folder that it is unpacked into.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("legions-archive-" + std::to_string(getpid()));
    legions::writeFile(folder / "archive.zip", {reinterpret_cast<const char*>(data), size});
    fs::create_directory(folder / "target");
    legions::Unzip().unzip(folder / "archive.zip", folder / "target", 1024);
    if (std::distance(fs::directory_iterator(folder), fs::directory_iterator()) != 2) std::abort();
    fs::remove_all(folder);
    return 0;
}
