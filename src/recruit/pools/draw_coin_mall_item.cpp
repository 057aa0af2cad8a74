// The purchase window's draw-coin mode stands below the mall and the pools: they price, check and buy the row for it.
#include "goods/shops/mall_state.h"
#include "player/energy/energy_buy_data.h"
#include "recruit/pools/card_set.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// A row of the mall on its own, without the period's count: its limit is whole.
class MallDrawCoins final : public DrawCoinMallItem {
public:
    MallDrawCoins(PlayerState& player, const g_mall& row) : ps_(player), item_(player, row) {}

    uint32_t needResValue() const override { return item_.needResValue(); }

    bool isRealPoolDrawCoin() const override { return item_.mall().id == CardSet::drawCoinMallId(); }

    /// A good that the mall does not sell is asked for all the same: the pool's own check tells it.
    std::optional<Verdict> canBuyMallGoods(uint32_t count) const override {
        using enum MallItem::E_CanBuyMallGoods;
        const MallItem::E_CanBuyMallGoods check = item_.canBuyMallGoods(count);
        if (check == NumError) return std::nullopt;
        if (check == OK || check == CanNotBuy) return Verdict{};
        return CardSet::mayBuyDrawCoin(item_, count);
    }

    void BuyDrawCoin(uint32_t count, VerdictWith<cs_rewards> answered) const override {
        ps_.feature<CardSetState>().at(E_g_card_set::diamond_real).BuyDrawCoin(count, std::move(answered), false);
    }

    void buyMallGoods(uint32_t count, Answer answered) const override {
        item_.buyMallGoods(std::move(answered), count);
    }

private:
    PlayerState& ps_;
    MallItem item_;
};

const auto wrapping =
    drawCoinMallItem.fill([](PlayerState& player, const g_mall& row) -> std::unique_ptr<DrawCoinMallItem> {
        return std::make_unique<MallDrawCoins>(player, row);
    });

}  // namespace
}  // namespace legions
