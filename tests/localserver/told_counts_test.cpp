// Counts that the server keeps wider than the field that tells them hold at the field's largest, where a cut count
// wrapped round to little; and what the server judges by such a count, it judges by its own.
#include <gmock/gmock.h>

#include <string>

#include "localserver/features/alliance/alliance.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

/// Asks as the player's client would, without one.
template <cs_request_type Type>
void askAs(Player& asker, const RequestParam<Type>& param) {
    Features::all().requests.at(Type)(asker, codec::encode(param));
}

// A page of the alliances' list is asked for by a byte: the list tells as many pages as can be asked for, and serves
// the last of them.
TEST(ToldCounts, TheAlliancesListTellsTheLastPageThatCanBeAskedFor) {
    struct Case {
        size_t alliances;
        uint8_t pages;
        size_t onTheLast;
    };
    for (const Case& row : {Case{100, 17, 4}, Case{1530, 255, 6}, Case{1531, 255, 6}, Case{1600, 255, 6}}) {
        TestServer server;
        std::vector<std::unique_ptr<ServerAlliance>>& all = alliancesOf(server.world()).list;
        ASSERT_LE(all.size(), row.alliances);
        while (all.size() < row.alliances) foundAlliance(server.world(), {.name = "A" + std::to_string(all.size())});
        BareClient veteran(server);
        veteran.logIn();
        const auto first = veteran.ask<Request::alliance_list>({.page = 1});
        EXPECT_EQ(int{first.page_num}, int{row.pages}) << row.alliances;
        const auto last = veteran.ask<Request::alliance_list>({.page = row.pages});
        EXPECT_EQ(last.list.alliances.size(), row.onTheLast) << row.alliances << ": the last page told";
    }
}

// An inviter of more players than a byte counts is told the most it counts, and his tiers are met.
TEST(ToldCounts, AnInviterOfMorePlayersThanAByteCountsMeetsHisTiers) {
    TestServer server;
    Player& inviter = server.playerWithRole("inviter");
    const g_invite_rewards& level = g_invite_rewards_k.at(idOf(E_g_invite_rewards_type::level), 1);
    for (int each = 0; each < 256; ++each) {
        Player& invited = server.playerWithRole("invited" + std::to_string(each));
        invited.state.player_info.level = level.need_value;
        askAs<Request::invite_invited>(invited, inviter.state.invite_code);
    }
    BareClient client(server, "inviter");
    client.logIn();
    const cs_invite_info info = client.ask<Request::invite_get_info>();
    EXPECT_EQ(int{info.invited_num}, 255);
    for (const cs_invite_value& tier : info.invites) {
        if (tier.invite.type == idOf(E_g_invite_rewards_type::count) ||
            tier.invite.type == idOf(E_g_invite_rewards_type::level))
            EXPECT_EQ(int{tier.value}, 255) << int{tier.invite.type} << " " << int{tier.invite.index};
    }
    EXPECT_EQ(
        client.ask(Request::invite_get_rewards, codec::encode(cs_invite{idOf(E_g_invite_rewards_type::count), 2})),
        cs_error::ok)
        << "three players come";
    EXPECT_EQ(client.ask(Request::invite_get_rewards, codec::encode(cs_invite{level.type, level.index})), cs_error::ok);
}

}  // namespace
}  // namespace legions::localserver
