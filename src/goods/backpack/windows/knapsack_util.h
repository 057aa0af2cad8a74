#pragma once

#include <functional>

#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// The open record of "UI_KnapsackBuy".
struct KnapsackBuyData : OpenData {
    E_g_knapsack_expansion Type = E_g_knapsack_expansion::hero;
    /// Receives the number of expansions, once the dialog has closed.
    std::function<void(uint32_t)> CallBack;
};

namespace KnapsackUtil {

/// Asks how many expansions the bag is to get, and buys them. `expanded` runs only when that has succeeded.
void Expansionknapsack(E_g_knapsack_expansion type, std::function<void()> expanded = {});

}  // namespace KnapsackUtil
}  // namespace legions
