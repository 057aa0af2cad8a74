/*
 * Checks that the alliance's dots light and go out with the state behind them, from a single
 * item's dot up to its tab's. A test logs in, waits, takes the hint objects, then changes the
 * server's state or spends something and reads IsHint again on the same objects. A wait stands
 * between each change and the reading of the dots.
 */
#include "alliance/economy/alliance_red_packets.h"
#include "alliance/economy/economy_hints.h"
#include "alliance/economy/economy_journey.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

/// The activities tab is switched on here, so that its dots are checked.
class EconomyHintsJourney : public EconomyJourney {
protected:
    void SetUp() override {
        EconomyJourney::SetUp();
        g_function_k.put({.id = idOf(E_g_function::alliance_activity)});
    }

    static std::shared_ptr<HintSystem> tab(E_g_function function) {
        return HintMgr::Instance()->GetHintSystem<AllianceHint>()->tabHints().at(function);
    }
};

TEST_F(EconomyHintsJourney, TheDonationsDotGoesOutWithTheDaysLastDonationAndTheSalarysLightsWhenOneWaits) {
    logIn();
    wait(2);
    const auto activity = std::dynamic_pointer_cast<ActivityHint>(tab(E_g_function::alliance_activity));
    ASSERT_NE(activity, nullptr);
    EXPECT_TRUE(activity->donateHint->IsHint);
    EXPECT_TRUE(activity->IsHint);
    const auto weal = std::dynamic_pointer_cast<WealHint>(tab(E_g_function::alliance_weal));
    ASSERT_NE(weal, nullptr);
    const auto salary = weal->WealItemHints().at(E_g_function::alliance_salary);
    EXPECT_FALSE(salary->IsHint);
    // Type 1 is the salary pushed further down, so this is the lowest of the three dots that must
    // light with it: daily, salary, weal.
    const auto daily = weal->salaryHint->SalaryItemHints().at(E_g_alliance_salary_type{1});

    // Spends the whole daily limit, since the dot stands for donations left; one donation short of
    // it would leave the dot lit.
    for (int each = 0; each < TableUtil::GetGlobalVarInt(E_g_global_var::alliance_donate_times_max_daily); ++each)
        donate(1);
    veteran().push<Push::alliance_salary_update>(
        {.type = 1, .times = 1, .timer = localserver::countersToday(veteran()).timer});
    wait(2);
    EXPECT_FALSE(activity->donateHint->IsHint);
    EXPECT_TRUE(daily->IsHint) << "the salary's own dot";
    EXPECT_TRUE(salary->IsHint);
    EXPECT_TRUE(weal->IsHint);
}

TEST_F(EconomyHintsJourney, TheDonationsDotCountsTheDonationsLeftWhetherOrNotOneCanBePaidNow) {
    // Money and both kinds of diamonds are emptied before the login, so a dot that asked for the
    // means to pay would be dark.
    veteran().state.money = 0;
    veteran().state.diamond = 0;
    veteran().state.diamond_real = 0;
    logIn();
    wait(2);
    EXPECT_TRUE(ActivityHint::current()->donateHint->IsHint);
}

TEST_F(EconomyHintsJourney, ABotsRedPacketHasADotOfItsOwnUntilItsShareIsTakenAndTheDotGoesWithThePacket) {
    logIn();
    server.world().advance(1800);  // a bot sends a packet
    wait(2);
    const auto hints = WealHint::current()->redPacketsHint;
    AllianceRedPackets::Packet packet;
    // The loop runs to its end, so the last packet not sent by the player is kept; with none,
    // packet stays null and the assertion stops the test before it is used.
    for (const auto& each : alliance().part<AllianceRedPackets>().redPackets2())
        if (each->playerId().id() != player().playerId()) packet = each;
    ASSERT_NE(packet, nullptr);
    ASSERT_TRUE(hints->RedpacketHints().contains(packet->guid()));
    const auto dot = hints->RedpacketHints().at(packet->guid());
    EXPECT_TRUE(dot->IsHint);
    EXPECT_TRUE(hints->IsHint);

    packet->GetRedPacket([](const Verdict& verdict) { EXPECT_TRUE(verdict.done()); });
    wait(2);
    EXPECT_FALSE(dot->IsHint) << "one share each";
    EXPECT_FALSE(hints->IsHint);

    // The clock passes the packet's life, which takes the packet off the list; the pointer held
    // here still gives the guid to look for.
    server.world().advance(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_red_packet_life) + 601);
    wait(2);
    ASSERT_EQ(alliance().part<AllianceRedPackets>().findRedPacket(packet->guid()), nullptr);
    EXPECT_FALSE(hints->RedpacketHints().contains(packet->guid()));
    EXPECT_TRUE(std::ranges::find(hints->childSystems(), dot) == hints->childSystems().end());
}

}  // namespace
}  // namespace legions
