/*
 * Keeps a player's heroes, equipment and treasures: finds them by guid, adds and removes them,
 * dresses heroes, and pushes the changes to the client. Rewards come in through giveEach, which
 * either adds a unit or shows it as parked in the temporary bag. Gear links to a hero only by the
 * guids in the hero's own slot lists, so wearerOf searches the roster to learn who wears a piece.
 * Two static registries let other features hear of first heroes and declare places where heroes
 * stand. Removal checks every guid first, then erases, then pushes.
 */
#include "localserver/features/heroes/possessions.h"

#include <algorithm>

#include "localserver/features/battle/line_ups.h"
#include "localserver/features/goods/temporary_bag.h"
#include "localserver/features/player/voucher_tasks.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;

constexpr size_t kPassiveSlots = 12;

// The reference points into the vector, so it goes stale once the vector grows or loses a record.
template <class Record>
Record& byGuid(std::vector<Record>& records, uint64_t guid, cs_error missing) {
    const auto found = std::ranges::find(records, guid, &Record::guid);
    require(found != records.end(), missing);
    return *found;
}

// Every guid is checked before the single erase, so a refusal halfway through the list leaves all
// records in place.
template <class Record>
void removeAll(Player& player, std::vector<Record>& records, const std::vector<uint64_t>& guids, cs_error missing) {
    requireDistinct(guids);
    for (const uint64_t guid : guids) require(!wearerOf(player, byGuid(records, guid, missing).guid));
    std::erase_if(records, [&](const Record& record) { return std::ranges::count(guids, record.guid) > 0; });
}

// Does nothing for a piece that nobody wears. A guid may name either kind of gear, so both lists
// are swept, and the wearer is pushed without the piece.
void takeOff(Player& player, uint64_t guid) {
    cs_hero* wearer = wearerOf(player, guid);
    if (!wearer) return;
    erase_if(wearer->equip_l, [&](const auto& worn) { return worn.guid == guid; });
    erase_if(wearer->weapon_l, [&](const auto& worn) { return worn.guid == guid; });
    announce(player, *wearer);
}

/// How a unit that waits in the temporary bag is shown: as it will come, without a guid of its own yet.
template <class Record>
Record parkedUnit(uint16_t id) {
    return {.id = id};
}
template <>
cs_hero parkedUnit<cs_hero>(uint16_t id) {
    return recruit(0, g_hero_k.at(id));
}

/// A unit that its full bag sends to the temporary bag is shown as won all the same.
template <auto add, auto shownList>
void giveEach(Player& player, const Goods& goods, cs_rewards& shown) {
    using Record = typename std::remove_cvref_t<decltype(shown.*shownList)>::value_type;
    const auto id = static_cast<uint16_t>(goods.id);
    // Room is asked for again before each unit, since each unit added can be the one that fills
    // the bag. With room for one and a count of 3, the first is added and two are parked, yet
    // three are shown.
    for (uint32_t i = 0; i < goods.count; ++i) {
        if (parkWhenFull(player, goods.type, id)) {
            (shown.*shownList).push_back(parkedUnit<Record>(id));
        } else {
            (shown.*shownList).push_back(add(player, id));
        }
    }
}

const Feature possessions("heroes and their gear", [](Feature& feature) {
    feature.goods(E_g_reward_type::hero, {giveEach<addHero, &cs_rewards::heros>});
    feature.goods(E_g_reward_type::hero_equip, {giveEach<addEquip, &cs_rewards::hero_equips>});
    feature.goods(E_g_reward_type::hero_magic_weapon, {giveEach<addTreasure, &cs_rewards::hero_magic_weapons>});
});

}  // namespace

// The guid is copied into the eye data and each soldier entry as well, so giving the hero another
// guid later means changing all of them.
cs_hero recruit(uint64_t guid, const g_hero& row) {
    cs_hero hero{.guid = guid, .id = row.id, .level = 1, .chooes_soldier = row.soldiers_type1, .eye_data = {guid}};
    hero.passively_skill_l.resize(kPassiveSlots);
    if (row.passively_skill != 0) hero.passively_skill_l[0] = {row.passively_skill, 1};
    // A zero in a soldier column means no type there: columns 3, 5, 0, 0, 0 give two entries.
    for (const uint8_t type :
         {row.soldiers_type1, row.soldiers_type2, row.soldiers_type3, row.soldiers_type4, row.soldiers_type5}) {
        if (type != 0) hero.soldiers_list.push_back({g_soldiers_type_k.at(type).is_default, type, 0, guid});
    }
    for (const auto& hole : g_hero_magic_item_hole_type_k) hero.magic_item.push_back({hole.id});
    return hero;
}

cs_hero& heroOf(Player& player, uint64_t guid) {
    return byGuid(player.state.heros, guid, cs_error::not_have_hero);
}

