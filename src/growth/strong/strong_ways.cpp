/*
 * Works out the numbers and lists behind the guide to growing stronger, without drawing anything.
 * One half takes the attacking heroes and measures each way of growth as a current value against
 * its maximum. The other half sorts the rows of g_strong_way into open and locked ones for the
 * current player. Nothing is kept between calls, so a caller sees changes only by asking again.
 */
#include "growth/strong/strong_ways.h"

#include <algorithm>

#include "base/containers/sort.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/arrays/line_up_places.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/growth/hero_breakthrough.h"
#include "player/functions/func_util.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// The ways of a hero's growth, in the order in which the guide lists them.
constexpr std::array kWays = {E_g_function::hero_promote,          E_g_function::hero_break,
                              E_g_function::hero_equip_intensify,  E_g_function::hero_equip_inlay,
                              E_g_function::hero_treasure_promote, E_g_function::hero_treasure_break};

/// Nine places show even when fewer heroes fight.
constexpr size_t kShownHeroes = 9;

// Adds up one pair of values over all worn pieces. Two pieces at levels 10 and 20, each with a
// limit of 30, give 30 of 60. No pieces give 0 of 0, which ways() leaves out.
template <class Pieces, class Value>
StrongProgress summed(const Pieces& pieces, Value current, Value maximum) {
    StrongProgress sum;
    for (const auto& piece : pieces) {
        sum.current += std::invoke(current, *piece);
        sum.maximum += std::invoke(maximum, *piece);
    }
    return sum;
}

}  // namespace

std::vector<HeroPtr> StrongWays::heroes(const PlayerState& player) {
    const auto& roster = player.feature<HeroRoster>();
    std::vector<HeroPtr> shown;
    for (const uint64_t guid : player.feature<BattleArrays>().BAOffensive().heros) {
        // A guid that the roster does not find is skipped, so the list has no gaps before the
        // sort, which reads each hero's power.
        if (HeroPtr hero = roster.find(guid)) shown.push_back(std::move(hero));
    }
    stableSort(shown, [](const HeroPtr& a, const HeroPtr& b) {
        // Power 900 comes before 800; at equal power the lower hero_id comes first.
        if (a->power() != b->power()) return a->power() > b->power();
        return a->hero_id() < b->hero_id();
    });
    // Pads but never shortens. Callers may rely on at least nine entries, so front() is valid,
    // though it can be null.
    if (shown.size() < kShownHeroes) shown.resize(kShownHeroes);
    return shown;
}

std::span<const E_g_function> StrongWays::everyWay() {
    return kWays;
}

StrongProgress StrongWays::GetValues(const HeroState& hero, E_g_function way) {
    switch (way) {
        case E_g_function::hero_promote:
            // The limit follows the player's level, so a finished hero can become unfinished when
            // the player rises.
            return {hero.level(), static_cast<uint32_t>(HeroRoster::heroMaxLevel(hero.owner().level()))};
        case E_g_function::hero_break: return {hero.stage(), hero.growth<HeroBreakthrough>().currStageMax()};
        case E_g_function::hero_equip_intensify:
            return summed(hero.growth<HeroWearing>().equipStateL(), &HeroEquipState::level,
                          &HeroEquipState::curMaxLevel);
        case E_g_function::hero_equip_inlay:
            return summed(hero.growth<HeroWearing>().equipStateL(), &HeroEquipState::inlayLevel,
                          &HeroEquipState::curMaxInlayLevel);
        case E_g_function::hero_treasure_promote:
            return summed(hero.growth<HeroWearing>().magicWeaponStateL(), &HeroMagicWeaponState::level,
                          &HeroMagicWeaponState::CurMaxMagicWeaponLevel);
        case E_g_function::hero_treasure_break:
            return summed(hero.growth<HeroWearing>().magicWeaponStateL(), &HeroMagicWeaponState::stage,
                          &HeroMagicWeaponState::CurMaxMagicWeaponStageLevel);
        // Other functions are not measured; 0 of 0 marks them as leading nowhere.
        default: return {};
    }
}

// If the first way is finished and the second is not, the second is listed before the first.
std::vector<E_g_function> StrongWays::ways(const HeroState& hero) {
    std::vector<E_g_function> open, finished;
    for (const E_g_function way : kWays) {
        if (!FuncUtil::GetFuncUnlocked(way)) continue;
        const StrongProgress values = GetValues(hero, way);
        // There is nothing to grow here, for example no gear worn whose levels could be summed.
        if (values.maximum == 0) continue;
        (values.current == values.maximum ? finished : open).push_back(way);
    }
    open.insert(open.end(), finished.begin(), finished.end());
    return open;
}

// Turns the missing answer into 0, which GetUnlocked treats as never reached.
uint8_t StrongWays::needLevel(uint8_t heroCount) {
    return levelAllowingHeroes(heroCount).value_or(0);
}

// The value of a row has two meanings: a number of heroes for need_level, a function for the rest.
bool StrongWays::GetUnlocked(const g_strong_way& way) {
    if (way.type != E_g_strong_way_type::need_level) return FuncUtil::GetFuncUnlocked(E_g_function{way.value});
    // A count that no level allows never opens.
    const uint8_t level = needLevel(way.value);
    return level != 0 && PlayerState::current().level() >= level;
}

// Clears both lists first, so the caller may pass used ones. The pointers lead into the table
// itself.
void StrongWays::GetStrongWayStatList(std::vector<const g_strong_way*>& unlocked,
                                      std::vector<const g_strong_way*>& locked) {
    unlocked.clear();
    locked.clear();
    for (const g_strong_way& way : g_strong_way_k) {
        if (way.type != E_g_strong_way_type::function && way.type != E_g_strong_way_type::need_level) continue;
        (GetUnlocked(way) ? unlocked : locked).push_back(&way);
    }
    const auto byId = [](const g_strong_way* a, const g_strong_way* b) { return a->id < b->id; };
    stableSort(unlocked, byId);
    stableSort(locked, byId);
}

std::vector<const g_strong_way*> StrongWays::openPageRows() {
    std::vector<const g_strong_way*> unlocked, locked;
    GetStrongWayStatList(unlocked, locked);
    // Rows about places in the line-up have no function behind them and so cannot be switched off.
    const auto shown = [](const g_strong_way* way) {
        return way->type != E_g_strong_way_type::function || !FuncUtil::IsFuncDisabled(E_g_function{way->value});
    };
    std::vector<const g_strong_way*> rows;
    // Both lists arrive sorted and copying keeps their order, so no further sort is needed.
    std::ranges::copy_if(locked, std::back_inserter(rows), shown);
    std::ranges::copy_if(unlocked, std::back_inserter(rows), shown);
    return rows;
}

}  // namespace legions
