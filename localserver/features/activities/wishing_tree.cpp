// The wishing tree: a wish with four distinct heroes of the player's own picks one of the seven slots by weight, a
// hero slot paying pieces of its hero by its stage; the period's first single wish is free. A continuous wish makes so
// many at once. Every win goes on the player's records, and the server's wishes on the luck rank.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Var = E_g_global_var;
constexpr uint8_t kFixedSlot = 4;
/// How long the free wish waits once taken.
constexpr uint32_t kFreeEverySeconds = 86400;

struct WishingLuck {
    Random random{50};
};

struct Slot {
    uint8_t index = 0;
    uint32_t weight = 0;
    Goods prize;
    float price = 0;
};

uint32_t rewardNumOf(uint8_t stage) {
    const auto* row = g_activity_wishing_tree_reward_num_k.find(stage);
    return row ? row->reward_num : 0;
}

/// The slots as the client lays them out, without the heroes' relations: the stand-in weighs each hero alike.
std::vector<Slot> slotsOf(Player& player, const cs_activity_wishing_tree_index_list& chosen) {
    std::vector<Slot> slots;
    std::vector<uint16_t> heroes;
    for (const g_activity_wishing_tree_reward& row : g_activity_wishing_tree_reward_k) {
        Slot slot{.index = row.index};
        if (static_cast<uint8_t>(row.type) == kFixedSlot) {
            slot.weight = globalCount(Var::wishing_tree_fixed_weight);
            const auto items = g_rewards_k.rowsOf(row.rewards_id);
            require(!items.empty());
            slot.prize = Goods::of(static_cast<int>(items[0]->reward_type), items[0]->reward_id, items[0]->reward_num);
            slot.price = static_cast<float>(row.res_num);
        } else {
            const auto found = std::ranges::find(chosen.index_list, row.index, &cs_activity_wishing_tree_index::index);
            require(found != chosen.index_list.end() && found->hero != 0, cs_error::COMMON_TIPS_invalid_request);
            const cs_hero& hero = heroOf(player, found->hero);
            heroes.push_back(hero.id);
            const g_hero& stat = g_hero_k.at(hero.id);
            slot.weight = stat.init_rarity == 5   ? globalCount(Var::wishing_tree_orange_hero_weight)
                          : stat.init_rarity == 4 ? globalCount(Var::wishing_tree_purple_hero_weight)
                                                  : globalCount(Var::wishing_tree_base_weight);
            slot.prize = Goods::item(hero.id, rewardNumOf(hero.stage));
            slot.price = static_cast<float>(stat.basic_price) * static_cast<float>(rewardNumOf(hero.stage));
        }
        slots.push_back(slot);
    }
    std::ranges::sort(heroes);
    require(heroes.size() >= 4 && std::ranges::adjacent_find(heroes) == heroes.end());
    return slots;
}

uint32_t priceOf(const std::vector<Slot>& slots) {
    uint32_t total = 0;
    for (const Slot& slot : slots) total += slot.weight;
    float fixed = 0;
    float hero = 0;
    for (const Slot& slot : slots) {
        const float share = total > 0 ? static_cast<float>(slot.weight) / static_cast<float>(total) : 0;
        if (g_activity_wishing_tree_reward_k.at(slot.index).type == E_g_activity_wishing_tree_reward_type::base_reward)
            fixed += share * slot.price;
        else
            hero = std::max(hero, share * slot.price);
    }
    return static_cast<uint32_t>((fixed + hero) * TableUtil::GetGlobalVarFloat(Var::wishing_tree_res_conf) + 0.5f);
}

const Slot& pick(Player& player, const std::vector<Slot>& slots) {
    uint32_t total = 0;
    for (const Slot& slot : slots) total += slot.weight;
    auto roll = static_cast<uint32_t>(player.world().data<WishingLuck>().random.range(0, static_cast<int>(total)));
    for (const Slot& slot : slots) {
        if (roll < slot.weight) return slot;
        roll -= slot.weight;
    }
    return slots.back();
}

bool takeFree(Player& player) {
    cs_activity_wishing_tree& tree = player.state.activity_wishing_tree;
    const bool free = !tree.freeTimesIsGet || player.now() >= tree.refTime.ts + tree.refTime.dur;
    if (!free) return false;
    tree.freeTimesIsGet = true;
    tree.refTime = {.ts = player.now(), .dur = kFreeEverySeconds};
    player.push<cs_s_push_type::activity_wishing_tree>(tree);
    return true;
}

cs_activity_wishing_tree_reward wishOnce(Player& player, const std::vector<Slot>& slots) {
    const Slot& won = pick(player, slots);
    const cs_activity_wishing_tree_record record{player.now(), won.prize.id, won.prize.count,
                                                 static_cast<uint8_t>(won.prize.type)};
    player.push<cs_s_push_type::wishing_tree_update_wishing_record>(record);
    return {won.index, grant(player, {won.prize})};
}

const E_g_res_type& currency() {
    static const auto type = static_cast<E_g_res_type>(globalCount(Var::wishing_tree_type));
    return type;
}

cs_activity_wishing_tree_reward wish(Player& player, const cs_activity_wishing_tree_index_list& chosen) {
    require(runOf(player.world(), E_g_activity_type::wishing_tree) != nullptr, cs_error::wishing_tree_finished);
    const std::vector<Slot> slots = slotsOf(player, chosen);
    if (!takeFree(player)) spend(player, {Goods::resource(currency(), priceOf(slots))});
    return wishOnce(player, slots);
}

cs_activity_wishing_tree_reward_list wishOnAndOn(Player& player, const cs_activity_wishing_tree_index_list& chosen) {
    require(runOf(player.world(), E_g_activity_type::wishing_tree) != nullptr, cs_error::wishing_tree_finished);
    const std::vector<Slot> slots = slotsOf(player, chosen);
    const auto times = static_cast<uint8_t>(globalCount(Var::wishing_tree_continuity_times));
    spend(player, {Goods::resource(currency(), priceOf(slots) * times)});
    cs_activity_wishing_tree_reward_list wins;
    for (uint8_t n = 0; n < times; ++n) wins.reward_list.push_back(wishOnce(player, slots));
    return wins;
}

const Feature wishingTree("wishing tree", [](Feature& feature) {
    feature.serve<cs_request_type::activity_wishing_tree_wishing>(wish);
    feature.serve<cs_request_type::activity_wishing_tree_continuity_wishing>(wishOnAndOn);
});

}  // namespace
}  // namespace legions::localserver
