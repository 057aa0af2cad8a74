/*
 * Gathers from the player's state what one hero's battle properties depend on and hands it to
 * heroPropertySum; the resulting map is then what powerOf takes. Worn gear is held by guid, so it
 * is looked up in the player's own lists and passed on as pointers into them. Those pointers stay
 * good only while these lists are not changed, which holds here because the player is const
 * throughout.
 */
#include "localserver/features/heroes/properties.h"

#include <map>

#include "tables/rows.h"
#include "tables/rules/hero_property_sum.h"

namespace legions::localserver {
namespace {

template <class Record>
const Record* findIn(const std::vector<Record>& records, uint64_t guid) {
    const auto found = std::ranges::find(records, guid, &Record::guid);
    // Guid 0 gives null even if a record carries it, so an empty place never matches.
    return guid == 0 || found == records.end() ? nullptr : &*found;
}

/// One entry for each kind of equipment, as the client's hero has.
std::vector<const cs_hero_equip*> equipsOf(const Player& player, const cs_hero& hero) {
    std::map<E_g_hero_equip_type, const cs_hero_equip*> bySlot;
    // Each type starts as null, so a hero with one piece on, out of four types, would yield one
    // pointer and three nulls, in the order of the type values.
    for (const g_hero_equip_type& type : g_hero_equip_type_k) bySlot[E_g_hero_equip_type{type.id}] = nullptr;
    for (const cs_hero_equip_slot& worn : hero.equip_l) {
        // The key is the type in the piece's table row, not the worn entry's place; of two pieces
        // of one type the later wins.
        if (const cs_hero_equip* equip = worn.id == 0 ? nullptr : findIn(player.state.hero_equip_l, worn.guid))
            bySlot[E_g_hero_equip_type{g_hero_equip_k.at(equip->id).type}] = equip;
    }
    std::vector<const cs_hero_equip*> equips;
    for (const auto& [slot, equip] : bySlot) equips.push_back(equip);
    return equips;
}

std::vector<const cs_hero_magic_weapon*> treasuresOf(const Player& player, const cs_hero& hero) {
    std::map<E_g_hero_magic_weapon_slot, const cs_hero_magic_weapon*> bySlot = {
        {E_g_hero_magic_weapon_slot::slot1, nullptr}, {E_g_hero_magic_weapon_slot::slot2, nullptr}};
    for (const cs_hero_magic_weapon_slot& worn : hero.weapon_l) {
        // Here the key is the worn entry's own slot number. A guid that is not found leaves the
        // slot null.
        if (const auto* treasure = worn.id == 0 ? nullptr : findIn(player.state.hero_magic_weapon_l, worn.guid))
            bySlot[E_g_hero_magic_weapon_slot{worn.slot}] = treasure;
    }
    std::vector<const cs_hero_magic_weapon*> treasures;
    for (const auto& [slot, treasure] : bySlot) treasures.push_back(treasure);
    return treasures;
}

/// Those of the guide line's stages passed, of the kinds of heroes gathered, of the manual's pages filled and of the
/// titles worn.
std::vector<uint32_t> globalBuffIdsOf(const Player& player) {
    std::vector<uint16_t> gathered;
    std::ranges::copy_if(player.state.hero_gather_record, std::back_inserter(gathered),
                         [](uint16_t id) { return g_hero_k.contains(id); });
    std::vector<uint32_t> ids = guideBuffIds(player.state.guide.current_index.guide_stage);
    for (const auto& more : {gatherBuffIds(gathered), manualBuffIds(gathered), titleBuffIds(player.state.titles)})
        ids.insert(ids.end(), more.begin(), more.end());
    // Zeros from any of the four sources go, but an id that two sources give stays twice.
    std::erase(ids, 0u);
    return ids;
}

OwnerBonuses bonusesOf(const Player& player, const g_hero& hero) {
    OwnerBonuses bonuses{.globalBuffs = globalBuffProperties(hero, globalBuffIdsOf(player)),
                         .riding = player.state.riding};
    for (const cs_mount& mount : player.state.mounts) {
        // With several mounts marked as ridden, the last one with a table row counts.
        if (mount.is_ride == 1 && g_mount_k.contains(mount.id)) bonuses.mount = mount;
    }
    return bonuses;
}

}  // namespace

PropertyMap propertiesOf(const Player& player, const cs_hero& hero, std::span<const uint16_t> lineUp) {
    const OwnerBonuses bonuses = bonusesOf(player, g_hero_k.at(hero.id));
    const auto profession =
        std::ranges::find(player.state.professions, g_hero_k.at(hero.id).prof, &cs_profession::profession);
    // The sum gets the bonuses by address, so they must live until it returns.
    return heroPropertySum({.hero = hero,
                            .equips = equipsOf(player, hero),
                            .treasures = treasuresOf(player, hero),
                            .profession = profession == player.state.professions.end() ? nullptr : &*profession,
                            .lineUp = lineUp,
                            .owner = &bonuses});
}

uint32_t powerOf(const cs_hero& hero, const PropertyMap& properties) {
    return heroPowerOver(hero, properties, hero.eye_data.is_unlock == 1);
}

}  // namespace legions::localserver
