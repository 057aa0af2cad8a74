#pragma once

#include "base/events/event.h"
#include "core/util/sort_util.h"
#include "player/items/social_share_data.h"
#include "player/state/outcome.h"
#include "protocol/records_fwd.h"
#include "tables/rows/item.h"
#include "tables/rows_fwd.h"

namespace legions {

class PlayerState;

/// One row of g_item and how many of it the player holds, which may be none.
class ItemState : public IComItemInfo, public ISocialShareData {
public:
    LEGIONS_MEMBER_ENUM(E_CanCompoundHero, int, OK, typeError, notCompound, NotEnoughCount, FullHero, serverOK,
                        serverError);
    LEGIONS_MEMBER_ENUM(E_CanOpenBox, int, OK, NotItembox, InvalidCnt);
    LEGIONS_MEMBER_ENUM(E_CanCompoundHeroEquip, int, OK, NotCompoundHeroEquip, NotEnoughItemCnt, FullHeroEquip);
    LEGIONS_MEMBER_ENUM(E_CanMountCompound, int, OK, NotEnoughPiece, Had);
    LEGIONS_MEMBER_ENUM(E_CanAddVipExp, int, NotEnoughItem, TypeError, OK);
    LEGIONS_MEMBER_ENUM(E_CanPiecesCompound, int, OK, NotEnoughPiece);
    LEGIONS_MEMBER_ENUM(E_CanMagicJadeCompound, int, OK, NotEnoughMageicJade, CanNotCompound, ResNotEnough);

    ItemState(PlayerState& player, uint16_t templateId);

    uint16_t id() const { return item_.id; }
    const g_item& item() const { return item_; }
    E_g_item_type type() const { return E_g_item_type{item_.type}; }
    uint32_t count() const { return count_; }
    bool IsHave() const { return count_ != 0; }

    /// Null for an item that the backpack does not list.
    const g_backpack_page* PageStat() const { return pageStat_; }

    void update(const cs_item& record, bool triggerEvt);
    Event<ItemState&> eventUpdate;

    CommonInfo GetCommonInfo(CommonInfoType type) const override;
    ShareData GetShareData() const override { return cs_uint16{id()}; }

    // Boxes. `index` is the reward chosen from a box that offers a choice, else 0.

    /// Null for an item that is no box.
    const g_itembox* itemboxStat() const;
    uint32_t OpenBoxCntMax(uint8_t /*index*/) const { return count_; }
    E_CanOpenBox canOpenBox(uint8_t index, uint32_t count) const;
    void openBox(VerdictWith<cs_rewards_sweep> done, uint8_t index, uint32_t count) const;

    E_CanAddVipExp CanAddVipExp(uint32_t count) const;
    void AddVipExp(uint32_t count, Answer done) const;

    // Pieces of heroes, equipment and mounts.

    /// Both are 0 for an item that is no piece of a hero.
    uint16_t compoundHeroId() const;
    uint8_t compoundNeedCnt() const;
    E_CanCompoundHero can_compound() const;
    /// Ends with the check's refusal, `serverOK` or `serverError`.
    void compound_hero(Answer answered) const;

    /// The equipment that this item makes, or null. The first also asks that the item's type be that of a piece.
    const g_hero_equip* HeroEquipStat() const;
    const g_hero_equip* compoundHeroEquipStat() const;
    E_CanCompoundHeroEquip canCompoundHeroEquip() const;
    void compoundHeroEquip(VerdictWith<cs_rewards> done) const;

    E_CanMountCompound canMountCompound() const;
    void mountCompound(VerdictWith<cs_rewards> done) const;

    /// All treasures, mounts and equipment whose pieces are complete. The request has the waiting screen up.
    static E_CanPiecesCompound canPiecesCompound();
    static void itemPiecesCompound(VerdictWith<cs_rewards> done);

    // Jades, several of which make one of the next level.

    E_g_res_type CompoundNeedResType() const;
    uint16_t CompoundJadeId() const;
    uint32_t MagicJadeCompoundMaxNum() const;
    uint32_t getCompoundJadeNeedResNum(uint32_t times) const;
    E_CanMagicJadeCompound CanMagicJadeCompound(uint32_t times) const;
    void magicJadeCompound(VerdictWith<cs_rewards> done, uint32_t times) const;

private:
    PlayerState& ps_;
    const g_item& item_;
    const g_backpack_page* pageStat_;
    uint32_t count_ = 0;
    mutable const g_hero_equip* heroEquipStat_ = nullptr;
};

using ItemPtr = std::shared_ptr<ItemState>;

}  // namespace legions
