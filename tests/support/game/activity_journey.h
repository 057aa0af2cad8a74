#pragma once

#include <string>

#include "localserver/features/activities/activities.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {

/// A journey through one timed activity: the activities that the sample content began with the server are closed,
/// so that the events' window opens at the page of the one the test runs.
template <class Base = Journey>
class ActivityJourney : public Base {
protected:
    /// Runs `type` alone from now, with none of the others the server began with.
    void runAlone(E_g_activity_type type, uint32_t seconds = 3 * 86400) {
        localserver::World& world = this->server.world();
        for (const g_activity_type& row : g_activity_type_k)
            if (row.need_gm != 0) localserver::closeActivity(world, E_g_activity_type{row.id});
        localserver::openActivity(world, type, {.seconds = seconds});
    }

    /// Tells the client of the run of `type` as one that has ended a minute ago: what a client whose clock has passed
    /// the end holds until the close is heard.
    void tellOfAnEndedRun(E_g_activity_type type) {
        localserver::Player& held = this->server.player();
        held.push<cs_s_push_type::activity_new>({.type = idOf(type),
                                                 .start_timer = {held.now() - 3600, 0},
                                                 .end_timer = {held.now() - 3600, 3540},
                                                 .set_id = 1});
        this->settle();
    }

    /// Logs in and opens the events' window from the town's button.
    void logInAtTheEvents() {
        this->logIn();
        this->tap(forceGuide::getName_MainButton_Button(E_g_function::activity_bonus));
        this->waitFor("UI_Activity");
        this->settle();
    }

    /// Buys a package of ingots in the store, from the events' own bar, and comes back.
    void buyFromTheBar(const std::string& pack = "pack_1") {
        this->tap("UI_Activity/diamond_real/add");
        this->waitFor("UI_Pay");
        this->tap(pack + "/m_Pay");
        this->waitFor("UI_BuyTips");
        this->tap("UI_BuyTips/money");
        this->dismissLoot();
        this->closeWindow();
    }
};

}  // namespace legions
