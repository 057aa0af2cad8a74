/*
 * Builds server lists from generated JSON and checks which server is offered at the start and how
 * the list is cut into tabs. Both depend on a server's state and on the roles that the player has
 * there. A helper writes the JSON, so a test names just states and role places.
 */
#include "platform/sdk/server_list.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/text/strings.h"
#include "tests/support/base/expected_error.h"

namespace legions {
namespace {

/// Servers 1, 2, 3 and so on in these states, and roles on some of them.
ServerList listOf(const std::vector<int>& states, const std::vector<int>& roles = {}) {
    std::vector<std::string> servers;
    std::vector<std::string> players;
    for (const int state : states) {
        // The size is read before the new entry goes in, so ids and order numbers both count from
        // 1.
        servers.push_back(fmt::format(R"({{"id":"{0}","order_number":{0},"ip":"a","port":1,"name":"n","state":{1}}})",
                                      servers.size() + 1, state));
    }
    for (const int id : roles)
        players.push_back(fmt::format(R"({{"server_id":{},"role_name":"r","role_level":2,"role_icon":"i"}})", id));
    return ServerList(fmt::format(R"({{"servers":[{}],"player_list":[{}]}})", join(servers, ","), join(players, ",")));
}

std::vector<int> idsOf(const ServerList::Tab& tab) {
    std::vector<int> ids;
    for (const ServerInfo& server : tab) ids.push_back(server.ID);
    return ids;
}

TEST(ServerListTest, OffersTheLastServerThenABusyOneWithARoleThenABusyOneThenTheNewest) {
    EXPECT_EQ(listOf({1, 0, 1}, {1}).offer(2).ID, 2);
    // Roles are tried in their order: 9 is no listed server, 2 is in state 0, so 1 is offered.
    EXPECT_EQ(listOf({1, 0, 1}, {9, 2, 1}).offer({}).ID, 1);
    EXPECT_EQ(listOf({1, 1, 0}).offer({}).ID, 2);
    EXPECT_EQ(listOf({0, 0, 0}).offer({}).ID, 3);
    const ExpectedError unknown("77");
    // An unknown last server is reported, and the choice then goes on as if there were none.
    EXPECT_EQ(listOf({1, 0}).offer(77).ID, 1);
}

TEST(ServerListTest, TabsAreTheSuggestionsAndThenTwentyEach) {
    // The repeated role on 3 is suggested once, newest first. The 45 servers then fall into 45 to
    // 26, 25 to 6 and 5 to 1.
    const auto tabs = listOf(std::vector(45, 1), {3, 45, 3}).tabs();
    ASSERT_EQ(tabs.size(), 4u);
    EXPECT_THAT(idsOf(tabs[0]), testing::ElementsAre(45, 3));
    EXPECT_EQ(tabs[1].back().Order, 26);
    EXPECT_EQ(tabs[2].back().Order, 6);
    EXPECT_THAT(idsOf(tabs[3]), testing::ElementsAre(5, 4, 3, 2, 1));
    EXPECT_TRUE(listOf({0, 2}, {1}).tabs().at(0).empty());
}

}  // namespace
}  // namespace legions
