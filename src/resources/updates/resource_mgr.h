#pragma once

#include <filesystem>

#include "engine/object/component.h"
#include "resources/updates/resource_check_result.h"

namespace legions {

class DownloadFile;
class Unzip;

enum class ResourceUpdateState { None, Check, Download, Decompression };

/// Keeps the resource tree (tables and battle scripts) in the data folder: fills it from the shipped package, asks the
/// entry server whether it is current, and fetches a newer one. A new tree is unpacked aside and swapped in at one
/// stroke, so there is always a whole one, old or new.
class ResourceMgr final : public Component {
public:
    struct Notice {
        enum class Type { maintain, activity, update };

        Type type{};
        std::string title;
        std::string content;
        uint32_t ts = 0;
    };

    ResourceMgr();
    ~ResourceMgr() override;

    /// Made on first use; it goes with its scene.
    static ResourceMgr& Inst();
    static std::filesystem::path ResourceDirectory();

    /// Each calls back once.
    void CheckUpdate(std::function<void(ResourceCheckResult)> done);
    void UpdateResource(std::function<void(bool updated)> done);

    ResourceUpdateState State() const { return state_; }

    /// Those of every check so far.
    const std::vector<Notice>& Notices() const { return notices_; }

    /// Whether the player is to be asked before an update.
    bool ShowUpdate() const { return showUpdate_; }

    int64_t ResourcesPackageSize() const { return downloadedResSize_; }
    int64_t DecompressionSize() const;
    float Progress() const;

private:
    void Init();
    Routine copyInPackageResource();
    Routine doCheckUpdate(std::function<void(ResourceCheckResult)> done);
    ResourceCheckResult readCheckReply(const std::string& body);
    Routine doUpdateResource(std::function<void(bool)> done);

    /// Gives the reason for a failure in `error`.
    Routine install(std::filesystem::path package, size_t bufferSize, std::string& error);

    std::string updateUrl_;
    std::unique_ptr<DownloadFile> downloader_;
    std::shared_ptr<Unzip> unzip_;
    std::vector<Notice> notices_;
    ResourceUpdateState state_ = ResourceUpdateState::None;
    int64_t downloadedResSize_ = 0;
    bool showUpdate_ = true;
    bool isCopying_ = false;
};

}  // namespace legions
