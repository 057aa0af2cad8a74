/*
 * Drives the hero's comment window by taps and typing, then compares what the screen shows with
 * how many requests reached the local server. Each test logs in before it opens a board, since the
 * fixture's helpers act on a running game. Refusals are checked on both sides: the tip must appear
 * and the request count must stay where it was.
 */
#include "heroes/card_hooks.h"
#include "social/comments/hero_comments.h"
#include "support/game/journey.h"

namespace legions {
namespace {

using Request = cs_request_type;

constexpr uint16_t kLord = 15001;
constexpr uint16_t kBandit = 54001;

class HeroCommentJourney : public Journey {
protected:
    void openBoard(uint16_t heroId) {
        CardHooks::openHeroComment(heroId);
        waitFor("UI_HeroComment");
        settle();
    }

    void post(const std::string& text) {
        type("UI_HeroComment/m_Input", text);
        tapText("Post");
        settle();
    }

    int cells() const { return static_cast<int>(findAll("UI_HeroComment/m_Cell(Clone)").size()); }
};

TEST_F(HeroCommentJourney, TheOfficialAndTheHotComeFirstAndAPlayerLikesOnceAndPostsOnce) {
    logIn();
    openBoard(kLord);
    // Two official comments, then the three most liked of the server's players, the latest after the separator.
    EXPECT_EQ(textOf("UI_HeroComment/m_Cell(Clone)/m_PlayerName"), "The Council");
    EXPECT_TRUE(showsText("Lead with him"));
    EXPECT_TRUE(isShown("UI_HeroComment/m_CellMore"));
    // Two official and three most liked make five, which leaves two for the latest.
    EXPECT_EQ(cells(), 7);

    // Index 2 is the first cell after the two official ones. The pointer is used again after the
    // like, so the cell must stay the same node while its count changes.
    Node* firstPlayer = findAll("UI_HeroComment/m_Cell(Clone)")[2];
    const std::string before = textOf(firstPlayer->child("Row/m_ConsentCommentBtn/m_PlayerConsentCount").path());
    tap(firstPlayer->child("Row/m_ConsentCommentBtn/like"));
    settle();
    EXPECT_EQ(textOf(firstPlayer->child("Row/m_ConsentCommentBtn/m_PlayerConsentCount").path()),
              std::to_string(std::stoi(before) + 1));
    tap(firstPlayer->child("Row/m_ConsentCommentBtn/like"));
    waitForText("You have liked this comment already.");
    // Two taps but one request: the second like is refused before anything is sent.
    EXPECT_EQ(server.requestCount(Request::hero_comment_consent), 1);

    post("A <b>wall</b> of iron");
    EXPECT_EQ(cells(), 8);
    // The tags are expected back as typed, as part of the text.
    EXPECT_TRUE(showsText("A <b>wall</b> of iron"));
    post("Second thoughts");
    waitForText("You have commented on this hero already.");
    EXPECT_EQ(server.requestCount(Request::hero_comment_request), 1);
}

TEST_F(HeroCommentJourney, OnlyACommanderWhoHasTheHeroMayComment) {
    logIn();
    openBoard(kBandit);
    EXPECT_FALSE(isShown("UI_HeroComment/m_CellMore"));
    post("Never met him");
    waitForText("Only a commander who has this hero may comment.");
    EXPECT_EQ(server.requestCount(Request::hero_comment_request), 0);
    post("   ");
    // The count spans the whole test, so zero covers the refused comment and the blank one.
    EXPECT_EQ(server.requestCount(Request::hero_comment_request), 0);
}

}  // namespace
}  // namespace legions
