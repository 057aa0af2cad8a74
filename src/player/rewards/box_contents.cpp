/*
 * Works out what a box can give and how likely each entry is. The box type picks the source: a
 * random box is read from the weighted groups of its system, a fixed or choice box from a listed
 * reward, whose entries keep a chance of 0. Either list then goes through one sort key, so both
 * kinds come out in the same manner; other box types yield an empty list.
 */
#include "player/rewards/box_contents.h"

#include <cmath>
#include <tuple>

#include "base/containers/sort.h"
#include "player/rewards/rwd_util.h"
#include "tables/rows.h"

namespace legions {
namespace {

std::vector<BoxReward> listedContents(uint32_t rewardId) {
    std::vector<BoxReward> contents;
    for (const ListingRwd& row : RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(rewardId), true, false))
        contents.push_back({idOf(row.RwdType), row.TemplateId, row.RwdCount});
    return contents;
}

std::vector<BoxReward> randomContents(uint32_t systemId) {
    const auto groups = g_rewards_groupedRandom_k.filter(
        [&](const auto& group) { return group.system_id == systemId && group.prob > 0; });
    float total = 0;
    // Groups of weight 0 were filtered out above, so whenever a group is left the total is above 0
    // and the division below is sound.
    for (const auto* group : groups) total += group->prob;

    std::vector<BoxReward> contents;
    for (const auto* group : groups) {
        const auto items = g_rewards_groupedRandom_items_k.rowsOf(group->group_id);
        for (const auto* item : items) {
            // The group's share is split evenly among its items: weights 30 and 10 with three
            // items in the first give 30 / 40 / 3 = 0.25 for each of those three. An item found in
            // two groups is listed twice.
            contents.push_back({item->reward_type, item->reward_id, item->reward_num,
                                group->prob / total / static_cast<float>(items.size())});
        }
    }
    return contents;
}

auto orderOf(const BoxReward& reward) {
    // Rarity and count are negated so that the higher one sorts first in an otherwise ascending
    // key.
    return std::tuple(reward.rwdProb, -RwdUtil::GetRarity(reward.rwdType, reward.rwdId), reward.rwdType, reward.rwdId,
                      -int64_t{reward.rwdCount});
}

}  // namespace

// A chance of 0.00125 becomes "0.125", then "0.12500e2", which is 12.5; that rounds to 13 and
// returns 0.13.
double BoxReward::percentage() const {
    // Through seven decimal digits, so that a float just under a half is rounded as the half that it stands for.
    return std::round(std::stod(fmt::format("{:.5f}e2", std::stod(fmt::format("{:.7g}", rwdProb * 100))))) / 100;
}

bool isRandomBox(const g_itembox& box) {
    const E_g_itembox_type type{box.type};
    return type >= E_g_itembox_type::groupedRandom_hero && type <= E_g_itembox_type::groupedRandom_item;
}

std::vector<BoxReward> contentsOf(const g_itembox& box) {
    std::vector<BoxReward> contents;
    if (isRandomBox(box)) contents = randomContents(box.value0);
    if (box.type == E_g_itembox_type::fix || box.type == E_g_itembox_type::choice)
        contents = listedContents(box.value0);
    stableSort(contents, [](const BoxReward& a, const BoxReward& b) {
        return (orderOf(a) > orderOf(b)) - (orderOf(a) < orderOf(b));
    });
    return contents;
}

}  // namespace legions
