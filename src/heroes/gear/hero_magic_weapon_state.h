#pragma once

#include <optional>

#include "base/events/event.h"
#include "core/util/sort_util.h"
#include "heroes/heroes_fwd.h"
#include "player/items/social_share_data.h"
#include "player/state/outcome.h"
#include "protocol/records_fwd.h"
#include "tables/rows/treasure.h"
#include "tables/rules/property_map.h"

namespace legions {

/// The words of a treasure's refusals.
inline constexpr RefusalWords treasureWords{"ui_failTips_heroTreasure_"};

/// One treasure. Without a player it is a preview, of which only readings and properties are valid.
class HeroMagicWeaponState final : public IComItemInfo, public ISocialShareData {
public:
    LEGIONS_MEMBER_ENUM(E_CanLevelup, int, OK, NotEquiped, NotEnoughPlayerLevel, NotHave, HaveEquiped, NotEnoughMoney,
                        AlreadyMaxLevel, NotEnoughHero);
    LEGIONS_MEMBER_ENUM(E_CanUpgrade, int, OK, NotEnoughPlayerLevel, NotEnoughItem, NotEnoughMoney, CntError, NotHave,
                        HaveEquiped, AlreadyMaxStage);

    HeroMagicWeaponState(PlayerState* ps, const cs_hero_magic_weapon& record);
    explicit HeroMagicWeaponState(const g_hero_magic_weapon& row)
        : HeroMagicWeaponState(nullptr, {.id = row.id, .level = 1}) {}
    /// False, with a warning in the log, when the record's id has no row.
    static bool isKnown(const cs_hero_magic_weapon& record);

    /// The treasure as it is now, without its wearer.
    TreasurePtr Copy() const { return std::make_shared<HeroMagicWeaponState>(ps_, magicWeapon_); }
    void update(const cs_hero_magic_weapon& record);
    /// Only while a hero wears it.
    Event<> eventUpdate;

    const cs_hero_magic_weapon& magicWeapon() const { return magicWeapon_; }
    uint64_t guid() const { return magicWeapon_.guid; }
    uint16_t id() const { return magicWeapon_.id; }
    uint8_t level() const { return magicWeapon_.level; }
    uint32_t exp() const { return magicWeapon_.exp; }
    uint8_t stage() const { return magicWeapon_.stage; }
    bool HasEducated() const { return level() >= 2 || stage() != 0; }
    const g_hero_magic_weapon& stat() const { return stat_; }
    E_g_hero_magic_weapon_type type() const { return E_g_hero_magic_weapon_type{stat_.type}; }

    /// 0 while nobody wears it. Only the hero sets it.
    uint64_t heroGuid() const { return heroGuid_; }
    E_g_hero_magic_weapon_slot Slot() const { return slot_; }
    void setWearer(uint64_t heroGuid, E_g_hero_magic_weapon_slot slot);
    bool isOnHero() const { return heroGuid_ != 0; }

    CommonInfo GetCommonInfo(CommonInfoType type) const override;
    ShareData GetShareData() const override { return cs_ulong{guid()}; }

    // Levels, from the treasures fed to it; each point of experience costs one coin.

    /// Null when there is no such level.
    const g_hero_magic_weapon_levelup* getLevelupStat(int level) const;
    const g_hero_magic_weapon_levelup& levelupStat() const { return g_hero_magic_weapon_levelup_k.at(id(), level()); }
    const g_hero_magic_weapon_levelup_condition& levelupConditionStat() const;
    uint8_t CurMaxMagicWeaponLevel() const;
    E_CanLevelup canLevelup(const Guids& guidL) const;
    /// That check as a verdict: a lack of money is told as such.
    Verdict mayLevelup(const Guids& guidL) const;
    void levelup(const Guids& guidL, Answer answered) const;

    // Stages, from copies of itself. The row of a stage has its properties and the cost of leaving it.

    /// Null when there is no such stage.
    const g_hero_magic_weapon_upgrade* getUpgradeStat(int stage) const;
    const g_hero_magic_weapon_upgrade& upgradeStat() const { return g_hero_magic_weapon_upgrade_k.at(id(), stage()); }
    uint8_t CurMaxMagicWeaponStageLevel() const;
    E_CanUpgrade CanUpgradeLimit() const;
    E_CanUpgrade canUpgrade(const Guids& guidL) const;
    Verdict mayUpgrade(const Guids& guidL) const;
    void upgrade(const Guids& guidL, Answer answered) const;

    /// Base, level and stage; valid until the treasure changes.
    const PropertyMap& propertyDict() const;

    cs_rewards DisintegrateCSRewards() const;

    static bool CanCombineSpecialWeapons();
    static void CombineSpecialWeapons(VerdictWith<cs_rewards> answered);

private:
    PlayerState& owner() const;
    template <class Result>
    std::optional<Result> refusalToUseUp(const Guids& guidL) const;
    void refundExperience(cs_rewards& refund) const;

    PlayerState* ps_;
    cs_hero_magic_weapon magicWeapon_;
    const g_hero_magic_weapon& stat_;
    uint64_t heroGuid_ = 0;
    E_g_hero_magic_weapon_slot slot_{};
    mutable std::unique_ptr<PropertyMap> propertyDict_;
};

}  // namespace legions
