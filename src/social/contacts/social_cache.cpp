/*
 * Keeps chat messages in memory, and whispers and recent contacts also in files under a folder for
 * each player. The constructor reads the folder back and starts a routine that at an interval
 * moves what is new into a Pass and hands it to a worker. The worker touches only the pass, the
 * folder lock and the writing flag, so the message lists need no lock against it. After
 * construction, writing or deleting files outside the worker first waits in lockIdle, and the
 * destructor writes what is still pending.
 */
#include "social/contacts/social_cache.h"

#include <thread>

#include "base/log.h"
#include "base/system/files.h"
#include "core/config/client_settings.h"
#include "core/util/workers.h"
#include "engine/routines/routine.h"
#include "player/state/player_state.h"
#include "protocol/codec/streams.h"
#include "social/contacts/social_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

namespace fs = std::filesystem;

// A record is its length in two bytes, low byte first, followed by that many encoded bytes.
constexpr std::size_t kLengthBytes = 2;

/// One lock for each player's folder, shared by every cache that writes it.
std::shared_ptr<std::mutex> lockOf(const fs::path& folder) {
    static std::mutex guard;
    static std::map<fs::path, std::weak_ptr<std::mutex>> locks;
    const std::scoped_lock held(guard);
    // The map holds weak pointers, so a lock lives as long as its users. A worker still writing is
    // one of them, which is why a new cache on the same folder gets the same mutex and not a fresh
    // one.
    std::weak_ptr<std::mutex>& entry = locks[folder];
    auto lock = entry.lock();
    if (!lock) entry = lock = std::make_shared<std::mutex>();
    return lock;
}

int limitOf(E_g_global_var variable) {
    // At least 1, because the caches erase their first element once the limit is reached; with 0
    // they would do so on an empty list.
    return std::max(1, TableUtil::GetGlobalVarInt(variable));
}

/// Whether a contact read back from the device can be shown: it has an id, a level, a name and a known look.
const char* faultOf(const cs_related_player& record) {
    const cs_player_id& info = record.player_info;
    if (info.id == 0) return "缓存数据错误-01";
    if (info.level == 0) return "缓存数据错误-02";
    if (info.name.empty()) return "缓存数据错误-03";
    if (!g_role_info_k.find(info.role_id)) return "缓存数据错误-05";
    return nullptr;
}

void appendRecords(const fs::path& file, const std::vector<Bytes>& records) {
    std::string bytes;
    for (const Bytes& record : records) bytes.append(record.begin(), record.end());
    appendWhole(file, bytes);
}

// The caller makes sure that two bytes are there. Bytes 0x2C 0x01 give 0x2C + 0x01 * 256 = 300.
// The step through uint8_t keeps a char above 0x7F from turning negative.
std::size_t lengthAt(std::string_view bytes, std::size_t at) {
    return static_cast<std::size_t>(static_cast<uint8_t>(bytes[at])) |
           static_cast<std::size_t>(static_cast<uint8_t>(bytes[at + 1])) << 8;
}

/// A history that a kill cut in the middle of a record is set back to its last whole record, so that what is appended
/// next is read in step.
void dropCutRecord(const fs::path& file, std::string_view bytes) {
    // If a record of 10 bytes was cut after 4, the next append would have its first 6 bytes read
    // as the missing rest, and the lengths after it would be read from the wrong places.
    const std::size_t whole = wholeRecordsLength(bytes);
    if (whole == bytes.size()) return;
    std::error_code error;
    fs::resize_file(file, whole, error);
    if (error) logError("the cut record of {} was not dropped: {}", file.filename().string(), error.message());
}

}  // namespace

std::optional<Bytes> cacheRecord(const Bytes& encoded) {
    // 65535 is the largest length two bytes can hold; a longer message gets no record.
    if (encoded.size() > 0xffff) return std::nullopt;
    Bytes record{static_cast<uint8_t>(encoded.size() & 0xff), static_cast<uint8_t>(encoded.size() >> 8)};
    record.insert(record.end(), encoded.begin(), encoded.end());
    return record;
}

