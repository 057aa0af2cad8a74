/*
 * Keeps one shared ItemState for each row of the item table, fills in the counts from the snapshot
 * and then follows the server's pushes. A push passes through updateItem, which changes the state
 * and raises the events. Selling goes the other way: the list is checked against the states and
 * sent as a request, and no count is touched here.
 */
#include "player/items/items.h"

#include <algorithm>

#include "base/failure.h"
#include "base/log.h"
#include "player/rewards/rwd_util.h"
#include "player/state/counted.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

const PlayerFeature<Items> feature;

const FeaturePush<cs_s_push_type::update_item> handle_item_update(&Items::updateItem);

/// A piece of equipment is worth what recycling gives for it.
cs_resource priceOf(const ItemState& state) {
    if (state.type() != E_g_item_type::hero_equip_piece)
        return {state.item().sell_res_type, state.item().sell_res_value};
    const g_hero_equip* equip = state.HeroEquipStat();
    return equip ? cs_resource{equip->piece_disintegrate_res_type, equip->piece_disintegrate_res_value} : cs_resource{};
}

}  // namespace

// The states must all exist before the snapshot is read, since pushedItem finds records among
// them. The snapshot's records raise no event.
Items::Items(PlayerState& player, const cs_player_state& snapshot) {
    for (const g_item& row : g_item_k) {
        const auto state = itemStates_[row.id] = std::make_shared<ItemState>(player, row.id);
        // The same pointer goes into both maps, so a later update shows in either.
        if (row.type == E_g_item_type::hero_piece) heroPieces_[row.id] = state;
    }
    for (const cs_item& record : snapshot.items) {
        if (const ItemPtr state = pushedItem(record.id)) state->update(record, false);
    }
}

const ItemPtr& Items::at(uint16_t id) const {
    const auto found = itemStates_.find(id);
    if (found == itemStates_.end()) fail("there is no item {}", id);
    return found->second;
}

uint32_t Items::count(uint16_t id) const {
    const auto found = itemStates_.find(id);
    return found == itemStates_.end() ? 0 : found->second->count();
}

// An id that the tables do not know is logged and answered with null, so that one strange record
// does not stop the rest, as the throw in at() would.
ItemPtr Items::pushedItem(uint16_t id) const {
    if (itemStates_.contains(id)) return at(id);
    logWarning("the server names item {}, which has no row", id);
    return nullptr;
}

void Items::updateItem(const cs_item& record) {
    const ItemPtr state = pushedItem(record.id);
    if (!state) return;
    // Read before the update, which overwrites the count. From 0 to 5 raises eventAddItem, from 5
    // to 0 eventRemoveItem, and from 5 to 3 neither; the state's own eventUpdate comes first in
    // each case.
    const bool had = state->IsHave();
    state->update(record, true);
    if (!had && state->IsHave()) {
        eventAddItem.raise(state);
    } else if (had && !state->IsHave()) {
        eventRemoveItem.raise(state);
    }
    if (state->type() == E_g_item_type::hero_piece) eventUpdatePieceTypeItem.raise();
}

cs_rewards Items::SellRewards(const std::vector<cs_item>& items) const {
    cs_rewards rewards;
    for (const auto& [id, count] : items) {
        const cs_resource price = priceOf(*at(id));
        // Each entry is added under its own resource type: 3 items at 20 add 60, and 2 at 50 add
        // 100.
        RwdUtil::AddReward(rewards, E_g_reward_type::resource, price.type, count * price.value);
    }
    return rewards;
}

// The first entry that fails decides the answer, and for each entry the count is tested before
// can_sell.
Items::E_CanSellItems Items::CanSellItems(const std::vector<cs_item>& items) const {
    for (const auto& [id, count] : items) {
        if (!isEnoughItem(id, count)) return E_CanSellItems::NotEnoughItem;
        if (!g_item_k.at(id).can_sell) return E_CanSellItems::CanNotSell;
    }
    return E_CanSellItems::OK;
}

void Items::SellItems(const std::vector<cs_item>& items, VerdictWith<cs_rewards> done) const {
    // Selling nothing is selling none.
    const uint32_t fewest = items.empty() ? 0 : std::ranges::min(items, {}, &cs_item::count).count;
    requestIf<cs_request_type::item_sell>(
        refusingNone(fewest, Verdict::of(CanSellItems(items), E_CanSellItems::OK, commonWords)), {items},
        std::move(done));
}

}  // namespace legions
