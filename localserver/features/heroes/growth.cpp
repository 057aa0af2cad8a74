// Training, breakthrough and destiny; recycling, inheritance and the card book.
#include <algorithm>

#include "base/math/rounding.h"
#include "localserver/features/activities/seven_day.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/functions.h"
#include "tables/rows.h"
#include "tables/rules/hero_rules.h"
#include "tables/rules/inheritance_rules.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

// Diamonds asked by recycle for each hero whose pieces are kept.
constexpr uint32_t kRetainPrice = 100;

const g_hero& rowOf(const cs_hero& hero) {
    return g_hero_k.at(hero.id);
}

// Goes by the rarity that the hero's row gives him at the start.
const g_hero_rarity& rarityOf(const cs_hero& hero) {
    return g_hero_rarity_k.at(rowOf(hero).init_rarity);
}

/// What a hero gives as fodder, at most what experience holds.
uint32_t worthOf(const cs_hero& hero) {
    // Sums stop at the limit instead of being refused, unlike in the two-argument form below, so a
    // very well-fed hero can still serve as food. Heroes of the exp type add a further share of
    // their own.
    uint32_t worth = cappedSum(rarityOf(hero).afford_exp, hero.exp);
    if (rowOf(hero).type == E_g_hero_type::exp) worth = cappedSum(worth, rarityOf(hero).exp_afford_exp);
    for (int level = 0; level < hero.level; ++level) worth = cappedSum(worth, g_hero_level_k.at(level).need_exp);
    return worth;
}

/// Whether the hero's level and experience can still grow at the player's level.
bool canGrow(const Player& player, const cs_hero& hero) {
    const g_hero_level& row = g_hero_level_k.at(hero.level);
    // The row of a level names the player's level needed to leave it, and a next level must exist.
    const bool canLeave =
        row.need_player_level <= player.state.player_info.level && g_hero_level_k.contains(row.level + 1);
    // A hero who may not leave his level can still fill its experience up to the need, so he is
    // fed until it is full.
    return canLeave || hero.exp < row.need_exp;
}

void train(Player& player, const cs_hero_use_herocard& order) {
    // The hero being trained must not be among his own food, as the food is removed below.
    require(!order.hero_guid_list.empty() && std::ranges::count(order.hero_guid_list, order.guid) == 0);
    requireDistinct(order.hero_guid_list);
    require(canGrow(player, heroOf(player, order.guid)));
    // The food is checked and valued in full before the payment, so one unfit hero stops the order
    // with nothing spent.
    uint32_t gained = 0;
    for (const uint64_t guid : order.hero_guid_list) {
        const cs_hero& food = heroOf(player, guid);
        const uint8_t type = rowOf(food).type;
        require(isSpendable(player, food) && (type == E_g_hero_type::normal || type == E_g_hero_type::exp));
        gained = cappedSum(gained, worthOf(food));
    }
    // The price follows the experience gained, scaled by the rarity of the hero who eats and not
    // of those eaten.
    spend(player, {money(HeroUtil::RarityConsumeValue(rowOf(heroOf(player, order.guid)).init_rarity, gained))});
    removeHeroes(player, order.hero_guid_list);

    // Looked up only now, after the removal: a reference taken earlier could point at the wrong
    // hero once the list has shifted.
    cs_hero& hero = heroOf(player, order.guid);
    const auto canLeave = [&](const g_hero_level& row) {
        return hero.exp >= row.need_exp && row.need_player_level <= player.state.player_info.level &&
               g_hero_level_k.contains(row.level + 1);
    };
    hero.exp = cappedSum(hero.exp, gained);
    while (canLeave(g_hero_level_k.at(hero.level))) hero.exp -= g_hero_level_k.at(hero.level++).need_exp;
    // What the last level cannot hold is lost. Suppose 450 experience and needs of 100, 150 and
    // 180, with the third level closed to the player: the hero rises twice, is left with 200 and
    // keeps 180.
    hero.exp = std::min(hero.exp, g_hero_level_k.at(hero.level).need_exp);
    announce(player, hero);
}

