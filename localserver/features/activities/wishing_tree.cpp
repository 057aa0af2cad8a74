// The wishing tree: a wish with four distinct heroes of the player's own picks one of the seven slots by weight, a
// hero slot paying pieces of its hero by its stage; the period's first single wish is free. A continuous wish makes so
// many at once. Every win goes on the player's records, and a win of a hero's pieces on the run's luck rank, which
// everybody sees; a few bots wish now and then, and the rank of a new run begins with theirs.
#include "localserver/features/activities/wishing_tree.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/math/rounding.h"
#include "localserver/features/activities/activities.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/world/bots.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"
#include "tables/rules/wishing_tree_rules.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Var = E_g_global_var;
constexpr uint8_t kFixedSlot = 4;
/// How long the free wish waits once taken.
constexpr uint32_t kFreeEverySeconds = 86400;
/// The bots who wish, and how often.
constexpr int kWishingBots = 3;
constexpr double kBotWishSeconds = 1800;

struct WishingLuck {
    Random random{50};
};

struct Slot {
    uint8_t index = 0;
    /// A hero's weight is raised by the relations that the other chosen heroes fulfil, as the client weighs it.
    float weight = 0;
    Goods prize;
    float price = 0;
    /// The hero's template, for a slot of a chosen hero.
    uint16_t hero = 0;
};

uint32_t rewardNumOf(uint8_t stage) {
    const auto* row = g_activity_wishing_tree_reward_num_k.find(stage);
    return row ? row->reward_num : 0;
}

/// The wins of a hero's pieces in one run, oldest first.
struct LuckRank {
    uint32_t runStart = 0;
    std::vector<cs_activity_wishing_tree_rank> wins;
};

cs_activity_wishing_tree_rank luckyWin(const Player& winner, const Goods& prize) {
    return {winner.state.player_info.name, prize.id, prize.count, static_cast<uint8_t>(prize.type)};
}

/// What a bot would win: pieces of its best hero that the tree takes, or nothing when it has none.
std::optional<Goods> botsWin(Player& bot) {
    const cs_hero* best = nullptr;
    for (const cs_hero& hero : bot.state.heros) {
        const g_hero* row = g_hero_k.find(hero.id);
        if (row && row->type == E_g_hero_type::normal && !row->isNPC && (!best || hero.stage > best->stage))
            best = &hero;
    }
    if (!best) return std::nullopt;
    return Goods::item(best->id, rewardNumOf(best->stage));
}

void keepWithin(std::vector<cs_activity_wishing_tree_rank>& wins) {
    const size_t most = std::max<size_t>(globalCount(Var::wishing_tree_rank_number), 1);
    if (wins.size() > most) wins.erase(wins.begin(), wins.end() - static_cast<std::ptrdiff_t>(most));
}

/// The luck rank of the run on; a new run's begins with a win of each wishing bot.
std::vector<cs_activity_wishing_tree_rank>& luckRankOf(World& world, const cs_activity& run) {
    LuckRank& rank = world.data<LuckRank>();
    const uint32_t start = run.start_timer.ts + run.start_timer.dur;
    if (rank.runStart == start) return rank.wins;
    rank = {.runStart = start};
    for (Player* bot : world.bots()) {
        if (botOf(*bot).rank >= kWishingBots) continue;
        if (const auto prize = botsWin(*bot)) rank.wins.push_back(luckyWin(*bot, *prize));
    }
    keepWithin(rank.wins);
    return rank.wins;
}

void putOnRunsLuckRank(World& world, const cs_activity& run, const cs_activity_wishing_tree_rank& win) {
    auto& wins = luckRankOf(world, run);
    wins.push_back(win);
    keepWithin(wins);
    for (Player* other : world.players())
        if (other->online()) other->push<cs_s_push_type::wishing_tree_update_runk>(win);
}

/// How many of the hero's relations with heroes the chosen ones fulfil.
size_t relationsAmong(uint16_t hero, const std::vector<uint16_t>& chosen) {
    size_t count = 0;
    for (const g_hero_relation* relation : g_hero_relation_k.rowsOf(hero)) {
        if (relation->type != E_g_hero_relation_type::hero) continue;
        const uint16_t needs[] = {relation->need_value0, relation->need_value1, relation->need_value2,
                                  relation->need_value3};
        if (std::ranges::all_of(needs, [&](uint16_t id) { return id == 0 || std::ranges::count(chosen, id) > 0; }))
            ++count;
    }
    return count;
}

float relationCoefficient(uint16_t hero, const std::vector<uint16_t>& chosen) {
    const auto* row =
        g_activity_wishing_tree_hero_relation_coefficient_k.find(static_cast<uint8_t>(relationsAmong(hero, chosen)));
    return row ? row->coefficient : 1;
}

bool isHeroSlot(uint8_t index) {
    const auto* row = g_activity_wishing_tree_reward_k.find(index);
    return row && static_cast<uint8_t>(row->type) != kFixedSlot;
}