std::size_t wholeRecordsLength(std::string_view bytes) {
    std::size_t at = 0;
    // Comparing with what remains, and not adding to at, keeps the unsigned arithmetic from
    // wrapping, as at never passes the end. In 9 bytes, a record of length 3 ends at 5; if the
    // next length says 10 with 2 bytes left, the result is 5.
    while (bytes.size() - at >= kLengthBytes && lengthAt(bytes, at) <= bytes.size() - at - kLengthBytes)
        at += kLengthBytes + lengthAt(bytes, at);
    return at;
}

template <class Record>
std::vector<Record> readCacheRecords(std::string_view bytes, int& damaged) {
    std::vector<Record> records;
    std::size_t at = 0;
    while (bytes.size() - at >= kLengthBytes) {
        const std::size_t length = lengthAt(bytes, at);
        at += kLengthBytes;
        // The length runs past the end, so nothing behind this point can be read in step.
        if (length > bytes.size() - at) break;
        Record record;
        if (codec::decode(codec::asBytes(bytes.substr(at, length)), record)) {
            records.push_back(std::move(record));
        } else {
            // Only this record is lost: its length is still good for finding the next one.
            ++damaged;
        }
        at += length;
    }
    if (at < bytes.size()) ++damaged;
    return records;
}

// The template is defined in this source file, so the record types used elsewhere have to be
// instantiated here.
template std::vector<cs_chat_cast_msg> readCacheRecords(std::string_view, int&);
template std::vector<cs_related_player> readCacheRecords(std::string_view, int&);

SocialCacheManager::SocialCacheManager(PlayerState& player, SocialState& social)
    : _ps(player),
      _socialState(social),
      _cachePath(folderOf(player.playerId())),
      _cacheWhisperPath(_cachePath / "MsgHistory"),
      _cacheRecentPath(_cachePath / "recents.cache"),
      folderLock_(lockOf(_cachePath)) {
    // The limits have to be set before the files are read, as CacheWhisperMsg trims by them.
    MaxCacheWhisperCountPerRole = limitOf(E_g_global_var::social_whisper_MaxCacheCount_perRole);
    MaxCacheGroupMsg = limitOf(E_g_global_var::social_groupMsg_MaxCacheCount_client);
    {
        // An earlier login's writer may still be at work on the same folder.
        const std::scoped_lock held(*folderLock_);
        std::error_code ignored;
        fs::create_directories(_cacheWhisperPath, ignored);
        ReadAllCachedWhisper();
        ReadAllCachedRecent();
    }
    startRoutine(*this, routineOf([this]() -> Routine {
        for (;;) {
            co_await seconds(CacheToLocalIntervalSeconds);
            startPass();
        }
    }));
    logInfo("cache path : {}", _cachePath.string());
}

/// The folder once no pass of this cache is still to write it.
std::unique_lock<std::mutex> SocialCacheManager::lockIdle() const {
    for (;;) {
        std::unique_lock held(*folderLock_);
        // Holding the mutex is not enough: a pass may have been handed to the workers and not yet
        // have taken it. The flag shows that, so the lock is let go until the pass has run.
        if (!*writing_) return held;
        held.unlock();
        std::this_thread::yield();
    }
}

SocialCacheManager::~SocialCacheManager() {
    // The routine is stopped first, so that no new pass starts beside the final write.
    cancelOwned();
    CacheToLocalImmediate();
}

fs::path SocialCacheManager::folderOf(uint32_t playerId) {
    return ClientSettings::current().dataFolderInUse() / "SocialCache" / std::to_string(playerId);
}

void SocialCacheManager::ForgetGroupMsgs(cs_groupchat_channel channel) {
    std::erase_if(_cachedGroupMsgs, [channel](const CastMsgPtr& msg) { return msg->Channel() == channel; });
}

void SocialCacheManager::CacheGroupMsg(const CastMsgPtr& msg) {
    // One limit serves all channels together, so a busy channel can push out the oldest message of
    // a quiet one. Group messages stay in memory only.
    if (std::ssize(_cachedGroupMsgs) >= MaxCacheGroupMsg) _cachedGroupMsgs.erase(_cachedGroupMsgs.begin());
    _cachedGroupMsgs.push_back(msg);
}

