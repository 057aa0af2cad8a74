#pragma once

#include <string>

#include "ui/windows/target_names.h"

/// The names of the controls of the shops at which forced guides point, built by `targetName`.
namespace legions::forceGuide {

inline std::string getName_ShopItemSale_Buy() {
    return targetName("ShopItemSale_Buy");
}
inline std::string getName_Shop_GuidedGoods() {
    return targetName("UI_Battle_Store_BuyItem");
}

}  // namespace legions::forceGuide
