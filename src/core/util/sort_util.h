#pragma once

// Sorting of heroes, equipment, items and the like by a series of their properties. Lists hold pointers of any kind.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/containers/sort.h"
#include "base/text/enum_names.h"

namespace legions {

enum class SortOrder { Ascending, Descending };

LEGIONS_ENUM(CommonInfoType, int, rarity, level, breach, isNormal, id, guid, onlegion, heroGuid, name, nameKey,
             onArenaBattleArray, onRealTimeFight, power, force, intelligence, morality, lead, luck);

/// A property's value; empty for a kind that the item does not have.
using CommonInfo =
    std::variant<std::monostate, bool, uint8_t, uint16_t, uint32_t, uint64_t, int32_t, int64_t, float, std::string>;

class IComItemInfo {
public:
    virtual ~IComItemInfo() = default;
    virtual CommonInfo GetCommonInfo(CommonInfoType type) const = 0;
};

template <class T>
class ISortable {
public:
    virtual ~ISortable() = default;
    /// Negative when this comes before `other` in ascending order of the property.
    virtual int Compare(const T& other, CommonInfoType type) const = 0;
};

namespace SortUtil {

using SortTypes = std::vector<CommonInfoType>;

/// Empty values come first in ascending order. Throws for values of two different types.
int CompareOrder(const CommonInfo& x, const CommonInfo& y, SortOrder sortOrder);
/// Puts a null item first in ascending and last in descending order; 0 when both or neither are null.
int SortIfNull(const void* x, const void* y, SortOrder order);
/// Null items come first in both orders.
int SortComparison(const IComItemInfo* x, const IComItemInfo* y, SortOrder order, const SortTypes& sortTypes);

/// The same through the items' own `Compare`.
template <class T>
int SortComparisonTemp(const T* x, const T* y, SortOrder order, const SortTypes& sortTypes) {
    if (!x || !y) return SortIfNull(x, y, SortOrder::Ascending);
    if (order == SortOrder::Descending) std::swap(x, y);
    for (const CommonInfoType type : sortTypes) {
        if (const int result = x->Compare(*y, type)) return result;
    }
    return 0;
}

template <class Pointer>
void Sort(std::vector<Pointer>& list, SortOrder sortOrder, const SortTypes& sortTypes) {
    stableSort(list, [&](const Pointer& x, const Pointer& y) {
        return SortComparison(std::to_address(x), std::to_address(y), sortOrder, sortTypes);
    });
}

template <class Pointer>
void SortTemp(std::vector<Pointer>& list, SortOrder sortOrder, const SortTypes& sortTypes) {
    stableSort(list, [&](const Pointer& x, const Pointer& y) {
        return SortComparisonTemp(std::to_address(x), std::to_address(y), sortOrder, sortTypes);
    });
}

}  // namespace SortUtil
}  // namespace legions
