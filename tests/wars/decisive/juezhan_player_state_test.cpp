/*
 * Checks the player's own side of the decisive war: what he may do, what his requests bring and
 * what his battles earn. His state reaches the client at login or by a push that replaces it, and
 * operations are checked against it first, so that a refused one answers at once without a
 * request. Those that pass go to the local server, whose answers and pushes change this state and
 * the campaign held by JueZhanMgrState. Phase and part are set on the server before logIn(), and
 * settle() comes before reading what was sent back.
 */
#include "wars/decisive/model/juezhan_player_state.h"

#include <optional>

#include "support/game/journey.h"
#include "tables/texts/localization.h"
#include "wars/decisive/model/juezhan_battle_reward.h"
#include "wars/decisive/model/juezhan_mgr_state.h"

namespace legions {
namespace {

/// The veteran, asking the local server about its campaign.
class JuezhanPlayerStateTest : public Journey {
protected:
    static JueZhanMgrState& mgr() { return player().feature<JueZhanMgrState>(); }
    static JuezhanPlayerState& own() { return player().feature<JuezhanPlayerState>(); }

    // Empty if no answer came by the end of settle(). An empty optional equals neither true nor
    // false, so a lost answer fails either expectation.
    std::optional<bool> askInfo(uint8_t id) {
        std::optional<bool> answered;
        own().GetJueZhanInfo([&](const Verdict& verdict) { answered = verdict.done(); }, id);
        settle();
        return answered;
    }

    /// Logs in with this part in the war, in the open phase.
    void logInWith(cs_jueZhan_player_info part) {
        server.moveTo("decisive war", "fight");
        server.player().state.jueZhan_info = part;
        logIn();
    }

    /// Whether an operation was done, if it answered at once, before anything was sent.
    template <class Operation>
    std::optional<bool> atOnce(Operation operation) {
        // There is no settle() here, so an operation that waits for the server leaves the result
        // empty. The callback accepts further arguments because ParticipateBattle also passes a
        // rival. It writes to a local: pass operations that are expected to answer before they
        // return.
        std::optional<bool> answered;
        operation([&](const Verdict& verdict, auto&&...) { answered = verdict.done(); });
        return answered;
    }
};

using Player = JuezhanPlayerState;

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

    // The id list is left out and so empty, which drops campaign 1 on the client. Asking about it
    // then has no held campaign to fill and counts as not done.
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

