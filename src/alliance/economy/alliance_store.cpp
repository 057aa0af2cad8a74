// The player's own alliance shop, as the store window's page of the function store_alliance.
#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/economy_routes.h"
#include "goods/shops/store.h"
#include "player/state/player_feature.h"

namespace legions {
namespace {

/// A goods of the alliance shop as the store sells it: one at a time, once.
class AllianceGoods final : public ShopGoods {
public:
    explicit AllianceGoods(AllianceMemberData::Shop shop) : shop_(std::move(shop)) {
        shop_->eventUpdate.subscribe(&owner_, [this](const AllianceMemberShop&) { eventUpdate.raise(); });
    }

    Offer offer() const override {
        return {shop_->reward_type(), shop_->reward_id(), shop_->reward_num(), shop_->need_res_type(),
                shop_->need_res_num()};
    }

    Verdict mayBuy(uint32_t) const override { return shop_->mayBuy(); }

    void purchase(uint32_t, Answer answered) const override { shop_->BuyItem(std::move(answered)); }

    bool isSold() const override { return shop_->is_buy(); }

    /// Its cell opens the dialog also for a currency that the player lacks, whose tip the dialog tells.
    Verdict mayOpen() const override { return evenIfLacking(mayBuy(1)); }

private:
    AllianceMemberData::Shop shop_;
    Owner owner_;
};

/// Its goods are made anew whenever the server replaces the shop's.
class AllianceStore final : public Store {
public:
    static constexpr StatePlace place = after<AllianceMemberData>();

    AllianceStore(PlayerState& player, const cs_player_state&) : data_(player.feature<AllianceMemberData>()) {
        data_.eventShoUpdate.subscribe(&owner_, [this] { eventGoodsChanged.raise(); });
    }

    std::vector<Group> groups() const override {
        Group group{"ui_functionName_store_alliance", {}};
        for (const AllianceMemberData::Shop& shop : data_.shops())
            group.goods.push_back(std::make_shared<AllianceGoods>(shop));
        return {group};
    }

    const RefreshableShop* refreshable() const override { return &data_; }

private:
    AllianceMemberData& data_;
    Owner owner_;
};

const PlayerFeature<AllianceStore> allianceStore;
const StoreKind allianceStoreKind(
    E_g_function::store_alliance, [](PlayerState& player) -> Store& { return player.feature<AllianceStore>(); },
    fundsAllowIt);

}  // namespace
}  // namespace legions
