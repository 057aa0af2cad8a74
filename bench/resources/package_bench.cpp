/*
 * Unpacks an archive with one entry of 200 MB and reports, beside the time, how far the process's
 * peak memory rose meanwhile. The archive is written before the peak is reset, so that making it
 * does not count. Everything lies in a temporary folder named after the process id, which is
 * removed at the end.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "resources/archives/unzip.h"
#include "support/base/process_figures.h"

namespace legions {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t kPackageBytes = 200u << 20;

/// One stored entry, so that both the archive and its content are that large.
fs::path writePackage(const fs::path& folder) {
    const fs::path content = folder / "content";
    const fs::path package = folder / "package.zip";
    std::ofstream(content).close();
    // Growing the empty file fills it with zeros, without a buffer of that size here.
    fs::resize_file(content, kPackageBytes);
    zip_t* archive = zip_open(package.c_str(), ZIP_CREATE, nullptr);
    zip_file_add(archive, "resources/large", zip_source_file(archive, content.c_str(), 0, 0), 0);
    // Zeros would deflate to almost nothing, so the entry is stored uncompressed.
    zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0);
    // libzip reads the content file only on closing, so that file must exist until here.
    zip_close(archive);
    return package;
}

void UnpackA200MBPackage(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("legions-package-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path package = writePackage(folder);
    forgetPeakMemory();
    const double before = peakMegabytes();
    for (auto _ : state) {
        Unzip unzip;
        unzip.unzip(package, folder / "unpacked", 1u << 20);
        if (!unzip.successful()) state.SkipWithError(unzip.exceptionInfo().c_str());
    }
    state.counters["extra_MB"] = peakMegabytes() - before;
    state.SetLabel("target 50 MB");
    fs::remove_all(folder);
}
BENCHMARK(UnpackA200MBPackage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
