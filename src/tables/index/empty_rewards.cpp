/*
 * Filters the bytes of the reward table before the loader stages them, and passes other tables
 * through. Since the table remembers the filtered bytes as its source, reading the same file again
 * still counts as unchanged.
 */
#include "tables/index/empty_rewards.h"

#include <algorithm>

#include "base/log.h"
#include "protocol/codec/streams.h"
#include "tables/files/table_file.h"
#include "tables/rows/rewards.h"

namespace legions {

bool isEmptyReward(std::uint8_t type, std::uint32_t id, std::uint32_t num) {
    using enum E_g_reward_type;
    switch (E_g_reward_type{type}) {
        case item:
        case hero:
        case resource:
        case hero_equip:
        case hero_magic_weapon:
        case title:
        case mount: return num == 0 || id == 0;
        // These types need no id, so an entry of id 0 and num 5 is kept here, while an item with
        // the same values is empty.
        default: return num == 0;
    }
}

Bytes withoutEmptyRewards(std::string_view table, Bytes file) {
    if (table != "g_rewards") return file;
    TableFile<g_rewards> sets;
    // A damaged file is the loader's to refuse, as it stands.
    if (!codec::decode(file, sets) || codec::encode(sets) != file) return file;
    // Kept entries move forward in their old order, and the predicate runs once per entry, so each
    // dropped one is logged once.
    const auto dropped = std::ranges::remove_if(sets.records, [](const g_rewards& entry) {
        if (!isEmptyReward(entry.reward_type, entry.reward_id, entry.reward_num)) return false;
        logWarning("the reward set {} drops its entry {}, which gives nothing: {} of {} of the reward type {}",
                   entry.id, entry.index, entry.reward_num, entry.reward_id, entry.reward_type);
        return true;
    });
    if (dropped.empty()) return file;
    sets.records.erase(dropped.begin(), dropped.end());
    return codec::encode(sets);
}

}  // namespace legions