cs_hero_equip& equipOf(Player& player, uint64_t guid) {
    return byGuid(player.state.hero_equip_l, guid, cs_error::not_have_hero_equip);
}

cs_hero_magic_weapon& treasureOf(Player& player, uint64_t guid) {
    return byGuid(player.state.hero_magic_weapon_l, guid, cs_error::not_have_hero_weapon);
}

namespace {

// The list is a local static so that it exists whenever a static object in another file registers,
// whatever order the files are initialised in. It is also destroyed after those objects, so their
// destructors can still erase from it.
std::vector<const FirstOfItsKind::Listener*>& firstOfItsKindListeners() {
    static std::vector<const FirstOfItsKind::Listener*> listeners;
    return listeners;
}

}  // namespace

// The registry holds the address of the member, so the object must stay where it was built; the
// deleted copy constructor ensures that.
FirstOfItsKind::FirstOfItsKind(Listener listener) : listener_(std::move(listener)) {
    firstOfItsKindListeners().push_back(&listener_);
}

FirstOfItsKind::~FirstOfItsKind() {
    std::erase(firstOfItsKindListeners(), &listener_);
}

// A first hero is judged by the gather record, not the roster. Removing a hero leaves that record
// alone, so winning the same id again does not call the listeners. They run while the reference to
// the new hero is held, so a listener must not add or remove heroes.
cs_hero& addHero(Player& player, uint16_t id) {
    cs_hero& hero = player.state.heros.emplace_back(recruit(player.newGuid(), g_hero_k.at(id)));
    if (std::ranges::count(player.state.hero_gather_record, id) == 0) {
        player.state.hero_gather_record.push_back(id);
        for (const FirstOfItsKind::Listener* listener : firstOfItsKindListeners()) (*listener)(player, id);
    }
    announce(player, hero);
    if (E_g_hero_rarity{g_hero_k.at(id).init_rarity} == E_g_hero_rarity::gold)
        countVoucherTasks(player, E_g_voucher_task_type::accumulated_get_gold_hero_count);
    return hero;
}

cs_hero_equip& addEquip(Player& player, uint16_t id) {
    player.state.hero_equip_l.push_back({.guid = player.newGuid(), .id = g_hero_equip_k.at(id).id});
    announce(player, player.state.hero_equip_l.back());
    return player.state.hero_equip_l.back();
}

cs_hero_magic_weapon& addTreasure(Player& player, uint16_t id) {
    player.state.hero_magic_weapon_l.push_back(
        {.guid = player.newGuid(), .id = g_hero_magic_weapon_k.at(id).id, .level = 1});
    announce(player, player.state.hero_magic_weapon_l.back());
    return player.state.hero_magic_weapon_l.back();
}

// The limit is the list's own size, so a list is never refused for being too long.
void requireDistinct(const std::vector<uint64_t>& guids) {
    requireList(guids, ListRule<uint64_t>{.most = guids.size()});
}

namespace {

std::vector<const HeroPlace*>& heroPlaces() {
    static std::vector<const HeroPlace*> places;
    return places;
}

}  // namespace

HeroPlace::HeroPlace(const char* name, Holds holds) : HeroPlace(name, std::move(holds), nullptr) {}

// An empty release is what marks a place as one that keeps its heroes; keeperOf and
// releaseEverywhere split the places by it.
HeroPlace::HeroPlace(const char* name, Holds holds, Release release)
    : name_(name), holds_(std::move(holds)), release_(std::move(release)) {
    heroPlaces().push_back(this);
}

HeroPlace::~HeroPlace() {
    std::erase(heroPlaces(), this);
}

const char* HeroPlace::keeperOf(Player& player, uint64_t hero) {
    for (const HeroPlace* place : heroPlaces()) {
        if (!place->release_ && place->holds_(player, hero)) return place->name_;
    }
    return nullptr;
}

void HeroPlace::releaseEverywhere(Player& player, uint64_t hero) {
    for (const HeroPlace* place : heroPlaces()) {
        if (place->release_ && place->holds_(player, hero)) place->release_(player, hero);
    }
}

bool isSpendable(Player& player, const cs_hero& hero) {
    return !hero.is_protect && HeroPlace::keeperOf(player, hero.guid) == nullptr;
}

// Places let go of a hero only after he has left the roster, so a release callback can no longer
// find him with heroOf. His gear is not removed with him: his slot lists vanish, and the pieces
// stay with the player, worn by nobody.
void removeHeroes(Player& player, const std::vector<uint64_t>& guids) {
    requireDistinct(guids);
    for (const uint64_t guid : guids) require(isSpendable(player, heroOf(player, guid)));
    removeAll(player, player.state.heros, guids, cs_error::not_have_hero);
    for (const uint64_t guid : guids) {
        HeroPlace::releaseEverywhere(player, guid);
        // A hero with nothing but his guid set is how the removal is pushed.
        announce(player, cs_hero{.guid = guid});
    }
}

