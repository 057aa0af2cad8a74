/*
 * Calls the checks of HeroCommentMgr directly, without opening a window, and compares the error
 * that each rule gives. Limits are set by writing rows of the global table after the login, while
 * what the player has done already is put into his server state before it. Cases that break two
 * rules at once fix the order in which the rules are asked.
 */
#include "social/comments/hero_comments.h"

#include "player/identity/player_info.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr uint16_t kLord = 15001;
constexpr uint16_t kBandit = 54001;
constexpr uint64_t kLiked = 77;

class HeroCommentChecks : public Journey {
protected:
    static HeroCommentMgr& comments() { return player().feature<HeroCommentMgr>(); }

    // Puts a row for this global into the client's table, so the limit holds for the checks that
    // follow.
    static void setGlobal(E_g_global_var var, int value) { g_global_var_k.put({.id = idOf(var), .val_int = value}); }

    static HeroComment withLikes(uint64_t guid, uint32_t likes) {
        return HeroComment(cs_hero_comment{.guid = guid, .consent_count = likes});
    }
};

TEST_F(HeroCommentChecks, TheLengthCountsTextUnitsAndComesBeforeTheVipAndTheHero) {
    logIn();
    setGlobal(E_g_global_var::hero_comment_content_limit, 6);
    struct Case {
        std::string content;
        uint16_t hero;
        cs_error expected;
    };
    // With a limit of 6, blanks count: one on each side of abcd makes 6 and passes, two make 8.
    // The last case is too long and for a hero he lacks, and the length is told.
    const Case cases[] = {
        {"abcdef", kLord, cs_error::ok},
        {"abcdefg", kLord, cs_error::hero_comment_content_too_long},
        {" abcd ", kLord, cs_error::ok},
        {"  abcd  ", kLord, cs_error::hero_comment_content_too_long},
        {"汉汉汉汉汉汉", kLord, cs_error::ok},                        // six of one unit each
        {"😀😀😀a", kLord, cs_error::hero_comment_content_too_long},  // two units each, and one
        {"abcdef", kBandit, cs_error::hero_comment_not_have_hero},
        {"abcdefg", kBandit, cs_error::hero_comment_content_too_long},
    };
    for (const Case& one : cases)
        EXPECT_EQ(comments().CanCommentHero(one.hero, one.content), one.expected) << one.content;

    // One above the player's own vip, so he fails by the least. "abc" passes the length, and for
    // kBandit the vip is told before the missing hero.
    setGlobal(E_g_global_var::hero_comment_vip_limit, player().playerInfo().vip() + 1);
    EXPECT_EQ(comments().CanCommentHero(kBandit, "abc"), cs_error::hero_comment_vip_not_enough);
    EXPECT_EQ(comments().CanCommentHero(kLord, "abc"), cs_error::hero_comment_vip_not_enough);
}

TEST_F(HeroCommentChecks, AnOwnCommentFromTheSnapshotAndALikedOneAreRefusedBeforeAsking) {
    server.player().state.hero_comment.comments.push_back({kLord, 5});
    server.player().state.hero_comment.consents.push_back({kLiked});
    logIn();
    setGlobal(E_g_global_var::hero_comment_consent_limit, 10);
    EXPECT_EQ(comments().CanCommentHero(kLord, "again"), cs_error::hero_comment_already_comment);
    EXPECT_EQ(comments().CanConsentComment(withLikes(kLiked, 0)), cs_error::hero_comment_already_consent);
    // At 9 likes of 10 there is room for one more, at 10 none; a comment he has liked is refused
    // as such even at the limit.
    EXPECT_EQ(comments().CanConsentComment(withLikes(kLiked + 1, 9)), cs_error::ok);
    EXPECT_EQ(comments().CanConsentComment(withLikes(kLiked + 1, 10)), cs_error::hero_comment_consent_limit);
    EXPECT_EQ(comments().CanConsentComment(withLikes(kLiked, 10)), cs_error::hero_comment_already_consent);
}

TEST_F(HeroCommentChecks, OfficialCommentsKeepTheTablesOrderPerHero) {
    logIn();
    const auto& official = comments().OfficialComments(kLord);
    ASSERT_EQ(official.size(), 2u);
    EXPECT_LT(official[0].id, official[1].id);
    EXPECT_TRUE(comments().OfficialComments(kBandit).empty());
}

}  // namespace
}  // namespace legions
