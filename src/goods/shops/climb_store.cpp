// The climb shop in the store window: a tab for each colour of equipment, in the order of the goods' own.
#include <algorithm>

#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "goods/shops/store.h"
#include "modes/climb/climb_shop_state.h"
#include "player/state/player_feature.h"
#include "tables/rows.h"

namespace legions {
namespace {

using CanBuy = ClimbShopItem::E_CanBuy;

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

    std::optional<uint32_t> maxCount() const override {
        const int left = item_->surplusTimes();
        return left < 0 ? ClimbShopItem::kMaxCount : static_cast<uint32_t>(std::max(left, 1));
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
        Verdict verdict = mayBuy(1);
        return verdict.refused() && verdict.refusal().lackingCurrency() ? Verdict{} : verdict;
    }

private:
    std::shared_ptr<ClimbShopItem> item_;
    Owner owner_;
};

/// Made with the player's state, so that its goods wrap the goods of the player who is logged in.
class ClimbStore final : public Store {
public:
    static constexpr StatePlace place = after<ClimbShopState>();

    ClimbStore(PlayerState& player, const cs_player_state&) {
        for (const auto& [type, items] : player.feature<ClimbShopState>().dic_Items()) {
            Group group{g_climb_shop_type_k.at(type).name, {}};
            std::vector<std::shared_ptr<ClimbShopItem>> sorted = items;
            stableSort(sorted, [](const auto& a, const auto& b) { return a->sort_num() < b->sort_num(); });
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