void removeEquips(Player& player, const std::vector<uint64_t>& guids) {
    removeAll(player, player.state.hero_equip_l, guids, cs_error::not_have_hero_equip);
    for (const uint64_t guid : guids) player.push<Push::hero_equip_delete>({guid});
}

void removeTreasures(Player& player, const std::vector<uint64_t>& guids) {
    removeAll(player, player.state.hero_magic_weapon_l, guids, cs_error::not_have_hero_weapon);
    for (const uint64_t guid : guids) player.push<Push::hero_magic_weapon_delete>({guid});
}

// Any hero pushed also has the player's power updated, which covers gear put on or taken off,
// since both announce the hero.
void announce(Player& player, const cs_hero& hero) {
    player.push<Push::update_hero>(hero);
    updatePower(player);
}

void announce(Player& player, const cs_hero_equip& equip) {
    player.push<Push::hero_equip_update>(equip);
}

void announce(Player& player, const cs_hero_magic_weapon& treasure) {
    player.push<Push::hero_magic_weapon_update>(treasure);
}

cs_hero* wearerOf(Player& player, uint64_t guid) {
    for (cs_hero& hero : player.state.heros) {
        if (std::ranges::count(hero.equip_l, guid, &cs_hero_equip_slot::guid) > 0 ||
            std::ranges::count(hero.weapon_l, guid, &cs_hero_magic_weapon_slot::guid) > 0)
            return &hero;
    }
    return nullptr;
}

// The hero must be the record in the player's roster, not a copy, because the wearer is compared
// by address.
void wear(Player& player, cs_hero& hero, const cs_hero_equip& equip) {
    // Read before takeOff, after which nobody wears the piece and the answer would be lost.
    const bool wornByThisHero = wearerOf(player, equip.guid) == &hero;
    takeOff(player, equip.guid);
    if (wornByThisHero) return;
    const uint8_t type = g_hero_equip_k.at(equip.id).type;
    // A hero wears one piece of each type, so the new one displaces the old, which stays in the
    // player's equipment.
    erase_if(hero.equip_l, [&](const auto& worn) { return g_hero_equip_k.at(worn.id).type == type; });
    hero.equip_l.push_back({equip.guid, equip.id});
    announce(player, hero);
}

void wear(Player& player, cs_hero& hero, const cs_hero_magic_weapon& treasure) {
    const uint8_t type = g_hero_magic_weapon_k.at(treasure.id).type;
    // Refused before anything is taken off, so the present wearer keeps his gear.
    require(type != E_g_hero_magic_weapon_type::exp);
    const bool wornByThisHero = wearerOf(player, treasure.guid) == &hero;
    takeOff(player, treasure.guid);
    if (wornByThisHero) return;
    // The slot follows from the type: atk goes to slot1, the other types to slot2, where they
    // displace each other.
    const uint8_t slot = idOf(type == E_g_hero_magic_weapon_type::atk ? E_g_hero_magic_weapon_slot::slot1
                                                                      : E_g_hero_magic_weapon_slot::slot2);
    erase_if(hero.weapon_l, [&](const auto& worn) { return worn.slot == slot; });
    hero.weapon_l.push_back({slot, treasure.guid, treasure.id});
    announce(player, hero);
}

// Slots hold only references to gear, so the full records are looked up by guid; one missing from
// the player's lists refuses the request.
cs_hero_full_info fullInfoOf(Player& player, const cs_hero& hero) {
    cs_hero_full_info info{.hero = hero};
    for (const auto& worn : hero.equip_l) info.equips.push_back(equipOf(player, worn.guid));
    for (const auto& worn : hero.weapon_l) info.weapons.push_back(treasureOf(player, worn.guid));
    return info;
}

uint32_t globalCount(E_g_global_var variable) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(variable));
}

uint32_t itemsHeld(Player& player, uint32_t id) {
    return Features::all().goods.at(E_g_reward_type::item).held(player, id);
}

Goods money(uint32_t count) {
    return Goods::resource(E_g_res_type::money, count);
}

// The cost is never split between the two kinds. With 50 diamonds held, a cost of 80 is asked
// wholly in diamond_real, while a cost of 50 is still asked in diamond.
Goods diamonds(const Player& player, uint32_t count) {
    return Goods::resource(player.state.diamond < count ? E_g_res_type::diamond_real : E_g_res_type::diamond, count);
}

Goods resourceCost(uint8_t type, uint32_t count) {
    return Goods::resource(E_g_res_type{type}, count);
}

}  // namespace legions::localserver
