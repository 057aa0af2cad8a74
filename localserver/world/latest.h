#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace legions::localserver {

/// Keeps the newest `most` entries of a list that grows at its end, and at least the newest one: a list that kept none
/// would tell nothing.
template <class List>
void keepLatest(List& list, size_t most) {
    const size_t kept = std::max<size_t>(most, 1);
    if (list.size() > kept) list.erase(list.begin(), std::prev(list.end(), static_cast<std::ptrdiff_t>(kept)));
}

}  // namespace legions::localserver
