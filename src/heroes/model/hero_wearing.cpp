// What a hero wears: equipment, treasures and jades.
#include "heroes/gear/hero_gear.h"
#include "heroes/gear/hero_magic_item_hole_state.h"
#include "heroes/model/hero_state.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "protocol/messages/equipment_growth.h"
#include "tables/rows.h"

namespace legions {
namespace {

// A slot whose pointer is null is empty and is left out; the others keep the order of the slots.
template <class Slots>
std::vector<typename Slots::mapped_type> wornIn(const Slots& slots) {
    std::vector<typename Slots::mapped_type> worn;
    for (const auto& [slot, piece] : slots) {
        if (piece) worn.push_back(piece);
    }
    return worn;
}

template <class Slots>
TemplateIds idsIn(const Slots& slots) {
    TemplateIds ids;
    // The number of slots is the most that can be needed, as empty ones add nothing.
    ids.reserve(slots.size());
    for (const auto& [slot, piece] : slots) {
        if (piece) ids.push_back(piece->id());
    }
    return ids;
}

// An empty hole counts as level 0. A jade of the same level as the present one is no improvement,
// and a higher one must still be accepted by the hole.
bool wouldImprove(const HeroMagicItemHoleState& hole, const g_hero_magic_item_jade& jade) {
    return jade.level > (hole.jade() ? hole.jade()->level : 0) &&
           hole.IsCanSetJade(jade.id) == HeroMagicItemHoleState::CanSetJade::OK;
}

}  // namespace

// The holes are built from the record at each call and returned by value, so adding or removing
// entries in the result leaves the record alone. If two entries share an index, the first one
// stays.
HeroState::JadeHoles HeroState::magicItem() const {
    JadeHoles holes;
    for (const cs_hero_magic_item_hole& hole : record_.magic_item)
        holes.try_emplace(E_g_hero_magic_item_hole_type{hole.index}, hole, held());
    return holes;
}

// Compares filled slots with all slots, so it relies on empty slots being in the map with a null
// pointer. A map without entries gives true.
bool HeroState::HasAllEquip() const {
    return wornIn(equipStates_).size() == equipStates_.size();
}

bool HeroState::HasAllTreasure() const {
    return wornIn(weaponStates_).size() == weaponStates_.size();
}

TemplateIds HeroState::equipIdL() const {
    return idsIn(equipStates_);
}

TemplateIds HeroState::magicWeaponIdL() const {
    return idsIn(weaponStates_);
}

std::vector<EquipPtr> HeroState::equipStateL() const {
    return wornIn(equipStates_);
}

// Gives an empty list without ps_, a test that magicWeaponIdL and equipStateL do not make.
std::vector<TreasurePtr> HeroState::magicWeaponStateL() const {
    return ps_ ? wornIn(weaponStates_) : std::vector<TreasurePtr>{};
}

// Only slot2 takes the dfn type; any other slot takes atk.
E_g_hero_magic_weapon_type HeroState::getWeaponTypeBySlot(E_g_hero_magic_weapon_slot slot) {
    return slot == E_g_hero_magic_weapon_slot::slot2 ? E_g_hero_magic_weapon_type::dfn
                                                     : E_g_hero_magic_weapon_type::atk;
}

// Counts slots, so two worn pieces that belong to the suit count as two, even with the same id.
uint8_t HeroState::suitsConformN(const g_hero_equip_suits& suit) const {
    if (!ps_) return 0;
    return static_cast<uint8_t>(std::ranges::count_if(
        equipStates_, [&](const auto& slot) { return slot.second && slot.second->belongsTo(suit); }));
}

void HeroState::updateEquipSuits() {
    // The list is rebuilt from nothing, so it must be refreshed after the equipment changes. Suits
    // without a worn piece are left out, and the entries point to the table's rows instead of
    // copying them.
    conformSuitsL_.clear();
    for (const g_hero_equip_suits& suit : g_hero_equip_suits_k) {
        if (const uint8_t worn = suitsConformN(suit)) conformSuitsL_.push_back({&suit, worn});
    }
}

// Counts the suit's ids and not the worn pieces, so duplicates on the hero count once: for a suit
// of 1, 2, 3 and worn ids 2, 2, 5 the result is 1.
uint8_t HeroState::GetSuitActiveNum(const TemplateIds& suitEquips) const {
    const TemplateIds worn = equipIdL();
    return static_cast<uint8_t>(
        std::ranges::count_if(suitEquips, [&](uint16_t id) { return std::ranges::count(worn, id) > 0; }));
}

HeroState::E_CanWearHeroEquip HeroState::canWearHeroEquip(uint64_t guid) const {
    const EquipPtr equip = owner().feature<HeroGear>().findEquip(guid);
    if (!equip) return E_CanWearHeroEquip::NotHaveHeroEquip;
    // Only weapons are bound to the hero's attack type; other equipment fits any hero.
    const bool fits = equip->type() != E_g_hero_equip_type::weapon || equip->atkType() == atkType();
    return fits ? E_CanWearHeroEquip::OK : E_CanWearHeroEquip::NotSameAtkType;
}

void HeroState::wearHeroEquip(uint64_t guid, Done done) const {
    requestIf<cs_request_type::hero_equip_wear>(canWearHeroEquip(guid) == E_CanWearHeroEquip::OK, {hero_guid(), guid},
                                                std::move(done));
}

// Stricter than canWearHeroMagicWeapon: a treasure that is already in this very slot is refused.
// The slot must have an entry in the map, even if that entry is null.
bool HeroState::CanEquipThisTreasure(const HeroMagicWeaponState& treasure, E_g_hero_magic_weapon_slot slot) const {
    const TreasurePtr& worn = weaponStates_.at(slot);
    return treasure.type() == getWeaponTypeBySlot(slot) && !(worn && worn->guid() == treasure.guid());
}

HeroState::E_CanWearHeroMagicWeapon HeroState::canWearHeroMagicWeapon(uint64_t guid,
                                                                      E_g_hero_magic_weapon_slot slot) const {
    using enum E_CanWearHeroMagicWeapon;
    const TreasurePtr treasure = owner().feature<HeroGear>().findTreasure(guid);
    if (!treasure) return NotHaveHeroMagicWeapon;
    // Error means here that the treasure's type does not match the slot.
    return treasure->type() == getWeaponTypeBySlot(slot) ? OK : Error;
}

void HeroState::wearHeroMagicWeapon(uint64_t guid, E_g_hero_magic_weapon_slot slot, Done done) const {
    requestIf<cs_request_type::hero_magic_weapon_wear>(
        canWearHeroMagicWeapon(guid, slot) == E_CanWearHeroMagicWeapon::OK, {hero_guid(), guid, idOf(slot)},
        std::move(done));
}

HeroState::E_CanGhostWear HeroState::canGhostWear() const {
    // NotInBattleArray is the answer when HeroGear reports nothing unworn.
    return owner().feature<HeroGear>().hasUnworn() ? E_CanGhostWear::OK : E_CanGhostWear::NotInBattleArray;
}

void HeroState::ghostWear(Done done) const {
    requestIf<cs_request_type::hero_equip_ghost_wear>(canGhostWear() == E_CanGhostWear::OK, {hero_guid()},
                                                      std::move(done));
}

// One worn piece of either kind is enough, since the request takes off equipment and treasures for
// the whole hero.
bool HeroState::canghostDownWear() const {
    return !equipIdL().empty() || !magicWeaponIdL().empty();
}

void HeroState::ghostDownWear(Done done) const {
    requestIf<cs_request_type::hero_down_ghost_wear>(canghostDownWear(), {hero_guid()}, std::move(done));
}

// A guid of 0 means any worn piece; otherwise only the piece with that guid is looked at.
HeroState::E_CanGhostLevelup HeroState::canGhostLevelup(uint64_t equipGuid) const {
    using enum E_CanGhostLevelup;
    // Stays like this when nothing is worn or no worn piece has the guid.
    E_CanGhostLevelup result = NotHaveEquip;
    for (const EquipPtr& equip : equipStateL()) {
        if (equipGuid != 0 && equip->guid() != equipGuid) continue;
        const auto can = equip->canLevelup(1);
        // One piece that can gain a level settles the matter, whatever the earlier ones answered.
        if (can == HeroEquipState::E_CanLevelUp::OK) return OK;
        // Once money was the obstacle for one piece, later pieces cannot replace that reason.
        // Answers of "other obstacle, too little money, other obstacle" therefore end as
        // NotEnoughMoney.
        if (result != NotEnoughMoney)
            result = can == HeroEquipState::E_CanLevelUp::NotEnoughMoney ? NotEnoughMoney : CanNotGhost;
    }
    return result;
}

void HeroState::ghostLevelup(Done done, uint64_t equipGuid) const {
    requestIf<cs_request_type::hero_equip_ghost_levelup>(canGhostLevelup(equipGuid) == E_CanGhostLevelup::OK,
                                                         {hero_guid(), equipGuid}, std::move(done));
}

HeroState::CanGhostSetJade HeroState::IsCanGhostSetJade() const {
    // A general bar on jades is reported before any hole is looked at, in the caller's own enum,
    // which is why that enum is a template argument.
    if (const auto barred = HeroMagicItemHoleState::barredFromJades<CanGhostSetJade>(*this)) return *barred;
    for (const auto& [index, hole] : magicItem()) {
        for (const g_hero_magic_item_jade& jade : g_hero_magic_item_jade_k) {
            // The first jade that improves any hole is enough, so this tells that something can be
            // set, not which jade or where.
            if (wouldImprove(hole, jade)) return CanGhostSetJade::OK;
        }
    }
    return CanGhostSetJade::NotHaveJade;
}

HeroState::CanGhostUnsnatchJade HeroState::IsCanGhostUnsnatchJade() const {
    if (const auto barred = HeroMagicItemHoleState::barredFromJades<CanGhostUnsnatchJade>(*this)) return *barred;
    // The member itself serves as the test, so any jade_id other than 0 counts as a jade that can
    // be taken out. The record is read directly, without building the holes.
    return std::ranges::any_of(record_.magic_item, &cs_hero_magic_item_hole::jade_id)
               ? CanGhostUnsnatchJade::OK
               : CanGhostUnsnatchJade::NotHaveCanUnsnatchJade;
}

// Sends the request without consulting IsCanGhostSetJade, whereas ghostWear and ghostLevelup pass
// their own check along.
void HeroState::herokMagicItemGoustSetJade(Outcome done) const {
    request<cs_request_type::hero_magic_item_ghost_set_jade>({hero_guid()}, std::move(done));
}

void HeroState::herokMagicItemGoustUnsnatchJade(Outcome done) const {
    request<cs_request_type::hero_magic_item_ghost_unsnatch_jade>({hero_guid()}, std::move(done));
}

}  // namespace legions
