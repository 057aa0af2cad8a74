/*
 * Keeps the player's line-ups as the server last sent them, answers who stands in them and judges
 * whether a new one may be saved. Saving only sends a request; the stored copy changes in
 * updateBattleArray, which then renews the marks, the heroes' power and the sorted attackers
 * before it tells the listeners. Two caches derive from the stored data: marked_, read by
 * isInLineUp, and onLegionHeros_, built on first use. Each stays as it was until its own refresh
 * method runs again.
 */
#include "battle/formation/arrays/battle_arrays.h"

#include <set>

#include "base/log.h"
#include "battle/formation/launch/embattle_info.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/hero_hooks.h"
#include "player/profile/profile_hooks.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/battle_array.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

// bas_ holds one entry for each type below this number, so a type that passes isKnown can serve as
// its index.
constexpr size_t arrayTypes = 3;

bool isKnown(cs_ba_type type) {
    return static_cast<size_t>(type) < arrayTypes;
}

const PlayerFeature<BattleArrays> arrays;
// The constructor leaves marked_ empty, so isInLineUp answers false for every hero until a first
// refresh, which this step makes.
const PlayerStep markHeroes(lineUpsMarked, "markHeroes", [](PlayerState& player, const cs_player_state&) {
    player.feature<BattleArrays>().RefreshInBattleArray();
});
const FeaturePush<cs_s_push_type::update_battleArray> handle_update_player_battleArray(
    &BattleArrays::updateBattleArray);

const auto attackers = HeroHooks::offensiveHeroIds.fill(
    [](const PlayerState& player) { return player.feature<BattleArrays>().BAHeroIds(cs_ba_type::offensive); });
const auto lineUps = HeroHooks::inLineUp.fill([](const PlayerState& player, uint64_t guid, LineUpKind kind) {
    return player.feature<BattleArrays>().isInLineUp(kind, guid);
});
const auto profileCost = ProfileHooks::battleCost.fill([] {
    const BattleArrays& saved = BattleArrays::current();
    return std::pair(saved.GetCurrentBaCost(cs_ba_type::offensive), saved.GetCurrentMaxCost());
});

}  // namespace

BattleArrays::BattleArrays(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), rts_pvp_hero_pool_(snapshot.rts_pvp_hero_pool) {
    // Each known type starts with an empty line-up, so GetBA finds an entry even for a type that
    // the snapshot leaves out. If the snapshot repeats a type, its last entry stays.
    for (size_t type = 0; type < arrayTypes; ++type) bas_.push_back({static_cast<cs_ba_type>(type), {}});
    for (const cs_ba& ba : snapshot.bas) {
        if (isKnown(ba.type)) bas_[static_cast<size_t>(ba.type)] = ba;
    }
}

BattleArrays::~BattleArrays() = default;

const cs_ba& BattleArrays::GetBA(cs_ba_type type) const {
    return bas_.at(static_cast<size_t>(type));
}

// Drops each guid that the roster does not find, empty places included. The result can be shorter
// than the input, and its indexes are not places; lineUp keeps the places.
std::vector<HeroPtr> BattleArrays::ownedOf(const Guids& guids) const {
    std::vector<HeroPtr> heroes;
    for (const uint64_t guid : guids) {
        if (HeroPtr hero = ps_.feature<HeroRoster>().find(guid)) heroes.push_back(std::move(hero));
    }
    return heroes;
}

std::vector<HeroPtr> BattleArrays::lineUp(cs_ba_type type) const {
    std::vector<HeroPtr> heroes;
    for (const uint64_t guid : GetBA(type).heros) heroes.push_back(ps_.feature<HeroRoster>().find(guid));
    // Pads a short line-up with null and cuts a long one, so that an index is a place: with 15
    // places, 9 saved guids leave six nulls at the end.
    heroes.resize(EmbattleInfo::places);
    return heroes;
}

TemplateIds BattleArrays::BAHeroIds(cs_ba_type type) const {
    TemplateIds ids;
    for (const HeroPtr& hero : ownedOf(GetBA(type).heros)) ids.push_back(hero->hero_id());
    return ids;
}

int BattleArrays::heroCnt() const {
    return g_player_level_k.at(ps_.level()).hero_cnt;
}

int BattleArrays::GetCurrentMaxCost() const {
    return g_player_level_k.at(ps_.level()).hero_cost_max;
}

int BattleArrays::GetBaCost(const Guids& guids) const {
    int cost = 0;
    for (const HeroPtr& hero : ownedOf(guids)) cost += hero->cost();
    return cost;
}

int BattleArrays::GetCurrentBaCost(cs_ba_type type) const {
    return GetBaCost(GetBA(type).heros);
}

bool BattleArrays::ValidBA(const cs_ba& ba) const {
    // The order matters: explore_check_ba has refused guids the player does not own before ownedOf
    // would silently leave them out of the count and the cost. Empty places count towards neither
    // limit.
    return isKnown(ba.type) && explore_check_ba(ba.heros) && std::ssize(ownedOf(ba.heros)) <= heroCnt() &&
           GetBaCost(ba.heros) <= GetCurrentMaxCost();
}

bool BattleArrays::explore_check_ba(const Guids& heroL) const {
    std::set<uint16_t> characters;
    for (const uint64_t guid : heroL) {
        if (guid == 0) continue;
        const HeroPtr hero = ps_.feature<HeroRoster>().find(guid);
        // Two heroes with different guids can be the same character. With unique ids 7, 9 and 7
        // the third insert fails, and so does the line-up.
        if (!hero || !hero->isNormal() || !characters.insert(hero->unique_id()).second) return false;
    }
    // Nothing was inserted if the list is empty or holds only zeros, and such a line-up is
    // refused.
    return !characters.empty();
}

