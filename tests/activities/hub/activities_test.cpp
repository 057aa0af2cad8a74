/*
 * Checks that the double rewards badge in a story battle's info window follows a timed activity as
 * the server opens, closes and renews it and as its time runs out. The fixture puts the activity
 * in the table and leads the client to that window, which stays open while the run changes.
 */
#include "localserver/features/activities/activities.h"

#include "modes/modes_targets.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

class ActivitiesJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        g_activity_type_k.put({.id = idOf(Type::story_normal_double_activity), .need_gm = 1});
    }

    void openBattle() {
        goToTheWorldMap();
        tap(forceGuide::getName_Story_Stage(1));
        waitFor("UI_Story_Battle");
        settle();
        tap(forceGuide::getName_Story_Index(1));
        waitFor("UI_Story_Battle_Info");
        settle();
    }

    bool showsDouble() { return isShown("UI_Story_Battle_Info/Double"); }
};

TEST_F(ActivitiesJourney, ADoubleRewardsBadgeFollowsTheRunFromTheSnapshotAndThePushes) {
    localserver::openActivity(server.world(), Type::story_normal_double_activity, {.seconds = 600});
    logIn();
    openBattle();
    EXPECT_TRUE(showsDouble());

    localserver::closeActivity(server.world(), Type::story_normal_double_activity);
    wait(1);
    EXPECT_FALSE(showsDouble());

    localserver::renewActivity(server.world(), Type::story_normal_double_activity);
    wait(2);
    EXPECT_TRUE(showsDouble());
    // The run was opened for 600 seconds and 2 have passed since the renewal, so this check falls
    // just after its end.
    wait(600);
    EXPECT_FALSE(showsDouble()) << "the run closes at its end";
}

TEST_F(ActivitiesJourney, AnActivityThatIsNotOnShowsNoBadge) {
    logIn();
    openBattle();
    EXPECT_FALSE(showsDouble());
}

}  // namespace
}  // namespace legions
