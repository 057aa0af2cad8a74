// The climb shop in the store window: a group for each colour of equipment, chosen by the window's three buttons.
#include <algorithm>
#include <tuple>

#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "goods/shops/store.h"
#include "modes/climb/climb_shop_state.h"
#include "player/state/player_feature.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using CanBuy = ClimbShopItem::E_CanBuy;

/// The item that a good gives; null for goods of other kinds.
const g_item* itemOf(const ClimbShopItem& item) {
    const g_climb_shop& row = item.shop();
    if (E_g_reward_type{row.reward_type} != E_g_reward_type::item) return nullptr;
    return g_item_k.find(static_cast<uint16_t>(row.reward_id));
}

/// Goods of other kinds come before every item.
uint8_t itemRarity(const ClimbShopItem& item) {
    const g_item* row = itemOf(item);
    return row ? row->rarity : 0;
}

/// A good of the climb shop as the store sells it.
class ClimbGoods final : public ShopGoods {
public:
    explicit ClimbGoods(std::shared_ptr<ClimbShopItem> item) : item_(std::move(item)) {
        item_->eventUpdate.subscribe(&owner_, [this](ClimbShopItem&) { eventUpdate.raise(); });
    }

    Offer offer() const override {
        const g_climb_shop& row = item_->shop();
        return {static_cast<uint8_t>(row.reward_type), row.reward_id, row.reward_num, E_g_res_type(row.need_res_type),
                row.need_res_num};
    }

    Verdict mayBuy(uint32_t count) const override { return item_->mayBuy(count); }

    void purchase(uint32_t count, Answer answered) const override { item_->BuyItem(count, std::move(answered)); }

    /// As many as the player can pay for and the limit leaves, one at the least, within what one purchase carries.
    std::optional<uint32_t> maxCount() const override {
        const int left = item_->surplusTimes();
        const uint32_t price = item_->need_res_num();
        const uint32_t owned = PlayerState::current().getResourceValue(item_->need_res_type());
        uint32_t most = 1;
        if (left != 0 && owned >= price) {
            most = price == 0 ? UINT32_MAX : owned / price;
            if (left > 0) most = std::min(most, static_cast<uint32_t>(left));
        }
        const auto cap = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::mall_buy_limit_num));
        return std::min({most, cap, ClimbShopItem::kMaxCount});
    }

    /// Pieces of equipment are counted against what their compound needs.
    bool countsPieces() const override {
        const g_item* row = itemOf(*item_);
        return row && E_g_item_type{row->type} == E_g_item_type::hero_equip_piece;
    }

    bool isSold() const override { return item_->surplusTimes() == 0; }

    std::optional<uint32_t> remaining() const override {
        const int left = item_->surplusTimes();
        return left < 0 ? std::nullopt : std::optional<uint32_t>(left);
    }

    std::string demand() const override {
        if (item_->canBuyItem(1) != CanBuy::NotEnoughDemand) return {};
        return StringUtil::ToLocal("ui_store_climb_need_index", item_->climbId());
    }

    bool looksAvailable() const override { return !isSold() && demand().empty(); }
    /// Its cell opens the dialog also for a currency that the player lacks, whose tip the dialog tells.
    Verdict mayOpen() const override {
        if (item_->canBuyItem(1) == CanBuy::NotEnoughDemand)
            return Refusal(storeWords, std::string("ui_store_climb_message_needRank"));
        return evenIfLacking(mayBuy(1));
    }

private:
    std::shared_ptr<ClimbShopItem> item_;
    Owner owner_;
};

/// By the shop's own order, then the floor that unlocks them, then the rarity and id of their item.
bool listsBefore(const std::shared_ptr<ClimbShopItem>& a, const std::shared_ptr<ClimbShopItem>& b) {
    const auto key = [](const ClimbShopItem& item) {
        return std::tuple(item.sort_num(), item.climbId(), itemRarity(item), item.shop().reward_id);
    };
    return key(*a) < key(*b);
}

UIStoreGroupType groupType(E_g_climb_shop_type type) {
    switch (type) {
        case E_g_climb_shop_type::blue_equip: return UIStoreGroupType::Climb_Blue;
        case E_g_climb_shop_type::purple_equip: return UIStoreGroupType::CLimb_Pruple;
        case E_g_climb_shop_type::orange_equip: return UIStoreGroupType::Climb_Orange;
    }
    return UIStoreGroupType::None;
}

/// Made with the player's state, so that its goods wrap the goods of the player who is logged in.
class ClimbStore final : public Store {
public:
    static constexpr StatePlace place = after<ClimbShopState>();

    /// A colour without goods still has its group, which shows empty.
    ClimbStore(PlayerState& player, const cs_player_state&) {
        const auto& byType = player.feature<ClimbShopState>().dic_Items();
        for (const E_g_climb_shop_type type :
             {E_g_climb_shop_type::blue_equip, E_g_climb_shop_type::purple_equip, E_g_climb_shop_type::orange_equip}) {
            Group group{g_climb_shop_type_k.at(type).name, {}, groupType(type)};
            std::vector<std::shared_ptr<ClimbShopItem>> sorted;
            if (const auto found = byType.find(type); found != byType.end()) sorted = found->second;
            stableSort(sorted, listsBefore);
            for (const auto& item : sorted) group.goods.push_back(std::make_shared<ClimbGoods>(item));
            groups_.push_back(std::move(group));
        }
    }

    std::vector<Group> groups() const override { return groups_; }

private:
    std::vector<Group> groups_;
};

const PlayerFeature<ClimbStore> climbStore;
const StoreKind climbStoreKind(E_g_function::store_equip,
                               [](PlayerState& player) -> Store& { return player.feature<ClimbStore>(); });

}  // namespace
}  // namespace legions
