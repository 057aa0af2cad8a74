#pragma once

#include "base/containers/ordered_map.h"
#include "player/items/item_state.h"
#include "player/state/player_state.h"

namespace legions {

/// The player's stackable things: a state for every row of g_item, held or not. Only pushes change the counts.
class Items {
public:
    static constexpr StatePlace place = readsNoState;
    LEGIONS_MEMBER_ENUM(E_CanSellItems, int, OK, NotEnoughItem, CanNotSell);
    using ById = OrderedMap<uint16_t, ItemPtr>;

    Items(PlayerState& player, const cs_player_state& snapshot);

    const ById& itemStates() const { return itemStates_; }
    const ById& heroPiece() const { return heroPieces_; }

    /// Throws for an id without a row.
    const ItemPtr& at(uint16_t id) const;
    /// 0 for an id without a row.
    uint32_t count(uint16_t id) const;
    /// Item 0 stands for no need at all.
    bool isEnoughItem(uint16_t id, uint32_t need) const { return id == 0 || count(id) >= need; }

    void updateItem(const cs_item& record);
    /// After a push for an item of which there were none, and after one that took the last.
    Event<ItemPtr> eventAddItem;
    Event<ItemPtr> eventRemoveItem;
    /// After every push for a piece of a hero.
    Event<> eventUpdatePieceTypeItem;

    /// What selling these would give.
    cs_rewards SellRewards(const std::vector<cs_item>& items) const;
    E_CanSellItems CanSellItems(const std::vector<cs_item>& items) const;
    void SellItems(const std::vector<cs_item>& items, VerdictWith<cs_rewards> done) const;

private:
    ItemPtr pushedItem(uint16_t id) const;

    ById itemStates_;
    ById heroPieces_;
};

inline bool isEnoughItem(const PlayerState& player, uint16_t id, uint32_t need) {
    return player.feature<Items>().isEnoughItem(id, need);
}

}  // namespace legions
