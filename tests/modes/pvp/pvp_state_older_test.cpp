/*
 * Tests the older duel state of the client against the local server. The fixture writes a record
 * with two boxes to the server's player, logs in and then puts table rows with round numbers, so
 * the expected prices and names can be worked out by hand. The tests call the client's checks
 * directly, or push changes from the server and settle before they read the client's state and the
 * events it raised.
 */
#include "localserver/world/player.h"
#include "modes/pvp/pvp_state.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

/// The older duels of a player with one bronze box not yet unlocking and one gold box unlocking for a minute.
class OlderPvp : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        const uint32_t now = server.world().now();
        // The gold box has been unlocking since now and is due at now + 60. The bronze box has no
        // timer, so it stands for a box whose unlocking has not begun.
        server.player().state.pvp_info = {
            .post = 1,
            .prestige = 30,
            .boxes = {{.box_id = 11, .guid = 1, .position = 0},
                      {.box_id = 12, .guid = 2, .position = 1, .unlock_ts = now, .timer = {.ts = now, .dur = 60}}}};
        server.player().state.daily_calendar.pvp_reward = 0;
        logIn();
        // Seven seconds at half a diamond a second come to 3.5, so the odd duration shows which
        // way the price is rounded.
        g_pvp_box_type_k.put({.id = idOf(E_g_pvp_box_type::bronze), .open_dur = 7});
        g_pvp_box_type_k.put({.id = idOf(E_g_pvp_box_type::gold), .open_dur = 3600});
        g_pvp_box_k.put({.id = 11, .name = "bronze box", .type = idOf(E_g_pvp_box_type::bronze)});
        g_pvp_box_k.put({.id = 12, .name = "gold box", .type = idOf(E_g_pvp_box_type::gold)});
        g_pvp_post_k.put({.id = 1, .name = "Sergeant"});
        g_global_var_k.put({.id = idOf(E_g_global_var::pvp_box_consume_scale), .val_float = 0.5f});
    }

    static PVPState& pvp() { return player().feature<PVPState>(); }
};

TEST_F(OlderPvp, BoxesCountTheirUnlockAndItsPriceInDiamonds) {
    ASSERT_EQ(pvp().PVPBoxes().size(), 2u);
    const PVPBox& bronze = *pvp().PVPBoxes()[0];
    const PVPBox& gold = *pvp().PVPBoxes()[1];
    EXPECT_TRUE(bronze.NoLock());
    EXPECT_EQ(bronze.DurationTime(), 7u);
    EXPECT_EQ(bronze.OpenNeedDiamond(), 3u) << "half a diamond a second, rounded down";
    EXPECT_EQ(bronze.Name(), "bronze box");
    EXPECT_TRUE(gold.IsUnlock());
    EXPECT_FALSE(pvp().CanUnlockBox()) << "one box unlocks at a time";

    std::vector<bool> heard;
    // There is no settle between this call and the check: the refusal comes back within the call
    // itself, because the gold box is still unlocking.
    bronze.UnlockBox([&](bool ok) { heard.push_back(ok); });
    EXPECT_EQ(heard, std::vector<bool>{false});
    // One second past the gold box's sixty, which ends its unlocking and frees the turn for the
    // bronze box.
    wait(61);
    EXPECT_TRUE(gold.UnlockFinished());
    EXPECT_TRUE(pvp().CanUnlockBox());
    // The earlier refusal must go, or the empty list expected below could not show that both calls
    // stayed silent.
    heard.clear();
    bronze.UnlockBox([&](bool ok) { heard.push_back(ok); });
    gold.Open([&](bool ok, const cs_rewards&) { heard.push_back(ok); });
    EXPECT_TRUE(heard.empty()) << "checks that pass send nothing and call nothing back";
}

TEST_F(OlderPvp, FourPushesKeepTheModeCurrent) {
    std::vector<std::string> told;
    const Owner owner;
    pvp().matchResultEvent.subscribe(&owner, [&](const cs_pvp_match_result& r) {
        told.push_back("match " + std::to_string(static_cast<int>(r.type)));
    });
    pvp().PVPStateUpdateEvent.subscribe(&owner, [&] { told.push_back("state"); });
    pvp().PrestigeUpdateEvent.subscribe(&owner, [&] { told.push_back("prestige"); });
    pvp().GetPVPBoxEvent.subscribe(&owner, [&](const std::shared_ptr<PVPBox>& box) {
        told.push_back("box " + std::to_string(box->state().box_id));
    });
    EXPECT_EQ(pvp().Name(), "Sergeant");

    // The numbers in the expected list are the enum's values: ok is 0 and timeout is 1.
    cs_pvp_match_result found{.type = cs_pvp_match_result_type::ok};
    found.battle_info.bf_info.isPlayerOff = true;
    found.battle_info.off_player_id = 7;
    server.player().push<Push::pvp_match_result>(found);
    // This result carries no battle info, so the player id 7 checked below can only come from the
    // push before it.
    server.player().push<Push::pvp_match_result>({.type = cs_pvp_match_result_type::timeout});
    server.player().push<Push::pvp_prestige_update>({.value = 45});
    // Post 9 has no row in the table, which makes info() null and the name empty. Its prestige of
    // 50 also replaces the 45 just pushed, and it raises the state event without a second prestige
    // event.
    server.player().push<Push::pvp_info_update>({.post = 9, .prestige = 50});
    server.player().push<Push::pvp_add_box>({.box_id = 11, .guid = 3, .position = 2});
    settle();

    // The events follow the order of the pushes, one for each of the five sent.
    EXPECT_EQ(told, (std::vector<std::string>{"match 0", "match 1", "prestige", "state", "box 11"}));
    EXPECT_EQ(pvp().battleInfo().battle_info.off_player_id, 7) << "a time-out leaves the last match found";
    EXPECT_TRUE(pvp().IsOffPlayer());
    EXPECT_EQ(pvp().Prestige(), 50u);
    EXPECT_EQ(pvp().info(), nullptr) << "a post without a row";
    EXPECT_EQ(pvp().Name(), "");
    EXPECT_EQ(pvp().PVPBoxes().size(), 3u) << "a new record leaves the boxes as they were, and the push adds one";
}

TEST_F(OlderPvp, TheDailyRewardIsRefusedOnceTaken) {
    std::vector<bool> heard;
    pvp().ReceiveDailyReward([&](bool ok, const cs_rewards&) { heard.push_back(ok); });
    EXPECT_TRUE(heard.empty());
    // The client holds its own copy of the calendar, so changing the server's state is not enough;
    // the push carries it over.
    server.player().state.daily_calendar.pvp_reward = 1;
    server.player().push<Push::daily_calendar_update>(server.player().state.daily_calendar);
    settle();
    pvp().ReceiveDailyReward([&](bool ok, const cs_rewards&) { heard.push_back(ok); });
    EXPECT_EQ(heard, std::vector<bool>{false});
}

}  // namespace
}  // namespace legions
