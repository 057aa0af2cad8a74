// Wearing, raising and recycling equipment.
#include <algorithm>
#include <optional>

#include "localserver/features/activities/seven_day.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/functions.h"
#include "localserver/features/tasks/routine.h"
#include "tables/rows.h"
#include "tables/rules/hero_rules.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Var = E_g_global_var;
using Cultivation = cs_hero_equip_cultivate_result;

// The static row of a piece; at is used, so the id must be one that the table knows.
const g_hero_equip& rowOf(const cs_hero_equip& equip) {
    return g_hero_equip_k.at(equip.id);
}

/// A weapon goes to a hero of its kind of attack.
bool fits(const cs_hero& hero, const g_hero_equip& row) {
    // Everything but a weapon fits any hero; a weapon must share the kind of attack that the
    // hero's row names.
    return row.type != E_g_hero_equip_type::weapon || row.atk_type == g_hero_k.at(hero.id).atk_type;
}

// The fit is checked here because the order comes with any pair of hero and piece that the player
// owns; putting the piece on is left to wear.
void wearOne(Player& player, const cs_hero_equip_wear& order) {
    cs_hero& hero = heroOf(player, order.hero_guid);
    const cs_hero_equip& equip = equipOf(player, order.equip_guid);
    require(fits(hero, rowOf(equip)));
    wear(player, hero, equip);
}

/// Puts on every free piece that is rarer than the one of its type which the hero wears.
template <class Piece, class Table, class Slots, class Fits>
void wearBest(Player& player, cs_hero& hero, const std::vector<Piece>& pieces, const Table& table, const Slots& slots,
              Fits fits) {
    // The slots are the hero's live list, not a copy, so each piece is measured against what
    // earlier turns put on. From an empty slot, a bag of rarities 2, 4 and 3 puts on the 2, then
    // the 4, and passes over the 3.
    for (const Piece& piece : pieces) {
        const auto& row = table.at(piece.id);
        // An equal rarity counts as good enough, so a piece is not swapped for its like.
        const bool hasAsGood = std::ranges::any_of(slots, [&](const auto& worn) {
            return table.at(worn.id).type == row.type && table.at(worn.id).rarity >= row.rarity;
        });
        // A piece that any hero wears, this one included, is left where it is, so dressing one
        // hero never undresses another.
        if (!hasAsGood && fits(row) && !wearerOf(player, piece.guid)) wear(player, hero, piece);
    }
}

void wearAll(Player& player, const cs_ulong& guid) {
    cs_hero& hero = heroOf(player, guid.ul);
    wearBest(player, hero, player.state.hero_equip_l, g_hero_equip_k, hero.equip_l,
             [&](const g_hero_equip& row) { return fits(hero, row); });
    // Treasures of the exp type are kept out.
    wearBest(player, hero, player.state.hero_magic_weapon_l, g_hero_magic_weapon_k, hero.weapon_l,
             [](const g_hero_magic_weapon& row) { return row.type != E_g_hero_magic_weapon_type::exp; });
}

void takeAllOff(Player& player, const cs_ulong& guid) {
    cs_hero& hero = heroOf(player, guid.ul);
    // Clearing the hero's lists only ends the wearing; the pieces themselves live in the player's
    // own lists and are not touched.
    hero.equip_l.clear();
    hero.weapon_l.clear();
    announce(player, hero);
}

/// Why a piece cannot rise by one level: a piece in the bag, at its last level, above the player's level or short of
/// money.
std::optional<cs_error> levelRefusal(Player& player, const cs_hero_equip& equip) {
    // The table has a row for each level, and a row for the next level must exist for the piece to
    // rise to it.
    if (!wearerOf(player, equip.guid) || !g_hero_equip_levelup_condition_k.contains(equip.id, equip.level + 1))
        return cs_error::COMMON_TIPS_invalid_request;
    // The price and the player's level for a step stand in the row of the level being left, not of
    // the one reached. Money is asked last, so being short of it is reported only when nothing
    // else stands in the way.
    const auto& step = g_hero_equip_levelup_condition_k.at(equip.id, equip.level);
    if (step.need_player_level > player.state.player_info.level) return cs_error::COMMON_TIPS_invalid_request;
    if (step.need_money > player.state.money) return cs_error::COMMON_TIPS_not_enough_res;
    return std::nullopt;
}

