/*
 * Sets up the trial windows for the gallery, where an entry pairs a name with the function that
 * brings its window up. The three trial entries share one login and differ in the data passed to
 * the same window, while the rules window needs a plain login.
 */
#include "core/time/device_clock.h"
#include "modes/trial/trial_open_data.h"
#include "protocol/messages/snapshot.h"
#include "support/game/gallery.h"
#include "ui/popups/ui_rule.h"

namespace legions {
namespace {

/// Wednesday, as on the test server: the treasure trial is closed.
constexpr DateTime kWednesday{2024, 3, 6, 12};

void logInWithTrials(Gallery& g) {
    // Clock and passed trials are set before the login, so the window opens on known data.
    DeviceClock::set(kWednesday);
    g.server.player().state.trials = {{.type = 3, .index = 1}};
    g.logIn();
}

void showDoors(Gallery& g) {
    logInWithTrials(g);
    g.open("UI_Trial");
    g.wait(1);
}

void showMoney(Gallery& g) {
    logInWithTrials(g);
    g.open("UI_Trial", Trialdata(E_g_trial_type::money));
    g.wait(1.5f);
}

void showClosedDay(Gallery& g) {
    logInWithTrials(g);
    g.open("UI_Trial", Trialdata(E_g_trial_type::hero));
    g.wait(1.5f);
}

const GalleryEntry windows[] = {
    {"UI_Trial", showDoors},
    {"UI_Trial_money", showMoney},
    {"UI_Trial_closed", showClosedDay},
    {"UI_Tralrule",
     [](Gallery& g) {
         g.logIn();
         g.open("UI_Tralrule", Ruledata("ui_trial_help_title", "ui_trial_help_content"));
     }},
};

}  // namespace
}  // namespace legions
