#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace legions {

/// Extracts one zip archive into a folder, in pieces, and times each entry. A name that leaves the folder, or an entry
/// that does not match its length or checksum, fails the extraction.
class Unzip : public std::enable_shared_from_this<Unzip> {
public:
    struct EntryUnzipInfo {
        int index = 0;  ///< From 1.
        std::string entryName;
        bool isFile = false;
        bool isDir = false;
        int64_t position = 0;
        int64_t size_uncompressedData = 0;
        double totalTime_unzip = 0;
        double totalTime_writeFile = 0;
        int unzipTimes = 0;
    };

    /// On the calling thread. Nothing is thrown.
    void unzip(const std::filesystem::path& zipFile, const std::filesystem::path& target, size_t bufferSize);

    /// On a worker, which keeps this object alive.
    void unzip_async(std::filesystem::path zipFile, std::filesystem::path target, size_t bufferSize);

    /// Compressed bytes consumed so far. Only this and `finished` may be read while it runs.
    int64_t position() const { return position_; }
    bool finished() const { return finished_; }
    bool isDone() const { return finished_; }

    bool successful() const { return successful_; }
    const std::string& exceptionInfo() const { return exceptionInfo_; }
    double totalTime() const { return totalTime_; }

    /// A report that lists this many of the slowest entries.
    std::string getUnzipLog(size_t entryCount) const;

private:
    void extractEntry(zip* archive, uint64_t index, const std::filesystem::path& target, std::vector<char>& buffer);

    std::atomic<int64_t> position_ = 0;
    std::atomic<bool> finished_ = false;
    bool successful_ = false;
    std::string exceptionInfo_;
    double totalTime_ = 0;
    std::vector<EntryUnzipInfo> entryUnzipInfoList_;
};

}  // namespace legions