// A hero of the same id, or one of the upgrade type, gives more by the coefficient; others give
// their plain value. With a coefficient of 1.5, a worth of 20 becomes 30.
uint32_t stageExpFrom(const cs_hero& used, uint16_t heroId) {
    const bool counts = used.id == heroId || rowOf(used).type == E_g_hero_type::upgrade;
    const float factor = counts ? TableUtil::GetGlobalVarFloat(E_g_global_var::hero_stage_same_coef) : 1;
    return toInteger<uint32_t>(double{factor} * rarityOf(used).afford_stage_exp);
}

/// Nothing where the tables name no cost.
Goods stageCost(const cs_hero& hero) {
    // A count of 0 makes the check for held items pass, so a missing row means that the stage is
    // free of items.
    const auto* cost = g_hero_stage_consumption_k.find(rowOf(hero).init_rarity, hero.stage);
    return cost ? Goods::item(cost->need_item_id, HeroUtil::RarityConsumeValue(cost->rarity, cost->need_value))
                : Goods::item(0, 0);
}

/// An ordinary hero of the stage's level, with the stage's items, that feeds on few enough spendable heroes.
void requireBreaking(Player& player, const cs_hero& hero, const std::vector<uint64_t>& used) {
    // There must be a next stage, and the hero may not be fed to himself.
    require(g_hero_stage_k.contains(hero.id, hero.stage + 1) && std::ranges::count(used, hero.guid) == 0);
    requireDistinct(used);
    require(rowOf(hero).type == E_g_hero_type::normal &&
            used.size() <= globalCount(E_g_global_var::hero_stage_consume_hero_cnt_max));
    const g_hero_stage_condition& condition = g_hero_stage_condition_k.at(hero.stage);
    // A stage that asks for no experience takes no heroes, who would be used up for nothing.
    require(condition.need_exp != 0 || used.empty());
    const Goods items = stageCost(hero);
    // The items must be in hand on every order, even one whose food will not fill the stage and
    // which therefore spends none.
    require(itemsHeld(player, items.id) >= items.count, cs_error::COMMON_TIPS_not_enough_res);
    require(hero.level >= condition.need_hero_level);
    for (const uint64_t guid : used) {
        const cs_hero& food = heroOf(player, guid);
        const uint8_t type = rowOf(food).type;
        require(isSpendable(player, food) && (type == E_g_hero_type::normal || type == E_g_hero_type::upgrade));
    }
}

void breakThrough(Player& player, const cs_hero_upgrade_stage& order) {
    // A copy, because the heroes fed to him are removed from the same list before he is written
    // back.
    cs_hero hero = heroOf(player, order.guid);
    requireBreaking(player, hero, order.use_guid_l);
    // Stage experience stops at what it holds, which reaches any stage's need.
    for (const uint64_t used : order.use_guid_l)
        hero.stage_exp = cappedSum(hero.stage_exp, stageExpFrom(heroOf(player, used), hero.id));
    // One order gains one stage at most, and experience beyond the need stays for the next. Where
    // the need is 0 the condition holds at once, and the items alone bring the stage.
    if (const uint32_t need = g_hero_stage_condition_k.at(hero.stage).need_exp; hero.stage_exp >= need) {
        spend(player, {stageCost(hero)});
        hero.stage_exp -= need;
        ++hero.stage;
    }
    // The food goes even when the stage is not reached, since its experience has been added to the
    // hero. It must come after the loop that reads its worth.
    removeHeroes(player, order.use_guid_l);
    announce(player, heroOf(player, order.guid) = hero);
}

void payForDestiny(Player& player, size_t locked) {
    const uint32_t item = globalCount(E_g_global_var::hero_destiny_use_item_id);
    // Locked places make a roll dearer. With none locked no row is looked up, so the table need
    // not have one for zero.
    const uint32_t need = addedCount(globalCount(E_g_global_var::hero_destiny_use_item_count),
                                     locked == 0 ? 0 : g_hero_destiny_consume_k.at(locked).lock_need_count);
    // Items go first and diamonds make up the rest. With 5 needed, 3 held and 10 diamonds for each
    // missing item, the player pays 3 items and 20 diamonds.
    const uint32_t used = std::min(need, itemsHeld(player, item));
    spend(player, {Goods::item(item, used),
                   diamonds(player, timesCount(globalCount(E_g_global_var::hero_destiny_use_item_need_diamond_num),
                                               need - used))});
}

