/*
 * Sends barrages through the real chat windows against a local server and checks who pays, what
 * text arrives and how the texts fly. The player opens the sender from the group chat, types and
 * taps Send. The server takes the price and pushes the message to the players online, and the
 * receiver shows it. Some tests log in a second client to hear what was really pushed, and others
 * push messages from the server themselves to fill the lanes.
 */
#include "engine/ui/controls/text_field.h"
#include "player/items/items.h"
#include "social/chat/ui_group_chat.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

using Request = cs_request_type;

constexpr uint16_t kHorn = 144;

class BarrageJourney : public Journey {
protected:
    // Starts from the town, where ChatBrief can be tapped, and leaves the group chat open beneath
    // the sender.
    void openTheSender() {
        tap("ChatBrief");
        waitUntil([] { return GroupChat::IsShowing(); }, "the group chat");
        wait(1);
        tap("UI_GroupChat/barrage");
        waitFor("UI_BarrageSender");
        settle();
    }

    // Typing replaces what the field held, so a test can send again without clearing it. The
    // result is not checked here, because some texts are meant to be refused.
    void sendBarrage(const std::string& text) {
        type("UI_BarrageSender/ContentInput", text);
        tapText("Send");
        settle();
    }
};

TEST_F(BarrageJourney, ABarragePaidWithAHornFliesOnBothScreensAsText) {
    // The horn must be in the player's state before the login, which brings the items to the
    // client.
    server.player().state.items.push_back({.id = kHorn, .count = 1});
    logIn();
    BareClient bob(server, "veteran2");
    bob.logIn();
    openTheSender();
    EXPECT_TRUE(showsText("Horns held: 1"));
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    // Blanks of any width show nothing: nothing flies, and the horn is kept.
    sendBarrage("\u3000 \u3000");
    EXPECT_EQ(server.requestCount(Request::send_world_msg), 0);
    EXPECT_EQ(player().feature<Items>().count(kHorn), 1u);
    sendBarrage("Onward <b>to</b> glory");
    EXPECT_EQ(player().feature<Items>().count(kHorn), 0u);
    // The horn alone pays; the diamonds stay as they were.
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds);
    EXPECT_EQ(find("UI_BarrageSender/ContentInput")->get<TextField>().text(), "");
    const auto heard = bob.heard<cs_s_push_type::new_world_msg>();
    // Stops the test here if nothing was pushed, since the next check reads the first message.
    ASSERT_EQ(heard.size(), 1u);
    // The brackets went as it was typed; the spaces became unbreakable ones.
    EXPECT_EQ(heard[0].content, "Onward\u00a0bto/b\u00a0glory");
    closeWindow();
    EXPECT_EQ(textOf("UI_BarrageReceiver/BarrageContent"), "Onward\u00a0bto/b\u00a0glory");
    wait(20);
    // A text leaves the screen after its flight and is not left hanging at the end of its lane.
    EXPECT_FALSE(isShown("UI_BarrageReceiver/BarrageContent"));
}

TEST_F(BarrageJourney, WithoutHornsTheDiamondsPayAndWithoutEitherItIsRefused) {
    logIn();
    openTheSender();
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    sendBarrage("For the realm");
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds - 20);

    // The state is changed behind the client's back, so it has to reconnect to learn of it. With 5
    // and 0 it cannot cover the price of 20.
    server.player().state.diamond = 5;
    server.player().state.diamond_real = 0;
    reconnect();
    openTheSender();
    sendBarrage("Again");
    waitForText("Pay 20 instead?");
    tapText("Yes");
    settle();
    // The one request is the first barrage. The second was agreed to with Yes but never reached
    // the server.
    EXPECT_EQ(server.requestCount(Request::send_world_msg), 1);
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(BarrageJourney, BarragesLeaveOneAtATimeOnTheEmptyLanesFromTheTopAndThenBehindTheFurthestGone) {
    logIn();
    for (int index = 1; index <= 6; ++index)
        server.player().push<cs_s_push_type::new_world_msg>(
            {.type = cs_worldMsg_type::player, .content = "Barrage " + std::to_string(index)});
    // Collects only active nodes, so lanes and texts that exist without being in use are not
    // counted as flying.
    const auto flying = [this] {
        std::vector<std::pair<std::string, std::string>> texts;  // the lane's place among the lanes, and the text
        for (Node* lane : find("UI_BarrageReceiver/container")->children()) {
            if (!lane->activeSelf()) continue;
            for (Node* text : lane->children())
                if (text->activeSelf())
                    texts.emplace_back(std::to_string(lane->siblingIndex()),
                                       text->child("BarrageContent").get<UIText>().text());
        }
        return texts;
    };
    // All six messages are waiting already, but after three steps only one has left.
    step(3);
    EXPECT_EQ(flying().size(), 1u);
    // The second leaves within 0.6 seconds. At that pace the five that follow the first need about
    // three seconds, which the two waits together allow.
    wait(0.6f);
    EXPECT_EQ(flying().size(), 2u);
    wait(2.5f);
    const auto all = flying();
    ASSERT_EQ(all.size(), 6u);
    std::map<std::string, std::vector<std::string>> byLane;
    for (const auto& [lane, text] : all) byLane[lane].push_back(text);
    // Six texts on five lanes: each lane has been used before one is used twice.
    EXPECT_EQ(byLane.size(), 5u);
    // The sixth follows the first, which has gone furthest.
    const auto withTheFirst = std::ranges::find_if(
        byLane, [](const auto& lane) { return std::ranges::find(lane.second, "Barrage 1") != lane.second.end(); });
    // Reaching the end would mean that the first text is not flying any more, and the checks below
    // could not read its lane.
    ASSERT_NE(withTheFirst, byLane.end());
    EXPECT_EQ(withTheFirst->second.size(), 2u);
    EXPECT_NE(std::ranges::find(withTheFirst->second, "Barrage 6"), withTheFirst->second.end());
}

TEST_F(BarrageJourney, TheLimitCountsTextUnitsAndATextOfExactlyTheLimitIsSent) {
    logIn();
    BareClient other(server, "veteran2");
    other.logIn();
    // The limit is put into the table before the sender opens. The window is closed and opened
    // again for the second value, so that it reads the new one.
    g_global_var_k.put({.id = idOf(E_g_global_var::send_barrage_char_limit), .val_int = 80});
    openTheSender();
    EXPECT_TRUE(showsText("50 of 80 letters left"));
    closeWindow();

    g_global_var_k.put({.id = idOf(E_g_global_var::send_barrage_char_limit), .val_int = 10});
    tap("UI_GroupChat/barrage");
    waitFor("UI_BarrageSender");
    settle();
    type("UI_BarrageSender/ContentInput", "abcdefghijkl");
    // Twelve letters are typed and the last two do not get in; the field cuts the text instead of
    // refusing it.
    EXPECT_EQ(find("UI_BarrageSender/ContentInput")->get<TextField>().text(), "abcdefghij");
    // Ten letters of another script are ten units, as many as the field takes.
    sendBarrage("汉字汉字汉字汉字汉字");
    const auto heard = other.heard<cs_s_push_type::new_world_msg>();
    ASSERT_EQ(heard.size(), 1u);
    // The ten characters are thirty bytes of UTF-8, so a limit counted in bytes would have stopped
    // after three of them.
    EXPECT_EQ(heard[0].content, "汉字汉字汉字汉字汉字");
}

}  // namespace
}  // namespace legions
