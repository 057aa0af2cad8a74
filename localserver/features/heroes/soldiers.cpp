// The gear and training of a hero's soldiers; a refusal carries the code that the soldiers' panel tells.
#include <algorithm>
#include <array>
#include <vector>

#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/functions.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

// The order is shared with gearNeededBy and gearWornBy: place 0 here is the first element of both
// arrays, so the three must change together.
constexpr std::array kPlaces = {&cs_hero_soldier::equip1, &cs_hero_soldier::equip2, &cs_hero_soldier::equip3,
                                &cs_hero_soldier::equip4};

// Gives a reference into the hero's own list, so that callers change the saved soldier in place. A
// type that the hero lacks is refused with the caller's code.
cs_hero_soldier& soldierOf(cs_hero& hero, uint8_t type, cs_error otherwise = cs_error::COMMON_TIPS_invalid_request) {
    const auto found = std::ranges::find(hero.soldiers_list, type, &cs_hero_soldier::soldiers_type);
    require(found != hero.soldiers_list.end(), otherwise);
    return *found;
}

// A type that the hero lacks counts as level 0 instead of being refused, so a type whose needed
// level is 0 passes requireLeading whatever the hero leads.
uint8_t levelOf(const cs_hero& hero, uint8_t type) {
    const auto found = std::ranges::find(hero.soldiers_list, type, &cs_hero_soldier::soldiers_type);
    return found == hero.soldiers_list.end() ? 0 : found->level;
}

/// A hero leads soldiers once they open, from a level on, and a type once the type that it follows is trained far
/// enough.
void requireLeading(const Player& player, const cs_hero& hero, const cs_hero_soldier& soldier) {
    requireFunction(player, E_g_function::soldiers);
    require(hero.level >= globalCount(E_g_global_var::soliders_open_need_level),
            cs_error::soldiers_not_meet_hero_level);
    const g_soldiers_type& row = g_soldiers_type_k.at(soldier.soldiers_type);
    require(levelOf(hero, row.need_soldiers_type) >= row.need_soldiers_level,
            cs_error::soldiers_not_meet_soldiers_level);
}

// Sends the hero's whole list of soldiers along with the type that was ordered, so it has to
// follow the change.
void announceSoldiers(Player& player, const cs_hero& hero, uint8_t type) {
    player.push<cs_s_push_type::soldier_update>(
        {hero.guid, type, {hero.soldiers_list.begin(), hero.soldiers_list.end()}});
}

// The gear that the next step asks for, by place; 0 marks a place that needs nothing.
std::array<uint16_t, 4> gearNeededBy(const cs_hero_soldier& soldier) {
    const auto of = [](const auto& row) {
        return std::array{row.need_item_1, row.need_item_2, row.need_item_3, row.need_item_4};
    };
    // A locked type reads the row of its type, an unlocked one the row of the level it is about to
    // leave: at level 3 that is row 3, not row 4.
    return soldier.is_unlock ? of(g_soldiers_levelup_k.at(soldier.soldiers_type, soldier.level))
                             : of(g_soldiers_type_k.at(soldier.soldiers_type));
}

std::array<uint16_t, 4> gearWornBy(const cs_hero_soldier& soldier) {
    return {soldier.equip1, soldier.equip2, soldier.equip3, soldier.equip4};
}

// A piece that the table does not know is refused with the same code as a hero whose level is too
// low.
void requireLevelFor(const cs_hero& hero, uint16_t piece) {
    const g_soldiers_equip* row = g_soldiers_equip_k.find(piece);
    require(row != nullptr && hero.level >= row->need_level, cs_error::soldiers_not_meet_hero_level);
}

/// The piece that the place needs, from the bag.
void wearOne(Player& player, const cs_soldiers_wear& order) {
    cs_hero& hero = heroOf(player, order.heroguid);
    cs_hero_soldier& soldier = soldierOf(hero, order.soldiers_type);
    // The client counts places from 1, so 1 to 4 become 0 to 3 below. Without the lower bound,
    // index 0 would read before the array.
    require(order.index >= 1 && order.index <= kPlaces.size());
    requireLeading(player, hero, soldier);
    const uint16_t needed = gearNeededBy(soldier)[order.index - 1];
    // The test for 0 matters: an order for item 0 would otherwise match a place that needs
    // nothing.
    require(needed != 0 && order.item_id == needed, cs_error::soldiers_not_wear_equip);
    requireLevelFor(hero, needed);
    uint16_t& worn = soldier.*kPlaces[order.index - 1];
    // Without this check the player would pay a second piece for a place already filled.
    require(worn != needed, cs_error::soldiers_already_wear_equip);
    // Paid before the place is written, so a player without the piece is refused with the place
    // unchanged.
    spend(player, {Goods::item(needed, 1)}, cs_error::soldiers_not_item);
    worn = needed;
    announceSoldiers(player, hero, order.soldiers_type);
}