/// Gives the number of levels gained.
uint8_t raise(Player& player, cs_hero_equip& equip, int most) {
    // Counts the levels that can be afforded first and pays for them in one sum afterwards, so the
    // piece itself does not change inside the loop.
    uint8_t gained = 0;
    uint32_t price = 0;
    while (gained < most && g_hero_equip_levelup_condition_k.contains(equip.id, equip.level + gained + 1)) {
        const auto& step = g_hero_equip_levelup_condition_k.at(equip.id, equip.level + gained);
        // The sum is made in 64 bits and never passes the player's money, so price cannot wrap.
        // With 1000 money and steps of 300, 400 and 500, two levels are taken for 700; the third
        // would bring it to 1200 and ends the loop.
        if (step.need_player_level > player.state.player_info.level ||
            uint64_t{price} + step.need_money > player.state.money)
            break;
        price += step.need_money;
        ++gained;
    }
    spend(player, {money(price)});
    equip.level += gained;
    // Without a gain there is nothing to count or to tell the client; the caller decides whether
    // that is a refusal.
    if (gained == 0) return 0;
    countRoutine(player, E_g_routine_type::buy_hero_equip_level_time, gained);
    announce(player, equip);
    return gained;
}

cs_hero_equip_levelup_resp raiseOne(Player& player, const cs_hero_equip_levelup& order) {
    cs_hero_equip& equip = equipOf(player, order.guid);
    // Asked before raise, which merely stops and gives 0 without saying why.
    if (const auto refusal = levelRefusal(player, equip)) refuse(*refusal);
    const uint8_t gained = raise(player, equip, order.count);
    // An order for zero levels gets past the refusal above and is caught here.
    require(gained > 0);
    // As the game's server does, each gain is listed as the first double.
    return {gained, std::vector<uint8_t>(gained, 1)};
}

/// Refused when no piece rises: as short of money when one of them is.
void raiseAll(Player& player, const cs_hero_equip_ghost_levelup& order) {
    // Pieces rise in the order in which they are worn, each as far as it can, so the first ones
    // have the first claim on the money.
    bool raised = false;
    cs_error refusal = cs_error::COMMON_TIPS_invalid_request;
    for (const auto& worn : heroOf(player, order.hero_guid).equip_l) {
        // A guid of 0 in the order means every piece that the hero wears; any other picks out that
        // one.
        if (order.equip_guid != 0 && order.equip_guid != worn.guid) continue;
        cs_hero_equip& equip = equipOf(player, worn.guid);
        // Once a piece has been found short of money, that reason stays and a later piece's reason
        // does not replace it.
        if (const auto why = levelRefusal(player, equip); why && refusal != cs_error::COMMON_TIPS_not_enough_res)
            refusal = *why;
        // The call stands on the left of the "or" on purpose: the other way round, the first
        // success would keep all later pieces from being raised.
        raised = raise(player, equip, UINT8_MAX) > 0 || raised;
    }
    require(raised, refusal);
}

/// The value of each gem, by its item. An item that counts nothing is no gem: it would be spent for nothing, and the
/// gems that one level takes are counted by dividing by the value.
std::map<uint32_t, uint32_t> gems() {
    // A map keeps its keys in order, so those who walk it meet the gems by rising item id.
    std::map<uint32_t, uint32_t> values{
        {globalCount(Var::hero_equip_inlay_item0_id), globalCount(Var::hero_equip_inlay_item0_afford)},
        {globalCount(Var::hero_equip_inlay_item1_id), globalCount(Var::hero_equip_inlay_item1_afford)},
        {globalCount(Var::hero_equip_inlay_item2_id), globalCount(Var::hero_equip_inlay_item2_afford)},
        {globalCount(Var::hero_equip_inlay_item3_id), globalCount(Var::hero_equip_inlay_item3_afford)}};
    std::erase_if(values, [](const auto& gem) { return gem.second == 0; });
    return values;
}

