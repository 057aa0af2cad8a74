/*
 * Sets up the exploration windows for the gallery, one function for each entry in windows. The
 * entry's function logs in, brings the party into the state that its window shows, opens the
 * window and waits a second. explored() is the shared step for a party under way, and the remedy
 * window takes its ended party from the server's state before the login.
 */
#include "localserver/world/world.h"
#include "modes/explore/explore_state.h"
#include "modes/explore/windows/hang_up_data.h"
#include "support/game/ended_exploration.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

/// The veteran's first party set out with its saved line-up, some hours ago.
void explored(Gallery& g, double hours) {
    g.logIn();
    ExploreState& state = ExploreState::current();
    const std::vector<uint64_t> heroes = state.all_save_ba().at(1).GetHeroGuids();
    cs_request_explore order{.queue_type = 1, .type = 1, .map = 1};
    uint64_t* places[] = {&order.hero01_guid, &order.hero02_guid, &order.hero03_guid, &order.hero04_guid,
                          &order.hero05_guid};
    // Places beyond the saved heroes keep guid 0, which stands for no hero.
    for (size_t place = 0; place < heroes.size() && place < 5; ++place) *places[place] = heroes[place];
    state.request_start(order, [](const Verdict&) {});
    g.settle();
    // The server's clock runs in seconds, so 2 hours are 7200.
    g.server.world().advance(hours * 3600);
    g.settle();
}

void showMain(Gallery& g) {
    explored(g, 1);
    g.open("UI_HangUp");
    g.wait(1);
}

void showBegin(Gallery& g) {
    // Only a login here: the start window is for a queue that is still free.
    g.logIn();
    g.open("UI_HangUp_Begain", std::make_shared<HangUpQueueData>(1));
    g.wait(1);
}

void showInfo(Gallery& g) {
    explored(g, 2);
    g.open("UI_HangUp_Info", std::make_shared<HangUpQueueData>(1));
    g.wait(1);
}

/// A party home with two failures that may still be remedied.
void showRemedy(Gallery& g) {
    endedExploration::withTwoFailures(g.server.player());
    g.logIn();
    g.open("UI_HangUp_Info_Remedy", std::make_shared<HangUpQueueData>(1));
    g.wait(1);
}

const GalleryEntry windows[] = {
    {"UI_HangUp", showMain},
    {"UI_HangUp_Begain", showBegin},
    {"UI_HangUp_Info", showInfo},
    {"UI_HangUp_Info_Remedy", showRemedy},
};

}  // namespace
}  // namespace legions