void SocialCacheManager::CacheWhisperMsg(const CastMsgPtr& msg, bool cacheToLocal) {
    const uint32_t other = GetOtherPlayerId(*msg);
    std::shared_ptr<MsgList> list = _cachedWhisperMsgs.GetValueOrDefault(other);
    if (!list) _cachedWhisperMsgs.Add(other, list = std::make_shared<MsgList>());
    // The oldest message makes room: with a limit of 50, the 51st drops the first. Only memory is
    // trimmed; the file keeps what was appended.
    if (std::ssize(*list) >= MaxCacheWhisperCountPerRole) list->erase(list->begin());
    list->push_back(msg);
    // False while the files are read back, or the messages would be appended to their own history
    // again.
    if (cacheToLocal) _cacheLocalMsgPool[other].push_back(msg);
}

// The contact's id is the key of the history, whichever side sent the message; 0 means that the
// player is neither sender nor target.
uint32_t SocialCacheManager::GetOtherPlayerId(const SocialCastMsg& msg) const {
    const uint32_t me = _ps.playerId();
    if (msg.TargetPlayerId() == me) return msg.record().sender.id;
    if (msg.record().sender.id == me) return msg.TargetPlayerId();
    return 0;
}

// Null for a contact without whispers. The list stays the cache's own and changes with it, so
// callers read it at once and do not keep the pointer.
const SocialCacheManager::MsgList* SocialCacheManager::GetCacheMsgs(uint32_t targetPlayerId) const {
    return _cachedWhisperMsgs.GetValueOrDefault(targetPlayerId).get();
}

fs::path SocialCacheManager::GenerateCachePath(uint32_t playerId) const {
    return _cacheWhisperPath / (std::to_string(playerId) + ".cache");
}

/// Each history keeps its last messages in memory; a damaged record is left out and the rest of the file kept, but a
/// cut one at its end is dropped before anything is appended behind it.
void SocialCacheManager::ReadAllCachedWhisper() {
    std::error_code error;
    for (const fs::directory_entry& file : fs::directory_iterator(_cacheWhisperPath, error)) {
        const std::optional<std::string> bytes = readFile(file.path());
        if (!bytes) continue;
        int damaged = 0;
        for (const cs_chat_cast_msg& record : readCacheRecords<cs_chat_cast_msg>(*bytes, damaged))
            CacheWhisperMsg(std::make_shared<SocialCastMsg>(record), false);
        if (damaged > 0) logWarning("缓存消息数据错误: {} ({})", file.path().filename().string(), damaged);
        // Run whatever the damage count says, as it measures the file for itself. A record that is
        // whole but does not decode stays in the file.
        dropCutRecord(file.path(), *bytes);
    }
}

/// The contacts' relations are the server's: a contact known only from this file comes back without any.
void SocialCacheManager::ReadAllCachedRecent() {
    const std::optional<std::string> bytes = readFile(_cacheRecentPath);
    if (!bytes) return;
    int damaged = 0;
    for (const cs_related_player& record : readCacheRecords<cs_related_player>(*bytes, damaged)) {
        if (const char* fault = faultOf(record)) {
            logWarning("{}", fault);
            continue;
        }
        // A role the social state already knows is used as it is, so the file's older data does
        // not replace it.
        SocialState::RolePtr role = _socialState.roleOf(record.player_info.id);
        if (!role) role = std::make_shared<SocialRole>(record.player_info);
        _socialState.TryAddRoleToRecent(role, false);
    }
    if (damaged > 0) logWarning("缓存数据错误-00");
}

// Gathers the pending work on the calling thread and clears it from the cache, so that a message
// goes into one pass only. Null when there is nothing to write.
std::optional<SocialCacheManager::Pass> SocialCacheManager::takePass() {
    Pass pass{.whisperFolder = _cacheWhisperPath, .recentFile = _cacheRecentPath};
    for (const auto& [contact, messages] : _cacheLocalMsgPool) {
        for (const CastMsgPtr& msg : messages) {
            if (auto record = cacheRecord(codec::encode(msg->record()))) {
                pass.whispers[contact].push_back(std::move(*record));
            } else {
                logWarning("a whisper of {} bytes is too long to keep", codec::encode(msg->record()).size());
            }
        }
    }
    _cacheLocalMsgPool.clear();
    if (std::exchange(_cacheRecentDirtyFlag, false)) {
        // Set even when no contact is left: an empty list tells write to remove the file, while an
        // absent one means that the recents have not changed.
        auto& recents = pass.recents.emplace();
        for (const uint32_t id : _socialState.RecentRoles) {
            const SocialState::RolePtr role = _socialState.roleOf(id);
            // Skips contacts that faultOf would turn down for id, level or name when the file is
            // read back.
            if (!role || role->PlayerId() == 0 || role->PlayerLevel() == 0 || role->PlayerName().empty()) continue;
            if (auto record = cacheRecord(codec::encode(role->relatedPlayer()))) recents.push_back(std::move(*record));
        }
    }
    if (pass.whispers.empty() && !pass.recents) return std::nullopt;
    return pass;
}

