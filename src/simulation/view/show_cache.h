#pragma once

#include <array>
#include <functional>
#include <vector>

namespace legions {

/// The kinds of presentation call that a skill show holds back, in the order in which a record plays them.
enum class CacheKind {
    hudEvades,
    hudFurys,
    hudTenacitys,
    hudBattleStates,
    damages,
    heals,
    clusterVfxes,
    hudJoins,
    showText,
    showSkillName,
    addIcon,
    removeIcon,
    showShieldText,
    speech,
    Count
};

/// An active skill changes the battle at once, but its show takes many rendered frames. While the skill's script
/// keeps a record open, the feedback of those changes is stored here, for the show to release when the blow lands.
class ShowCache {
public:
    /// Brackets the logic layer of a cast. A record that the script left open is closed when the layer ends.
    void setCastingActiveSkill(bool isCasting);

    bool needCache() const { return isCastingActiveSkill_ && isCaching_; }
    void beginCache();
    void endCache();

    /// A battle that nothing watches, as the server and the tools fight it out, has nobody to show anything to: its
    /// presentation calls are dropped unmade, though its records open, close and play as before.
    void setWatched(bool isWatched) { isWatched_ = isWatched; }
    bool isWatched() const { return isWatched_; }

    /// Makes `call` now, or stores it when a record is open. It must capture by value what it shows.
    template <class Call>
    void present(CacheKind kind, Call&& call) {
        if (!isWatched_) return;
        if (needCache()) {
            store(kind, std::forward<Call>(call));
        } else {
            call();
        }
    }

    /// Room for `records` held back at once, before the battle runs.
    void keepRoom(std::size_t records) { cacheInfos_.reserve(records); }
    /// Plays the oldest record and drops it.
    void playOneCache();
    /// Plays and drops every record, oldest first.
    void playAllCaches();

private:
    using CacheInfo = std::array<std::vector<std::function<void()>>, static_cast<std::size_t>(CacheKind::Count)>;

    bool hasRecords() const { return oldest_ < cacheInfos_.size(); }
    bool check_beforeCache() const;
    void store(CacheKind kind, std::function<void()> call);
    void playAll(CacheInfo record);

    bool isWatched_ = true;
    bool isCastingActiveSkill_ = false;
    bool isCaching_ = false;
    /// A queue, oldest first from `oldest_`; emptied once all is played, it keeps its room for the next records, so
    /// that a record costs no allocation.
    std::vector<CacheInfo> cacheInfos_;
    std::size_t oldest_ = 0;
};

}  // namespace legions
