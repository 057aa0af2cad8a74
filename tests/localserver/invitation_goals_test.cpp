// Every kind of invitation tier is judged by the server's own counts of the invited players: an inviter's claim is
// refused until a player has entered his code and done what the tier asks of each, by the requests that player's
// client sends, and then passes.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Type = E_g_invite_rewards_type;
using Request = cs_request_type;

constexpr uint8_t kIndex = 9;

class InvitationGoals;

/// One kind of tier: what it asks of each invited player, what leaves him one short of it, and what then meets it.
struct Goal {
    Type type;
    uint8_t need = 1;
    std::function<void(InvitationGoals&)> fallShort;
    std::function<void(InvitationGoals&)> reach;
};

void PrintTo(const Goal& goal, std::ostream* out) {
    *out << enumName(goal.type);
}

class InvitationGoals : public testing::Test {
public:
    TestServer server;
    Player& inviter = server.playerWithRole("inviter");
    Player& invited = server.playerWithRole("newcomer");
    BareClient inviterClient{server, "inviter"};
    BareClient invitedClient{server, "newcomer"};

    void enterTheCode() { invitedClient.ask<Request::invite_invited>(inviter.state.invite_code); }

    void pay(uint8_t package) {
        const cs_pay_result order =
            invitedClient.ask<Request::pay_request>({.type = cs_pay_type::diamond, .id = package});
        invitedClient.ask<Request::pay_check>({.guid = order.order_id, .result = "paid"});
    }

    cs_error claim(Type type) {
        return inviterClient.ask(Request::invite_get_rewards, codec::encode(cs_invite{idOf(type), kIndex}));
    }

    /// What the inviter's window shows of the tier.
    uint8_t shown(Type type) {
        const cs_invite_info info = inviterClient.ask<Request::invite_get_info>();
        const auto tier = std::ranges::find_if(info.invites, [&](const cs_invite_value& one) {
            return one.invite.type == idOf(type) && one.invite.index == kIndex;
        });
        return tier == info.invites.end() ? 0 : tier->value;
    }
};

void nothing(InvitationGoals&) {}

const Goal kGoals[] = {
    {Type::count, 1, nothing, [](InvitationGoals& goals) { goals.enterTheCode(); }},
    {Type::level, 5,
     [](InvitationGoals& goals) {
         goals.enterTheCode();
         goals.invited.state.player_info.level = 4;
     },
     [](InvitationGoals& goals) { goals.invited.state.player_info.level = 5; }},
    {Type::pay_count, 2,
     [](InvitationGoals& goals) {
         goals.enterTheCode();
         goals.pay(1);
     },
     [](InvitationGoals& goals) { goals.pay(1); }},
    // The smallest package costs one whole unit, the next five.
    {Type::pay_acc, 6,
     [](InvitationGoals& goals) {
         goals.enterTheCode();
         goals.pay(1);
     },
     [](InvitationGoals& goals) { goals.pay(2); }},
};

class EveryInvitationTier : public InvitationGoals, public testing::WithParamInterface<Goal> {
protected:
    void SetUp() override {
        g_invite_rewards_k.put({.type = idOf(GetParam().type),
                                .index = kIndex,
                                .rewards_id = 93001,
                                .need_value = GetParam().need,
                                .max_times = 1});
    }
    void TearDown() override { g_invite_rewards_k.erase(idOf(GetParam().type), kIndex); }
};

TEST_P(EveryInvitationTier, AClaimIsRefusedUntilTheInvitedPlayersMeetIt) {
    const Goal& goal = GetParam();
    inviterClient.logIn();
    invitedClient.logIn();
    goal.fallShort(*this);
    EXPECT_EQ(shown(goal.type), 0);
    EXPECT_EQ(claim(goal.type), cs_error::COMMON_TIPS_invalid_request);
    goal.reach(*this);
    EXPECT_EQ(shown(goal.type), 1);
    EXPECT_EQ(claim(goal.type), cs_error::ok);
    EXPECT_EQ(claim(goal.type), cs_error::COMMON_TIPS_invalid_request) << "as often as the tier allows";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryInvitationTier, testing::ValuesIn(kGoals),
                         [](const auto& info) { return std::string(enumName(info.param.type)); });

TEST(InvitationGoalsTable, HoldsEveryKindOfTier) {
    std::set<Type> covered;
    for (const Goal& goal : kGoals) covered.insert(goal.type);
    for (const Type type : enumValues<Type>()) EXPECT_TRUE(covered.contains(type)) << enumName(type);
}

}  // namespace
}  // namespace legions::localserver
