#pragma once

// The rule of the looped ladders, of top-ups and of spending alike: a run goes through groups of tiers one after
// the other; once every tier of the group is claimed the next begins with what was counted beyond the group's top,
// and after the last group the first comes round again.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace legions::localserver::tiers {

/// Whether the tier of that id is among those claimed in the group.
template <class Reward>
bool claimedInGroup(const std::vector<Reward>& claimed, uint32_t id) {
    return std::ranges::any_of(claimed, [id](const Reward& reward) { return reward.id == id && reward.is_get; });
}

/// Moves the record on to the next group once every tier of its group (`rows`) is claimed, and clears the claims;
/// `hasGroup` says whether a group of that id has tiers. False while the group is not done.
template <class Record, class Row, class Reward>
bool moveToTheNextGroup(Record& record, const std::vector<const Row*>& rows, std::vector<Reward>& claimed,
                        const std::function<bool(uint32_t group)>& hasGroup) {
    const auto isClaimed = [&](const Row* row) { return claimedInGroup(claimed, row->id); };
    if (rows.empty() || !std::ranges::all_of(rows, isClaimed)) return false;
    uint32_t top = 0;
    for (const Row* row : rows) top = std::max(top, row->need_value);
    record.residue_number -= std::min(record.residue_number, top);
    ++record.number;
    record.group_id = hasGroup(record.group_id + 1) ? record.group_id + 1 : 1;
    claimed.clear();
    return true;
}

}  // namespace legions::localserver::tiers
