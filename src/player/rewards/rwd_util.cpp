// Building, merging and testing bundles.
#include "player/rewards/rwd_util.h"

#include <algorithm>

#include "player/state/player_state.h"
#include "tables/rows.h"

namespace legions::RwdUtil {
namespace {

// Builds bundles from table rows, merges them, tests them, and works a level back from gained
// experience. Rows go through AddRwdToRwds, which picks the field of the bundle by reward type;
// the set builders then drop empty entries, and the group builder also merges equal ones. The
// bundle functions hold no state and touch only what they are handed, while the level functions
// read the current player.
template <class Row>
void addRow(const Row& row, cs_rewards& rwds) {
    AddRwdToRwds(row.reward_type, row.reward_id, row.reward_num, rwds, row.reward_set_lock != 0);
}

// Several rows can share one set id, so the whole table is scanned. An unknown id adds nothing.
// The cleanup covers the entries that came in with `rwds` as well.
template <class Table>
cs_rewards withSet(const Table& table, uint32_t rewardsId, cs_rewards rwds) {
    for (const auto& row : table) {
        if (row.id == rewardsId) addRow(row, rwds);
    }
    return CleanupEmpty(std::move(rwds));
}

// Merges by key and keeps the order of first appearance. Entries just added are found too, so
// duplicates within `more` also merge: {5, 2} and {5, 3} become {5, 5}.
template <class Entry, class Key>
void addUp(std::vector<Entry>& sums, const std::vector<Entry>& more, Key Entry::* key, uint32_t Entry::* amount) {
    for (const Entry& entry : more) {
        if (const auto same = std::ranges::find(sums, entry.*key, key); same != sums.end()) {
            (*same).*amount += entry.*amount;
        } else {
            sums.push_back(entry);
        }
    }
}

template <class Entry>
void append(std::vector<Entry>& list, const std::vector<Entry>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// One zero among the named fields is enough to drop an entry.
template <class Entry, class... Fields>
void dropWhereZero(std::vector<Entry>& list, Fields... fields) {
    std::erase_if(list, [&](const Entry& entry) { return ((entry.*fields == 0) || ...); });
}

// The counterpart of dropWhereZero: one entry must have all the named fields set. Energy with a
// type but a value of 0 does not count.
template <class Entry, class... Fields>
bool anySet(const std::vector<Entry>& list, Fields... fields) {
    return std::ranges::any_of(list, [&](const Entry& entry) { return ((entry.*fields != 0) && ...); });
}

}  // namespace

void AddRwdToRwds(KeyPart type, uint32_t id, uint32_t num, cs_rewards& rwd, bool heroIsLock) {
    // Ids are narrowed to the width of the bundle's fields. A resource id has to stay below 256,
    // as 300 would arrive as 44.
    const auto id16 = static_cast<uint16_t>(id);
    const auto id8 = static_cast<uint8_t>(id);
    switch (E_g_reward_type{static_cast<uint8_t>(type.value)}) {
        using enum E_g_reward_type;
        case item: rwd.items.push_back({id16, num}); break;
        // Heroes carry no count, so `num` becomes that many entries: 3 gives three heroes, 0 gives
        // none. The two kinds of equipment and the magic weapons work the same way.
        case hero: rwd.heros.insert(rwd.heros.end(), num, {.id = id16, .is_lock = heroIsLock}); break;
        case resource: rwd.resources.push_back({id8, num}); break;
        case player_exp: rwd.player_exp += num; break;
        case player_equipment: rwd.equipments.insert(rwd.equipments.end(), num, {.equip_id = id16}); break;
        case hero_equip: rwd.hero_equips.insert(rwd.hero_equips.end(), num, {.id = id16}); break;
        case hero_magic_weapon: rwd.hero_magic_weapons.insert(rwd.hero_magic_weapons.end(), num, {.id = id16}); break;
        // There is room for one title, so a later one replaces an earlier one. `num` plays no part
        // for titles, nor for mounts, which get one entry a call.
        case title: rwd.title = {.id = id16}; break;
        case mount: rwd.mounts.push_back({.id = id16}); break;
        case amass_exp: rwd.amass_exp += num; break;
        case hegemony_res: rwd.hegemony_resources.push_back({id8, num}); break;
        default: break;
    }
}

cs_rewards& AddReward(cs_rewards& rwds, KeyPart type, uint32_t id, uint32_t num, bool heroIsLock) {
    AddRwdToRwds(type, id, num, rwds, heroIsLock);
    return rwds;
}

cs_rewards RwdInfo2CSRwds(KeyPart rwdType, uint32_t rwdId, uint32_t rwdNum) {
    cs_rewards rwds;
    AddRwdToRwds(rwdType, rwdId, rwdNum, rwds, true);
    return rwds;
}

cs_rewards RwdId2CSRwds(uint32_t rewardsId, cs_rewards rwds) {
    return withSet(g_rewards_k, rewardsId, std::move(rwds));
}

cs_rewards MazeRwdId2CSRwds(uint32_t rewardsId, cs_rewards rwds) {
    return withSet(g_alliance_maze_random_rewards_k, rewardsId, std::move(rwds));
}

cs_rewards GetAllGroupRandomRwds(uint16_t systemId, const std::vector<uint32_t>& limitGroupId) {
    cs_rewards all;
    for (const auto* group : g_rewards_groupedRandom_k.rowsOf(systemId)) {
        // An empty list of groups means no limit, not that nothing matches.
        if (!limitGroupId.empty() && std::ranges::count(limitGroupId, group->group_id) == 0) continue;
        for (const auto* row : g_rewards_groupedRandom_items_k.rowsOf(group->group_id)) addRow(*row, all);
    }
    // Combining a single bundle merges its own duplicates: 10 and 5 of one item from two groups
    // become one entry of 15. Heroes and equipment stay separate entries.
    return Combine(CleanupEmpty(std::move(all)));
}

cs_rewards CombineCSRewards(const std::vector<cs_rewards>& bundles) {
    cs_rewards sum;
    for (const cs_rewards& more : bundles) {
        sum.player_exp += more.player_exp;
        sum.amass_exp += more.amass_exp;
        addUp(sum.items, more.items, &cs_item::id, &cs_item::count);
        addUp(sum.resources, more.resources, &cs_resource::type, &cs_resource::value);
        addUp(sum.energy, more.energy, &cs_energy::type, &cs_energy::value);
        addUp(sum.hegemony_resources, more.hegemony_resources, &cs_hegemony_resource::type,
              &cs_hegemony_resource::value);
        // These entries stand for single units without a count, so they are listed one after
        // another even when their ids are equal.
        append(sum.heros, more.heros);
        append(sum.equipments, more.equipments);
        append(sum.hero_equips, more.hero_equips);
        append(sum.hero_magic_weapons, more.hero_magic_weapons);
        append(sum.mounts, more.mounts);
    }
    return sum;
}

void removeEmpty(cs_rewards& rwds) {
    // An item needs both an id and a count. Resources are judged by their value alone, so one of
    // type 0 stays as long as it has a value.
    dropWhereZero(rwds.items, &cs_item::id, &cs_item::count);
    dropWhereZero(rwds.resources, &cs_resource::value);
    dropWhereZero(rwds.heros, &cs_hero::id);
    dropWhereZero(rwds.equipments, &cs_player_equip::equip_id);
    dropWhereZero(rwds.hero_equips, &cs_hero_equip::id);
    dropWhereZero(rwds.hero_magic_weapons, &cs_hero_magic_weapon::id);
    dropWhereZero(rwds.mounts, &cs_mount::id);
    dropWhereZero(rwds.energy, &cs_energy::type, &cs_energy::value);
}

cs_rewards CleanupEmpty(cs_rewards rwds) {
    removeEmpty(rwds);
    return rwds;
}

bool isCSRewardsEmpty(const cs_rewards* rwds) {
    if (!rwds) return true;
    return !(anySet(rwds->items, &cs_item::count) || anySet(rwds->heros, &cs_hero::id) ||
             anySet(rwds->resources, &cs_resource::value) || anySet(rwds->equipments, &cs_player_equip::equip_id) ||
             anySet(rwds->hero_equips, &cs_hero_equip::id) ||
             anySet(rwds->hero_magic_weapons, &cs_hero_magic_weapon::id) || anySet(rwds->mounts, &cs_mount::id) ||
             anySet(rwds->energy, &cs_energy::type, &cs_energy::value) || rwds->player_exp != 0 ||
             rwds->title.id != 0 || rwds->amass_exp != 0 || !rwds->hegemony_resources.empty());
}

bool Contains(const cs_rewards& rwds, E_g_reward_type type, uint32_t id) {
    // Tests presence only; the amount of an entry is not looked at.
    const auto in = [id](const auto& list, auto key) { return std::ranges::count(list, id, key) > 0; };
    switch (type) {
        using enum E_g_reward_type;
        case item: return in(rwds.items, &cs_item::id);
        case hero: return in(rwds.heros, &cs_hero::id);
        case resource: return in(rwds.resources, &cs_resource::type);
        case hero_equip: return in(rwds.hero_equips, &cs_hero_equip::id);
        case hero_magic_weapon: return in(rwds.hero_magic_weapons, &cs_hero_magic_weapon::id);
        case title: return rwds.title.id == static_cast<uint16_t>(id);
        default: return false;
    }
}

// Walks back down from the present level. At level 10 with 30 experience after gaining 100, 70
// were gained below level 10. If level 9 needs 50, 20 are left; if level 8 needs 40, those 20 fit
// into it, and the answer is 8.
uint8_t CalcChangeFromLevel(uint32_t addedExp) {
    const PlayerState& player = PlayerState::current();
    uint8_t level = player.level();
    // If the experience within the present level covers the gain, no level was passed; an equal
    // amount means that the player stood right at its start. At the highest level the answer is
    // the present level, whatever the gain.
    if (level >= PlayerState::maxPlayerLevel() || player.player_exp() >= addedExp) return level;
    uint32_t rest = addedExp - player.player_exp();
    // Also ends when the table has no lower level, so a gain larger than the table accounts for
    // gives the lowest level.
    while (const g_player_level* below = g_player_level_k.find(level - 1)) {
        --level;
        // Equality stops here too: the player then stood at the start of this level with no
        // experience in it.
        if (rest <= below->need_exp) break;
        rest -= below->need_exp;
    }
    return level;
}

bool IsLevelChanged(uint32_t addedExp) {
    return CalcChangeFromLevel(addedExp) != PlayerState::current().level();
}

}  // namespace legions::RwdUtil
