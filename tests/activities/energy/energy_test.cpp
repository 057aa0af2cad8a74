// The free energy of the benefits' window by taps: a period that is on pays once, the next counts down to its start.
#include "activities/events/energy/energy_activite_state.h"
#include "activities/hub/hub_records.h"
#include "localserver/world/player.h"
#include "modes/regain/reward_regain.h"
#include "player/energy/energy_state.h"
#include "support/game/journey.h"
#include "support/game/told.h"
#include "tables/rows.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

// The periods hang on the time of day, so each test sets the server's clock before it logs in.
// Period n is the cell "Activite" plus n in the window but place n - 1 in Activites().
class EnergyJourney : public Journey {
protected:
    void SetUp() override { startManager(); }

    // The clock is moved before the login, so the client comes in with the period already on. A
    // table row must be changed before this call.
    void openAt(const std::string& phase) {
        server.moveTo("energy giveaway", phase);
        logIn();
        open("UI_Benefit", BenefitData(E_g_activity_type::energy));
    }

    // Read from the client's state, not the server's, so a rise shows that the reward has reached
    // the player.
    static int energy() { return player().feature<EnergyManager>().pveEnergy().energy(); }
    static EnergyActiviteState& periods() { return player().feature<EnergyActiviteState>(); }
};

TEST_F(EnergyJourney, APeriodThatIsOnPaysOnceAndItsButtonGoes) {
    openAt("start 1");
    EXPECT_TRUE(periods().AnyCanGet());
    EXPECT_TRUE(isShown("Activite1/GetButton"));
    EXPECT_FALSE(isShown("Activite2/GetButton"));
    const int before = energy();
    tap("Activite1/GetButton");
    dismissLoot();
    EXPECT_EQ(energy(), before + static_cast<int>(g_energy_activite_k.at(1).energy));
    EXPECT_TRUE(periods().Activites().front()->IsAlreadyGet()) << "bit 0 of the day's calendar";
    EXPECT_FALSE(isShown("Activite1/GetButton"));
    EXPECT_FALSE(periods().AnyCanGet());

    // Asked of the periods themselves, the one had and one not yet served are told so and not sent.
    const auto told = [](const EnergyActivite& period) {
        // The pointer in Told is good until this lambda returns, and no settle comes between, so
        // the refusal has to be told within the call itself.
        std::optional<std::string> shown;
        period.GetActiviteReward(Told{&shown});
        return shown;
    };
    const auto first = told(*periods().Activites().front());
    const auto second = told(*periods().Activites().at(1));
    // Gives a request sent by mistake the time to reach the server before the count below; the one
    // expected there is the tap's.
    settle();
    EXPECT_EQ(first, "ui_failTips_energy_alreadyGot");
    EXPECT_EQ(second, "ui_failTips_energy_notStarted");
    EXPECT_EQ(server.requestCount(cs_request_type::get_energy_activite), 1);
}

// A period may end at midnight, as the spans of the day may: it is on, and pays, until then.
TEST_F(EnergyJourney, APeriodThatEndsAtMidnightIsOnUntilThen) {
    // A changed copy of the third period's row replaces it before the login; its start is kept, so
    // "start 3" still falls within it.
    g_energy_activite late = g_energy_activite_k.at(3);
    late.end_time = "24:00";
    g_energy_activite_k.put(late);
    openAt("start 3");
    EXPECT_TRUE(isShown("Activite3/GetButton"));
    const int before = energy();
    tap("Activite3/GetButton");
    dismissLoot();
    EXPECT_EQ(energy(), before + static_cast<int>(late.energy));
}

TEST_F(EnergyJourney, AClaimedPeriodIsNoneOfThoseThatTheNextGameDayRegains) {
    openAt("start 1");
    tap("Activite1/GetButton");
    dismissLoot();
    // The day turns while the player is away: 86400 seconds are added between the disconnect and
    // the reconnection, so the client meets the new day on its return. Periods 2 and 3 went by
    // unclaimed and are the ones offered.
    server.disconnect();
    server.world().setTime(server.world().now() + 86400);
    reconnectByTheBox();
    EXPECT_EQ(RewardRegain::current().energy().canFindEnergyList(), (std::vector<uint8_t>{2, 3}));
}

TEST_F(EnergyJourney, BeforeTheFirstPeriodOnlyItCountsDownAndNoneHasAButton) {
    server.moveTo("seven days", "day");  // midnight
    logIn();
    open("UI_Benefit", BenefitData(E_g_activity_type::energy));
    EXPECT_TRUE(isShown("Activite1/Timer"));
    EXPECT_FALSE(isShown("Activite2/Timer")) << "only the next period counts down";
    // Both texts come from the first period's start, so the test holds whatever hour the table
    // gives it.
    EXPECT_EQ(textOf("Activite1/TimerText"), periods().Activites().front()->StartTimer().remainDayStr());
    for (const char* cell : {"Activite1/GetButton", "Activite2/GetButton", "Activite3/GetButton"})
        EXPECT_FALSE(isShown(cell)) << cell;
    EXPECT_FALSE(periods().AnyCanGet());
}

TEST_F(EnergyJourney, AClaimWhoseAnswerIsLostLowersTheWaitingScreen) {
    openAt("start 2");
    // The clock stands at the second period's start, so its button is there to tap and the claim
    // is really sent.
    loseTheAnswer(cs_request_type::get_energy_activite, [&] { tap("Activite2/GetButton"); });
}

TEST_F(EnergyJourney, TheThirdPeriodCountsAsClaimedByTheThirdBit) {
    openAt("start 3");
    EXPECT_TRUE(isShown("Activite3/GetButton"));
    cs_daily_calendar today = server.player().state.daily_calendar;
    // Each period has its own bit: 4 is binary 100, which marks the third and leaves the first two
    // unclaimed. Read as a count it would mark the second as well, which the last check rules out.
    today.energy_state = 4;
    // The changed calendar is a copy that is pushed to the client; the server's own state keeps
    // the old value.
    server.player().push<cs_s_push_type::daily_calendar_update>(today);
    settle();
    EXPECT_FALSE(isShown("Activite3/GetButton"));
    EXPECT_TRUE(periods().Activites().at(2)->IsAlreadyGet());
    EXPECT_FALSE(periods().Activites().at(1)->IsAlreadyGet());
}

}  // namespace
}  // namespace legions
