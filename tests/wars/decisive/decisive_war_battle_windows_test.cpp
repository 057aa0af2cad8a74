/*
 * Plays the war's battle results and its settlement window through a client logged in to a local
 * test server, and checks what the player sees. One fixture pushes a battle result to the open map
 * and follows the rout over the loser's head until it is gone. The other opens the settlement with
 * rewards made up in the test and watches rows, sum and button take their turns. In both, the
 * server's state for the player is written before the login. The last test opens the same window
 * with no rewards object, then with an empty one.
 */
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/ui_rect.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/text/ui_text.h"
#include "wars/decisive/decisive_war_steps.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/windows/decisive_war_open_data.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Result = cs_jueZhan_battle_type;

Vec2 centreOf(Node& node) {
    return UiRect::of(node).worldBounds().center();
}

/// A veteran of the first camp fighting on the second field, the campaign's map open.
class DecisiveWarFightingCell : public Journey {
protected:
    // Camp, field and timer are set on the server before the login, so the map already opens on a
    // player who is fighting. The timer's 600 seconds far outlast the few that a test waits, so
    // his time on the field does not run out midway.
    void SetUp() override {
        decisiveWarSteps::openTheWar(server);
        decisiveWarSteps::joinCamp(server);
        cs_jueZhan_player_info& part = server.player().state.jueZhan_info;
        part.battlefield_id = 2;
        part.battle_timer = {.ts = server.world().now(), .dur = 600};
        logIn();
        openDecisiveWar(JueZhanMgrState::current().find(1));
        waitFor("UI_JueZhan");
        settle();
    }

    // Takes the result by value and stamps it with the server's present time, so a test leaves ts
    // out. Settling afterwards lets the client act on the push before anything is checked.
    void fought(cs_juezhan_battele_result result) {
        result.ts = server.world().now();
        server.player().push<Push::juezhan_battele_result>(result);
        settle();
    }

    /// The rout stands over the loser's head while it plays.
    void expectRoutOver(std::string_view loser) {
        // Both ASSERTs return from this helper alone; the calling test goes on. Any name other
        // than rivalHead is taken for the player's own head, and rivalHead_ must be set before the
        // rival's is asked for.
        Node* rout = find("m_Effect_JiKui");
        ASSERT_NE(rout, nullptr) << "the rout plays";
        Node* head = loser == "rivalHead" ? rivalHead_ : find("playerHead");
        ASSERT_NE(head, nullptr);
        const Vec2 at = centreOf(*rout);
        const Vec2 over = centreOf(*head);
        EXPECT_NEAR(at.x, over.x, 1) << loser;
        EXPECT_NEAR(at.y, over.y, 1) << loser;
    }

    // Null until the test stores the head it found on the player's field. It is kept because that
    // head is expected to be hidden for part of the test, and it also leads back to the field's
    // other nodes through its parent.
    Node* rivalHead_ = nullptr;
};

TEST_F(DecisiveWarFightingCell, EachBattleRoutsTheLosersHeadOnlyOnThePlayersField) {
    ASSERT_EQ(findAll("playerHead").size(), 1u) << "only the field he fights on shows him";
    // The single playerHead found above marks the field he fights on, so the rival's head is taken
    // from the same parent and not from another field.
    rivalHead_ = find("playerHead")->parent()->findChild("rivalHead").get();
    ASSERT_NE(rivalHead_, nullptr);

    fought({.rival_Id = {.id = 9, .name = "Lady Wen"}, .rival_type = 1, .winTimes = 1, .is_win = true});
    EXPECT_FALSE(isShown("rivalHead")) << "a beaten rival is routed, not shown";
    expectRoutOver("rivalHead");
    // Outlasts the rout, which must be gone at the next check.
    wait(1.5f);
    EXPECT_FALSE(isShown("m_Effect_JiKui"));
    EXPECT_TRUE(isShown("playerHead")) << "the winner stays";

    // A loss this time, to a rival of type 0 who has no name but carries the faction icon of the
    // battle that the global table names.
    fought({.rival_type = 0,
            .winTimes = 0,
            .is_win = false,
            .icon = g_battle_k.at(static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::jueZhan_battle_id)))
                        .faction_icon});
    EXPECT_TRUE(isShown("rivalHead")) << "the winner who beat him";
    EXPECT_FALSE(isShown("playerHead"));
    Node* rout = find("m_Effect_JiKui");
    ASSERT_NE(rout, nullptr);
    // The player's head is expected to be hidden by now, so it is reached through the parent of
    // the kept rival's head.
    Node* ownHead = rivalHead_->parent()->findChild("playerHead").get();
    EXPECT_NEAR(centreOf(*rout).x, centreOf(*ownHead).x, 1) << "the rout stands over his own head";
    wait(1.5f);
    EXPECT_FALSE(isShown("m_Effect_JiKui"));
    EXPECT_FALSE(isShown("rivalHead"));
}

TEST_F(DecisiveWarFightingCell, TheTenthWinEndsHisPartAndTakesHisHeadOffAfterTheRout) {
    // Differs from the first win above in winTimes alone, 10 against 1, so the head's leaving
    // comes from the count.
    fought({.rival_Id = {.id = 9, .name = "Lady Wen"}, .rival_type = 1, .winTimes = 10, .is_win = true});
    EXPECT_TRUE(isShown("m_Effect_JiKui"));
    EXPECT_TRUE(isShown("playerHead")) << "while the rout plays";
    wait(1.5f);
    EXPECT_FALSE(isShown("playerHead"));
}

