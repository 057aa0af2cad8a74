// The luck round's state against the local server: the round dealt for the run, the price by the draw's place, the
// free draw, the pushes that follow a draw and the lucky roster that the announcements fill.
#include "activities/events/luck_round/activity_luck_round.h"
#include "localserver/features/activities/activities.h"
#include "localserver/world/player.h"
#include "protocol/messages/social.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

// Checks the luck round's state without its page: requests are made on the feature itself and
// answered by the local server. After login a test fetches the round, which deals the slots for
// the run, and only then draws, resets or receives pushes. The helpers wait for each answer, so a
// test reads the state after the request is over. The roster is filled apart from that, by world
// messages that announce() pushes.
class LuckRound : public Journey {
protected:
    void SetUp() override { startManager(); }
    localserver::Player& held() { return server.player(); }
    ActivityLuckRound& round() { return player().feature<ActivityLuckRound>(); }

    // Writes a table row with just the id and the whole number. The tests call it before login, so
    // the value is in place when the client and the server first use it.
    static void setGlobal(E_g_global_var var, int value) { g_global_var_k.put({.id = idOf(var), .val_int = value}); }

    void fetch() {
        bool answered = false;
        // The callback writes to a local variable, so the function must not return before the
        // answer has come.
        round().RequestLuckRoundState([&](const Verdict&) { answered = true; });
        waitUntil([&] { return answered; }, "the round");
    }

    cs_activity_lucky_round_result draw() {
        std::optional<cs_activity_lucky_round_result> won;
        round().RequestLuckyDraw([&](const Verdict& verdict, const cs_activity_lucky_round_result& result) {
            EXPECT_TRUE(verdict.done());
            won = result;
        });
        waitUntil([&] { return won.has_value(); }, "the draw");
        // The answer alone is not enough: the pushes that mark the slot and count the draw are
        // given time to arrive before the state is read.
        settle();
        return *won;
    }

    void announce(const std::string& name, std::vector<std::string> values = {"1", "121", "3"}) {
        cs_world_msg message{.type = cs_worldMsg_type::lucky_round, .content = "ui_luckround_msg"};
        // The name goes first, followed by the reward's type, id and number. The default values
        // thus read as type 1, id 121, 3 pieces.
        message.values.push_back({name, false});
        for (auto& value : values) message.values.push_back({std::move(value), false});
        held().push<Push::new_world_msg>(message);
        settle();
    }

    std::vector<std::string> rosterNames() {
        std::vector<std::string> names;
        for (const auto& win : round().Records()) names.push_back(win.PlayerName);
        return names;
    }
};

TEST_F(LuckRound, TheFirstQuestionOfTheRunDealsTheRoundAndMakesItValid) {
    logIn();
    // Read before fetch() on purpose, as the fetch is what makes the round valid.
    EXPECT_FALSE(round().IsVaild()) << "the snapshot's round is of no run";
    EXPECT_TRUE(round().IsFree()) << "a run without a round of its own starts free";
    fetch();
    EXPECT_TRUE(round().IsVaild());
    EXPECT_EQ(round().Rwds().size(),
              static_cast<size_t>(TableUtil::GetGlobalVarInt(E_g_global_var::lucky_round_option)));
    EXPECT_EQ(round().getNumber(), 0);
    EXPECT_EQ(round().ResNumber(), 20u);
}

TEST_F(LuckRound, ADrawMarksItsSlotCountsAndPricesTheNextByItsPlace) {
    logIn();
    fetch();
    const cs_activity_lucky_round_result won = draw();
    EXPECT_FALSE(round().IsFree()) << "the free draw has been taken";
    EXPECT_EQ(round().getNumber(), 1);
    EXPECT_GT(round().LuckyNumber(), 0);
    // Both directions are checked: the slot won is marked and no other one is.
    for (const auto& slot : round().Rwds()) EXPECT_EQ(slot->IsGot(), slot->Id() == won.id) << slot->Id();
    EXPECT_EQ(round().ResNumber(), 40u);

    const uint32_t before = held().state.diamond;
    uint32_t wonDiamonds = 0;
    // The second draw is made here, once, by the loop's header, after the diamonds before it were
    // noted.
    for (const auto& resource : draw().reward.resources)
        if (resource.type == idOf(E_g_res_type::diamond)) wonDiamonds += resource.value;
    // Diamonds won are added back before the price is worked out: from 1000, with 10 won and 970
    // left, 1000 + 10 - 970 gives 40.
    EXPECT_EQ(before + wonDiamonds - held().state.diamond, 40u) << "the second draw costs the second row's price";
}

