#pragma once

#include "player/cells/item_se_rs_list.h"
#include "player/items/item_state.h"
#include "ui/windows/open_data.h"

namespace legions {

/// The open record of the item picker, "UI_ItemSelect". Each function may be empty.
struct ItemSelectOptions : OpenData {
    SeMode Mode;
    /// Runs after the window has closed.
    SeResultCallback<ItemPtr> SelectedCallback;
    /// It is asked about every item of the table, held or not.
    SeRsItemCheck<ItemState> Filter;
    SeRsItemCheck<ItemState> CheckCanSelected;
    std::vector<ItemPtr> AlreadySelected;
    /// Never given a filler; without it the items are in table order.
    std::function<int(const ItemSeRSData&, const ItemSeRSData&)> SortComparison;
    /// -1 for no limit.
    int MaxSelectNum = -1;

    explicit ItemSelectOptions(SeMode mode = SeMode::SingleSelect) : Mode(mode) {}
};

}  // namespace legions