/// Fills every missing place for which the player has the piece.
void wearAll(Player& player, const cs_soldiers_wear& order) {
    cs_hero& hero = heroOf(player, order.heroguid);
    cs_hero_soldier& soldier = soldierOf(hero, order.soldiers_type);
    requireLeading(player, hero, soldier);
    const auto needed = gearNeededBy(soldier);
    std::vector<size_t> missing;
    for (size_t place = 0; place < kPlaces.size(); ++place) {
        // A place that holds some other piece counts as missing too. With 7, 8, 0, 9 needed and 7,
        // 0, 0, 0 worn, places 1 and 3 are missing.
        if (needed[place] != 0 && soldier.*kPlaces[place] != needed[place]) missing.push_back(place);
    }
    require(!missing.empty(), cs_error::soldiers_already_wear_equip);
    // All missing places are checked before the first piece is spent, so one piece above the
    // hero's level refuses the whole order, even if the player does not hold that piece.
    for (const size_t place : missing) requireLevelFor(hero, needed[place]);
    bool woreAny = false;
    for (const size_t place : missing) {
        // Counted afresh for each place, since an earlier place may have taken the last piece of
        // the same kind.
        if (itemsHeld(player, needed[place]) == 0) continue;
        spend(player, {Goods::item(needed[place], 1)});
        soldier.*kPlaces[place] = needed[place];
        woreAny = true;
    }
    // Reached with nothing worn, it has spent nothing either, so the refusal costs the player
    // nothing.
    require(woreAny, cs_error::soldiers_not_item);
    announceSoldiers(player, hero, order.soldiers_type);
}

Goods substitutesFor(const cs_hero& hero, uint32_t copies) {
    // The variables of the five rarities follow that of the item.
    const auto item = E_g_global_var::soldier_hero_item_id;
    // The rarity is an offset from the item's own variable: a hero of initial rarity 2 reads the
    // second variable after it.
    const auto perCopy = static_cast<E_g_global_var>(idOf(item) + g_hero_k.at(hero.id).init_rarity);
    return Goods::item(globalCount(item), timesCount(globalCount(perCopy), copies));
}

/// What a step of training costs, the copies of the hero that it takes aside; each shortage by its own code.
std::vector<Goods> trainingCost(Player& player, const cs_hero& hero, const cs_hero_soldier& soldier, size_t copies) {
    if (!soldier.is_unlock) {
        const g_soldiers_type& row = g_soldiers_type_k.at(soldier.soldiers_type);
        return {resourceCost(row.need_res_type, row.need_res_sum)};
    }
    // The next level must have a row, although the price stands in the current one: a step from
    // level 4 to 5 needs both rows and charges row 4.
    require(g_soldiers_levelup_k.contains(soldier.soldiers_type, soldier.level + 1), cs_error::soldiers_is_max);
    const auto& step = g_soldiers_levelup_k.at(soldier.soldiers_type, soldier.level);
    // The minimum keeps the unsigned subtraction from wrapping: of 5 copies needed, 2 given leave
    // 3 to substitute, and 7 given leave 0.
    const Goods substitutes =
        substitutesFor(hero, step.need_additional_sum - std::min<uint32_t>(step.need_additional_sum, copies));
    // Checked ahead of the payment, because the spend in train reports any shortage with the one
    // code soldiers_not_icon.
    require(substitutes.count == 0 || itemsHeld(player, substitutes.id) >= substitutes.count,
            cs_error::soldiers_not_sum_hero);
    return {resourceCost(step.need_res_type, step.need_res_sum), substitutes};
}

void train(Player& player, const cs_soldiers_request& order) {
    cs_hero& hero = heroOf(player, order.heroguid);
    cs_hero_soldier& soldier = soldierOf(hero, order.soldiers_type, cs_error::soldiers_not_levelUpInfo);
    requireLeading(player, hero, soldier);
    // A copy listed twice would count as two towards the price.
    requireDistinct(order.heroguidL);
    for (const uint64_t copy : order.heroguidL) {
        require(copy != hero.guid && heroOf(player, copy).id == hero.id, cs_error::soldiers_not_sum_hero);
    }
    // All four places must match exactly, so one that needs nothing must also be empty.
    require(gearWornBy(soldier) == gearNeededBy(soldier), cs_error::soldiers_not_need_equip);
    spend(player, trainingCost(player, hero, soldier, order.heroguidL.size()), cs_error::soldiers_not_icon);
    // Unlocking leaves the level as it is; the next training then reads the row of that level.
    if (soldier.is_unlock) {
        ++soldier.level;
    } else {
        soldier.is_unlock = 1;
    }
    // The gear is used up by the step and does not return to the bag. The places start empty for
    // the needs of the new level.
    for (const auto place : kPlaces) soldier.*place = 0;
    announceSoldiers(player, hero, order.soldiers_type);
    // Comes last because hero and soldier refer into the player's heroes, and removing some of
    // them may leave those references dangling.
    removeHeroes(player, order.heroguidL);
}

void lead(Player& player, const cs_soldiers_change& order) {
    cs_hero& hero = heroOf(player, order.heroguid);
    // A type still locked cannot be chosen, even if the hero has it in the list.
    require(soldierOf(hero, order.soldiers_type).is_unlock);
    hero.chooes_soldier = order.soldiers_type;
    announce(player, hero);
}

const Feature soldiers("soldiers", [](Feature& feature) {
    feature.serve<Request::request_soldiers_wear>(wearOne);
    feature.serve<Request::request_soldiers_ghost_wear>(wearAll);
    feature.serve<Request::request_levelup_soldiers>(train);
    feature.serve<Request::request_soldiers_change>(lead);
});

}  // namespace
}  // namespace legions::localserver
