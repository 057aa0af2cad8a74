#include "localserver/features/alliance/alliance.h"
#include "social/chat/ui_group_chat.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"

namespace legions {
namespace {

using Request = cs_request_type;

/// The veteran runs an alliance; veteran2 is in none.
class AllianceChatJourney : public Journey {
protected:
    void SetUp() override { localserver::presideOverAlliance(server.player()); }
};

TEST_F(AllianceChatJourney, TheAlliancesChannelReachesItsMembersAlone) {
    logIn();
    BareClient outsider(server, "veteran2");
    outsider.logIn();
    tap("ChatBrief");
    waitUntil([] { return GroupChat::IsShowing(); }, "the group chat");
    wait(1);
    tapText("Alliance");
    settle();
    EXPECT_FALSE(showsText("Join an alliance to talk with its members here."));
    type("UI_GroupChat/RichInput", "Donate before the war");
    tap("UI_GroupChat/sendBtn");
    settle();
    EXPECT_TRUE(showsText("Donate before the war"));
    EXPECT_TRUE(outsider.heard<cs_s_push_type::groupchat_msg>().empty());
    EXPECT_EQ(outsider.ask(
                  Request::send_groupchat,
                  codec::encode(cs_chat_msg{.content = "Let me in", .param = uint32_t(cs_groupchat_channel::union_)})),
              cs_error::alliance_not_in);
}

TEST_F(AllianceChatJourney, LeavingTheAllianceHidesItsChannelsInputAtOnce) {
    logIn();
    tap("ChatBrief");
    waitUntil([] { return GroupChat::IsShowing(); }, "the group chat");
    wait(1);
    tapText("Alliance");
    settle();
    EXPECT_TRUE(isShown("UI_GroupChat/RichInput"));
    localserver::ServerAlliance& alliance = *localserver::allianceOf(server.player());
    localserver::partFromAlliance(server.world(), alliance, server.player().id());
    settle();
    EXPECT_FALSE(isShown("UI_GroupChat/RichInput"));
    EXPECT_TRUE(showsText("Join an alliance to talk with its members here."));
}

}  // namespace
}  // namespace legions
