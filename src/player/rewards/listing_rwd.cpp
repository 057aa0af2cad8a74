/*
 * Flattens a bundle of rewards into the rows that a grid of cells shows. The kinds are appended
 * one after another in a fixed order, which is the order of the cells, as nothing here sorts them
 * afterwards. Rows of the same type and id are merged through one helper where stacking is wanted;
 * the rest stay one row for each entry.
 */
#include "player/rewards/listing_rwd.h"

#include <algorithm>

#include "player/rewards/rwd_util.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Rows = std::vector<ListingRwd>;
using Type = E_g_reward_type;

constexpr uint8_t kPlayerExpRarity = 2;
constexpr uint16_t kEnergyTemplateId = 10;

// Adds the count to the first row of the same type and id, or appends the row if there is none.
// The flags of the row already there stay, since Equals looks at type and id alone.
void gather(Rows& rows, const ListingRwd& row) {
    const auto same = std::ranges::find_if(rows, [&](const ListingRwd& other) { return other.Equals(row); });
    if (same == rows.end()) {
        rows.push_back(row);
    } else {
        same->RwdCount += row.RwdCount;
    }
}

/// One row for each unit, and after those one row with a count for each id that `stacks`.
template <class Unit, class Stacks>
void listUnits(Rows& rows, Type type, const std::vector<Unit>& units, Stacks stacks) {
    // Stacked rows wait here so that they land behind the single ones: ids 7, 9, 7 with 7 stacking
    // give a row for 9, then a row for 7 with count 2.
    Rows stacked;
    for (const Unit& unit : units) {
        if (stacks(unit.id)) {
            gather(stacked, {type, unit.id, 1});
        } else {
            rows.push_back({.RwdType = type, .TemplateId = unit.id, .HideCount = type == Type::hero});
        }
    }
    rows.insert(rows.end(), stacked.begin(), stacked.end());
}

void listResources(Rows& rows, const cs_rewards& rwds, bool withMoney) {
    for (const auto& [type, value] : rwds.resources) {
        // The loot pages ask for a list without money because they show it as a figure of its own;
        // listed here too, it would appear twice.
        if (withMoney || type != E_g_res_type::money) rows.push_back({Type::resource, type, value});
    }
    for (const auto& [type, value] : rwds.hegemony_resources)
        rows.push_back({Type::resource, g_hegemony_res_type_k.at(type).res_type, value});
}

void listEnergy(Rows& rows, const std::vector<cs_energy>& energy) {
    // Amounts are summed while the rows still carry their energy type, and the shared id is put on
    // afterwards. Energy of (1, 5), (2, 3), (1, 5) thus gives two rows, of 10 and 3; with the
    // shared id put on first they would merge into one of 13.
    Rows byType;
    for (const auto& [type, value] : energy) gather(byType, {Type::energy, type, value});
    for (const ListingRwd& row : byType) rows.push_back({Type::energy, kEnergyTemplateId, row.RwdCount});
}

}  // namespace

uint8_t ListingRwd::GetRarity() const {
    return RwdType == Type::player_exp ? kPlayerExpRarity : RwdUtil::GetRarity(RwdType, TemplateId);
}

// With isOverlap, equal items are merged and heroes that are not of the normal type stack. Magic
// weapons of the exp type stack whatever the flag says. Experience of 0 gives no row.
std::vector<ListingRwd> RwdUtil::ToListingRwd(const cs_rewards& rwds, bool isConvertMoneyToItem, bool isOverlap) {
    Rows rows;
    for (const cs_player_equip& equip : rwds.equipments) rows.push_back({Type::player_equipment, equip.equip_id});
    for (const auto& [id, count] : rwds.items) {
        if (isOverlap) {
            gather(rows, {Type::item, id, count});
        } else {
            rows.push_back({Type::item, id, count});
        }
    }
    listUnits(rows, Type::hero, rwds.heros,
              [&](uint16_t id) { return isOverlap && g_hero_k.at(id).type != E_g_hero_type::normal; });
    for (const cs_hero_equip& equip : rwds.hero_equips) rows.push_back({Type::hero_equip, equip.id});
    listUnits(rows, Type::hero_magic_weapon, rwds.hero_magic_weapons,
              [](uint16_t id) { return g_hero_magic_weapon_k.at(id).type == E_g_hero_magic_weapon_type::exp; });
    listResources(rows, rwds, isConvertMoneyToItem);
    for (const cs_mount& mount : rwds.mounts) rows.push_back({Type::mount, mount.id});
    if (rwds.player_exp != 0) rows.push_back({Type::player_exp, 0, rwds.player_exp});
    if (rwds.amass_exp != 0) rows.push_back({Type::amass_exp, 0, rwds.amass_exp});
    listEnergy(rows, rwds.energy);
    for (const uint16_t id : rwds.hegemony_captures)
        rows.push_back({.RwdType = Type::hero, .TemplateId = id, .RwdCount = 1, .IsHegemonyCaptive = true});
    return rows;
}

}  // namespace legions