/// The chosen heroes as the client's picker lets them be: one in each hero slot at most, and of the heroes that the
/// player holds, only a fighter of the rarity that the tree asks, who is no hero of the story's own.
void requireChosen(const Player& player, const cs_activity_wishing_tree_index_list& chosen) {
    const auto heroSlots = static_cast<size_t>(
        std::ranges::count_if(g_activity_wishing_tree_reward_k,
                              [](const g_activity_wishing_tree_reward& row) { return isHeroSlot(row.index); }));
    const auto takes = [&player](uint64_t guid) {
        const auto hero = std::ranges::find(player.state.heros, guid, &cs_hero::guid);
        // A hero that he does not hold is refused as such below.
        if (hero == player.state.heros.end()) return true;
        const g_hero& row = g_hero_k.at(hero->id);
        return row.type == E_g_hero_type::normal && !row.isNPC &&
               row.init_rarity >= globalCount(Var::wishing_tree_min_rarity);
    };
    requireList(chosen.index_list,
                ListRule<cs_activity_wishing_tree_index>{
                    .most = heroSlots,
                    .admits =
                        [&](const cs_activity_wishing_tree_index& entry) {
                            return isHeroSlot(entry.index) && takes(entry.hero);
                        },
                    .key = [](const cs_activity_wishing_tree_index& entry) { return uint64_t{entry.index}; },
                });
}

/// The slots as the client lays them out, each hero weighed with the relations among the chosen heroes.
std::vector<Slot> slotsOf(Player& player, const cs_activity_wishing_tree_index_list& chosen) {
    requireChosen(player, chosen);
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
            slot.hero = hero.id;
            slot.price = static_cast<float>(stat.basic_price) * static_cast<float>(rewardNumOf(hero.stage));
        }
        slots.push_back(slot);
    }
    for (Slot& slot : slots) {
        if (slot.hero != 0) slot.weight *= relationCoefficient(slot.hero, heroes);
    }
    std::ranges::sort(heroes);
    require(heroes.size() >= kWishingTreeHeroSlots && std::ranges::adjacent_find(heroes) == heroes.end());
    return slots;
}

float totalWeight(const std::vector<Slot>& slots) {
    float total = 0;
    for (const Slot& slot : slots) total += slot.weight;
    return total;
}

/// The price that the client shows: each slot's chance in thousandths, the fixed prizes' worth and the dearest hero's.
uint32_t priceOf(const std::vector<Slot>& slots) {
    const float total = totalWeight(slots);
    float fixed = 0;
    float hero = 0;
    for (const Slot& slot : slots) {
        const float chance = total > 0 ? roundHalfEven(slot.weight / total * 1000.0f) / 1000.0f : 0;
        if (g_activity_wishing_tree_reward_k.at(slot.index).type == E_g_activity_wishing_tree_reward_type::base_reward)
            fixed += chance * slot.price;
        else
            hero = std::max(hero, chance * slot.price);
    }
    return toInteger<uint32_t>(
        roundHalfEven((fixed + hero) * TableUtil::GetGlobalVarFloat(Var::wishing_tree_res_conf)));
}

const Slot& pick(Player& player, const std::vector<Slot>& slots) {
    // In thousandths of a weight, so that a relation's share counts in the roll as in the chances shown; in 64 bits,
    // since a weight of a million raised by a relation passes what an int holds in thousandths.
    std::vector<uint64_t> thousandths;
    for (const Slot& slot : slots) thousandths.push_back(toInteger<uint64_t>(slot.weight * 1000.0f));
    const std::optional<size_t> drawn = player.world().data<WishingLuck>().random.byWeight(thousandths);
    return drawn ? slots[*drawn] : slots.back();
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
    const cs_activity* run = runOf(player.world(), E_g_activity_type::wishing_tree);
    if (won.hero != 0 && run) putOnRunsLuckRank(player.world(), *run, luckyWin(player, won.prize));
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
    spend(player, {Goods::resource(currency(), priceOf(slots)).times(times)});
    cs_activity_wishing_tree_reward_list wins;
    for (uint8_t n = 0; n < times; ++n) wins.reward_list.push_back(wishOnce(player, slots));
    return wins;
}

const Feature wishingTree("wishing tree", [](Feature& feature) {
    feature.seedBot([](Player& bot) {
        if (botOf(bot).rank >= kWishingBots) return;
        actEvery(bot, kBotWishSeconds, [](Player& self) {
            const cs_activity* run = runOf(self.world(), E_g_activity_type::wishing_tree);
            const auto prize = botsWin(self);
            if (run && prize) putOnRunsLuckRank(self.world(), *run, luckyWin(self, *prize));
        });
    });
    feature.beforeLogin([](Player& player) {
        const cs_activity* run = runOf(player.world(), E_g_activity_type::wishing_tree);
        auto& shown = player.state.activity_wishing_tree.wishing_tree_rank;
        shown = run ? luckRankOf(player.world(), *run) : std::vector<cs_activity_wishing_tree_rank>{};
    });
    feature.serve<cs_request_type::activity_wishing_tree_wishing>(wish);
    feature.serve<cs_request_type::activity_wishing_tree_continuity_wishing>(wishOnAndOn);
});

}  // namespace

void putOnLuckRank(World& world, const cs_activity_wishing_tree_rank& win) {
    if (const cs_activity* run = runOf(world, E_g_activity_type::wishing_tree)) putOnRunsLuckRank(world, *run, win);
}

}  // namespace legions::localserver
