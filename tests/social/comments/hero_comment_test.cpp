/*
 * Drives the board of hero comments in the running client and checks both what its window shows
 * and which requests reach the test server. Each test logs in, opens the board by a hook or
 * through the hero's details, then posts, likes or scrolls by the widgets' paths. The helpers that
 * act end with settle, so that the checks read a board at rest. Request counts tell a refusal made
 * in the client from one that the server gave.
 */
#include "heroes/card_hooks.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "social/comments/hero_comments.h"
#include "support/game/journey.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

using Request = cs_request_type;

constexpr uint16_t kLord = 15001;
// A hero that the player must not own, for the refusal in the last test.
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

    /// As a player comes to it: the comments button of the hero's details.
    void openBoardFromTheDetails(uint16_t heroId) {
        // The details open on the player's own hero state, so the hero has to be in his roster;
        // for another id the loop opens nothing and the window waited for does not come.
        const auto& heroes = player().feature<HeroRoster>().heroStates();
        for (int index = 0; index < heroes.Count(); ++index)
            if (heroes.At(index).Value->hero_id() == heroId) CardHooks::openHeroDetails(heroes.At(index).Value);
        waitFor("UI_HeroDetails");
        settle();
        tap("BtnComment");
        waitFor("UI_HeroComment");
        settle();
    }

    // Counts official, hot and latest comments alike; the separator is a node of another name and
    // stays out.
    int cells() const { return static_cast<int>(findAll("UI_HeroComment/m_Cell(Clone)").size()); }
};

TEST_F(HeroCommentJourney, TheOfficialAndTheHotComeFirstAndAPlayerLikesOnceAndPostsOnce) {
    logIn();
    openBoardFromTheDetails(kLord);
    // Two official comments, then the three most liked of the server's players, the latest after the separator.
    EXPECT_EQ(textOf("UI_HeroComment/m_Cell(Clone)/m_PlayerName"), "The Council");
    EXPECT_TRUE(showsText("Lead with him"));
    EXPECT_TRUE(isShown("UI_HeroComment/m_CellMore"));
    // Two official and three hot comments leave two for the latest.
    EXPECT_EQ(cells(), 7);

    Node* firstPlayer = findAll("UI_HeroComment/m_Cell(Clone)")[2];
    const std::string before = textOf(firstPlayer->child("Row/m_ConsentCommentBtn/m_PlayerConsentCount").path());
    tap(firstPlayer->child("Row/m_ConsentCommentBtn/like"));
    settle();
    EXPECT_EQ(textOf(firstPlayer->child("Row/m_ConsentCommentBtn/m_PlayerConsentCount").path()),
              std::to_string(std::stoi(before) + 1));
    tap(firstPlayer->child("Row/m_ConsentCommentBtn/like"));
    waitForText("You have liked this comment already.");
    EXPECT_EQ(server.requestCount(Request::hero_comment_consent), 1);

    // Blanks of any width show nothing: the board does not ask.
    post("\u3000 \u3000");
    EXPECT_EQ(server.requestCount(Request::hero_comment_request), 0);
    post("A <b>wall</b> of iron");
    EXPECT_EQ(cells(), 8);
    EXPECT_TRUE(showsText("A <b>wall</b> of iron"));
    post("Second thoughts");
    waitForText("You have commented on this hero already.");
    // The first post took the board from 7 cells to 8; the second was refused in the client and
    // sent nothing, so the count stays at one.
    EXPECT_EQ(server.requestCount(Request::hero_comment_request), 1);
}

/// A board of `pages` full pages of the latest comments, then one of four, with three hot ones on the first.
cs_hero_comment_list pageOf(uint16_t heroId, uint16_t page) {
    cs_hero_comment_list list;
    const auto comment = [heroId](uint64_t guid, uint32_t likes) {
        return cs_hero_comment{.guid = guid,
                               .player_name = "Writer " + std::to_string(guid),
                               .hero_template_id = heroId,
                               .consent_count = likes,
                               .content = "Words " + std::to_string(guid)};
    };
    // Sent with 3, 9 and 5 likes, so the order by likes must be writers 2, 3, 1.
    if (page == 1) list.top_comments = {comment(1, 3), comment(2, 9), comment(3, 5)};
    const int count = page == 1 ? 10 : page == 2 ? 4 : 0;
    // The guid tells the page: page 2 holds 200 to 203, hence Writer 203 at the end of the list.
    for (int index = 0; index < count; ++index) list.comments.push_back(comment(page * 100 + index, 0));
    return list;
}

TEST_F(HeroCommentJourney, TheHotAreOrderedByLikesAndReachingTheBottomBringsTheNextPageUntilNoneIsLeft) {
    // Has to be in place before the board opens, as opening it asks for page 1. value1 is the hero
    // and value2 the page.
    server.serve<Request::hero_comment_list>(
        [](localserver::Player&, const cs_uint16_double& which) { return pageOf(which.value1, which.value2); });
    logIn();
    openBoard(kLord);
    // Two official comments, then the hot ones by likes although the server sent them in another order.
    const auto names = [this] {
        std::vector<std::string> shown;
        for (Node* cell : findAll("UI_HeroComment/m_Cell(Clone)"))
            shown.push_back(cell->child("Row/m_PlayerName").get<UIText>().text());
        return shown;
    };
    // 2 official, 3 hot and the 10 of page 1; page 2 later adds its 4 and makes 19.
    ASSERT_EQ(cells(), 15);
    const std::vector<std::string> first = names();
    EXPECT_EQ(std::vector(first.begin() + 2, first.begin() + 5),
              (std::vector<std::string>{"Writer 2", "Writer 3", "Writer 1"}));

    const auto toTheBottom = [this] {
        for (int stroke = 0; stroke < 3; ++stroke) drag("UI_HeroComment/scroll", {0, 420});
        settle();
    };
    toTheBottom();
    EXPECT_EQ(cells(), 19);
    EXPECT_EQ(names().back(), "Writer 203");
    toTheBottom();
    EXPECT_EQ(cells(), 19);
    // Nothing came on the third page, so the next stroke at the bottom asks for it again.
    toTheBottom();
    std::vector<int> pages;
    for (const cs_uint16_double& asked : server.requests<Request::hero_comment_list>()) pages.push_back(asked.value2);
    // At least pages 1, 2, 3 and 3 again. How many strokes ask at the bottom is left open, so only
    // the first two requests are fixed and the rest must all be for page 3.
    ASSERT_GE(pages.size(), 4u);
    EXPECT_EQ(std::vector(pages.begin(), pages.begin() + 2), (std::vector{1, 2}));
    EXPECT_TRUE(std::all_of(pages.begin() + 2, pages.end(), [](int page) { return page == 3; }));
}

TEST_F(HeroCommentJourney, OnlyACommanderWhoHasTheHeroMayComment) {
    logIn();
    // Opened by the hook, because the way through the details needs a hero of the roster.
    openBoard(kBandit);
    EXPECT_FALSE(isShown("UI_HeroComment/m_CellMore"));
    post("Never met him");
    waitForText("Only a commander who has this hero may comment.");
    EXPECT_EQ(server.requestCount(Request::hero_comment_request), 0);
    post("   ");
    EXPECT_EQ(server.requestCount(Request::hero_comment_request), 0);
}

}  // namespace
}  // namespace legions
