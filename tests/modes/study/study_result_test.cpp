/*
 * Plays the first study through the real windows and checks what its result screen shows. The
 * shared journey runs from login to the result; the tests differ in the guide's position on the
 * server beforehand. With the guide at the study's task a completion is reported and its coins
 * appear, otherwise neither happens.
 */
#include "battle/battle_targets.h"
#include "battle/formation/screen/battle_embattle.h"
#include "player/player_targets.h"
#include "support/game/battle_guide_steps.h"
#include "support/game/journey.h"

namespace legions {
namespace {

using namespace battleGuideSteps;

/// The first study, played as the guide's task from the study window, to its result.
class StudyResultJourney : public Journey {
protected:
    void playTheFirstStudy() {
        logIn();
        tap(forceGuide::getName_MainButton_Button(E_g_function::study));
        tapText("Practise");
        waitUntil([] { return Battle_Embattle::inst() && isGuiding(); }, "the formation screen's guide");
        tapAnywhere(*this, "Archers are frail");
        dragAsShown(*this, 2, 7);
        tapAnywhere(*this, "shoot over the shield wall");
        follow(*this, forceGuide::getName_BattlePrepare_StartBtn());
        step(2);
        // The confirmation is answered only while the formation screen is still up and the battle
        // has not begun; otherwise there is no "Yes" to tap.
        if (Battle_Embattle::inst() && !EmbattleInfo::current().isStart()) tapText("Yes");
        // A whole battle outlasts the usual patience, so it is raised to 9000 for this one wait
        // and put back afterwards.
        const int usual = std::exchange(patience, 30 * 300);
        waitFor("m_CotinueBtn");
        patience = usual;
        settle();
    }
};

TEST_F(StudyResultJourney, TheGuidesStudyShowsTheCoinsOfItsTaskOnTheResult) {
    server.player().state.guide.current_index = {1, 4};
    const uint32_t coins = server.player().state.money;
    playTheFirstStudy();
    EXPECT_EQ(server.requestCount(cs_request_type::guide_study_complete), 1);
    ASSERT_GT(server.player().state.money, coins) << "the task's reward";
    EXPECT_EQ(findAll("m_ScrollRect/m_Grid/ui_item(Clone)").size(), 1u);
    // The expected figure is the server's own gain, so the test holds whatever the task pays.
    EXPECT_TRUE(showsText(std::to_string(server.player().state.money - coins)));
}

TEST_F(StudyResultJourney, AStudyPlayedAgainShowsNoRewardAndAsksNothing) {
    playTheFirstStudy();
    EXPECT_EQ(server.requestCount(cs_request_type::guide_study_complete), 0);
    EXPECT_TRUE(findAll("m_ScrollRect/m_Grid/ui_item(Clone)").empty());
    EXPECT_TRUE(showsText("Battle Over"));
}

}  // namespace
}  // namespace legions
