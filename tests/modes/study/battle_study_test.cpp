/*
 * Checks the study state and its hint against the test server: which studies exist, how a reward
 * is claimed and which boxes light up. Tests that need a special player write it into the server's
 * state first and log in afterwards, so that the login brings it to the client. From there claim()
 * sends the reward request and settles before it returns the error, while check() gathers what the
 * hint announces to a subscriber.
 */
#include "modes/study/battle_study.h"

#include "modes/study/battle_study_hints.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

class BattleStudyState : public Journey {
protected:
    static BattleStudy& studies() { return BattleStudy::current(); }
    static BattleStudyHints& hints() {
        return *HintMgr::Instance()->GetHintSystem<BattleStudyHints>(E_g_function::study);
    }

    /// Whose boxes the hint marks on a check, and whether it is lit.
    static std::pair<std::vector<uint16_t>, bool> check() {
        std::vector<uint16_t> boxes;
        Owner listening;
        // Ids announced as not shown are dropped, so the list holds the lit boxes in the order of
        // their announcement.
        hints().delegate_box_showTips.subscribe(&listening, [&](uint16_t id, bool shows) {
            if (shows) boxes.push_back(id);
        });
        hints().SetDirty();
        hints().TryCheck();
        return {boxes, hints().IsHint};
    }

    void logInAtTask(uint8_t stage, uint8_t index) {
        server.player().state.guide.current_index = {stage, index};
        logIn();
    }

    cs_error claim(uint16_t study) {
        // Stays ok unless a refusal arrives, so a test that must know the claim went through also
        // looks at IsGet().
        cs_error answer = cs_error::ok;
        studies().RewardList().GetValueOrDefault(study)->RequestGetReward(
            [&](const Verdict& verdict, const cs_rewards&) {
                if (verdict.refused()) answer = verdict.refusal().error().value();
            });
        settle();
        return answer;
    }
};

TEST_F(BattleStudyState, HasEveryStudyOfTheTableAndTheCollectedOnesOfTheSnapshot) {
    server.player().state.battle_study_reward_list.list = {{2}};
    logIn();
    std::vector<std::pair<uint16_t, bool>> rewards;
    for (const auto& [id, reward] : studies().RewardList()) rewards.emplace_back(reward->Index(), reward->IsGet());
    EXPECT_EQ(rewards, (std::vector<std::pair<uint16_t, bool>>{
                           {1, false}, {2, true}, {3, false}, {4, false}, {5, false}, {6, false}}));
}

TEST_F(BattleStudyState, ARewardIsClaimedOnceAndMarkedByThePush) {
    logIn();
    EXPECT_EQ(claim(1), cs_error::ok);
    EXPECT_TRUE(studies().RewardList().GetValueOrDefault(1)->IsGet());
    EXPECT_EQ(claim(1), cs_error::battle_study_already_get);
    EXPECT_EQ(server.requestCount(cs_request_type::battle_study_get_rewards), 1) << "the second asks nobody";
}

TEST_F(BattleStudyState, TheBoxesOfThePlayedStudiesAreMarkedUntilCollected) {
    server.player().state.battle_study_reward_list.list = {{2}};
    logInAtTask(1, 1);
    EXPECT_EQ(check(), (std::pair<std::vector<uint16_t>, bool>{{}, false}));
    studies().markPlayed(3);
    // Marking study 3 as played counts study 1 too; 2 stays out because it is collected, and 4 to
    // 6 lie beyond the played ones.
    EXPECT_EQ(check(), (std::pair<std::vector<uint16_t>, bool>{{1, 3}, true}));
}

TEST_F(BattleStudyState, AStudyOpensOnlyOnceTheGuideHasPassedItsTask) {
    const g_battle_study& first = g_battle_study_k.at(1);
    // The guide has to be past the unlock task: exactly on it the hint stays dark, one index
    // further it lights.
    logInAtTask(first.unlock_stage, first.unlock_inde);
    EXPECT_FALSE(check().second) << "not at its own task";
}

TEST_F(BattleStudyState, AStudyOpensOneTaskLater) {
    const g_battle_study& first = g_battle_study_k.at(1);
    logInAtTask(first.unlock_stage, first.unlock_inde + 1);
    EXPECT_TRUE(check().second);
}

}  // namespace
}  // namespace legions