/// Rolls every place that is not locked, each with a property of its own.
void comprehend(Player& player, const cs_ulong& guid) {
    cs_hero& hero = heroOf(player, guid.ul);
    // Paid before the old entries are erased, so a player who cannot pay keeps what he had.
    payForDestiny(player, std::ranges::count_if(hero.destiny_list, &cs_hero_destiny::is_lock));
    auto& entries = hero.destiny_list;
    erase_if(entries, [](const cs_hero_destiny& entry) { return !entry.is_lock; });
    Random& random = player.world().random;
    // Places count from 0, as the client shows them.
    for (uint8_t position = 0; position < g_hero_level_k.at(hero.level).destiny_count; ++position) {
        // Drawn up anew for each place, because every entry added takes its property out of the
        // pool; locked entries take theirs out from the start.
        const auto free = g_hero_destiny_pool_k.filter(
            [&](const auto& row) { return std::ranges::count(entries, row.prop, &cs_hero_destiny::prop) == 0; });
        // A place held by a locked entry is left alone, and a pool with nothing left leaves the
        // place empty instead of drawing from no rows.
        if (free.empty() || std::ranges::count(entries, position, &cs_hero_destiny::position) > 0) continue;
        const auto& drawn = *free[random.range(0, static_cast<int>(free.size()))];
        // The upper end of a range is left out, so 1 is added to let the row's upper limit come
        // up: limits of 5 and 8 draw from 5, 6, 7 and 8.
        const int value = random.range(static_cast<int>(drawn.lower_limit), static_cast<int>(drawn.upper_limit) + 1);
        entries.push_back({drawn.prop, static_cast<uint32_t>(value), position});
    }
    announce(player, hero);
    addToSevenDayCount(player, E_g_sevenDay_activity_type::hero_destiny_times, 1);
}

void lockDestiny(Player& player, const cs_hero_destiny_lock& order) {
    cs_hero& hero = heroOf(player, order.hero_guid);
    // The entry is named by its property, which is enough because comprehend gives no two places
    // the same one.
    const auto entry = std::ranges::find(hero.destiny_list, order.property, &cs_hero_destiny::prop);
    require(entry != hero.destiny_list.end());
    entry->is_lock = order.is_lock != 0;
    announce(player, hero);
}

void protect(Player& player, const cs_ulong& guid) {
    cs_hero& hero = heroOf(player, guid.ul);
    // A switch: the same request sets the protection and takes it away again.
    hero.is_protect = !hero.is_protect;
    announce(player, hero);
}

/// The experience that a hero has been fed, and its own: what it gives back as money when it is dismissed, refused
/// where it passes what can be held rather than wrapped round to a little money.
uint32_t worthOf(const cs_hero& hero, const g_hero& row) {
    const g_hero_rarity& rarity = g_hero_rarity_k.at(row.init_rarity);
    uint32_t worth = addedCount(rarity.afford_exp, hero.exp);
    if (row.type == E_g_hero_type::exp) worth = addedCount(worth, rarity.exp_afford_exp);
    // Adds the needs of the levels already left: a hero at level 4 adds those of 1, 2 and 3.
    for (int level = 1; level < hero.level; ++level) worth = addedCount(worth, g_hero_level_k.at(level).need_exp);
    return worth;
}

/// A dismissed hero gives its pieces' price and money for its experience; broken down, the dust of its rarity.
std::vector<Goods> yieldOf(const cs_hero& hero, const g_hero& row, cs_hero_disintegrate_type wanted) {
    if (wanted == cs_hero_disintegrate_type::recruit) {
        std::vector<Goods> yield;
        // A hero without a piece item gives money for his experience alone.
        if (const g_item* piece = g_item_k.find(row.id)) {
            const uint32_t pieces = g_hero_aptitude_k.at(row.aptitude_id).hero_piece_cnt;
            yield.push_back(Goods::of(idOf(E_g_reward_type::resource), piece->sell_res_type,
                                      timesCount(piece->sell_res_value, pieces)));
        }
        const auto coefficient =
            static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::hero_disintegrate_money_coef));
        yield.push_back(Goods::resource(E_g_res_type::money, timesCount(worthOf(hero, row), coefficient)));
        return yield;
    }
    // Gold and anything rarer gives orange dust, purple gives its own, and every other rarity
    // gives blue.
    const E_g_res_type dust = row.init_rarity >= idOf(E_g_hero_rarity::gold) ? E_g_res_type::orange_dust
                              : row.init_rarity == E_g_hero_rarity::purple   ? E_g_res_type::purple_dust
                                                                             : E_g_res_type::blue_dust;
    return {Goods::resource(dust, row.get_dust_num)};
}

