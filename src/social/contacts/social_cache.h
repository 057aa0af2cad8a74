#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "base/containers/collection_lak.h"
#include "base/events/event.h"
#include "base/events/owner.h"
#include "social/contacts/social_msg.h"

namespace legions {

class PlayerState;
class SocialState;

/// The recent chat on this device: the last group messages and the whispers of each contact in memory, and on disk a
/// history file per contact and the list of recent contacts, so that both outlive a restart.
///
/// Once a second the main thread hands what has changed to a worker, one at a time for the player's folder; a flush
/// writes at once. A record on disk is its length in two bytes, little-endian, then the record.
class SocialCacheManager final : public Owner {
public:
    using MsgList = std::vector<CastMsgPtr>;

    /// Reads what the folder holds into the social state's contacts, then starts writing.
    SocialCacheManager(PlayerState& player, SocialState& social);
    /// Stops the writer, writes what is still pending, and waits until it is on disk.
    ~SocialCacheManager() override;
    SocialCacheManager(const SocialCacheManager&) = delete;
    SocialCacheManager& operator=(const SocialCacheManager&) = delete;

    static std::filesystem::path folderOf(uint32_t playerId);
    const std::filesystem::path& folder() const { return _cachePath; }

    void CacheGroupMsg(const CastMsgPtr& msg);
    const MsgList& GetGroupCacheMsgs() const { return _cachedGroupMsgs; }
    void ClearGroupCacheMsgs() { _cachedGroupMsgs.clear(); }
    /// A channel's, such as the alliance's once the player has left it.
    void ForgetGroupMsgs(cs_groupchat_channel channel);

    /// `cacheToLocal` also writes it to the contact's history.
    void CacheWhisperMsg(const CastMsgPtr& msg, bool cacheToLocal);
    /// The other side of a whisper: the sender of one to the player, the target of one from him; 0 otherwise.
    uint32_t GetOtherPlayerId(const SocialCastMsg& msg) const;
    /// Null when the contact has none.
    const MsgList* GetCacheMsgs(uint32_t targetPlayerId) const;

    void SetCacheRecentDirty() { _cacheRecentDirtyFlag = true; }
    /// Writes now, on this thread: when the application pauses, resumes or quits.
    void CacheToLocalImmediate();

    void ClearAllCache();
    void ClearRecentCache();
    void ClearWhisperCache(const SocialRole& role);

    std::filesystem::path GenerateCachePath(uint32_t playerId) const;

    Event<> OnAllWhisperCacheCleared;
    Event<const SocialRole&> OnWhisperCacheCleared;

    int MaxCacheWhisperCountPerRole = 1;
    int MaxCacheGroupMsg = 1;
    static constexpr double CacheToLocalIntervalSeconds = 1;

private:
    /// What one pass writes, taken on the main thread so that the worker shares nothing with it.
    struct Pass {
        std::filesystem::path whisperFolder;
        std::filesystem::path recentFile;
        std::map<uint32_t, std::vector<Bytes>> whispers;
        std::optional<std::vector<Bytes>> recents;
    };

    void ReadAllCachedWhisper();
    void ReadAllCachedRecent();
    std::optional<Pass> takePass();
    void startPass();
    static void write(const Pass& pass);
    std::unique_lock<std::mutex> lockIdle() const;

    PlayerState& _ps;
    SocialState& _socialState;
    std::filesystem::path _cachePath;
    std::filesystem::path _cacheWhisperPath;
    std::filesystem::path _cacheRecentPath;
    MsgList _cachedGroupMsgs;
    CollectionLAK<uint32_t, std::shared_ptr<MsgList>> _cachedWhisperMsgs;
    std::map<uint32_t, MsgList> _cacheLocalMsgPool;
    bool _cacheRecentDirtyFlag = false;
    /// Held by whoever writes the folder: a pass of this cache, of an earlier login's, or a flush.
    std::shared_ptr<std::mutex> folderLock_;
    std::shared_ptr<std::atomic<bool>> writing_ = std::make_shared<std::atomic<bool>>(false);
};

/// One record of a cache file; none when it is too long for its two-byte length.
std::optional<Bytes> cacheRecord(const Bytes& encoded);

/// The records of a cache file. A damaged record is left out and the next one read; a length that runs past the end
/// ends the reading.
template <class Record>
std::vector<Record> readCacheRecords(std::string_view bytes, int& damaged);

/// Where the last whole record of a cache file ends; what lies past it is a record cut short.
std::size_t wholeRecordsLength(std::string_view bytes);

}  // namespace legions
