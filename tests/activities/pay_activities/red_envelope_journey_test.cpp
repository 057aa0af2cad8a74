/*
 * Buys red envelopes in the benefits' window and checks the day's limit of one, the shared record
 * and the release of the waiting screen. The fixture clears the player's own purchases before the
 * login, so each test starts at 0/1 with the window open at the right tab.
 */
#include "player/state/player_state.h"
#include "support/game/purchase_journey.h"

namespace legions {
namespace {

/// The benefits' window open at the red envelopes, none bought yet.
class RedEnvelopeJourney : public PurchaseJourney {
protected:
    void SetUp() override {
        startManager();
        server.player().state.expansion_red_envelope = {};
        logIn();
        tap(forceGuide::getName_MainButton_Button(E_g_function::benefit));
        waitFor("UI_Benefit");
        tap("tab_expansion_red_envelope");
        settle();
    }
};

TEST_F(RedEnvelopeJourney, OneEnvelopeADayIsBoughtAndJoinsTheRecord) {
    EXPECT_EQ(textOf("m_PurchasedTodayText"), "Bought today: 0/1");
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    tap("envelope_1/m_UIClickable");
    dismissLoot();
    EXPECT_GT(player().getResourceValue(E_g_res_type::diamond), diamonds);
    EXPECT_EQ(textOf("m_PurchasedTodayText"), "Bought today: 1/1");
    EXPECT_TRUE(isShown("envelope_1/m_CannotGet"));
    // The second envelope is not marked, though the day's one purchase is spent. Tapping it brings
    // a message, and the count of requests stays at 1, so the refusal comes before anything is
    // sent.
    EXPECT_FALSE(isShown("envelope_2/m_CannotGet"));
    EXPECT_TRUE(showsText("Veteran opened an envelope of"));

    tap("envelope_2/m_UIClickable");
    waitForText("You have bought an envelope today already. Come back tomorrow.");
    EXPECT_EQ(server.requestCount(cs_request_type::buy_expansion_red_envelope), 1);
}

TEST_F(RedEnvelopeJourney, TheRecordHoldsTheServersEarlierEnvelopesTheNewestFirst) {
    // Read afresh at each call, because a purchase adds a line at the front.
    const auto record = [this] { return visibleTexts(*find("m_RecordCellGroup")); };
    ASSERT_EQ(record().size(), 3u) << "the bots have opened some";
    tap("envelope_1/m_UIClickable");
    dismissLoot();
    ASSERT_EQ(record().size(), 4u);
    EXPECT_THAT(record().front(), testing::StartsWith("Veteran opened an envelope of"));
}

TEST_F(RedEnvelopeJourney, TheRecordShowsANameAsItStands) {
    // Changed on the server after the login; the tags and brackets must appear as plain
    // characters, not as styling.
    server.player().state.player_info.name = "<b>Bold</b> [C]";
    tap("envelope_1/m_UIClickable");
    dismissLoot();
    EXPECT_TRUE(showsText("<b>Bold</b> [C] opened an envelope of"));
}

TEST_F(RedEnvelopeJourney, ACancelledOrLostPurchaseLowersTheWaitingScreen) {
    // A cancelled payment must not use up the day's purchase, or the second tap would be refused
    // without a request.
    buyWithTheCancelledPayment("envelope_2/m_UIClickable");
    tapWithTheAnswerLost("envelope_2/m_UIClickable", cs_request_type::buy_expansion_red_envelope);
}

}  // namespace
}  // namespace legions
