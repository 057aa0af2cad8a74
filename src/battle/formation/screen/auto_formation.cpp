/*
 * Rearranges one side's heroes by profession against the enemy standing opposite. The groups take
 * turns in a fixed order: a group's heroes are shuffled, all places are ranked for that group by
 * what stands on the same line, and the heroes fill the best places still free. Earlier groups
 * therefore win a contested place. The scores are compared across lines as well as within one, so
 * raising a number in one case shifts heroes between lines. Neither input list is changed.
 */
#include "battle/formation/screen/auto_formation.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "base/math/random.h"
#include "heroes/model/hero_state.h"
#include "tables/rows.h"

namespace legions {
namespace {

enum class Group { None, Infantry, Lancer, Rider, Ranged, Medic };

/// Of the front, middle and back place of a line; higher is better.
using Priorities = std::array<int, 3>;

Group groupOf(const HeroState& hero) {
    using enum E_g_profession;
    switch (static_cast<E_g_profession>(hero.professionStat().id)) {
        case infantry:
        case saboteurs: return Group::Infantry;
        case lancer:
        case siege:
        case axe: return Group::Lancer;
        case rider:
        case cavalry: return Group::Rider;
        case archer:
        case trebuchet:
        case alchemist: return Group::Ranged;
        case medic: return Group::Medic;
        default: return Group::None;
    }
}

/// Who of one side stands on one line.
struct Line {
    Line(const LineUp& side, int line) {
        for (size_t place = line; place < side.size(); place += EmbattleInfo::lines) {
            if (side[place]) groups.push_back(groupOf(*side[place]));
        }
    }
    bool any() const { return !groups.empty(); }
    auto count(Group group) const { return std::ranges::count(groups, group); }
    auto melee() const { return count(Group::Infantry) + count(Group::Lancer) + count(Group::Rider); }

    std::vector<Group> groups;
};

// For infantry a front place facing one melee hero scores 13 and a middle place facing two scores
// 11, so the front fills along the lines before the middle does.
Priorities prioritiesOf(Group group, const Line& own, const Line& enemy) {
    switch (group) {
        case Group::Infantry:
            if (enemy.melee() >= 2) return {14, 11, 8};
            if (enemy.melee() == 1) return {13, 10, 7};
            return enemy.any() ? Priorities{12, 9, 6} : Priorities{2, 1, 0};
        case Group::Lancer:
            return enemy.any() && !enemy.count(Group::Ranged) ? Priorities{15, 14, 13} : Priorities{2, 1, 0};
        case Group::Rider:
            return enemy.any() && !enemy.count(Group::Lancer) ? Priorities{13, 15, 14} : Priorities{0, 2, 1};
        case Group::Ranged:
            if (!enemy.any() || enemy.count(Group::Rider)) return {0, 1, 2};
            return own.any() ? Priorities{11, 13, 15} : Priorities{10, 12, 14};
        default:
            if (own.count(Group::Infantry)) return {11, 13, 15};
            return own.melee() ? Priorities{10, 12, 14} : Priorities{0, 1, 2};
    }
}

std::array<int, EmbattleInfo::places> placesBestFirst(Group group, const LineUp& own, const LineUp& enemy) {
    std::array<int, EmbattleInfo::places> places;
    std::iota(places.begin(), places.end(), 0);
    std::ranges::sort(places, std::less(), [&](int place) {
        const int line = place % EmbattleInfo::lines;
        const Priorities priorities = prioritiesOf(group, Line(own, line), Line(enemy, line));
        // Negated so that the highest score sorts first; the lower place wins a tie.
        return std::pair(-priorities[place / EmbattleInfo::lines], place);
    });
    return places;
}

void Reshuffle(LineUp& heroes) {
    // The size becomes signed before the subtraction, so an empty list starts at -1 and is left
    // alone.
    for (int k = static_cast<int>(heroes.size()) - 1; k > 0; --k) {
        std::swap(heroes[k], heroes[Random::shared().range(0, k + 1)]);
    }
}

}  // namespace

LineUp arrangeAutomatically(const LineUp& own, const LineUp& enemy) {
    LineUp arranged(EmbattleInfo::places);
    for (const Group group : {Group::Infantry, Group::Lancer, Group::Rider, Group::Ranged, Group::Medic}) {
        LineUp heroes = own;
        std::erase_if(heroes, [group](const HeroPtr& hero) { return !hero || groupOf(*hero) != group; });
        Reshuffle(heroes);
        auto next = heroes.begin();
        for (const int place : placesBestFirst(group, own, enemy)) {
            // A taken place is passed over without using up a hero.
            if (next != heroes.end() && !arranged[place]) arranged[place] = *next++;
        }
    }
    return arranged;
}

}  // namespace legions
