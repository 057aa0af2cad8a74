#include "alliance/state/alliance_home.h"
#include "localserver/features/alliance/alliance.h"
#include "social/chat/ui_group_chat.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"

namespace legions {
namespace {

using Request = cs_request_type;

/// What Ann says on the alliance's channel before she expels the veteran.
constexpr const char* kAnnsLine = "Gather at the gate";

/// The veteran runs an alliance; veteran2 is in none.
class AllianceChatJourney : public Journey {
protected:
    void SetUp() override { localserver::presideOverAlliance(server.player()); }

    /// Ann presides over the alliance, where the veteran is an elder.
    void handTheAllianceToAnn() {
        localserver::Player& ann = server.player("ann");
        ann.state.player_info.name = "Ann";
        ann.state.player_info.level = 40;
        localserver::ServerAlliance& jade = *localserver::allianceOf(server.player());
        jade.membership(server.player().id())->rank = 3;
        jade.members.push_back({.playerId = ann.id(), .rank = 1});
    }

    /// Ann speaks on the alliance's channel, and the veteran reads her line.
    void annSpeaks(BareClient& ann) {
        ann.ask<Request::send_groupchat>({.content = kAnnsLine, .param = uint32_t(cs_groupchat_channel::union_)});
        settle();
        waitForText(kAnnsLine);
    }

    void annExpelsHim(BareClient& ann) {
        ann.ask<Request::alliance_kick>({server.player().id()});
        settle();
    }

    void openTheAlliancesTab() {
        tap("ChatBrief");
        waitUntil([] { return GroupChat::IsShowing(); }, "the group chat");
        wait(1);
        tapText("Alliance");
        settle();
    }
};

TEST_F(AllianceChatJourney, TheAlliancesChannelReachesItsMembersAlone) {
    logIn();
    BareClient outsider(server, "veteran2");
    outsider.logIn();
    openTheAlliancesTab();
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
    openTheAlliancesTab();
    EXPECT_TRUE(isShown("UI_GroupChat/RichInput"));
    localserver::ServerAlliance& alliance = *localserver::allianceOf(server.player());
    localserver::partFromAlliance(server.world(), alliance, server.player().id());
    settle();
    EXPECT_FALSE(isShown("UI_GroupChat/RichInput"));
    EXPECT_TRUE(showsText("Join an alliance to talk with its members here."));
}

/// Ann presides over the alliance that the veteran has joined, speaks on its channel and then expels him: the town's
/// strip keeps nothing of the alliance he no longer belongs to.
TEST_F(AllianceChatJourney, AnExpelledMembersStripForgetsTheAlliancesLines) {
    handTheAllianceToAnn();
    logIn();
    BareClient annClient(server, "ann");
    annClient.logIn();
    annSpeaks(annClient);
    annExpelsHim(annClient);
    EXPECT_EQ(localserver::allianceOf(server.player()), nullptr);
    EXPECT_FALSE(showsText(kAnnsLine));
    EXPECT_TRUE(isShown("ChatBrief")) << "the strip stays, with the other channels' lines";
}

/// The veteran reads Ann's line on the alliance's tab of the group chat while she expels him; then he joins Onyx, whose
/// tab must not pass Jade's lines off as its own.
TEST_F(AllianceChatJourney, AnExpelledMembersAllianceTabForgetsTheAlliancesLines) {
    handTheAllianceToAnn();
    logIn();
    BareClient annClient(server, "ann");
    annClient.logIn();
    openTheAlliancesTab();
    annSpeaks(annClient);
    annExpelsHim(annClient);
    ASSERT_TRUE(GroupChat::IsShowing());
    EXPECT_FALSE(showsText(kAnnsLine));
    EXPECT_TRUE(showsText("Join an alliance to talk with its members here."));

    // Past the wait before he may join again.
    cs_timer& wait = server.player().state.alliance_rejoin_timer;
    wait.ts = server.player().now() - wait.dur;
    server.player().push<cs_s_push_type::alliance_rejoin_timer>(wait);
    settle();
    const localserver::ServerAlliance& onyx = localserver::foundAlliance(
        server.world(), {.name = "Onyx Guard", .member_max = 30, .join_state = cs_to_join::can_join});
    player().feature<AllianceHome>().joinAlliance(onyx.info.guid, [](const Verdict&) {});
    settle();
    ASSERT_EQ(localserver::allianceOf(server.player()), &onyx);
    EXPECT_TRUE(isShown("UI_GroupChat/RichInput"));
    EXPECT_FALSE(showsText(kAnnsLine));
}

/// Ann expels the veteran while he is away on the world map, his group chat closed: back in the town, neither the strip
/// nor the chat that he opens then brings back her line.
TEST_F(AllianceChatJourney, TheLinesOfAnAllianceLeftAwayFromTheTownStayForgotten) {
    handTheAllianceToAnn();
    logIn();
    BareClient annClient(server, "ann");
    annClient.logIn();
    annSpeaks(annClient);
    goToTheWorldMap();
    annExpelsHim(annClient);
    while (WorldMap::inst()) {
        pressBack();
        settle();
    }
    waitFor("ChatBrief");
    EXPECT_FALSE(showsText(kAnnsLine));
    openTheAlliancesTab();
    EXPECT_FALSE(showsText(kAnnsLine));
}

}  // namespace
}  // namespace legions