/// A pass waits while the last one is still writing, so that the folder has one writer at a time.
void SocialCacheManager::startPass() {
    // What is pending stays in the pool and goes with a later pass.
    if (*writing_) return;
    std::optional<Pass> pass = takePass();
    if (!pass) return;
    *writing_ = true;
    // The job holds its own pass and shares the lock and the flag, without this, so it can finish
    // after the cache is destroyed.
    Workers::run([pass = std::move(*pass), lock = folderLock_, writing = writing_] {
        const std::scoped_lock held(*lock);
        // An exception is caught here so that the flag is lowered in any case; left up, it would
        // stop later passes and keep lockIdle waiting forever.
        try {
            write(pass);
        } catch (const std::exception& error) {
            logError("the chat cache was not written: {}", error.what());
        }
        *writing = false;
    });
}

void SocialCacheManager::CacheToLocalImmediate() {
    std::optional<Pass> pass = takePass();
    if (!pass) return;
    // Waiting for the running pass also keeps the order of a history, as that pass holds the
    // earlier messages.
    const auto held = lockIdle();
    try {
        write(*pass);
    } catch (const std::exception& error) {
        logError("the chat cache was not written: {}", error.what());
    }
}

/// Histories are only appended to; the recent list is written whole beside its file and renamed over it.
void SocialCacheManager::write(const Pass& pass) {
    // Made anew when needed, since ClearAllCache deletes the whole folder.
    if (!pass.whispers.empty()) fs::create_directories(pass.whisperFolder);
    for (const auto& [contact, records] : pass.whispers)
        appendRecords(pass.whisperFolder / (std::to_string(contact) + ".cache"), records);
    if (!pass.recents) return;
    if (pass.recents->empty()) {
        std::error_code ignored;
        fs::remove(pass.recentFile, ignored);
        return;
    }
    std::string bytes;
    for (const Bytes& record : *pass.recents) bytes.append(record.begin(), record.end());
    writeFile(pass.recentFile, bytes);
}

void SocialCacheManager::ClearAllCache() {
    _cacheLocalMsgPool.clear();
    _cachedWhisperMsgs.Clear();
    // A pass already handed over may still carry old whispers. Deleting before it has run would
    // let it bring the files back.
    const auto held = lockIdle();
    std::error_code error;
    if (!fs::exists(_cacheWhisperPath, error)) return;
    fs::remove_all(_cacheWhisperPath, error);
    if (error) logError("the whisper histories were not deleted: {}", error.message());
    OnAllWhisperCacheCleared.raise();
}

void SocialCacheManager::ClearRecentCache() {
    const auto held = lockIdle();
    std::error_code ignored;
    fs::remove(_cacheRecentPath, ignored);
}

void SocialCacheManager::ClearWhisperCache(const SocialRole& role) {
    const uint32_t id = role.PlayerId();
    bool cleared = _cachedWhisperMsgs.Remove(id);
    // The erase stands before the ||, so it runs even when cleared is already true; the other way
    // round it would be skipped and the pending whispers written later. The file removal below
    // keeps the same order.
    cleared = _cacheLocalMsgPool.erase(id) > 0 || cleared;
    {
        const auto held = lockIdle();
        std::error_code ignored;
        cleared = fs::remove(GenerateCachePath(id), ignored) || cleared;
    }
    // Raised outside the block above, when the folder lock is free again: the mutex is not
    // recursive, and a listener may call back into the cache.
    if (cleared) OnWhisperCacheCleared.raise(role);
}

}  // namespace legions