// The need of the present inlay level, scaled by the piece's rarity. The level must have a row, so
// inlayStepOpen is asked before this.
uint32_t inlayNeed(const cs_hero_equip& equip) {
    return HeroUtil::RarityConsumeValue(rowOf(equip).rarity,
                                        g_hero_equip_inlay_condition_k.at(equip.inlay_level).need_value);
}

/// Whether the piece may leave its inlay level: there is a next one, and the player's level and the piece's star
/// stage reach what the step names.
bool inlayStepOpen(const Player& player, const cs_hero_equip& equip) {
    const auto* condition = g_hero_equip_inlay_condition_k.find(equip.inlay_level);
    // The piece needs an inlay row for both the level it has and the next; at its last level the
    // second is missing and the step is closed.
    if (!condition || !g_hero_equip_inlay_k.contains(equip.id, equip.inlay_level) ||
        !g_hero_equip_inlay_k.contains(equip.id, equip.inlay_level + 1))
        return false;
    // A piece whose star value has no row counts as stage 0, so it can still take the steps that
    // ask for no star.
    const auto* star = g_hero_equip_add_star_k.find(equip.id, equip.star_value);
    return player.state.player_info.level >= condition->need_player_level &&
           (star ? star->stage : 0) >= condition->need_star;
}

/// A worn piece takes gems up to its last inlay level, each level from a player's level and a star on.
void requireInlaying(Player& player, const cs_hero_equip& equip) {
    require(wearerOf(player, equip.guid) && inlayStepOpen(player, equip));
}

void inlay(Player& player, const cs_hero_equip_inlay& order) {
    cs_hero_equip& equip = equipOf(player, order.guid);
    requireInlaying(player, equip);
    // A count of zero is refused along with items that are not gems.
    require(gems().contains(order.item_id) && order.count > 0);
    // Worked out before anything is spent, so that a total too large to hold is refused while the
    // player still has the gems.
    const uint32_t value = addedCount(equip.inlay_value, timesCount(gems().at(order.item_id), order.count));
    spend(player, {Goods::item(order.item_id, order.count)});
    countRoutine(player, E_g_routine_type::hero_equip_inlay, order.count);
    equip.inlay_value = value;
    // Many gems at once rise level by level, each step asking what the first asks; what a closed step stops is kept.
    while (inlayStepOpen(player, equip) && equip.inlay_value >= inlayNeed(equip)) {
        // The need must be taken off before the level rises, for inlayNeed reads the level. A
        // value of 250 against needs of 100 and then 120 goes to 150 and then 30, two levels
        // higher, and the 30 counts toward the next.
        equip.inlay_value -= inlayNeed(equip);
        ++equip.inlay_level;
    }
    announce(player, equip);
}

/// One level, from the smallest gems up.
void inlayOneLevel(Player& player, const cs_ulong_double& order) {
    // A reference and not a copy: inlay, called below, changes this same piece, and the loop reads
    // its new level and value on each turn.
    const cs_hero_equip& equip = equipOf(player, order.value1);
    requireInlaying(player, equip);
    // Without this, a player holding no gems would pass through the loop with nothing done and no
    // refusal.
    require(std::ranges::any_of(gems(), [&](const auto& gem) { return itemsHeld(player, gem.first) > 0; }),
            cs_error::COMMON_TIPS_not_enough_res);
    // Remembered so that the loop can tell when the level has moved and stop before it spends gems
    // on the next one. That comparison comes first in the loop because a piece at its new level
    // may have no further need to look up.
    const uint8_t from = equip.inlay_level;
    for (const auto& [item, value] : gems()) {
        if (equip.inlay_level != from || equip.inlay_value >= inlayNeed(equip)) return;
        // Rounds up to the gems that close the gap, or takes all that are held if they are too
        // few. At 30 of 100, gems worth 20 give (70 + 19) / 20 = 4; a player with 3 of them
        // reaches 90, and the next kind covers the last 10.
        const uint32_t count =
            std::min(itemsHeld(player, item), (inlayNeed(equip) - equip.inlay_value + value - 1) / value);
        // A kind that the player lacks is skipped, since inlay refuses a count of zero and would
        // end the whole order.
        if (count > 0) inlay(player, {equip.guid, static_cast<uint16_t>(item), count});
    }
}

