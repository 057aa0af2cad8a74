/*
 * Keeps one backpack page as a vector, which gives the order, and a set of keys, which answers
 * membership. Adding and removing change both together, so a key is in the set exactly while its
 * entry is in the vector.
 */
#include "goods/backpack/backpack_page_data.h"

namespace legions {

uint64_t BackpackPageData::GetGUID(const IComItemInfo& thing) {
    const CommonInfo guid = thing.GetCommonInfo(CommonInfoType::guid);
    const auto* itemId = std::get_if<uint16_t>(&guid);
    return itemId ? *itemId : std::get<uint64_t>(guid);
}

void BackpackPageData::AddItem(Entry entry, bool isEvent) {
    const uint64_t key = GetGUID(*entry->State);
    if (!guids_.insert(key).second) return logError("error code : {}", key);
    items_.push_back(std::move(entry));
    if (isEvent) Sort();
}

void BackpackPageData::RemoveItem(const IComItemInfo& thing) {
    const uint64_t key = GetGUID(thing);
    if (guids_.erase(key) == 0) return;
    std::erase_if(items_, [key](const Entry& entry) { return GetGUID(*entry->State) == key; });
}

void BackpackPageData::Sort() {
    stableSort(items_, [](const Entry& a, const Entry& b) { return ItemSeRSData::SortComparison(*a, *b); });
}

void BackpackPageData::TryChooseFirstData() {
    // With nothing selected, null is not among the entries, so the first one is taken; an empty
    // page ends with null.
    if (std::ranges::find(items_, SelectedData) == items_.end())
        SelectedData = items_.empty() ? nullptr : items_.front();
}

}  // namespace legions
