#include "wars/decisive/model/juezhan_player_state.h"

#include <optional>

#include "support/game/journey.h"
#include "wars/decisive/model/juezhan_mgr_state.h"

namespace legions {
namespace {

/// The veteran, asking the local server about its campaign.
class JuezhanPlayerStateTest : public Journey {
protected:
    static JueZhanMgrState& mgr() { return player().feature<JueZhanMgrState>(); }
    static JuezhanPlayerState& own() { return player().feature<JuezhanPlayerState>(); }

    std::optional<bool> askInfo(uint8_t id) {
        std::optional<bool> answered;
        own().GetJueZhanInfo([&](bool ok) { answered = ok; }, id);
        settle();
        return answered;
    }
};

TEST_F(JuezhanPlayerStateTest, TheCampaignsInfoFillsTheCampaignTheManagerHolds) {
    logIn();
    const JueZhanStatePtr campaign = mgr().find(1);
    ASSERT_NE(campaign, nullptr);
    int raised = 0;
    campaign->eventUpdate.subscribe(nullptr, [&] { ++raised; });

    EXPECT_EQ(askInfo(1), true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(campaign->camps().size(), 2u);
    ASSERT_EQ(campaign->battleFields().size(), 3u);
    for (const auto& [id, field] : campaign->battleFields()) {
        ASSERT_NE(field->camp1(), nullptr) << int{id};
        ASSERT_NE(field->camp2(), nullptr) << int{id};
        EXPECT_NE(field->gBattlefield(), nullptr) << int{id};
    }
    EXPECT_NE(campaign->jueZhanTable(), nullptr);
    EXPECT_NE(campaign->findCamp(2)->gCamp(), nullptr);
}

TEST_F(JuezhanPlayerStateTest, AnAnswerForNoHeldCampaignCallsBackFalse) {
    logIn();
    EXPECT_EQ(askInfo(9), false) << "refused by the server";

    server.player().push<cs_s_push_type::jueZhan_mgr_update>({.state = cs_jueZhan_state::open});
    settle();
    EXPECT_EQ(askInfo(1), false) << "no longer listed";
}

TEST_F(JuezhanPlayerStateTest, APlayerPushReplacesTheScoresAndTellsTheListeners) {
    logIn();
    EXPECT_FALSE(own().isJoinedCamp());
    int raised = 0;
    own().eventUpdate.subscribe(nullptr, [&] { ++raised; });
    server.player().push<cs_s_push_type::jueZhan_player_update>(
        {.jueZhan_id = 1, .camp_id = 2, .score_list = {{.id = 1, .score = 40}, {.id = 3, .score = 5}}, .score = 45});
    settle();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(own().isJoinedCamp());
    EXPECT_FALSE(own().isJoinedBattleField());
    EXPECT_EQ(own().sumScore(), 45u);
    EXPECT_EQ(own().battlefieldScore(), (std::map<uint8_t, uint32_t>{{1, 40}, {3, 5}}));

    server.player().push<cs_s_push_type::jueZhan_player_update>({.jueZhan_id = 1, .camp_id = 2, .score = 0});
    settle();
    EXPECT_TRUE(own().battlefieldScore().empty());
}

}  // namespace
}  // namespace legions
