#pragma once

#include <unordered_set>

#include "player/cells/item_se_rs_list.h"

namespace legions {

/// The entries of one page of the backpack, and which of them is selected.
class BackpackPageData {
public:
    using Entry = std::shared_ptr<ItemSeRSData>;

    Entry SelectedData;

    const std::vector<Entry>& Items() const { return items_; }

    /// Only with `isEvent` does it sort. A thing that is listed already is logged and left out.
    void AddItem(Entry entry, bool isEvent);
    void RemoveItem(const IComItemInfo& thing);
    void Sort();

    /// Selects the first entry, unless the selected one is still there.
    void TryChooseFirstData();

    /// An item's is its id.
    static uint64_t GetGUID(const IComItemInfo& thing);

private:
    std::vector<Entry> items_;
    std::unordered_set<uint64_t> guids_;
};

}  // namespace legions