void addStar(Player& player, const cs_equip_add_star& order) {
    // Works on a copy, so that the star raised in the next line reaches the player's list only
    // once every check and the payment are behind it.
    cs_hero_equip equip = equipOf(player, order.equip_guid);
    const auto* next = g_hero_equip_add_star_k.find(equip.id, ++equip.star_value);
    // The order must bring exactly as many pieces as the star asks for, neither fewer nor more.
    require(next && order.equip_list.size() == next->need_same_cnt && wearerOf(player, equip.guid));
    require(player.state.player_info.level >= next->need_player_level);
    // One piece listed twice would otherwise pass for two.
    requireDistinct(order.equip_list);
    // What is used up must be of the same id, worn by nobody and not the piece that gains the
    // star.
    for (const uint64_t used : order.equip_list)
        require(used != equip.guid && equipOf(player, used).id == equip.id && !wearerOf(player, used));
    spend(player, {resourceCost(next->need_res_type, next->need_res_value)});
    removeEquips(player, order.equip_list);
    // The piece is looked up again by guid, because taking others out of the list may have moved
    // it.
    announce(player, equipOf(player, equip.guid) = equip);
}

// Points to the places where one property is kept in each record: saved value, waiting change,
// result of a roll and ceiling. Rolling, judging and saving can then share one loop over the
// properties.
struct Cultivated {
    E_g_battle_prop property;
    float Cultivation::* saved;
    float Cultivation::* unsaved;
    float cs_hero_equip_cultivate_single_result::* single;
    float g_hero_equip_cultivate_ceiling::* ceiling;
};

using Single = cs_hero_equip_cultivate_single_result;
using Ceiling = g_hero_equip_cultivate_ceiling;

// Each loop over the properties runs through this table, so a property without a row here is
// neither rolled, nor judged, nor saved.
constexpr Cultivated kCultivated[] = {
    {E_g_battle_prop::critical, &Cultivation::critical, &Cultivation::unsave_critical, &Single::critical,
     &Ceiling::critical},
    {E_g_battle_prop::critical_resist, &Cultivation::critical_resist, &Cultivation::unsave_critical_resist,
     &Single::critical_resist, &Ceiling::critical_resist},
    {E_g_battle_prop::evade, &Cultivation::evade, &Cultivation::unsave_evade, &Single::evade, &Ceiling::evade},
    {E_g_battle_prop::evade_resist, &Cultivation::evade_resist, &Cultivation::unsave_evade_resist,
     &Single::evade_resist, &Ceiling::evade_resist},
};

// Adds the waiting changes to the saved values or drops them, and sets them to zero either way.
// With 10 saved and -2 waiting, keeping gives 8 and dropping leaves 10.
void keepRoll(Cultivation& values, bool keep) {
    for (const Cultivated& one : kCultivated)
        values.*one.saved += std::exchange(values.*one.unsaved, 0) * (keep ? 1 : 0);
}

/// Of several rolls, one is kept when it raises the whole, or, when the player named properties, when it raises one of
/// them and lowers none.
bool keeps(const Single& rolled, const cs_hero_equip_cultivate& order) {
    float total = 0;
    bool raises = false, lowers = false;
    for (const Cultivated& one : kCultivated) {
        const float change = rolled.*one.single;
        total += change;
        const uint8_t property = idOf(one.property);
        // The total takes in all properties; only the named ones decide whether the roll raises or
        // lowers.
        if (std::ranges::find(order.attrsShouldbeSave, property) == order.attrsShouldbeSave.end()) continue;
        raises = raises || change > 0;
        lowers = lowers || change < 0;
    }
    // Changes of +3 and -1 make a total of 2 and are kept under the first way. Under the second
    // they are dropped if the property that lost 1 was named. When no property is named there,
    // nothing is kept.
    return order.isPowerup_save ? total > 0 : raises && !lowers;
}

