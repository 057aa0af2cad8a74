/*
 * Keeps the player's equipment and treasures in two collections keyed by guid. The snapshot fills
 * both, and afterwards the pushes bound below add, change or delete single pieces. Both kinds
 * share the templates for adding, removing and checking for recycling, so a change there affects
 * equipment and treasures alike. The methods that send requests check first and leave the
 * collections as they are: a recycled piece goes only when its delete push comes in.
 */
#include "heroes/gear/hero_gear.h"

#include "heroes/collections/capacities.h"
#include "player/items/item_hooks.h"
#include "player/items/items.h"
#include "player/state/counted.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "player/state/request_in_turns.h"
#include "protocol/messages/equipment_growth.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/snapshot.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

const PlayerFeature<HeroGear> feature;

// Asks for one set only, so the hook says yes as soon as a single treasure can be made.
const auto treasure = ItemHooks::canMakeTreasure.fill([](const PlayerState& player, uint16_t treasureId) {
    return player.feature<HeroGear>().canCompoundMagicWeapon(treasureId, 1) == HeroGear::E_CanCompoundMagicWeapon::OK;
});

const FeaturePush<cs_s_push_type::hero_equip_update> handle_hero_equip_update(&HeroGear::updateHeroEquip);

const FeaturePush<cs_s_push_type::hero_equip_delete> handle_hero_equip_delete(&HeroGear::deleteHeroEquip);

const FeaturePush<cs_s_push_type::hero_magic_weapon_update> handle_hero_magic_weapon_update(
    &HeroGear::updateHeroMagicWeapon);

const FeaturePush<cs_s_push_type::hero_magic_weapon_delete> handle_hero_magic_weapon_delete(
    &HeroGear::deleteHeroMagicWeapon);

template <class State>
using Pieces = CollectionLAK<uint64_t, std::shared_ptr<State>>;

/// Null for a record that must be passed over.
template <class State, class Record>
std::shared_ptr<State> add(Pieces<State>& pieces, PlayerState& player, const Record& record) {
    // isKnown comes first because building a state looks up its table row, which has to exist. A
    // guid already held keeps its first piece; the update methods look for a known guid before
    // they call this, so the test matters for a snapshot that names one twice.
    if (!State::isKnown(record) || pieces.ContainsKey(record.guid)) return nullptr;
    const auto piece = std::make_shared<State>(&player, record);
    pieces.Add(record.guid, piece);
    return piece;
}

template <class State>
void remove(Pieces<State>& pieces, uint64_t guid, const Event<std::shared_ptr<State>>& removed) {
    // The piece is fetched before it is removed, so the listeners still get it and this pointer
    // keeps it alive until they are done. A guid that was not held raises nothing.
    const auto piece = pieces.GetValueOrDefault(guid);
    if (pieces.Remove(guid)) removed.raise(piece);
}

// The first guid that fails decides the result: a worn piece followed by a missing one gives
// `worn`. An empty list gives OK.
template <class State, class Result>
Result canRecycle(const Pieces<State>& pieces, const Guids& guids, Result missing, Result worn) {
    for (const uint64_t guid : guids) {
        const auto piece = pieces.GetValueOrDefault(guid);
        if (!piece) return missing;
        if (piece->isOnHero()) return worn;
    }
    return Result::OK;
}

}  // namespace

// Raises no events and shows no notice about a full bag; those belong to pieces that arrive later
// by push.
HeroGear::HeroGear(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    for (const cs_hero_equip& record : snapshot.hero_equip_l) add(equips_, ps_, record);
    for (const cs_hero_magic_weapon& record : snapshot.hero_magic_weapon_l) add(treasures_, ps_, record);
}

bool HeroGear::hasUnworn() const {
    const auto isFree = [](const auto& entry) { return !entry.Value->isOnHero(); };
    return std::ranges::any_of(equips_, isFree) || std::ranges::any_of(treasures_, isFree);
}

int HeroGear::capacity_heroEquip() const {
    return bagCapacity(ps_, E_g_knapsack_expansion::equip);
}

int HeroGear::capacity_heroMagicWeapon() const {
    return bagCapacity(ps_, E_g_knapsack_expansion::magic_weapon);
}

void HeroGear::updateHeroEquip(const cs_hero_equip& record) {
    // A known piece is changed in place, so pointers to it held elsewhere see the new record, and
    // the add event stays silent.
    if (const EquipPtr known = findEquip(record.guid)) return known->update(record);
    const EquipPtr added = add(equips_, ps_, record);
    if (!added) return;
    eventAddHeroEquip.raise(added);
    // The new piece is already counted here. With room for 100, the 100th piece leaves 0 and
    // brings up the notice, and so does the 101st, which leaves -1.
    if (remainCanGetHeroEquipCnt() <= 0) UIDlgMgr::messageBox(nullptr, "ui_failTips_heroEquipWillFull");
}

