// The alliance's own pages tell a member, and one who asks to join, as he is now: renamed or grown stronger while
// the veteran reads them.
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_request.h"
#include "alliance/state/alliance_state.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/battle/line_ups.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"

namespace legions {
namespace {

using Request = cs_request_type;

/// The veteran presides over his alliance; "veteran2", of it, is online on a bare connection of his own.
class MembersNow : public Journey {
protected:
    void SetUp() override {
        localserver::presideOverAlliance(server.player());
        localserver::allianceOf(server.player())->members.push_back({.playerId = other().id()});
        member.logIn();
    }

    localserver::Player& other() { return server.player("veteran2"); }

    void renameTheMember(const std::string& name) {
        ASSERT_EQ(member.ask(Request::change_name, codec::encode(cs_change_name{name})), cs_error::ok);
    }

    /// He takes the last hero out of his line-up: his power falls.
    uint32_t weakenTheMember() {
        cs_ba lineUp = localserver::offensiveLineUp(other());
        const auto last =
            std::ranges::find_if(lineUp.heros.rbegin(), lineUp.heros.rend(), [](uint64_t g) { return g; });
        *last = 0;
        const uint32_t before = other().state.player_info.power;
        EXPECT_EQ(member.ask(Request::change_battleArray, codec::encode(lineUp)), cs_error::ok);
        EXPECT_NE(other().state.player_info.power, before);
        return other().state.player_info.power;
    }

    void openTheAlliance() {
        tapText("Alliance");
        waitFor("UI_Alliance");
        settle();
    }

    BareClient member{server, "veteran2"};
};

TEST_F(MembersNow, TheInformationTabTellsTheMembersOnlineAndThePresidentAsTheyAreNow) {
    logIn();
    renameTheRole("Rowan");
    openTheAlliance();
    EXPECT_EQ(textOf("m_ChiefName"), "Rowan") << "his own rename";
    waitForText("Veteran2");

    renameTheMember("Hazel");
    waitForText("Hazel");
    EXPECT_FALSE(showsText("Veteran2"));
    const uint32_t power = weakenTheMember();
    waitForText(std::to_string(power));
}

TEST_F(MembersNow, TheMembersTheirMenuAndTheWordOfHisLeavingNameHimAsHeIsNow) {
    logIn();
    openTheAlliance();
    tapText("Members");
    waitFor("UI_AllianceMembers");
    settle();
    renameTheMember("Hazel");
    const uint32_t power = weakenTheMember();
    waitForText("Hazel");
    EXPECT_FALSE(showsText("Veteran2"));
    EXPECT_THAT(textOf("UI_AllianceMembers"), testing::HasSubstr(std::to_string(power)));

    tapText("Hazel");
    waitFor("UI_AllianceMemberMenu");
    settle();
    EXPECT_EQ(textOf("UI_AllianceMemberMenu/m_PlayerName"), "Hazel");
    EXPECT_TRUE(showsText("Power " + std::to_string(power)));
    renameTheMember("Bramble");
    waitUntil([&] { return textOf("UI_AllianceMemberMenu/m_PlayerName") == "Bramble"; }, "the open menu's new name");

    ASSERT_EQ(member.ask(Request::alliance_leave), cs_error::ok);
    waitUntilGone("UI_AllianceMemberMenu");
    waitForText("Bramble is no longer in the alliance.");
}

/// One who has asked to join, and renames while an officer reads the requests, stands there renamed, in his place.
TEST_F(MembersNow, TheOpenListOfRequestsNamesAnAskerAsHeIsNow) {
    localserver::ServerAlliance& own = *localserver::allianceOf(server.player());
    own.info.join_state = cs_to_join::need_request;
    own.requests.clear();
    BareClient asker{server, "veteran3"};
    asker.logIn();
    ASSERT_EQ(localserver::allianceOf(server.player("veteran3")), nullptr);
    ASSERT_EQ(asker.ask(Request::alliance_join, codec::encode(cs_uint32{own.info.guid})), cs_error::ok);
    ASSERT_EQ(own.requests.size(), 1u);
    const std::string before = own.requests.front().player_id.name;

    logIn();
    openTheAlliance();
    tapText("Members");
    waitFor("UI_AllianceMembers");
    tapText("Requests");
    waitFor("UI_AllianceRequestList");
    waitForText(before);
    ASSERT_EQ(asker.ask(Request::change_name, codec::encode(cs_change_name{"Hazel"})), cs_error::ok);
    waitForText("Hazel");
    EXPECT_FALSE(showsText(before));
    EXPECT_EQ(allianceOf(player())->requests().size(), 1u) << "the same request, told again";
}

}  // namespace
}  // namespace legions