/// Some heroes, each spendable; keeping pieces asks for a hero whose pieces are kept.
cs_rewards recycle(Player& player, const cs_hero_disintegrate& order) {
    require(!order.hero_guid_list.empty());
    // A hero named twice would otherwise be paid for twice.
    requireDistinct(order.hero_guid_list);
    std::vector<Goods> yield;
    uint32_t price = 0;
    for (const uint64_t guid : order.hero_guid_list) {
        const cs_hero& hero = heroOf(player, guid);
        const g_hero& row = rowOf(hero);
        // Pieces are kept for heroes rarer than blue that have a piece item. Others in the same
        // order give their usual yield and cost no diamonds.
        const bool retained =
            order.is_retain_piece && row.init_rarity > idOf(E_g_hero_rarity::blue) && g_item_k.contains(row.id);
        if (retained) price += kRetainPrice;
        if (retained) {
            yield.push_back(Goods::item(row.id, g_hero_aptitude_k.at(row.aptitude_id).hero_piece_cnt));
        } else {
            std::ranges::copy(yieldOf(hero, row, order.res_type), std::back_inserter(yield));
        }
    }
    // Asking to keep pieces when no hero in the list qualifies is refused, rather than carried out
    // as a plain dismissal.
    require(!order.is_retain_piece || price > 0);
    spend(player, {Goods::resource(E_g_res_type::diamond, price)});
    // The yields are complete by now; the loop above needed the heroes still in the list.
    removeHeroes(player, order.hero_guid_list);
    return grant(player, yield);
}

void inherit(Player& player, const cs_ulong_double& pair) {
    requireFunction(player, E_g_function::recycle_hero_inherit);
    cs_hero& source = heroOf(player, pair.value1);
    cs_hero& target = heroOf(player, pair.value2);
    const uint8_t rarity = rowOf(source).init_rarity;
    // Both heroes must differ, share one rarity and reach the least rarity at which inheritance is
    // allowed.
    require(source.guid != target.guid && rarity == rowOf(target).init_rarity && rarity >= kLeastRarityOfInheritance);
    // The giver must have a level, a stage or a destiny to pass on; experience within the first
    // level is not enough by itself.
    require(source.level > 1 || source.stage != 0 || !source.destiny_list.empty());
    // The price hangs on the giver's stage, read before the exchange below changes it.
    const auto& cost = g_hero_inherit_k.at(rowOf(source).init_rarity, source.stage);
    spend(player, {Goods::item(cost.need_item_id, cost.need_item_cnt)});
    const auto training = [](cs_hero& hero) {
        return std::tie(hero.level, hero.exp, hero.stage, hero.stage_exp, hero.destiny_list);
    };
    // The tuple holds references, so swapping tuples exchanges the fields of the two heroes
    // themselves. It is a true exchange: the giver takes over the level, experience, stage and
    // destiny that the other had. The tuple has a name because swap needs something it can bind
    // to.
    auto given = training(source);
    training(target).swap(given);
    announce(player, source);
    announce(player, target);
}

bool untouched(const cs_hero_soldier& soldier) {
    const g_soldiers_type* row = g_soldiers_type_k.find(soldier.soldiers_type);
    // A default soldier comes unlocked, so that alone is no training. For any other, or for one
    // that has no row, being unlocked counts as trained.
    const bool trained = soldier.is_unlock != 0 && !(row && row->is_default == 1);
    // The four slots joined by "or" give 0 only if each of them is empty.
    return !trained && soldier.level == 0 && (soldier.equip1 | soldier.equip2 | soldier.equip3 | soldier.equip4) == 0;
}

