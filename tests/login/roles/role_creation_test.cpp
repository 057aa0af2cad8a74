/*
 * Drives the role creation screen through its controls against the test's own server. The outcome
 * is read from the texts on screen, from the requests the server counted and from the player state
 * at both ends. A test first logs an account in until the screen is reached, then types names or
 * picks roles there. Refusals come from two places, the client before it sends and the server in
 * its answer, and the count of create_role requests tells them apart.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/text_field.h"
#include "engine/world/models/clip_player.h"
#include "flow/game_flow.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "support/engine/missing_texts.h"
#include "tests/support/game/login_steps.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

class RoleCreation : public Journey {
protected:
    // Submits the name, checks the message and closes the box, which leaves the screen ready for
    // another call. The waiting screen is checked before OK is tapped, because it must be down
    // while the message is still showing.
    void expectRefusal(const std::string& name, std::string_view message) {
        type("nameInput", name);
        tap("Create");
        waitForText(message);
        EXPECT_FALSE(UIDlgMgr::isWaiting());
        tapText("OK");
    }

    // Looked up afresh at each call, since the model under the grid changes with the chosen role.
    // A grid and a ClipPlayer beneath it must exist, or the dereference fails.
    static Node& shownModel() { return Node::findAnywhere("modelGrid")->findDown<ClipPlayer>()->node(); }
};

TEST_F(RoleCreation, ADuplicateIsRefusedAndARandomNameAccepted) {
    server.player("veteran");
    loginSteps::reachRoleCreation(*this, "newcomer");
    expectRefusal("Veteran", "already taken");
    // The refused name stays in the box, so the player can amend it instead of typing it again.
    EXPECT_EQ(find("nameInput")->get<TextField>().text(), "Veteran");

    tap("roleIcon(Clone)#2");
    tap("Rand");
    tap("Create");
    waitUntilGone("m_CreatPlayer");
    // The icons count from 0 while the roles count from 1, so icon 2 gives role 3.
    EXPECT_EQ(player().playerInfo().raw().role_id, 3);
    // The name is random, so its shape is checked: MatchesRegex has to match the whole string,
    // which means at least one character followed by one of the six endings.
    EXPECT_THAT(player().playerInfo().name(), testing::MatchesRegex(".+(lotus|crane|moon|willow|song|plum)"));

    EXPECT_FALSE(UIWindowMgr::inst());
    waitForText(player().playerInfo().name() + " who will lead us");
    tap("UI_Talk(Clone)");
    settle();
    EXPECT_TRUE(UIWindowMgr::inst());
}

/// "Café" with its accent typed apart reads as the "Café" that another bears: the server tells it taken, and a name
/// taken is kept as the others compare it.
TEST_F(RoleCreation, ANameThatReadsAsAnothersIsTakenAndOneTakenIsKeptAsItReads) {
    // This é is the single code point U+00E9, while the name typed below is e followed by U+0301.
    // Their bytes differ, so a plain comparison would let the second name through.
    server.player("chef").state.player_info.name = "Caf\u00E9";
    loginSteps::reachRoleCreation(*this, "newcomer");
    expectRefusal("Cafe\u0301", "already taken");
    EXPECT_EQ(server.player("newcomer").state.player_info.name, "");
    type("nameInput", "Zoe\u0308");
    tap("Create");
    waitUntilGone("m_CreatPlayer");
    // What was typed as e plus U+0308 is stored as the one code point U+00EB, on the server and in
    // the client alike.
    EXPECT_EQ(server.player("newcomer").state.player_info.name, "Zo\u00EB");
    EXPECT_EQ(player().playerInfo().name(), "Zo\u00EB");
}

TEST_F(RoleCreation, EveryRefusalIsShownAndLowersTheWaitingScreen) {
    loginSteps::reachRoleCreation(*this, "newcomer");
    // The box starts out ticked, so this tap withdraws the agreement and the next one gives it
    // back before the names are judged.
    tap("isAgree");
    expectRefusal("Rowan", "must accept");
    tap("isAgree");
    expectRefusal("", "Enter a name that is allowed.");
    expectRefusal("ThirteenLongs", "too long");
    EXPECT_EQ(server.requestCount(cs_request_type::create_role), 0);

    const std::pair<cs_error, const char*> answers[] = {{cs_error::name_illegal, "Enter a name that is allowed."},
                                                        {cs_error::player_name_too_length, "too long"},
                                                        {cs_error::order_invalid, "went wrong"}};
    for (const auto& [error, message] : answers) {
        // The refusal holds for the next request, so it is set again in each round. "Rowan" passes
        // the client's own checks, which lets the server's answer decide.
        server.refuseNext(cs_request_type::create_role, error);
        expectRefusal("Rowan", message);
        wait(1);
    }
}

/// A name that another player would read as none, or one with a character that draws as nothing or turns the text
/// around it, is refused before anything is sent.
TEST_F(RoleCreation, ANameThatShowsNothingOrHidesACharacterIsRefusedBeforeItIsSent) {
    loginSteps::reachRoleCreation(*this, "newcomer");
    // Three kinds are mixed here: names made of blanks alone, readable names with a hidden or
    // private character inside, and combining marks that have no letter to sit on or are piled on
    // a dot.
    for (const char* name : {"\u3000\u3000\u3000", "\u00A0\u00A0\u00A0", "\u200B\u200B\u200B", "\uFEFF", "\u3164\u3164",
                             "\u115F", "Ro\u200Bwan", "Rowan\u3000Ash", "Rowan\xE2\x80\xAE", "Rowan\uFFFC",
                             "Ro\uE000wan", "Rowan\U000F0001", "Ro\U00016FE4wan", "Ro\u200Awan", "\u0301\u0301\u0301",
                             "\u0300\u0316", "\u0301Rowan", ".\u0301\u0301\u0301r"})
        expectRefusal(name, "Enter a name that is allowed.");
    EXPECT_EQ(server.requestCount(cs_request_type::create_role), 0);
    EXPECT_EQ(server.player("newcomer").state.player_info.name, "");
    EXPECT_TRUE(find("m_CreatPlayer"));
}

TEST_F(RoleCreation, WhatANameLeavesOutIsSaid) {
    loginSteps::reachRoleCreation(*this, "newcomer");
    type("nameInput", "Rowan");
    EXPECT_FALSE(showsText("left out"));
    // The angle brackets and the space go while the slash stays: "<b>Rook</b> II" becomes
    // "bRook/bII".
    type("nameInput", "<b>Rook</b> II");
    waitForText("Spaces, line breaks and < > [NBS] [BS] [C] [QM] [N] [T] are left out.");
    EXPECT_EQ(find("nameInput")->get<TextField>().text(), "bRook/bII");
    tap("Create");
    waitUntilGone("m_CreatPlayer");
    EXPECT_EQ(player().playerInfo().name(), "bRook/bII");
}

TEST_F(RoleCreation, TheNameBoxClearsItsPromptWhenTappedAndShowsNoKeyInItsPlace) {
    loginSteps::reachRoleCreation(*this, "newcomer");
    EXPECT_EQ(textOf("nameInput/placeholder"), "Enter a name");
    tap("nameInput");
    EXPECT_THAT(missingTextsOnScreen(), testing::IsEmpty());
    EXPECT_THAT(visibleTexts(*find("nameInput/placeholder")), testing::IsEmpty());
}

TEST_F(RoleCreation, TheChosenRoleIsDressedEntersAndCanBeTurned) {
    loginSteps::reachRoleCreation(*this, "newcomer");
    EXPECT_TRUE(shownModel().get<ClipPlayer>().isPlaying("show"))
        << "the first role made its entrance while the stage was hidden, and stands in its loop";
    tap("roleIcon(Clone)#1");
    Node& model = shownModel();
    EXPECT_TRUE(model.child("Man_head_3").activeSelf());
    EXPECT_FALSE(model.child("Man_head_1").activeSelf());
    EXPECT_TRUE(model.get<ClipPlayer>().isPlaying("show_in"));

    tap("TurnLeft");
    wait(2);
    EXPECT_TRUE(model.get<ClipPlayer>().isPlaying("show"));
    // One tap turns the model to 40 degrees. The drag of 30 to the right has to take back more
    // than 5 of them.
    EXPECT_NEAR(model.localEuler().y, 40, 0.1);
    dragBetween({500, 300}, {530, 300});
    EXPECT_LT(model.localEuler().y, 35);

    tap("roleIcon(Clone)#0");
    tap("roleIcon(Clone)#1");
    // Returning to a role shows the same node again, not a new copy, and its turn is set back to
    // 0.
    EXPECT_EQ(&shownModel(), &model);
    EXPECT_NEAR(model.localEuler().y, 0, 0.1);
}

}  // namespace
}  // namespace legions
