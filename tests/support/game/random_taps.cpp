/*
 * Collects what the features register for the games of random taps, and hands it out. The
 * constructors of Places, LeadsFurther and BeyondTheTown only add to three shared containers,
 * which the games read later through all and takeAll.
 */
#include "support/game/random_taps.h"

#include <algorithm>

#include "player/functions/func_util.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions::randomTaps {
namespace {

// Being local to the function, the list is made on first use, so static objects of other sources
// can add to it in whichever order they are built.
std::vector<Place>& places() {
    static std::vector<Place> all;
    return all;
}

std::map<std::pair<bool, std::string>, LeadsFurther::Step>& stepsFurther() {
    static std::map<std::pair<bool, std::string>, LeadsFurther::Step> all;
    return all;
}

std::map<std::string, std::string>& beyond() {
    static std::map<std::string, std::string> all;
    return all;
}

}  // namespace

std::function<void(Journey&)> byItsButton(E_g_function function) {
    return [function](Journey& game) {
        FuncUtil::OpenWindowByFunctionType(function);
        game.settle();
    };
}

Places::Places(std::initializer_list<Place> added) {
    places().insert(places().end(), added);
}

std::vector<const Place*> Places::all() {
    // The pointers lead into the shared vector, so they hold only until another place is added.
    std::vector<const Place*> all;
    for (const Place& place : places()) all.push_back(&place);
    std::ranges::sort(all, {}, &Place::name);
    return all;
}

LeadsFurther::LeadsFurther(std::string name, Step step, Clock clock) {
    // false sorts before true, which puts the steps that move the clock first. A second step of
    // the same name and clock is ignored.
    stepsFurther().emplace(std::pair(clock == Clock::Kept, std::move(name)), std::move(step));
}

void LeadsFurther::takeAll(Journey& game, int seed) {
    for (const auto& [order, step] : stepsFurther()) step(game, seed);
}

BeyondTheTown::BeyondTheTown(std::initializer_list<std::pair<std::string, std::string>> windows) {
    beyond().insert(windows.begin(), windows.end());
}

const std::map<std::string, std::string>& BeyondTheTown::all() {
    return beyond();
}

void leaveAnAchievementToReach(cs_player_state& state) {
    const auto kind = idOf(E_g_achievement_type::level);
    const g_achievement* last = nullptr;
    for (const g_achievement& row : g_achievement_k) {
        if (row.type == kind && (!last || row.need_value > last->need_value)) last = &row;
    }
    // If the last achievement asks for level 60, the player gets level 59 and one point less than
    // that row's need_exp.
    const g_player_level* level = last ? g_player_level_k.find(last->need_value - 1) : nullptr;
    if (!level) return;
    state.player_info.level = level->level;
    state.player_exp = level->need_exp - 1;
    std::erase_if(state.achievements, [last](const cs_achievement_info& record) {
        return record.achievement.type == last->type && record.achievement.index == last->index;
    });
}

}  // namespace legions::randomTaps
