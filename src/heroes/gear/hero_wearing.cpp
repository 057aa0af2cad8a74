// What a hero wears: equipment, treasures and jades.
#include "heroes/gear/hero_wearing.h"

#include "heroes/gear/hero_gear.h"
#include "heroes/gear/hero_magic_item_hole_state.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "protocol/messages/equipment_growth.h"
#include "tables/rows.h"

namespace legions {
namespace {

// Keeps the order of the slot map and skips slots whose piece is null, so the result can be
// shorter than the map. HasAllEquip and HasAllTreasure rely on that difference in size.
template <class Slots>
std::vector<typename Slots::mapped_type> wornIn(const Slots& slots) {
    std::vector<typename Slots::mapped_type> worn;
    for (const auto& [slot, piece] : slots) {
        if (piece) worn.push_back(piece);
    }
    return worn;
}

// Same walk as wornIn, but it gives template ids. Two worn pieces with the same id give that id
// twice, and the slot count reserved up front is an upper bound, since empty slots add nothing.
template <class Slots>
TemplateIds idsIn(const Slots& slots) {
    TemplateIds ids;
    ids.reserve(slots.size());
    for (const auto& [slot, piece] : slots) {
        if (piece) ids.push_back(piece->id());
    }
    return ids;
}

// An empty hole counts as level 0, so a jade must be above level 0 to enter it. A hole holding a
// level 3 jade rejects another of level 3 and passes one of level 4 on to IsCanSetJade, which is
// asked only once the level test has passed.
bool wouldImprove(const HeroMagicItemHoleState& hole, const g_hero_magic_item_jade& jade) {
    return jade.level > (hole.jade() ? hole.jade()->level : 0) &&
           hole.IsCanSetJade(jade.id) == HeroMagicItemHoleState::CanSetJade::OK;
}

}  // namespace

// Full means that as many pieces are worn as the map has slot entries: with 4 entries and 3 pieces
// the answer is false.
bool HeroWearing::HasAllEquip() const {
    return wornIn(hero_.equipStates()).size() == hero_.equipStates().size();
}

bool HeroWearing::HasAllTreasure() const {
    return wornIn(hero_.weaponStates()).size() == hero_.weaponStates().size();
}

TemplateIds HeroWearing::equipIdL() const {
    return idsIn(hero_.equipStates());
}

TemplateIds HeroWearing::magicWeaponIdL() const {
    return idsIn(hero_.weaponStates());
}

std::vector<EquipPtr> HeroWearing::equipStateL() const {
    return wornIn(hero_.equipStates());
}

// Unlike equipStateL, this asks ps() first and gives an empty list without it, even if the weapon
// slots hold pieces.
std::vector<TreasurePtr> HeroWearing::magicWeaponStateL() const {
    return hero_.ps() ? wornIn(hero_.weaponStates()) : std::vector<TreasurePtr>{};
}

// Only slot2 takes the dfn type; any other slot value falls to atk. The checks for wearing a
// treasure both compare with this answer, so a new slot needs its case here.
E_g_hero_magic_weapon_type HeroWearing::getWeaponTypeBySlot(E_g_hero_magic_weapon_slot slot) {
    return slot == E_g_hero_magic_weapon_slot::slot2 ? E_g_hero_magic_weapon_type::dfn
                                                     : E_g_hero_magic_weapon_type::atk;
}

uint8_t HeroWearing::suitsConformN(const g_hero_equip_suits& suit) const {
    if (!hero_.ps()) return 0;
    // The null test must come before belongsTo, because an empty slot may be present in the map
    // with no piece.
    return static_cast<uint8_t>(std::ranges::count_if(
        hero_.equipStates(), [&](const auto& slot) { return slot.second && slot.second->belongsTo(suit); }));
}

// Counts entries of the given list, not worn pieces. For suitEquips {11, 12, 13} and worn ids {11,
// 11, 13} the result is 2: the second copy of 11 adds nothing.
uint8_t HeroWearing::GetSuitActiveNum(const TemplateIds& suitEquips) const {
    const TemplateIds worn = equipIdL();
    return static_cast<uint8_t>(
        std::ranges::count_if(suitEquips, [&](uint16_t id) { return std::ranges::count(worn, id) > 0; }));
}

// Looks the piece up by guid in the owner's gear, not among what this hero wears. The attack type
// matters for weapons alone; a piece of another type fits any hero once it is found.
HeroWearing::E_CanWearHeroEquip HeroWearing::canWearHeroEquip(uint64_t guid) const {
    const EquipPtr equip = hero_.owner().feature<HeroGear>().findEquip(guid);
    if (!equip) return E_CanWearHeroEquip::NotHaveHeroEquip;
    const bool fits = equip->type() != E_g_hero_equip_type::weapon || equip->atkType() == hero_.atkType();
    return fits ? E_CanWearHeroEquip::OK : E_CanWearHeroEquip::NotSameAtkType;
}

void HeroWearing::wearHeroEquip(uint64_t guid, Answer answered) const {
    requestIf<cs_request_type::hero_equip_wear>(Verdict::of(canWearHeroEquip(guid), E_CanWearHeroEquip::OK, wearWords),
                                                {hero_.hero_guid(), guid}, std::move(answered), wearWords);
}

// True when the treasure has the slot's type and is not the very piece already in that slot, told
// apart by guid. Another copy with the same template id still passes. The slot must have an entry
// in the map, though the entry may be null.
bool HeroWearing::CanEquipThisTreasure(const HeroMagicWeaponState& treasure, E_g_hero_magic_weapon_slot slot) const {
    const TreasurePtr& worn = hero_.weaponStates().at(slot);
    return treasure.type() == getWeaponTypeBySlot(slot) && !(worn && worn->guid() == treasure.guid());
}

// Judges only that the owner has the treasure and that its type suits the slot; a wrong type is
// answered with Error. It does not look at what the slot holds now, which CanEquipThisTreasure
// does.
HeroWearing::E_CanWearHeroMagicWeapon HeroWearing::canWearHeroMagicWeapon(uint64_t guid,
                                                                          E_g_hero_magic_weapon_slot slot) const {
    using enum E_CanWearHeroMagicWeapon;
    const TreasurePtr treasure = hero_.owner().feature<HeroGear>().findTreasure(guid);
    if (!treasure) return NotHaveHeroMagicWeapon;
    return treasure->type() == getWeaponTypeBySlot(slot) ? OK : Error;
}

void HeroWearing::wearHeroMagicWeapon(uint64_t guid, E_g_hero_magic_weapon_slot slot, Answer answered) const {
    requestIf<cs_request_type::hero_magic_weapon_wear>(
        Verdict::of(canWearHeroMagicWeapon(guid, slot), E_CanWearHeroMagicWeapon::OK, wearWords),
        {hero_.hero_guid(), guid, idOf(slot)}, std::move(answered), wearWords);
}

HeroWearing::E_CanGhostWear HeroWearing::canGhostWear() const {
    return hero_.owner().feature<HeroGear>().hasUnworn() ? E_CanGhostWear::OK : E_CanGhostWear::NotInBattleArray;
}

void HeroWearing::ghostWear(Answer answered) const {
    requestIf<cs_request_type::hero_equip_ghost_wear>(Verdict::of(canGhostWear(), E_CanGhostWear::OK, wearWords),
                                                      {hero_.hero_guid()}, std::move(answered), wearWords);
}

// One worn piece of either kind is enough. Null slots are already left out of both id lists, so an
// empty list means that nothing of that kind is worn.
bool HeroWearing::canghostDownWear() const {
    return !equipIdL().empty() || !magicWeaponIdL().empty();
}

void HeroWearing::ghostDownWear(Answer answered) const {
    // The check is a plain bool with no enum to turn into a verdict, so the refusal's key is given
    // by hand.
    const Verdict check = canghostDownWear() ? Verdict() : Refusal(wearWords, "NothingWorn");
    requestIf<cs_request_type::hero_down_ghost_wear>(check, {hero_.hero_guid()}, std::move(answered), wearWords);
}

// One piece that can gain a level is enough for OK and ends the search. Otherwise the answer is
// the most telling refusal: NotEnoughMoney if money stopped at least one piece, else CanNotGhost.
// NotHaveEquip remains when the loop judged no piece, either because nothing is worn or because
// the guid is not among the worn pieces.
HeroWearing::E_CanGhostLevelup HeroWearing::canGhostLevelup(uint64_t equipGuid) const {
    using enum E_CanGhostLevelup;
    E_CanGhostLevelup result = NotHaveEquip;
    for (const EquipPtr& equip : equipStateL()) {
        if (equipGuid != 0 && equip->guid() != equipGuid) continue;
        const auto can = equip->canLevelup(1);
        if (can == HeroEquipState::E_CanLevelUp::OK) return OK;
        // A lack of money, once found, is kept. With one piece short of money and the next refused
        // for another reason, the result stays NotEnoughMoney, in whichever order they come.
        if (result != NotEnoughMoney)
            result = can == HeroEquipState::E_CanLevelUp::NotEnoughMoney ? NotEnoughMoney : CanNotGhost;
    }
    return result;
}

// Money is taken out before Verdict::of, so that the refusal names the missing resource instead of
// using a word of wearWords.
Verdict HeroWearing::mayGhostLevelup(uint64_t equipGuid) const {
    const E_CanGhostLevelup check = canGhostLevelup(equipGuid);
    if (check == E_CanGhostLevelup::NotEnoughMoney) return Refusal::lacking(E_g_res_type::money);
    return Verdict::of(check, E_CanGhostLevelup::OK, wearWords);
}

void HeroWearing::ghostLevelup(Answer answered, uint64_t equipGuid) const {
    requestIf<cs_request_type::hero_equip_ghost_levelup>(mayGhostLevelup(equipGuid), {hero_.hero_guid(), equipGuid},
                                                         std::move(answered), wearWords);
}

// The general bars on jades come first and are returned as they are. After that, each hole is
// tried against the rows of the jade table until one pair passes wouldImprove; NotHaveJade means
// that no pair did.
HeroWearing::CanGhostSetJade HeroWearing::IsCanGhostSetJade() const {
    if (const auto barred = HeroMagicItemHoleState::barredFromJades<CanGhostSetJade>(hero_)) return *barred;
    for (const auto& [index, hole] : hero_.magicItem()) {
        for (const g_hero_magic_item_jade& jade : g_hero_magic_item_jade_k) {
            if (wouldImprove(hole, jade)) return CanGhostSetJade::OK;
        }
    }
    return CanGhostSetJade::NotHaveJade;
}

HeroWearing::CanGhostUnsnatchJade HeroWearing::IsCanGhostUnsnatchJade() const {
    if (const auto barred = HeroMagicItemHoleState::barredFromJades<CanGhostUnsnatchJade>(hero_)) return *barred;
    // The jade id itself serves as the condition: any id other than 0 counts as a set jade, so one
    // filled hole is enough.
    return std::ranges::any_of(hero_.record().magic_item, &cs_hero_magic_item_hole::jade_id)
               ? CanGhostUnsnatchJade::OK
               : CanGhostUnsnatchJade::NotHaveCanUnsnatchJade;
}

void HeroWearing::herokMagicItemGoustSetJade(Answer answered) const {
    requestIf<cs_request_type::hero_magic_item_ghost_set_jade>(
        Verdict::of(IsCanGhostSetJade(), CanGhostSetJade::OK, jadeWords), {hero_.hero_guid()}, std::move(answered),
        jadeWords);
}

void HeroWearing::herokMagicItemGoustUnsnatchJade(Answer answered) const {
    requestIf<cs_request_type::hero_magic_item_ghost_unsnatch_jade>(
        Verdict::of(IsCanGhostUnsnatchJade(), CanGhostUnsnatchJade::OK, jadeWords), {hero_.hero_guid()},
        std::move(answered), jadeWords);
}

}  // namespace legions
