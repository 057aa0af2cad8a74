// A draw by the weights of content rows takes as many rows as content holds: each weight is at most a million, and
// a few thousand of them pass what an int holds, where a sum that wrapped would give the first prize at every turn.

#include <gmock/gmock.h>

#include <set>

#include "support/server/bare_client.h"
#include "support/server/test_server.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

constexpr uint16_t kWideRing = 9990;
/// Groups of the heaviest weight that sum past what an int holds.
constexpr uint32_t kGroups = 3000;
constexpr float kHeaviest = 1000000;

/// The turnplate's ring made of that many groups, each of one prize of its own number of coins.
void putTheWideRing() {
    g_global_var_k.put({.id = static_cast<int32_t>(E_g_global_var::new_turnplate_system_id), .val_int = kWideRing});
    for (uint32_t group = 1; group <= kGroups; ++group) {
        const uint32_t id = 999000000 + group;
        g_rewards_groupedRandom_k.put({.system_id = kWideRing, .group_id = id, .prob = 1});
        g_rewards_groupedRandom_items_k.put({.group_id = id,
                                             .index = 1,
                                             .reward_type = static_cast<uint8_t>(E_g_reward_type::resource),
                                             .reward_id = static_cast<uint32_t>(E_g_res_type::money),
                                             .reward_num = group});
        g_rewards_groupedRandom_items_weight_k.put({.group_id = id, .index = 1, .weight = kHeaviest});
    }
}

TEST(DrawWeights, ATurnOfARingWhoseWeightsPassAnIntMayGiveAnyOfItsPrizes) {
    TestServer server;
    Player& player = server.player();
    player.state.unlimited_privileges.is_superGm = false;
    BareClient client{server};
    client.logIn();
    putTheWideRing();

    std::set<uint32_t> won;
    const auto turns = TableUtil::GetGlobalVarInt(E_g_global_var::new_turnplate_sum);
    ASSERT_GE(turns, 2);
    for (int turn = 0; turn < turns; ++turn) {
        ASSERT_EQ(client.ask(cs_request_type::new_turnplate_lottery), cs_error::ok);
        won.insert(player.state.new_turnplate_self_records.back().reward_num);
    }
    EXPECT_GT(won.size(), 1u);
    EXPECT_FALSE(won.contains(1)) << "the first group of a few thousand came up at every turn";
}

}  // namespace
}  // namespace legions::localserver
