#pragma once

#include "ui/windows/open_data.h"

namespace legions {

/// The open record of "UI_ItemSale".
struct ItemSaleData : OpenData {
    uint16_t Id = 0;

    explicit ItemSaleData(uint16_t id = 0) : Id(id) {}
};

}  // namespace legions