void HeroGear::deleteHeroEquip(uint64_t guid) {
    remove(equips_, guid, eventDeleteHeroEquip);
}

void HeroGear::updateHeroMagicWeapon(const cs_hero_magic_weapon& record) {
    if (const TreasurePtr known = findTreasure(record.guid)) return known->update(record);
    const TreasurePtr added = add(treasures_, ps_, record);
    if (!added) return;
    eventAddMagicWeapon.raise(added);
    if (remainCanGetHeroMagicWeaponCnt() <= 0) UIDlgMgr::messageBox(nullptr, "ui_failTips_heroTreasureWillFull");
}

void HeroGear::deleteHeroMagicWeapon(uint64_t guid) {
    remove(treasures_, guid, eventDeleteMagicWeapon);
}

HeroGear::E_CanDisintegrateHeroEquip HeroGear::CanDisintegrateHeroEquip(const Guids& guids) const {
    return canRecycle(equips_, guids, E_CanDisintegrateHeroEquip::NotFound, E_CanDisintegrateHeroEquip::HaveEquiped);
}

void HeroGear::HeroEquipDisintegrate(const Guids& guids, VerdictWith<cs_rewards> answered) const {
    // The check runs over the whole list before any part of it is sent, so one worn or missing
    // piece refuses them all.
    requestInTurns<cs_request_type::hero_equip_disintegrate>(
        Verdict::of(CanDisintegrateHeroEquip(guids), E_CanDisintegrateHeroEquip::OK, gearWords), guids,
        mostEntriesOf<cs_hero_equip_disintegrate>("l"),
        [](Guids these) { return cs_hero_equip_disintegrate{std::move(these)}; }, std::move(answered), gearWords);
}

HeroGear::E_CanDisintegrateWeapon HeroGear::canDisintegrateWeapons(const Guids& guids) const {
    return canRecycle(treasures_, guids, E_CanDisintegrateWeapon::NotHave, E_CanDisintegrateWeapon::OnHero);
}

void HeroGear::disintegrateWeawpons(const Guids& guids, VerdictWith<cs_rewards> answered) const {
    requestInTurns<cs_request_type::hero_magic_weapon_disintegrate>(
        Verdict::of(canDisintegrateWeapons(guids), E_CanDisintegrateWeapon::OK, gearWords), guids,
        mostEntriesOf<cs_hero_magic_weapon_disintegrate>("guid_l"),
        [](Guids these) { return cs_hero_magic_weapon_disintegrate{std::move(these)}; }, std::move(answered),
        gearWords);
}

std::vector<uint16_t> HeroGear::getPieceItemIdL(uint16_t treasureId) {
    std::vector<uint16_t> ids;
    for (const auto* piece : g_hero_magic_weapon_piece_k.rowsOf(treasureId)) ids.push_back(piece->piece_item_id);
    return ids;
}

HeroGear::E_CanCompoundMagicWeapon HeroGear::canCompoundMagicWeapon(uint16_t treasureId, uint32_t times) const {
    const auto pieces = getPieceItemIdL(treasureId);
    // Each piece must be there `times` times: two treasures of three pieces need two of each.
    // all_of is true for an empty list, hence the separate test for a treasure without pieces.
    const bool complete = std::ranges::all_of(pieces, [&](uint16_t id) { return isEnoughItem(ps_, id, times); });
    return complete && !pieces.empty() ? E_CanCompoundMagicWeapon::OK : E_CanCompoundMagicWeapon::NotEnoughItem;
}

void HeroGear::magicWeaponCompound(uint16_t treasureId, uint32_t count, VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::hero_magic_weapon_compound>(
        refusingNone(count,
                     Verdict::of(canCompoundMagicWeapon(treasureId, count), E_CanCompoundMagicWeapon::OK, gearWords)),
        {treasureId, count}, std::move(answered), gearWords);
}

std::optional<uint32_t> HeroGear::CanCompoundMany(const std::vector<const g_item*>& pieces) const {
    // The scarcest piece sets the number: holdings of 5, 3 and 4 make 3 sets. Starting from the
    // largest value lets the first piece replace it, while an empty list starts from 0 and so ends
    // as nullopt. Holdings of 5 and 1 make one set, which also gives nullopt.
    uint32_t sets = pieces.empty() ? 0 : UINT32_MAX;
    for (const g_item* piece : pieces) sets = std::min(sets, ps_.feature<Items>().count(piece->id));
    return sets > 1 ? std::optional(sets) : std::nullopt;
}

}  // namespace legions