// A later refresh replaces the contents behind the returned reference, so iterators into it do not
// outlive one. A change of power alone does not sort the list anew.
const std::vector<HeroPtr>& BattleArrays::OnLegionHeros() {
    if (!onLegionHeros_) RefreshOnLegionHeros();
    return *onLegionHeros_;
}

int BattleArrays::HeroIdIndex(uint64_t guid) {
    const auto& heroes = OnLegionHeros();
    const auto found = std::ranges::find(heroes, guid, &HeroState::hero_guid);
    return found == heroes.end() ? -1 : static_cast<int>(found - heroes.begin());
}

// The ends do not wrap round: from position 4 of 5 heroes, offset 1 gives 5 and is refused, while
// -1 gives 3.
bool BattleArrays::HaveThisIndex(uint64_t guid, int offset) {
    const int position = HeroIdIndex(guid) + offset;
    return position >= 0 && position < std::ssize(OnLegionHeros());
}

void BattleArrays::ChangeCurHero(uint64_t guid, int offset) {
    if (!HaveThisIndex(guid, offset)) return logError("nextIndex out of range !!!");
    OnChangeHero.raise(OnLegionHeros()[HeroIdIndex(guid) + offset]);
}

BattleArrays::E_CanSaveBA BattleArrays::CanSaveBA(const cs_ba& ba) const {
    return ValidBA(ba) ? E_CanSaveBA::OK : E_CanSaveBA::InvalidBattleArray;
}

void BattleArrays::SaveBA(const cs_ba& ba, Answer done, RefusalWords words) const {
    requestIf<cs_request_type::change_battleArray>(Verdict::of(CanSaveBA(ba), E_CanSaveBA::OK, words), ba,
                                                   std::move(done), words);
}

// NotMine is the refusal for the player's own id; any other id may be queried.
BattleArrays::E_CanQueryPlayerBA BattleArrays::CanQueryPlayerBA(uint32_t playerId) const {
    return playerId == ps_.playerId() ? E_CanQueryPlayerBA::NotMine : E_CanQueryPlayerBA::OK;
}

void BattleArrays::QueryPlayerBA(uint32_t playerId, VerdictWith<cs_hero_full_info_l> done) const {
    requestIf<cs_request_type::query_battleArray>(
        Verdict::of(CanQueryPlayerBA(playerId), E_CanQueryPlayerBA::OK, commonWords), {playerId}, std::move(done));
}

void BattleArrays::updateBattleArray(const cs_ba& ba) {
    if (!isKnown(ba.type)) return;
    bas_[static_cast<size_t>(ba.type)] = ba;
    // The flags first: a hero's relations count only while it stands in the line-up.
    RefreshInBattleArray();
    ps_.feature<HeroRoster>().UpdateAllHeroPropertyPower();
    // Comes after the update of the powers, because the list is sorted by them. The event is last,
    // so that listeners such as the red dots read the finished list and marks.
    RefreshOnLegionHeros();
    eventUpdateBattleArray.raise(ba);
}

void BattleArrays::update_rts_hero_pool(const Guids& pool) {
    rts_pvp_hero_pool_ = pool;
    // Only the marks depend on the pool; onLegionHeros_ is drawn from the offensive line-up alone.
    RefreshInBattleArray();
}

bool BattleArrays::isInLineUp(LineUpKind kind, uint64_t heroGuid) const {
    // A kind in which no hero is marked has no entry in the map, which means the same as an empty
    // set.
    const auto found = marked_.find(kind);
    return found != marked_.end() && found->second.contains(heroGuid);
}

bool BattleArrays::standsIn(LineUpKind kind, uint64_t heroGuid) const {
    const auto isIn = [heroGuid](const Guids& guids) { return std::ranges::count(guids, heroGuid) > 0; };
    // No default: a new kind must say where its heroes are.
    switch (kind) {
        case LineUpKind::offensive:
        case LineUpKind::defensive:
        // The cast needs these three kinds to have the same numbers as their cs_ba_type
        // counterparts. Renumbering either enum would make this look into the wrong line-up.
        case LineUpKind::competition: return isIn(GetBA(static_cast<cs_ba_type>(kind)).heros);
        case LineUpKind::realTimePool: return isIn(rts_pvp_hero_pool_);
        case LineUpKind::hegemony: return FormationHooks::InHegemonyBA(ps_, heroGuid);
    }
    return false;
}

void BattleArrays::RefreshInBattleArray() {
    marked_.clear();
    // Walks the player's heroes and not the line-ups, so a guid in a line-up that the roster lacks
    // is never marked.
    for (const HeroPtr& hero : ps_.feature<HeroRoster>().heroStates().Values()) {
        for (const LineUpKind kind : lineUpKinds()) {
            if (standsIn(kind, hero->hero_guid())) marked_[kind].insert(hero->hero_guid());
        }
    }
}

void BattleArrays::RefreshOnLegionHeros() {
    onLegionHeros_ = ownedOf(BAOffensive().heros);
    std::ranges::sort(*onLegionHeros_, [](const HeroPtr& a, const HeroPtr& b) {
        // Equal powers fall back to the lower hero_id, which keeps the order steady. Powers 500
        // (id 12), 700 (id 5) and 500 (id 3) come out as ids 5, 3, 12.
        return a->power() != b->power() ? a->power() > b->power() : a->hero_id() < b->hero_id();
    });
}

}  // namespace legions
