/*
 * Queues presentation calls while a cast has a record open, and replays them later, oldest record
 * first and grouped by kind within it. A cast must be announced through setCastingActiveSkill
 * before beginCache is accepted.
 */
#include "simulation/view/show_cache.h"

#include <utility>

#include "simulation/battle_debug.h"

namespace legions {

void ShowCache::setCastingActiveSkill(bool isCasting) {
    isCastingActiveSkill_ = isCasting;
    // Starting or ending a cast leaves no record open, but the records already stored stay queued
    // until they are played.
    isCaching_ = false;
}

void ShowCache::beginCache() {
    if (!isCastingActiveSkill_)
        return BattleDebug::error("BattleField.beginShowRecord isCastingActiveSkill is false!!!");
    if (isCaching_) return BattleDebug::error("BattleField.beginShowRecord isShowRecording_ is true!!!");
    isCaching_ = true;
    cacheInfos_.emplace_back();
}

void ShowCache::endCache() {
    if (!isCastingActiveSkill_) return BattleDebug::error("BattleField.endShowRecord isCastingActiveSkill is false!!!");
    if (!isCaching_) return BattleDebug::error("BattleField.endShowRecord isShowRecording_ is false!!!");
    isCaching_ = false;
}

bool ShowCache::check_beforeCache() const {
    if (!hasRecords()) BattleDebug::error("BattleField_Cache Error!!! cacheInfos_ is empty");
    return hasRecords();
}

void ShowCache::store(CacheKind kind, std::function<void()> call) {
    if (check_beforeCache()) cacheInfos_.back()[static_cast<std::size_t>(kind)].push_back(std::move(call));
}

void ShowCache::playOneCache() {
    if (!hasRecords()) return BattleDebug::error("BattleField.playOneCache cacheInfos_.Count is 0!!!");
    // The record is taken out of the queue before its calls run, so a call that opens or plays
    // records does not disturb it.
    CacheInfo oldest = std::move(cacheInfos_[oldest_++]);
    if (!hasRecords()) {
        cacheInfos_.clear();
        oldest_ = 0;
    }
    playAll(std::move(oldest));
}

void ShowCache::playAllCaches() {
    while (hasRecords()) playOneCache();
}

void ShowCache::playAll(CacheInfo record) {
    for (std::size_t kind = 0; kind < record.size(); ++kind) {
        // Replay passes through present again, so while a newer record is open the call is stored
        // there instead of run.
        for (auto& call : record[kind]) present(static_cast<CacheKind>(kind), std::move(call));
    }
}

}  // namespace legions