    // Without a score_list the two earlier entries must go: the scores are replaced, not merged as
    // a campaign's battlefields are.
    server.player().push<cs_s_push_type::jueZhan_player_update>({.jueZhan_id = 1, .camp_id = 2, .score = 0});
    settle();
    EXPECT_TRUE(own().battlefieldScore().empty());
}

TEST_F(JuezhanPlayerStateTest, ABattleScoresByItsRowTheRivalsKindAndThePlayersFlagsNow) {
    logInWith({.jueZhan_id = 1, .camp_id = 1, .is_provoked = true, .is_fully = true});
    const juezhanBattleRewards rewards(cs_jueZhan_rwds{{
        {.rival_type = cs_juezhan_rival_type::npc},
        {.rival_type = cs_juezhan_rival_type::npc, .rival_camp = 9},
        {.is_doubleTime = true, .rival_type = cs_juezhan_rival_type::player, .rival_camp = 2},
    }});
    ASSERT_EQ(rewards.rwds().size(), 3u);
    const JueZhanBattleReward& third = rewards.rwds()[2];
    EXPECT_EQ(third.id(), 3);
    // The base of 120 is multiplied by 2, 3 and 2 to 1440. Ids count from 1 by place in the list,
    // and the base depends on the id and the rival's kind: the second reward, against the
    // computer, has 55 and gives 165.
    EXPECT_EQ(third.GetTotalScore(own()), 2u * 3u * 2u * 120u) << "provoked, fully in, double time";
    EXPECT_EQ(third.rivalCampName(), g_jueZhan_camp_k.at(2).name);
    EXPECT_EQ(rewards.rwds()[1].rivalCampName(), "") << "no row for the camp";
    EXPECT_EQ(rewards.rwds()[1].GetTotalScore(own()), 3u * 55u) << "no provoked multiple against the computer";

    // The player is still provoked, yet a mirror brings no factor for it: 3 * 2 * 96 = 576.
    JueZhanBattleReward mirror(3, {.is_doubleTime = true, .rival_type = cs_juezhan_rival_type::mirror});
    EXPECT_EQ(mirror.GetTotalScore(own()), 3u * 2u * 96u);

    // The push leaves out both flags, which makes them false. The same reward object falls from
    // 1440 to 240: double time is kept with the battle, while the flags are read from the player
    // at the call, so a score worked out earlier would be stale.
    server.player().push<cs_s_push_type::jueZhan_player_update>({.jueZhan_id = 1, .camp_id = 1});
    settle();
    EXPECT_EQ(third.GetTotalScore(own()), 2u * 120u) << "the flags as they are now";
}

TEST_F(JuezhanPlayerStateTest, ThePunishmentAndTheEnergyDecideAPart) {
    server.moveTo("decisive war", "fight");
    const uint32_t now = server.world().now();
    server.player().state.juezhan_energy = {.audit_ts = now, .audit_val = 2, .max_val = 20, .inc_speed = 0};
    server.player().state.jueZhan_info = {.jueZhan_id = 1, .camp_id = 1, .punishment_timer = {.ts = now, .dur = 600}};
    logIn();
    // The 2 energy is enough already, so the punishment timer alone causes both errors; the push
    // below leaves the timer out, and the same energy then passes.
    EXPECT_EQ(own().canParticipate(false), Player::EnergyError::Punishment_TS);
    EXPECT_EQ(own().CanBattle(false), Player::BattleError::Punishment_TS);

    server.player().push<cs_s_push_type::jueZhan_player_update>({.jueZhan_id = 1, .camp_id = 1});
    settle();
    EXPECT_EQ(own().canParticipate(true), Player::EnergyError::OK) << "exactly the energy of a full part";
    EXPECT_EQ(own().CanBattle(true), Player::BattleError::Ok);
}

TEST_F(JuezhanPlayerStateTest, ChecksThatFailAnswerARefusalAtOnceAndSendNothing) {
    // An empty part in an open war: the refusals below come from the player's campaign, camp and
    // rewards, not from the phase.
    logInWith({});
    EXPECT_EQ(atOnce([&](auto done) { own().GetBattlefieldInfo(done, 1); }), false) << "in no campaign";
    EXPECT_EQ(atOnce([&](auto done) { own().RequestGetBattleRewards(done); }), false) << "no rewards wait";
    EXPECT_EQ(atOnce([&](auto done) { own().Provoke(done); }), false) << "in no camp";
    EXPECT_EQ(atOnce([&](auto done) { own().ParticipateBattle(done, 1, false); }), false);
    // Gives a request time to reach the server; without it the counts of 0 would prove little.
    settle();
    EXPECT_EQ(server.requestCount(cs_request_type::jueZhan_battlefield_info), 0);
    EXPECT_EQ(server.requestCount(cs_request_type::jueZhan_battle_reward_get), 0);
    EXPECT_EQ(server.requestCount(cs_request_type::jueZhan_participate), 0);
}

TEST_F(JuezhanPlayerStateTest, OnceTheWarHasClosedACampsActionsAreRefusedAtOnceAndSendNothing) {
    server.moveTo("decisive war", "close");
    server.player().state.jueZhan_info = {.jueZhan_id = 1, .camp_id = 1};
    logIn();
    // Outside a camp these operations could be refused for that reason, and the test would say
    // nothing of the closed war.
    ASSERT_TRUE(own().isJoinedCamp());
    EXPECT_EQ(atOnce([&](auto done) { own().Provoke(done); }), false);
    EXPECT_EQ(atOnce([&](auto done) { own().CancelProvoke(done); }), false);
    EXPECT_EQ(atOnce([&](auto done) { own().ParticipateBattle(done, 1, false); }), false);
    EXPECT_EQ(atOnce([&](auto done) { own().Retreat(done); }), false);
    settle();
    for (const auto type : {cs_request_type::jueZhan_provoke, cs_request_type::jueZhan_cancel_provoke,
                            cs_request_type::jueZhan_participate, cs_request_type::jueZhan_retreat})
        EXPECT_EQ(server.requestCount(type), 0) << enumName(type);
}

TEST_F(JuezhanPlayerStateTest, NoBattleIsSentOutsideTheWarOrTheBattlefield) {
    const auto battling = [] {
        // Stays empty without an answer, holds an empty text for a battle granted and otherwise
        // the refusal's code. It is returned unsettled, so the refusal has to come at once.
        std::optional<std::string> code;
        own().RequestBattle(
            [&](const Verdict& verdict, const cs_battle_replay_info&) {
                code = verdict.done() ? "" : verdict.refusal().code();
            },
            false, {});
        return code;
    };
    server.moveTo("decisive war", "close");
    server.player().state.jueZhan_info = {.jueZhan_id = 1, .camp_id = 1};
    logIn();
    EXPECT_EQ(battling(), "NotEnoughTimes") << "once the war has closed";
    server.moveTo("decisive war", "fight");
    reconnect();
    EXPECT_EQ(battling(), "Invalid") << "in a camp but on no battlefield";
    settle();
    EXPECT_EQ(server.requestCount(cs_request_type::jueZhan_battle_start), 0);
}

TEST_F(JuezhanPlayerStateTest, JoiningInATruceIsRefusedAtOnceSoThatTheWaitingEnds) {
    server.moveTo("decisive war", "truce");
    logIn();
    // The player stands in no camp, yet a truce is reported as AlreadyJoin, the same value that a
    // player in a camp gets.
    EXPECT_EQ(own().canJoinCamp(), Player::JoinCampError::AlreadyJoin);
    EXPECT_EQ(atOnce([&](auto done) { own().RequestJoinCamp(done, 1, 1); }), false);
}

TEST_F(JuezhanPlayerStateTest, APlayerJoinsTakesPartAndRetreatsThroughTheServer) {
    logInWith({.jueZhan_id = 1});
    // The info has to come first: field pushes are passed over until the campaign has it, and
    // field 3's joinNum is read below. The rival camp's name needs the camps too.
    ASSERT_EQ(askInfo(1), true);
    EXPECT_EQ(own().canJoinCamp(), Player::JoinCampError::Ok);
    std::optional<bool> joined;
    own().RequestJoinCamp([&](const Verdict& verdict) { joined = verdict.done(); }, 1, 1);
    settle();
    EXPECT_EQ(joined, true);
    EXPECT_EQ(own().campId(), 1);
    EXPECT_EQ(own().canJoinCamp(), Player::JoinCampError::AlreadyJoin);
    EXPECT_EQ(Player::GetRivalCampName(1), Localization::findLocText(g_jueZhan_camp_k.at(2).name));

    std::optional<cs_jueZhan_rival_info> rival;
    own().ParticipateBattle(
        [&](const Verdict& verdict, const cs_jueZhan_rival_info& found) {
            if (verdict.done()) rival = found;
        },
        3, false);
    settle();
    ASSERT_TRUE(rival.has_value());
    EXPECT_EQ(own().battlefieldId(), 3);
    EXPECT_FALSE(own().battleTimer().isTimeout());
    EXPECT_GT(mgr().find(1)->findBattlefield(3)->camp1()->joinNum, 0u) << "the field's push";

    std::optional<bool> retreated;
    own().Retreat([&](const Verdict& verdict) { retreated = verdict.done(); });
    settle();
    EXPECT_EQ(retreated, true);
    EXPECT_FALSE(own().isJoinedBattleField());
    // The retreat itself brings the punishment, so a new part is refused although the player has
    // left the battlefield.
    EXPECT_EQ(own().canParticipate(false), Player::EnergyError::Punishment_TS);
}

TEST_F(JuezhanPlayerStateTest, TheRivalCampIsTheFirstOtherCampThatTheClientKnows) {
    logIn();
    EXPECT_EQ(Player::GetRivalCampName(1), "") << "no camps before the campaign's info";
    ASSERT_EQ(askInfo(1), true);
    // For camp 2 the first other camp is 1; for camp 1 the search passes over 1 itself and gives
    // 2.
    EXPECT_EQ(Player::GetRivalCampName(2), Localization::findLocText(g_jueZhan_camp_k.at(1).name));
}

}  // namespace
}  // namespace legions
