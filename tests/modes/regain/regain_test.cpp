/*
 * Plays the regain page, where rewards missed on the previous game day are bought back, by tapping
 * its rows. The common way pays half for a lower price and the perfect way costs diamonds. A test
 * writes the server's records before the login, opens the page through its tab, and checks the
 * purse, the buttons' texts and the requests sent. Records count by game day, which turns at five
 * in the morning, so their stamps decide which rows appear.
 */
#include "modes/regain/reward_regain.h"
#include "player/player_targets.h"
#include "support/game/journey.h"
#include "support/game/switched_off.h"
#include "tasks/resident/resident_page.h"

namespace legions {
namespace {

/// The veteran on the tower's second floor, who took nothing the day before.
class RegainJourney : public Journey {
protected:
    // Set while the fixture is built, ahead of the login in each test; a tower not begun would
    // have no row to tap.
    RegainJourney() { server.player().state.climb_num = 2; }

    // Waiting for the tab's sign is a check in itself: it fails when the dot is missing although
    // something can be regained.
    void openThePage() {
        open("UI_Routine", ResidentData(E_g_activity_type::routine));
        waitFor("tab_reward_regain/sign");
        tap("tab_reward_regain");
        settle();
    }

    // Gives the path of a part within one row, for example regain_pata/m_normalBtn.
    static std::string button(const char* kind, const char* name) { return fmt::format("regain_{}/{}", kind, name); }
};

TEST_F(RegainJourney, TheTabsDotLeadsToAPageThatPaysBothWays) {
    logIn();
    openThePage();
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    tap(button("pata", "m_normalBtn"));
    waitFor(forceGuide::getName_Loot_OKBtn());
    tap(forceGuide::getName_Loot_OKBtn());
    settle();
    // The two floors passed hold 1000 + 1200 = 2200 money, half of which is 1100, against a price
    // of 20000.
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money - 20000 + 1100) << "half the floors' money";
    EXPECT_TRUE(RewardRegain::current().climb().is_found());

    tap(button("energy", "m_perfectBtn"));
    waitFor(forceGuide::getName_Loot_OKBtn());
    tap(forceGuide::getName_Loot_OKBtn());
    settle();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds - 30) << "three giveaways missed";
    EXPECT_EQ(server.requests<cs_request_type::request_find_resource_energy>().size(), 1u);
    // The dot goes only now that the second row has been taken too.
    waitUntil([this] { return !find("tab_reward_regain/sign"); }, "the dot to go");
}

TEST_F(RegainJourney, ARegainedRowTakesNoTapOnEitherButtonAndAShortPurseSaysWhatIsShort) {
    logIn();
    openThePage();
    tap(button("pata", "m_normalBtn"));
    waitFor(forceGuide::getName_Loot_OKBtn());
    tap(forceGuide::getName_Loot_OKBtn());
    settle();
    // With nothing in the purse the common way would say what is short, and the perfect way offer paid diamonds.
    server.player().state.money = 0;
    server.player().state.diamond = 0;
    // Changing the server's state alone would leave the client with its old sums, so the push
    // tells it of the empty purse.
    server.player().push<cs_s_push_type::update_resource>(
        {.l = {{idOf(E_g_res_type::money), 0}, {idOf(E_g_res_type::diamond), 0}}});
    settle();
    // The window's purse counts down to the new sums; the taps are judged once it has come to rest.
    wait(10.0f);
    for (const char* way : {"m_normalBtn", "m_perfectBtn"}) tapSwitchedOff(*this, button("pata", way));
    EXPECT_EQ(server.requests<cs_request_type::request_find_resource_pata>().size(), 1u);

    // This row has not been regained, so its tap gets as far as the price; the client finds the
    // purse short and sends nothing.
    tap(button("energy", "m_normalBtn"));
    waitForText("Not enough");
    EXPECT_TRUE(server.requests<cs_request_type::request_find_resource_energy>().empty());
}

TEST_F(RegainJourney, ATrialsRowCostsItsAttemptsLeftAndATrialTriedToTheEndHasNone) {
    const uint32_t yesterday = TestServer::kStartTime - 86400;
    auto& state = server.player().state;
    state.trials = {{.type = static_cast<uint8_t>(E_g_trial_type::money), .index = 1},
                    {.type = static_cast<uint8_t>(E_g_trial_type::exp), .index = 1}};
    // The value counts attempts used. One of the money trial's three leaves two to pay for, while
    // two use up the exp trial, whose row then does not appear.
    state.trial_get_record = {
        {.id = 1, .type = static_cast<uint8_t>(E_g_trial_type::money), .value = 1, .ts = yesterday},
        {.id = 2, .type = static_cast<uint8_t>(E_g_trial_type::exp), .value = 2, .ts = yesterday}};
    logIn();
    openThePage();
    EXPECT_FALSE(find("regain_exp")) << "every attempt was used";
    EXPECT_EQ(textOf(button("money", "m_normalbtn_cost/m_count")), "10000") << "two attempts of 5000";
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap(button("money", "m_normalBtn"));
    waitFor(forceGuide::getName_Loot_OKBtn());
    tap(forceGuide::getName_Loot_OKBtn());
    settle();
    EXPECT_NE(player().getResourceValue(E_g_res_type::money), money);
    EXPECT_EQ(server.requests<cs_request_type::find_resource_trial>().size(), 1u);
    EXPECT_EQ(textOf(button("money", "m_normalbtn_title")), "Regained");
}

TEST_F(RegainJourney, ThePageBuildsItselfAgainWhenTheGameDayTurnsWhileItIsOpen) {
    // Half a minute before five in the morning, when the game day turns.
    server.world().setTime(TestServer::kStartTime + 17 * 3600 - 30);
    logIn();
    openThePage();
    tap(button("pata", "m_normalBtn"));
    waitFor(forceGuide::getName_Loot_OKBtn());
    tap(forceGuide::getName_Loot_OKBtn());
    settle();
    EXPECT_EQ(textOf(button("pata", "m_normalbtn_title")), "Regained");
    // The clock started at 04:59:30 and has run on since, so thirty more seconds are sure to cross
    // the turn of the day.
    wait(30);
    EXPECT_EQ(textOf(button("pata", "m_normalbtn_title")), "Regain half") << "yesterday's regain is another day's";
}

TEST_F(RegainJourney, ATowerSweptYesterdayComesBackTheNextGameDay) {
    const uint32_t yesterday = TestServer::kStartTime - 86400;
    server.player().state.find_resource.pata_get_record = {{.id = 1, .ts = yesterday}};
    logIn();
    openThePage();
    // The energy row shows that the page has been built; without this wait the missing tower row
    // could merely be late.
    waitFor("regain_energy");
    EXPECT_FALSE(find("regain_pata"));
    closeWindow();

    server.disconnect();
    // One day on, the sweep lies two game days back and no longer fills the day that is now the
    // previous one.
    server.world().setTime(TestServer::kStartTime + 86400);
    reconnectByTheBox();
    openThePage();
    waitFor(button("pata", "m_normalBtn"));
}

}  // namespace
}  // namespace legions
