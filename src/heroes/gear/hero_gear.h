#pragma once

#include "base/containers/collection_lak.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "player/items/items.h"
#include "player/state/player_state.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The words of the refusals of recycling gear and of making treasures from their pieces.
inline constexpr RefusalWords gearWords{"ui_failTips_heroGear_"};

/// All of the player's equipment and treasures, worn or not, in order of arrival.
class HeroGear {
public:
    static constexpr StatePlace place = after<Items>();
    LEGIONS_MEMBER_ENUM(E_CanDisintegrateHeroEquip, int, OK, NotFound, HaveEquiped);
    LEGIONS_MEMBER_ENUM(E_CanDisintegrateWeapon, int, OK, NotHave, OnHero);
    LEGIONS_MEMBER_ENUM(E_CanCompoundMagicWeapon, int, OK, NotEnoughItem);

    HeroGear(PlayerState& player, const cs_player_state& snapshot);

    const CollectionLAK<uint64_t, EquipPtr>& heroEquipStates() const { return equips_; }
    const CollectionLAK<uint64_t, TreasurePtr>& heroMagicWeaponStates() const { return treasures_; }
    /// Null when the player has none of this guid.
    EquipPtr findEquip(uint64_t guid) const { return equips_.GetValueOrDefault(guid); }
    TreasurePtr findTreasure(uint64_t guid) const { return treasures_.GetValueOrDefault(guid); }
    bool hasUnworn() const;

    int capacity_heroEquip() const;
    int capacity_heroMagicWeapon() const;
    /// Negative when the bag is overfull.
    int remainCanGetHeroEquipCnt() const { return capacity_heroEquip() - equips_.Count(); }
    int remainCanGetHeroMagicWeaponCnt() const { return capacity_heroMagicWeapon() - treasures_.Count(); }

    void updateHeroEquip(const cs_hero_equip& record);
    void deleteHeroEquip(uint64_t guid);
    void updateHeroMagicWeapon(const cs_hero_magic_weapon& record);
    void deleteHeroMagicWeapon(uint64_t guid);
    Event<EquipPtr> eventAddHeroEquip;
    Event<EquipPtr> eventDeleteHeroEquip;
    Event<TreasurePtr> eventAddMagicWeapon;
    Event<TreasurePtr> eventDeleteMagicWeapon;
    Event<> eventSevenDayHeroEquipUpdate;
    Event<> eventSevenDayHeroMagicWeaponUpdate;
    Event<> eventSevenDayHeroCultivateUpdate;

    // Recycling.

    E_CanDisintegrateHeroEquip CanDisintegrateHeroEquip(const Guids& guids) const;
    void HeroEquipDisintegrate(const Guids& guids, VerdictWith<cs_rewards> answered) const;
    E_CanDisintegrateWeapon canDisintegrateWeapons(const Guids& guids) const;
    void disintegrateWeawpons(const Guids& guids, VerdictWith<cs_rewards> answered) const;

    // Treasures from their pieces, one of each.

    static std::vector<uint16_t> getPieceItemIdL(uint16_t treasureId);
    /// A treasure that has no pieces cannot be made.
    E_CanCompoundMagicWeapon canCompoundMagicWeapon(uint16_t treasureId, uint32_t times) const;
    void magicWeaponCompound(uint16_t treasureId, uint32_t count, VerdictWith<cs_rewards> answered) const;
    /// How many whole sets of these pieces the player holds, if that is more than one.
    std::optional<uint32_t> CanCompoundMany(const std::vector<const g_item*>& pieces) const;

private:
    PlayerState& ps_;
    CollectionLAK<uint64_t, EquipPtr> equips_;
    CollectionLAK<uint64_t, TreasurePtr> treasures_;
};

}  // namespace legions