Single roll(Random& random, Cultivation& values, const Ceiling& ceiling) {
    Single rolled;
    for (const Cultivated& one : kCultivated) {
        const float saved = values.*one.saved;
        // The draw runs from -2 to 5, as the upper end is left out. The change is measured after
        // the clamp, so adding it later cannot pass the limits: at 98 of 100 a draw of 5 gives 2,
        // and at 1 a draw of -2 gives -1.
        const float change =
            std::clamp(saved + static_cast<float>(random.range(-2, 6)), 0.0f, ceiling.*one.ceiling) - saved;
        // Writes over a change still waiting from an earlier roll, so a single roll that was not
        // saved is lost with the next.
        values.*one.unsaved = rolled.*one.single = change;
    }
    return rolled;
}

/// A single roll waits to be saved; of several, those that the order's way keeps are kept. Diamonds that the player is
/// short of are paid with real ones, as the client offers.
Cultivation cultivate(Player& player, const cs_hero_equip_cultivate& order) {
    const g_hero_equip_cultivate_times& way = requireRow(g_hero_equip_cultivate_times_k.find(order.count));
    // The client offers five, ten or fifty rolls only once their function is open.
    requireFunction(player, E_g_function{way.unlock_function});
    cs_hero_equip& equip = equipOf(player, order.guid);
    // The ceilings hang on rarity and on a band of levels whose two ends both belong to it.
    const auto* ceiling = g_hero_equip_cultivate_ceiling_k.findIf([&](const Ceiling& row) {
        return row.hero_equip_rarity == rowOf(equip).rarity && row.hero_equip_level_min <= equip.level &&
               equip.level <= row.hero_equip_level_max;
    });
    require(ceiling != nullptr);
    // Refuses a piece whose every property is at its ceiling, before the player pays for rolls
    // that could not raise it.
    require(std::ranges::any_of(
        kCultivated, [&](const Cultivated& one) { return equip.cultivate.*one.saved < (*ceiling).*one.ceiling; }));
    const auto& cost = requireRow(g_hero_equip_cultivate_consume_type_k.find(order.type));
    const uint32_t times = way.times;
    const uint32_t price = timesCount(cost.need_res_value, times);
    spend(player, {Goods::item(globalCount(Var::hero_cultivate_consume_item_id), timesCount(cost.need_item_cnt, times)),
                   cost.need_res_type == idOf(E_g_res_type::diamond) ? diamonds(player, price)
                                                                     : resourceCost(cost.need_res_type, price)});

    // Counted by the kind of payment, because rebirth works out from these three numbers how many
    // items to give back.
    Cultivation& values = equip.cultivate;
    (order.type == 1   ? values.consume1_times
     : order.type == 2 ? values.consume2_times
                       : values.consume3_times) += times;
    // The results of an earlier order go, so the answer lists the rolls of this one alone.
    values.multiResults.clear();
    addToSevenDayCount(player, E_g_sevenDay_activity_type::hero_equip_cultivate_times, times);
    countRoutine(player, E_g_routine_type::hero_equip_cultivate, times);
    for (uint32_t i = 0; i < times; ++i) {
        Single rolled = roll(player.world().random, values, *ceiling);
        // Leaves the change waiting in the unsaved fields for saveRoll, with no entry in the list
        // of results.
        if (times == 1) break;
        rolled.isSave = keeps(rolled, order);
        values.multiResults.push_back(rolled);
        // Settled before the next roll, which starts from the saved values: a kept gain is built
        // upon, and a dropped roll leaves no trace.
        keepRoll(values, rolled.isSave);
    }
    announce(player, equip);
    return values;
}