/// A hero as he came: no level, stage, skill, sky eye, jade hole or soldier gained.
bool untouched(const cs_hero& hero) {
    const auto skillAsItCame = [&](const cs_hero_passively_skill& skill) {
        // The slot, counted from 1, is found from the skill's address in the list. The lambda must
        // therefore take the skill by reference; a copy would lie elsewhere and give a meaningless
        // number.
        const size_t slot = &skill - hero.passively_skill_l.data() + 1;
        // The first slot must still hold the skill from the hero's row, and the others must be
        // empty.
        return skill.skill_level <= 1 && skill.skill_id == (slot == 1 ? rowOf(hero).passively_skill : 0);
    };
    return hero.level == 1 && hero.exp == 0 && hero.stage == 0 && hero.stage_exp == 0 &&
           std::ranges::all_of(hero.passively_skill_l, skillAsItCame) && hero.eye_data.is_unlock == 0 &&
           hero.passively_skills_guarantee_replace.empty() && hero.passively_skills_guarantee_levelup.empty() &&
           std::ranges::none_of(hero.magic_item, &cs_hero_magic_item_hole::is_unlock) &&
           std::ranges::all_of(hero.soldiers_list, [](const cs_hero_soldier& soldier) { return untouched(soldier); });
}

/// A card of the ranks goes into the book as it came, unlocked, unprotected, in no line-up of any kind and past the
/// freeze of its last sale; any other card goes in as long as it may be spent.
bool mayPutIn(Player& player, const cs_hero& hero) {
    if (!isSpendable(player, hero)) return false;
    // Types other than normal skip the stricter checks that follow.
    if (rowOf(hero).type != E_g_hero_type::normal) return true;
    const auto names = [&](const cs_ba& lineUp) { return std::ranges::count(lineUp.heros, hero.guid) > 0; };
    // Days become seconds, multiplied in 64 bits: a freeze of 3 days is 259200 seconds after the
    // card's time stamp.
    const uint64_t freeze = uint64_t{g_vip_k.at(player.state.player_info.vip).auction_freeze} * 86400;
    return !hero.is_lock && std::ranges::none_of(player.state.bas, names) &&
           player.now() >= hero.auction_freeze_ts + freeze && untouched(hero);
}

void putIn(Player& player, const cs_ulong& guid) {
    // Copied out first, since the hero is gone from the list by the time the book needs his id.
    const uint16_t id = heroOf(player, guid.ul).id;
    require(mayPutIn(player, heroOf(player, guid.ul)));
    removeHeroes(player, {guid.ul});
    auto& cards = player.state.cards;
    auto card = std::ranges::find(cards, id, &cs_card::template_id);
    // A new card starts at 0 because the next line counts it, so the first of its kind ends at 1.
    if (card == cards.end()) card = cards.insert(card, {id, 0});
    ++card->count;
    player.push<cs_s_push_type::card_update>(*card);
}

/// Refused when no card may go in.
void putAllIn(Player& player) {
    bool any = false;
    // Goes through a copy, as putIn removes heroes from the player's list while the loop runs.
    for (const cs_hero& hero : std::vector(player.state.heros)) {
        // Heroes who may not go in are passed over here; handed to putIn, the first of them would
        // be refused and end the run.
        if (!mayPutIn(player, hero)) continue;
        putIn(player, {hero.guid});
        any = true;
    }
    require(any);
}

// Both requests to comprehend share one handler, so they cost and roll alike. Inheritance names no
// function here because its handler asks for it itself.
const Feature growth("growth of heroes", [](Feature& feature) {
    feature.serve<Request::hero_add_exp>(train, E_g_function::hero_promote);
    feature.serve<Request::hero_upgrade_stage>(breakThrough, E_g_function::hero_break);
    feature.serve<Request::hero_comprehend>(comprehend, E_g_function::hero_destiny);
    feature.serve<Request::hero_ghost_comprehend>(comprehend, E_g_function::hero_destiny);
    feature.serve<Request::hero_destiny_lock>(lockDestiny, E_g_function::hero_destiny);
    feature.serve<Request::hero_protect>(protect);
    feature.serve<Request::hero_disintegrate>(recycle);
    feature.serve<Request::hero_inherit>(inherit);
    feature.serve<Request::card_put_in>(putIn);
    feature.serve<Request::card_put_in_allAvailable>(putAllIn);
});

}  // namespace
}  // namespace legions::localserver
