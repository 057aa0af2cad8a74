#pragma once

// What the games of random taps (tests/journeys/random_taps_test.cpp) begin with. Each feature registers its own
// beside its tests, so that a new feature's windows are reached without a change to the games.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "protocol/records_fwd.h"
#include "tables/enums.h"

namespace legions {

class Journey;

namespace randomTaps {

/// A window that lies many taps from the town, opened as its button does, and the taps into it that lead to the
/// windows at its end. A target is tapped if it shows; "<text>" taps a text, "<wait>" waits for a target, as for a
/// battle's end, "<talk>" talks to the town's NPC of that id, "<loot>" takes the rewards on the screen, "<battle>"
/// starts the battle of the formation screen and "<picks>" picks heroes in a duel.
struct Place {
    /// Told at the start of a game. Successive seeds take the places two at a time, in the order of the names.
    std::string name;
    /// Brings the place on screen after the login: `byItsButton(function)`, or the town itself if empty.
    std::function<void(Journey&)> open;
    std::vector<std::string> taps;
    /// What the player holds and what the server keeps for him, changed before the login.
    std::function<void(Journey&)> prepare = {};
};

/// Opens the window of a function as its button does.
std::function<void(Journey&)> byItsButton(E_g_function function);

/// A static one adds places.
struct Places {
    Places(std::initializer_list<Place> places);

    /// Every place, in the order of their names.
    static std::vector<const Place*> all();
};

/// What the veteran, who has done all there is, is given to lead the taps further than his own state: before the
/// login of the games from the town, from the world map and from a place. A seed may choose among ways.
struct LeadsFurther {
    using Step = std::function<void(Journey&, int seed)>;
    /// A step that moves the world's clock to a phase comes before the others, whose timers count from the time.
    enum class Clock { Kept, Moved };

    /// Steps are taken in the order of their names, those that move the clock first.
    LeadsFurther(std::string name, Step step, Clock clock = Clock::Kept);

    static void takeAll(Journey& game, int seed);
};

/// Windows of the gallery that no tap from the town can bring up, or that lie further than a game of taps goes, and
/// why. A static one adds them beside the feature's gallery entries.
struct BeyondTheTown {
    BeyondTheTown(std::initializer_list<std::pair<std::string, std::string>> windows);

    static const std::map<std::string, std::string>& all();
};

/// One experience point short of the level of its last achievement of levels, which it has not reached then.
void leaveAnAchievementToReach(cs_player_state& state);

}  // namespace randomTaps
}  // namespace legions
