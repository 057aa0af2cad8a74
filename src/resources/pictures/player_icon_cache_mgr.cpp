/*
 * Holds picture bytes in a list ordered by when they were added, keyed by player and icon index.
 * Lookups renew an entry's time, and a routine started with the instance removes entries left
 * unused too long. Before `createInstance` has run, storing does nothing and lookups find nothing.
 */
#include "resources/pictures/player_icon_cache_mgr.h"

#include "base/log.h"
#include "engine/runtime/time.h"
#include "tables/table_util.h"

namespace legions {
namespace {

void note(std::string_view what, uint32_t playerId) {
    logInfo("[PlayerIconCacheMgr] {}{}", what, playerId);
}

}  // namespace

void PlayerIconCacheMgr::createInstance() {
    if (inst_) return;
    inst_ = Node::create("PlayerIconCacheMgr").add<PlayerIconCacheMgr>();
    inst_->node().keepAcrossScenes();
    inst_->cacheMaxCount_ = TableUtil::GetGlobalVarInt(E_g_global_var::playerCustomIcon_cacheMaxCount);
    inst_->cacheMaxTime_ = TableUtil::GetGlobalVarInt(E_g_global_var::playerCustomIcon_cacheMaxTime);
    inst_->start(inst_->dropUnused());
}

// The pointer is good only until the list next changes, since adding or erasing can move the
// entries.
PlayerIconCacheMgr::Data* PlayerIconCacheMgr::find(uint32_t playerId, uint8_t iconIndex) {
    for (Data& entry : cachedData_) {
        if (entry.playerId == playerId && entry.icon_index == iconIndex) return &entry;
    }
    return nullptr;
}

void PlayerIconCacheMgr::cache(uint32_t playerId, uint8_t iconIndex, std::string bytes) {
    // A picture already held is neither replaced nor renewed, and a maximum of zero or less turns
    // caching off.
    if (!inst_ || inst_->cacheMaxCount_ <= 0 || inst_->find(playerId, iconIndex)) return;
    std::vector<Data>& entries = inst_->cachedData_;
    // Makes room before adding: with a maximum of 3 and 3 entries, the front one goes and the
    // count is 3 again.
    if (std::ssize(entries) >= inst_->cacheMaxCount_) {
        note("Remove, playerId is ", entries.front().playerId);
        entries.erase(entries.begin());
    }
    entries.push_back({playerId, iconIndex, std::move(bytes), Time::realNow()});
    note("Add, playerId is ", playerId);
}

std::optional<std::string> PlayerIconCacheMgr::get(uint32_t playerId, uint8_t iconIndex) {
    Data* entry = inst_ ? inst_->find(playerId, iconIndex) : nullptr;
    if (!entry) return std::nullopt;
    entry->dt = Time::realNow();
    note("Get, playerId is ", playerId);
    return entry->data;
}

Routine PlayerIconCacheMgr::dropUnused() {
    while (true) {
        // Expiry is looked at only every ten seconds, so an entry can outlast its limit by about
        // that long.
        co_await seconds(10);
        std::erase_if(cachedData_, [this](const Data& entry) {
            const bool unused = Time::realNow() - entry.dt >= cacheMaxTime_;
            if (unused) note("Timeout, remove, playerId is ", entry.playerId);
            return unused;
        });
    }
}

}  // namespace legions