Cultivation saveRoll(Player& player, const cs_ulong& guid) {
    cs_hero_equip& equip = equipOf(player, guid.ul);
    // Saving twice adds nothing the second time, as the first save set the waiting changes to
    // zero.
    keepRoll(equip.cultivate, true);
    announce(player, equip);
    return equip.cultivate;
}

cs_rewards rebirth(Player& player, const cs_ulong& guid) {
    cs_hero_equip& equip = equipOf(player, guid.ul);
    spend(player, {resourceCost(globalCount(Var::hero_foster_rebirth_need_res_type),
                                globalCount(Var::hero_foster_rebirth_need_res_value))});
    // Clears values, waiting changes and counters together. The old record is held on to because
    // its counters say how much is owed.
    const Cultivation old = std::exchange(equip.cultivate, {});
    announce(player, equip);
    // Gives back the cultivating items alone, not the money or diamonds paid beside them. At 2
    // items a roll, 10 rolls of a type return 20.
    const auto itemsFor = [](int type, uint32_t times) {
        return timesCount(g_hero_equip_cultivate_consume_type_k.at(type).need_item_cnt, times);
    };
    const uint32_t items = addedCount(addedCount(itemsFor(1, old.consume1_times), itemsFor(2, old.consume2_times)),
                                      itemsFor(3, old.consume3_times));
    return grant(player, {Goods::item(globalCount(Var::hero_cultivate_consume_item_id), items)});
}

cs_rewards recycle(Player& player, const cs_hero_equip_disintegrate& order) {
    std::vector<Goods> yield;
    for (const uint64_t guid : order.l) {
        const cs_hero_equip& equip = equipOf(player, guid);
        const g_hero_equip& row = rowOf(equip);
        // The row prices a single piece, so the value is multiplied by the number of pieces that
        // make up the equipment.
        yield.push_back(resourceCost(row.piece_disintegrate_res_type,
                                     timesCount(row.piece_disintegrate_res_value, row.piece_item_cnt)));
        // Starts an empty sum of money as the last entry; the loop below adds to whatever stands
        // last, so nothing may be pushed in between.
        yield.push_back(money(0));
        // Returns what raise charged, which takes each price from the level being left: a piece at
        // level 3 gives back the prices of levels 0, 1 and 2.
        for (int level = 0; level < equip.level; ++level)
            yield.back().count =
                addedCount(yield.back().count, g_hero_equip_levelup_condition_k.at(row.id, level).need_money);
    }
    // Comes after the loop, which still has to read the pieces by their guids.
    removeEquips(player, order.l);
    return grant(player, yield);
}

// The requests for inlay and cultivation are tied to the function they belong to; the others are
// served without one.
const Feature equipment("equipment of heroes", [](Feature& feature) {
    feature.serve<Request::hero_equip_wear>(wearOne);
    feature.serve<Request::hero_equip_ghost_wear>(wearAll);
    feature.serve<Request::hero_down_ghost_wear>(takeAllOff);
    feature.serve<Request::hero_equip_levelup>(raiseOne);
    feature.serve<Request::hero_equip_ghost_levelup>(raiseAll);
    feature.serve<Request::hero_equip_inlay>(inlay, E_g_function::hero_equip_inlay);
    feature.serve<Request::hero_equip_ghost_inlay>(inlayOneLevel, E_g_function::hero_equip_inlay);
    feature.serve<Request::hero_equip_add_star>(addStar);
    feature.serve<Request::hero_equip_cultivate>(cultivate, E_g_function::hero_equip_cultivate);
    feature.serve<Request::hero_equip_cultivate_save>(saveRoll, E_g_function::hero_equip_cultivate);
    feature.serve<Request::hero_equip_rebirth>(rebirth, E_g_function::hero_equip_cultivate);
    feature.serve<Request::hero_equip_disintegrate>(recycle);
});

}  // namespace
}  // namespace legions::localserver
