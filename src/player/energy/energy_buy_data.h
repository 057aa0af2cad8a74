#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/events/hook.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "tables/enums.h"
#include "tables/rows_fwd.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_EnergyBuy".
struct EnergyData : OpenData {
    E_g_energy_type Type = E_g_energy_type::pve;
};

void openEnergyBuy(E_g_energy_type type);

/// Opens "UI_EnergyBuy" on the further entries of the alliance's maze.
struct NumberDate : OpenData {
    int t = 0;
};

/// The alliance's maze sells further entries; the answer comes once they are counted.
LEGIONS_HOOK(buyMazeTries, void(uint8_t count, Answer answered));

/// Opens "UI_EnergyBuy" on the draw coins that a row of the mall sells.
struct DrawCoinMallItemDate : OpenData {
    const g_mall* Gmall = nullptr;
};

/// A row of the mall as the purchase window sells it in its draw-coin mode. The mall and the pools stand above the
/// window, so they wrap the row; the window prices, checks and buys through this.
class DrawCoinMallItem {
public:
    virtual ~DrawCoinMallItem() = default;

    /// The price of one, after the discount.
    virtual uint32_t needResValue() const = 0;
    /// Whether the real-diamond pool buys these, as its draw coins.
    virtual bool isRealPoolDrawCoin() const = 0;
    /// The mall's check of so many, in the draw coins' words: done for a purchase to send, none for a count that
    /// cannot be bought, of which nothing is said.
    virtual std::optional<Verdict> canBuyMallGoods(uint32_t count) const = 0;
    /// Bought through the real-diamond pool, whose answer names what it gave.
    virtual void BuyDrawCoin(uint32_t count, VerdictWith<cs_rewards> answered) const = 0;
    /// Bought as any goods of the mall.
    virtual void buyMallGoods(uint32_t count, Answer answered) const = 0;
};

/// Wraps a row of the mall; none while no feature sells it.
LEGIONS_HOOK(drawCoinMallItem, std::unique_ptr<DrawCoinMallItem>(PlayerState& player, const g_mall& row));

}  // namespace legions
