/*
 * Follows donations from the tap on a card to their effects: the gains that float up, the funds
 * and log on the server, the count left for the day and the look of the buttons. The animation is
 * checked by stepping frame by frame and noting which texts are visible, so timing is measured in
 * frames and turned into seconds. The other tests start from prepared server state, such as a
 * nearly used-up day or a player outside his alliance.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/image.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/player/progress.h"
#include "player/functions/func_util.h"
#include "support/engine/text_check.h"
#include "support/game/journey.h"
#include "support/game/switched_off.h"
#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {
namespace {

/// The veteran presides over his alliance; the donation window is opened by its function.
class DonateJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
    }

    void openDonate() {
        FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_donate);
        waitFor("UI_AllianceDonate");
        settle();
    }

    /// A refused donation's button looks dark and takes no taps.
    bool switchedOff(const std::string& card) {
        // A missing icon or sprite counts as not dark. The look is then compared with whether the
        // button takes taps, so every call checks that the two agree, whichever answer the caller
        // expects.
        UIComButton& button = waitFor(card + "/donateBtn").get<UIComButton>();
        Image* picture = button.Icon();
        const bool looksDark = picture && picture->sprite() && picture->sprite()->name() == "button_dark";
        EXPECT_EQ(looksDark, !button.IsEnable()) << card << " looks otherwise than it is";
        return looksDark;
    }

    localserver::ServerAlliance& served() { return *localserver::allianceOf(server.player()); }
};

TEST_F(DonateJourney, ADonationFloatsItsGainsAndTheFundsAndLogFollow) {
    logIn();
    openDonate();
    // Copied as a number before the donation, because served() refers to the live alliance, whose
    // funds then change.
    const int32_t funds = served().info.funds;
    EXPECT_EQ(textOf("m_allianceCurFunds"), std::to_string(funds));
    EXPECT_EQ(textOf("donate_2/donateBtn"), "Generous Gift") << "the button names the donation it makes";
    tap("donate_2/donateBtn");
    // Each gain is seen for 0.6 s: it fades in, stands, and fades out as it rises on; the second sets out 0.4 s after
    // the first, as the first begins to fade. Both are gone in the end.
    std::vector<std::pair<bool, bool>> seen;
    // Each frame is recorded before it is stepped, so entry 0 is the screen right after the tap.
    // The run must outlast both gains, about 0.4 + 0.6 = 1 second, for the last entry to show
    // neither.
    for (int frame = 0; frame < 90; ++frame) {
        seen.emplace_back(showsText("+60 Alliance Tokens"), showsText("+600 Alliance Funds"));
        step(1);
    }
    // The member pointer picks which half of each pair to read, so one lambda lists the visible
    // frames of either gain.
    const auto framesOf = [&](bool std::pair<bool, bool>::* gain) {
        std::vector<int> frames;
        for (int frame = 0; frame < static_cast<int>(seen.size()); ++frame)
            if (seen[frame].*gain) frames.push_back(frame);
        return frames;
    };
    const std::vector<int> tokens = framesOf(&std::pair<bool, bool>::first);
    const std::vector<int> gains = framesOf(&std::pair<bool, bool>::second);
    ASSERT_FALSE(tokens.empty()) << "the tokens rise";
    ASSERT_FALSE(gains.empty()) << "the funds rise";
    const float frame = UiDriver::frameSeconds;
    // Two frames of tolerance, since a text can appear or vanish only on a whole frame.
    EXPECT_NEAR((gains.front() - tokens.front()) * frame, 0.4f, 2 * frame) << "the funds set out 0.4 s later";
    // The first and last frames both count, hence the 1: seen from frame 3 to frame 20, a text was
    // up for 18 frames.
    EXPECT_NEAR((tokens.back() - tokens.front() + 1) * frame, 0.6f, 2 * frame);
    EXPECT_NEAR((gains.back() - gains.front() + 1) * frame, 0.6f, 2 * frame);
    EXPECT_EQ(seen.back(), std::pair(false, false)) << "both fade out";
    EXPECT_EQ(textOf("m_allianceCurFunds"), std::to_string(funds + 600));
    EXPECT_EQ(served().logs.back().str1, server.player().state.player_info.name);
    waitForText("Donations left today: 2/3");
}

// "+3000 Alliance Funds" rose over the Lavish Gift's title and price.
TEST_F(DonateJourney, TheGainsRiseClearOfTheCardsWords) {
    logIn();
    openDonate();
    tap("donate_3/donateBtn");
    int risen = 0;
    for (int frame = 0; frame < 150; ++frame) {
        step(1);
        // Counts the frames in which a gain is visible. Without the check on it after the loop,
        // the test would pass even if nothing had ever risen.
        risen += showsText("+3000 Alliance Funds") || showsText("+300 Alliance Tokens");
        for (const TextFault& fault : findTextFaults()) {
            // Other kinds of text fault are let through here; only overlapping counts.
            EXPECT_NE(fault.kind, "overlaps") << fault.describe();
        }
    }
    EXPECT_GT(risen, 0);
}

TEST_F(DonateJourney, TheDaysLastDonationSwitchesEveryCardOffAndDebtDoesNotStopIt) {
    // Two of the day's three are used, so the next donation is the last: the cards must still be
    // on before it and off after it.
    localserver::countersToday(server.player()).alliance_donate_times = 2;
    // A debt that the donation has to get past; the activity window, by contrast, stays shut in
    // debt.
    served().info.funds = -50;
    logIn();
    openDonate();
    EXPECT_EQ(textOf("m_allianceCurFunds"), "-50");
    EXPECT_FALSE(switchedOff("donate_1"));
    tap("donate_1/donateBtn");
    waitForText("Donations left today: 0/3");
    for (const char* card : {"donate_1", "donate_2", "donate_3"}) {
        EXPECT_TRUE(switchedOff(card)) << card;
        EXPECT_GT(waitFor(std::string(card) + "/m_CoinNum").get<Label>().color().r, 0.7f) << card << "'s price in red";
    }
    wait(1.2f);  // the gains have risen and gone, so that the screen holds still
    tapSwitchedOff(*this, "donate_3/donateBtn");
    // The one request is the donation that was allowed; the attempt on the switched-off card adds
    // none.
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_donate), 1);
}

TEST_F(DonateJourney, WithoutAnAllianceTheFunctionSaysSo) {
    server.player().state.player_info.level = 80;
    localserver::presideOverAlliance(server.player());
    // Done before the login, so the client starts with the player already missing from the member
    // list.
    std::erase_if(served().members, [&](const auto& member) { return member.playerId == server.player().id(); });
    logIn();
    // Called directly, as openDonate() would wait for a window that must not appear.
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_donate);
    waitForText("Join an alliance first.");
    EXPECT_FALSE(isShown("UI_AllianceDonate"));
}

}  // namespace
}  // namespace legions