/// The settlement of three battles: a first win over a player, a doubled win with a streak over the computer, and a
/// loss by the clock. The player provoked, so every battle's multiple is shown.
class DecisiveWarSettlement : public Journey {
protected:
    // The window is opened directly with its own data, so the three battles do not depend on what
    // the server's bots have fought. Their order here is the order of the rows that the test
    // indexes.
    void SetUp() override {
        decisiveWarSteps::openTheWar(server);
        decisiveWarSteps::joinCamp(server);
        server.player().state.jueZhan_info.battlefield_id = 2;
        server.player().state.jueZhan_info.is_provoked = true;
        server.player().state.jueZhan_info.is_rwds = true;
        logIn();
        auto data = std::make_shared<DecisiveWarBattleReportOpenParam>();
        data->resultSta = std::make_shared<const juezhanBattleRewards>(cs_jueZhan_rwds{{
            {.result = Result::win,
             .replay_id = 1,
             .rival_type = cs_juezhan_rival_type::player,
             .rival_name = "Lady Wen",
             .rival_camp = 2},
            {.result = Result::win,
             .is_doubleTime = true,
             .replay_id = 2,
             .rival_type = cs_juezhan_rival_type::npc,
             .rival_camp = 2},
            {.result = Result::fail, .rival_type = cs_juezhan_rival_type::mirror, .rival_camp = 2},
        }});
        UIWindowMgr::open("UI_JueZhan_BattleReport", data);
        waitFor("UI_JueZhan_BattleReport");
    }

    // Zero means still hidden and one fully faded in; a part exists in the tree at either value.
    static float alphaOf(Node& part) { return part.get<AlphaGroup>().alpha(); }
    /// The sum as it stands, shown or still faded out.
    std::string sum() { return waitFor("UI_JueZhan_BattleReport").findDescendant("scoreSum")->get<UIText>().text(); }
    bool canCollect() { return find("m_btn_Get")->get<Control>().interactable(); }
};

TEST_F(DecisiveWarSettlement, RowsFadeInOneAfterAnotherBeforeTheSumCountsUpAndTheCollectOpens) {
    const std::vector<Node*> multiples = findAll("scoreTimesObj");
    ASSERT_EQ(findAll("reportNo").size(), 3u) << "a row for each battle";
    // Pointers are gathered while the rows are still transparent and then followed through the
    // fade, so the rows must not be rebuilt in between.
    ASSERT_EQ(multiples.size(), 2u) << "a lost battle shows no multiple";
    const std::vector<Node*> streaks = findAll("winningStreakScore");
    ASSERT_EQ(streaks.size(), 2u) << "the first win has no streak; the loss keeps the streak it ended";
    // Index 1 is the second streak shown, which belongs to the third battle, since the first
    // battle has none.
    EXPECT_EQ(streaks[1]->get<UIText>().text(), "<size=18>+</size>16") << "the third battle's streak, lost";
    EXPECT_EQ(findAll("winningStreakDesc").size(), 1u) << "the loss shows no streak's name";
    for (Node* part : multiples) EXPECT_EQ(alphaOf(*part), 0) << "hidden until its turn";
    EXPECT_EQ(sum(), "0");
    EXPECT_FALSE(canCollect());

    // Stops at the first frame in which row one has begun to show; a fixed wait could miss the
    // moment when the second is still at zero.
    waitUntil([&] { return alphaOf(*multiples[0]) > 0; }, "the first row");
    EXPECT_EQ(alphaOf(*multiples[1]), 0) << "the next row waits its turn";
    EXPECT_EQ(sum(), "0") << "the sum counts after the rows";

    wait(2);
    for (Node* part : multiples) EXPECT_EQ(alphaOf(*part), 1);
    // Checks that the sum has left zero, not what it comes to.
    EXPECT_NE(sum(), "0");
    EXPECT_TRUE(canCollect()) << "his time on the field is over";
}

using DecisiveWarEmptySettlement = Journey;

/// Opened before the server has answered with the part's rewards, or on a part without battles: no rows, nothing
/// counts up, and the button only closes it.
TEST_F(DecisiveWarEmptySettlement, NoRewardsOrNoAnswerYetShowNoRowsAndOnlyClose) {
    decisiveWarSteps::openTheWar(server);
    decisiveWarSteps::joinCamp(server);
    logIn();
    // The first pass leaves resultSta null, as before an answer; the second gives it an empty
    // list. Both must look alike.
    for (const bool answered : {false, true}) {
        auto data = std::make_shared<DecisiveWarBattleReportOpenParam>();
        if (answered) data->resultSta = std::make_shared<const juezhanBattleRewards>(cs_jueZhan_rwds{});
        UIWindowMgr::open("UI_JueZhan_BattleReport", data);
        waitFor("UI_JueZhan_BattleReport");
        // As long as the full settlement is given to finish, so a late row or count would show.
        wait(2);
        EXPECT_TRUE(findAll("reportNo").empty()) << answered;
        EXPECT_EQ(find("scoreSum")->get<UIText>().text(), "0") << answered;
        EXPECT_TRUE(showsText("OK")) << answered;
        EXPECT_FALSE(showsText("Collect")) << answered;
        UIWindowMgr::close();
        // The first pass's window must be gone before the next opens, or the second pass could
        // read the old one.
        waitUntilGone("UI_JueZhan_BattleReport");
    }
}

}  // namespace
}  // namespace legions
