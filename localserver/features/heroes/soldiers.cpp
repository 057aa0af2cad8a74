// The gear and training of a hero's soldiers.
#include "localserver/features/heroes/possessions.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

constexpr std::array kPlaces = {&cs_hero_soldier::equip1, &cs_hero_soldier::equip2, &cs_hero_soldier::equip3,
                                &cs_hero_soldier::equip4};

cs_hero_soldier& soldierOf(cs_hero& hero, uint8_t type) {
    const auto found = std::ranges::find(hero.soldiers_list, type, &cs_hero_soldier::soldiers_type);
    require(found != hero.soldiers_list.end());
    return *found;
}

void announceSoldiers(Player& player, const cs_hero& hero, uint8_t type) {
    player.push<cs_s_push_type::soldier_update>({hero.guid, type, hero.soldiers_list});
}

std::array<uint16_t, 4> gearNeededBy(const cs_hero_soldier& soldier) {
    const auto of = [](const auto& row) {
        return std::array{row.need_item_1, row.need_item_2, row.need_item_3, row.need_item_4};
    };
    return soldier.is_unlock ? of(g_soldiers_levelup_k.at(soldier.soldiers_type, soldier.level))
                             : of(g_soldiers_type_k.at(soldier.soldiers_type));
}

/// Index 0 fills every place for which the player has the piece.
void wearGear(Player& player, const cs_soldiers_wear& order) {
    cs_hero& hero = heroOf(player, order.heroguid);
    cs_hero_soldier& soldier = soldierOf(hero, order.soldiers_type);
    const auto needed = gearNeededBy(soldier);
    for (size_t place = 0; place < kPlaces.size(); ++place) {
        const bool wanted = order.index == 0 ? itemsHeld(player, needed[place]) > 0 : order.index == place + 1;
        if (!wanted || soldier.*kPlaces[place] == needed[place]) continue;
        spend(player, {Goods::item(needed[place], 1)});
        soldier.*kPlaces[place] = needed[place];
    }
    announceSoldiers(player, hero, order.soldiers_type);
}

Goods substitutesFor(const cs_hero& hero, uint32_t copies) {
    // The variables of the five rarities follow that of the item.
    const auto item = E_g_global_var::soldier_hero_item_id;
    const auto perCopy = static_cast<E_g_global_var>(idOf(item) + g_hero_k.at(hero.id).init_rarity);
    return Goods::item(globalCount(item), copies * globalCount(perCopy));
}

void train(Player& player, const cs_soldiers_request& order) {
    cs_hero& hero = heroOf(player, order.heroguid);
    cs_hero_soldier& soldier = soldierOf(hero, order.soldiers_type);
    if (soldier.is_unlock) {
        require(g_soldiers_levelup_k.contains(soldier.soldiers_type, soldier.level + 1));
        const auto& step = g_soldiers_levelup_k.at(soldier.soldiers_type, soldier.level);
        const uint32_t missing =
            step.need_additional_sum - std::min<uint32_t>(step.need_additional_sum, order.heroguidL.size());
        spend(player, {resourceCost(step.need_res_type, step.need_res_sum), substitutesFor(hero, missing)});
        ++soldier.level;
    } else {
        const g_soldiers_type& row = g_soldiers_type_k.at(soldier.soldiers_type);
        spend(player, {resourceCost(row.need_res_type, row.need_res_sum)});
        soldier.is_unlock = 1;
    }
    for (const auto place : kPlaces) soldier.*place = 0;
    announceSoldiers(player, hero, order.soldiers_type);
    removeHeroes(player, order.heroguidL);
}

void lead(Player& player, const cs_soldiers_change& order) {
    cs_hero& hero = heroOf(player, order.heroguid);
    require(soldierOf(hero, order.soldiers_type).is_unlock);
    hero.chooes_soldier = order.soldiers_type;
    announce(player, hero);
}

const Feature soldiers("soldiers", [](Feature& feature) {
    feature.serve<Request::request_soldiers_wear>(wearGear);
    feature.serve<Request::request_soldiers_ghost_wear>(wearGear);
    feature.serve<Request::request_levelup_soldiers>(train);
    feature.serve<Request::request_soldiers_change>(lead);
});

}  // namespace
}  // namespace legions::localserver
