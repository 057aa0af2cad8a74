#pragma once

#include "base/containers/ordered_map.h"
#include "core/util/sort_util.h"
#include "heroes/collections/hero_roster.h"
#include "player/identity/player_info.h"
#include "player/items/social_share_data.h"
#include "player/state/daily_counters.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "tables/rows/mount.h"
#include "tables/rules/property_map.h"

namespace legions {

/// The words of a mount's refusals, and of the riding's.
inline constexpr RefusalWords mountWords{"ui_failTips_mount_"};
inline constexpr RefusalWords ridingWords{"ui_failTips_riding_"};

/// One row of g_mount, owned or not. The one that the player rides gives its property to every hero.
class MountState final : public IComItemInfo, public ISocialShareData {
public:
    LEGIONS_MEMBER_ENUM(E_CanRide, int, OK, NotHave, NotEnoughRidingLevel);
    LEGIONS_MEMBER_ENUM(E_CanUpgrade, int, OK, NotEnoughPiece, FullLevel);

    MountState(const g_mount& row, PlayerState& player, const cs_mount& record = {})
        : ps_(player), stat_(row), record_(record) {}

    /// The mount as it is now, though not marked as owned.
    std::shared_ptr<MountState> Copy() const;
    void update(const cs_mount& record);

    const g_mount& Stat() const { return stat_; }
    bool Had() const { return had_; }
    bool IsRide() const { return record_.is_ride == 1; }
    uint8_t Stage() const { return record_.stage; }
    const g_mount_upgrade& UpgradeStat() const { return g_mount_upgrade_k.at(stat_.id, Stage()); }

    E_g_battle_prop PropType() const { return E_g_battle_prop{stat_.prop_type}; }
    float PropValue() const { return stat_.prop_value + UpgradeStat().add_prop_value; }
    PropertyMap Property() const;
    /// Its record, named by its row even while it is not owned.
    cs_mount record() const { return {.id = stat_.id, .stage = Stage(), .is_ride = record_.is_ride}; }

    E_CanRide canRide() const;
    void ride(Answer answered) const;
    E_CanUpgrade CanUpgrade() const;
    void Upgrade(Answer answered) const;

    CommonInfo GetCommonInfo(CommonInfoType type) const override;
    ShareData GetShareData() const override { return record_; }

private:
    PlayerState& ps_;
    const g_mount& stat_;
    cs_mount record_;
    bool had_ = false;
};

/// The player's skill at riding, which strengthens every hero and admits to better mounts.
class RidingState {
public:
    LEGIONS_MEMBER_ENUM(E_CanLevelup, int, OK, NotEnoughRes, NotEnoughItem, AlreadyMax, NotEnoughPlayerLevel,
                        NotEnoughTimes);
    using Consume = E_g_riding_levelup_consume_type;

    RidingState(const cs_riding& record, PlayerState& player) : ps_(player), record_(record) {}

    void update(const cs_riding& record);

    uint8_t level() const { return record_.level; }
    uint32_t exp() const { return record_.exp; }
    const cs_riding& record() const { return record_; }
    const g_riding_levelup& levelupStat() const { return g_riding_levelup_k.at(level()); }
    /// It limits only the steps that are paid in money.
    static uint8_t levelupTimesMaxDaily();
    PropertyMap Property() const;

    E_CanLevelup canLevelup(Consume consumeType, bool useDiamondReal) const;
    void levelup(Consume consumeType, VerdictWith<cs_riding_levelup_resp> answered) const;

private:
    E_CanLevelup canPayForStep(Consume consumeType, bool useDiamondReal) const;

    PlayerState& ps_;
    cs_riding record_;
};

class Mounts {
public:
    static constexpr StatePlace place = after<DailyCounters, HeroRoster, MineInfo>();
    using Mount = std::shared_ptr<MountState>;

    Mounts(PlayerState& player, const cs_player_state& snapshot);

    const OrderedMap<uint16_t, Mount>& mountStates() const { return mounts_; }
    int MountNumHad() const;
    /// Null until one has been ridden.
    const Mount& curMount() const { return curMount_; }
    const std::shared_ptr<RidingState>& ridingState() const { return riding_; }

    void mountUpdate(const cs_mount_new& news);

    /// Whether the town shows the player on foot.
    bool isMountHide() const { return isMountHide_; }
    void mountHideUpdate(bool hidden) { isMountHide_ = hidden; }
    /// Switches that.
    static void mountHide(Answer answered);

private:
    bool take(const cs_mount& record);

    PlayerState& ps_;
    OrderedMap<uint16_t, Mount> mounts_;
    Mount curMount_;
    std::shared_ptr<RidingState> riding_;
    bool isMountHide_;
};

}  // namespace legions
