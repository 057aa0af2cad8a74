/*
 * Walks a zip archive entry by entry, streams each file into the target folder through one shared
 * buffer and keeps timings per entry. The helpers throw at the first failure, which ends the walk;
 * `unzip` turns it into stored text, and files extracted before it stay on disk. The finished flag
 * is set last and tells other threads that the results and the log may be read.
 */
#include "resources/archives/unzip.h"

#include <zip.h>

#include <fstream>

#include "base/containers/sort.h"
#include "base/failure.h"
#include "base/system/files.h"
#include "base/system/stopwatch.h"
#include "base/text/format_text.h"
#include "core/util/workers.h"

namespace legions {
namespace {

namespace fs = std::filesystem;

// Reading on to the end is what makes the library compare the checksum.
void copyEntry(zip_file_t* source, const fs::path& path, std::vector<char>& buffer, Unzip::EntryUnzipInfo& info) {
    std::ofstream file(path, std::ios::binary);
    int64_t copied = 0;
    while (true) {
        const Stopwatch reading;
        const zip_int64_t count = zip_fread(source, buffer.data(), buffer.size());
        info.totalTime_unzip += reading.seconds();
        if (count < 0) fail("{}: {}", info.entryName, zip_file_strerror(source));
        copied += count;
        // Tested before the write, so when an entry unpacks to more than it declared, the piece
        // that goes over never reaches the disk.
        if (count == 0 || copied > info.size_uncompressedData) break;
        const Stopwatch writing;
        file.write(buffer.data(), count);
        info.totalTime_writeFile += writing.seconds();
        ++info.unzipTimes;
    }
    if (copied != info.size_uncompressedData) fail("{} is not of its declared length", info.entryName);
    // Buffered bytes may reach the disk only on closing, so the stream is tested afterwards to
    // catch a late write error as well.
    file.close();
    if (!file) fail("cannot write {}", path.string());
}

}  // namespace

void Unzip::unzip(const fs::path& zipFile, const fs::path& target, size_t bufferSize) {
    const Stopwatch whole;
    try {
        const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(zipFile.c_str(), ZIP_RDONLY, nullptr),
                                                               zip_discard);
        if (!archive) fail("{} is missing or no zip archive", zipFile.string());
        std::vector<char> buffer(bufferSize);
        for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index)
            extractEntry(archive.get(), index, target, buffer);
        successful_ = true;
    } catch (const std::exception& failure) {
        exceptionInfo_ = failure.what();
    }
    totalTime_ = whole.seconds();
    // Stored after the plain fields: this atomic write is what makes them visible to a thread that
    // has seen `finished` return true.
    finished_ = true;
}

void Unzip::unzip_async(fs::path zipFile, fs::path target, size_t bufferSize) {
    // The lambda copies the paths because the parameters end with this call. `shared_from_this`
    // throws unless a shared_ptr already holds the object.
    Workers::run([=, self = shared_from_this()] { self->unzip(zipFile, target, bufferSize); });
}

void Unzip::extractEntry(zip* archive, uint64_t index, const fs::path& target, std::vector<char>& buffer) {
    zip_stat_t entry;
    if (zip_stat_index(archive, index, 0, &entry) != 0) fail("{}", zip_strerror(archive));
    const std::string name = entry.name;
    const bool isDir = name.ends_with('/');
    // Recorded before the checks, so a failing entry is in the log too. The reference stays valid
    // because nothing else is added to the list until this method returns. For two files of 100
    // and 250 compressed bytes the records hold positions 0 and 100, and `position_` ends at 350.
    EntryUnzipInfo& info = entryUnzipInfoList_.emplace_back(
        EntryUnzipInfo{static_cast<int>(index + 1), name, !isDir, isDir, position_, static_cast<int64_t>(entry.size)});
    // Has to come before any folder is created, or a name with ".." could already leave traces
    // outside the target.
    if (!staysInside(name)) fail("the entry \"{}\" leaves the folder", name);
    fs::create_directories((target / name).parent_path());
    if (isDir) return;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> source(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!source) fail("{}: {}", name, zip_strerror(archive));
    copyEntry(source.get(), target / name, buffer, info);
    position_ += static_cast<int64_t>(entry.comp_size);
}

std::string Unzip::getUnzipLog(size_t entryCount) const {
    EntryUnzipInfo sum;
    for (const EntryUnzipInfo& entry : entryUnzipInfoList_) {
        sum.totalTime_unzip += entry.totalTime_unzip;
        sum.totalTime_writeFile += entry.totalTime_writeFile;
        sum.size_uncompressedData += entry.size_uncompressedData;
    }
    std::string text = formatText(
        "finished: {0}\nexceptionInfo: {1}\nsuccessful: {2}\ntotalTime_unzip: {3}\ntotalTime_writeFile: "
        "{4}\ntotalTime: {5}\nentry count: {6}\ntotalSize_uncompressedData: {7}\n",
        finished(), exceptionInfo_, successful_, sum.totalTime_unzip, sum.totalTime_writeFile, totalTime_,
        entryUnzipInfoList_.size(), sum.size_uncompressedData);
    std::vector<EntryUnzipInfo> slowest = entryUnzipInfoList_;
    stableSort(slowest, [](const auto& a, const auto& b) {
        return a.totalTime_unzip + a.totalTime_writeFile > b.totalTime_unzip + b.totalTime_writeFile;
    });
    // Without the minimum, a request for more entries than exist would pad the report with blank
    // ones.
    slowest.resize(std::min(entryCount, slowest.size()));
    for (const EntryUnzipInfo& entry : slowest) {
        text += formatText(
            "entry_{0}:\n\tname: {1}\n\tisFile: {2}\n\tisDir: {3}\n\tposition: {4}\n\tsize_uncompressedData: "
            "{5}\n\ttotalTime_unzip: {6}\n\ttotalTime_writeFile: {7}\n\tunzipTimes: {8}\n",
            entry.index, entry.entryName, entry.isFile, entry.isDir, entry.position, entry.size_uncompressedData,
            entry.totalTime_unzip, entry.totalTime_writeFile, entry.unzipTimes);
    }
    return text;
}

}  // namespace legions
