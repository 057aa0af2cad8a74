// The tutorials that bring a line-up into a taught shape. A hero who is dropped on another changes places with them.

#include "guide/formation/formation_steps.h"
#include "heroes/model/hero_state.h"
#include "tables/rows.h"

namespace legions::forceGuide {
namespace {

using enum E_g_profession;

struct Posting {
    int place;
    E_g_profession profession;
};

/// The base profession of the hero in each place.
std::vector<std::optional<E_g_profession>> professionsByPlace() {
    std::vector<std::optional<E_g_profession>> professions(EmbattleInfo::places);
    for (int place = 0; place < EmbattleInfo::places; ++place) {
        if (const HeroPtr& hero = slot(place).hero())
            professions[place] = E_g_profession{g_hero_k.at(hero->hero_id()).prof};
    }
    return professions;
}

/// The drags that fill the postings in turn, or none if a hero is lacking. The tip goes with the first posting's.
Steps dragsInto(const std::vector<Posting>& shape, const std::string& textKey, Vec2 tipPosition) {
    auto standing = professionsByPlace();
    const auto isSettled = [&](int place) {
        return std::ranges::any_of(shape,
                                   [&](Posting at) { return at.place == place && standing[place] == at.profession; });
    };
    Steps steps;
    for (const auto [to, profession] : shape) {
        if (standing[to] == profession) continue;
        int from = 0;
        while (from < EmbattleInfo::places && (standing[from] != profession || isSettled(from))) ++from;
        if (from == EmbattleInfo::places) return {};
        steps.push_back(dragHero(slot(from), slot(to), to == shape.front().place ? textKey : "", tipPosition));
        std::swap(standing[from], standing[to]);
    }
    return steps;
}

Steps Battle_Guide_5_4() {
    return dragsInto({{2, lancer}, {7, rider}}, "battle_guide_info_10030_1", {0, 150});
}

Steps Battle_Guide_6_4() {
    return dragsInto({{3, lancer}, {8, lancer}, {13, rider}}, "battle_guide_info_10038_1", {0, 100});
}

const StepList lists[] = {{"Battle_Guide_5_4", Battle_Guide_5_4}, {"Battle_Guide_6_4", Battle_Guide_6_4}};

}  // namespace
}  // namespace legions::forceGuide