// Draws past the table's last row all cost the last row's price.
TEST_F(LuckRound, APlacePastTheLastPriceRowCostsTheLastRowsPrice) {
    logIn();
    fetch();
    // Four draws make the next one the fifth, while the last price row is number 3, so its 80
    // still applies.
    for (int n = 0; n < 4; ++n) draw();
    EXPECT_EQ(round().getNumber(), 4);
    ASSERT_NE(round().calc_consume(), nullptr);
    EXPECT_EQ(round().calc_consume()->number, 3);
    EXPECT_EQ(round().ResNumber(), 80u);
}

TEST_F(LuckRound, WithFreeDrawsSwitchedOffNoneIsFreeAndTheTimerHasRunOut) {
    setGlobal(E_g_global_var::lucky_round_is_free, 0);
    logIn();
    fetch();
    EXPECT_FALSE(round().IsFree());
    // The timer has to read as run out too, or the page would count down to a free draw that never
    // comes.
    EXPECT_TRUE(round().FreeTimer().isTimeout());
}

TEST_F(LuckRound, NewSlotsAreDealtForTheirPriceAndTheRoundStartsOver) {
    logIn();
    fetch();
    draw();
    // Noted after the draw, so that the difference of 50 is the price of the new slots alone.
    const uint32_t diamonds = held().state.diamond;
    bool answered = false;
    round().RequestReset([&](const Verdict& verdict) {
        EXPECT_TRUE(verdict.done());
        answered = true;
    });
    waitUntil([&] { return answered; }, "the new slots");
    settle();
    EXPECT_EQ(diamonds - held().state.diamond, 50u);
    EXPECT_EQ(round().getNumber(), 0);
    for (const auto& slot : round().Rwds()) EXPECT_FALSE(slot->IsGot());
}

TEST_F(LuckRound, APushForASlotThatIsNotThereChangesNothing) {
    logIn();
    fetch();
    // No slot has the id 999, so the push must be dropped without marking a slot in its place.
    held().push<Push::activity_lucky_round_reward_update>({.id = 999, .is_get = true});
    settle();
    for (const auto& slot : round().Rwds()) EXPECT_FALSE(slot->IsGot());
}

TEST_F(LuckRound, TheRosterKeepsTheLatestWinsInTheOrderTheyCame) {
    setGlobal(E_g_global_var::lucky_round_luck_rank_number, 3);
    logIn();
    fetch();
    // Four wins for a roster of 3: the oldest, Aldric, falls out and the others keep their order,
    // the newest at the back.
    for (const char* name : {"Aldric", "Brenna", "Cedric", "Dara"}) announce(name);
    EXPECT_THAT(rosterNames(), testing::ElementsAre("Brenna", "Cedric", "Dara"));
    const ActivityLuckRoundRank& last = round().Records().back();
    EXPECT_EQ(last.RewardType, 1u);
    EXPECT_EQ(last.RewardId, 121u);
    EXPECT_EQ(last.RewardNumber, 3u);
}

// An announcement short of values is passed over rather than read past its end.
TEST_F(LuckRound, AnAnnouncementWithTooFewValuesIsPassedOver) {
    logIn();
    fetch();
    // With the name this makes two values where a whole announcement has four.
    announce("Aldric", {"2"});
    EXPECT_TRUE(round().Records().empty());
}

TEST_F(LuckRound, OnceTheRunHasEndedTheRosterIsEmptyAndStaysSoInTheNext) {
    logIn();
    fetch();
    announce("Aldric");
    ASSERT_EQ(round().Records().size(), 1u);
    localserver::closeActivity(server.world(), E_g_activity_type::lucky_round);
    settle();
    EXPECT_TRUE(round().Records().empty());
    localserver::openActivity(server.world(), E_g_activity_type::lucky_round);
    settle();
    // The new run needs its round dealt before the roster is read again, so that the fetch is also
    // shown not to bring the old win back.
    fetch();
    EXPECT_TRUE(round().Records().empty());
}

}  // namespace
}  // namespace legions
