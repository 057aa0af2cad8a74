/*
 * Compares items property by property for the sort templates, with negative, zero and positive
 * results. SortComparison fetches each pair of values and CompareOrder ranks them; the first
 * difference decides, and 0 leaves the pair to the stable sort.
 */
#include "core/util/sort_util.h"

#include "base/failure.h"
#include "base/text/strings.h"

namespace legions::SortUtil {
namespace {

// Needs only operator<, so it serves strings, flags and whole variants alike.
template <class T>
int threeWay(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

/// As in a dictionary: by letters, and only then lower case before upper.
int collate(const std::string& a, const std::string& b) {
    const int byLetters = threeWay(toLower(a), toLower(b));
    // The arguments are swapped because capitals have the smaller codes: "abc" against "Abc" gives
    // -1, lower case first.
    return byLetters != 0 ? byLetters : threeWay(b, a);
}

int ascending(const CommonInfo& a, const CommonInfo& b) {
    const bool hasA = !std::holds_alternative<std::monostate>(a);
    const bool hasB = !std::holds_alternative<std::monostate>(b);
    // false ranks below true, so the empty value comes first, and two empty ones are equal.
    if (!hasA || !hasB) return threeWay(hasA, hasB);
    // The stored type counts, not the number: a uint8_t 5 against an int32_t 5 throws.
    if (a.index() != b.index()) fail("values of two different types cannot be compared");
    if (const auto* text = std::get_if<std::string>(&a)) return collate(*text, std::get<std::string>(b));
    return threeWay(a, b);
}

}  // namespace

int CompareOrder(const CommonInfo& x, const CommonInfo& y, SortOrder sortOrder) {
    return sortOrder == SortOrder::Ascending ? ascending(x, y) : ascending(y, x);
}

int SortIfNull(const void* x, const void* y, SortOrder order) {
    return CompareOrder(x != nullptr, y != nullptr, order);
}

int SortComparison(const IComItemInfo* x, const IComItemInfo* y, SortOrder order, const SortTypes& sortTypes) {
    // Ascending is fixed here, whatever the order asked for, to keep null items in front.
    if (!x || !y) return SortIfNull(x, y, SortOrder::Ascending);
    for (const CommonInfoType type : sortTypes) {
        if (const int result = CompareOrder(x->GetCommonInfo(type), y->GetCommonInfo(type), order)) return result;
    }
    return 0;
}

}  // namespace legions::SortUtil
