// Each kind of step of the guide line is judged by the server: a battle by its win, a talk and a study by the request
// that ends them, each only at a step of its own kind.
#include <gmock/gmock.h>

#include <functional>

#include "localserver/features/battle/line_ups.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Type = E_g_guide_type;
using Request = cs_request_type;

/// A kind of step, what ends one, and a request that ends a step of another kind.
struct GuideGoal {
    Type type;
    const char* act;
    std::function<void(BareClient&, const g_guide&)> perform;
    Request another;
};

void PrintTo(const GuideGoal& goal, std::ostream* out) {
    *out << enumName(goal.type);
}

/// The battle of the story that the step names, fought and won.
void winTheStepsBattle(BareClient& client, const g_guide& step) {
    const cs_story_battle_index battle{static_cast<uint8_t>(step.value0), static_cast<uint8_t>(step.value1)};
    client.ask<Request::story_battle_start>({.index = battle, .battleArray = client.snapshot().bas.front()});
    client.ask<Request::story_battle_result>({.type = cs_battle_result_type::off_win, .star = 3});
}

const GuideGoal kGoals[] = {
    {Type::battle, "the battle that it names won", winTheStepsBattle, Request::guide_talk_complete},
    {Type::npc, "the talk told ended",
     [](BareClient& client, const g_guide&) { client.ask(Request::guide_talk_complete); },
     Request::guide_study_complete},
    {Type::study, "the study told ended",
     [](BareClient& client, const g_guide&) { client.ask(Request::guide_study_complete); },
     Request::guide_talk_complete},
};

cs_guide_index indexOf(const g_guide& step) {
    return {step.stage, step.index};
}

class GuideGoals : public testing::TestWithParam<GuideGoal> {};

/// A new player at the first step of the kind: another kind's request leaves him there, the step's own act moves him
/// on to the next step.
TEST_P(GuideGoals, TheStepsOwnActEndsItAndAnotherKindsDoesNot) {
    const GuideGoal& goal = GetParam();
    TestServer server;
    Player& player = server.playerWithRole("newcomer");
    BareClient client(server, "newcomer");
    const g_guide& step = *g_guide_k.findIf([&](const g_guide& row) { return row.type == goal.type; });
    player.state.guide.current_index = indexOf(step);
    client.logIn();

    EXPECT_NE(client.ask(goal.another), cs_error::ok);
    EXPECT_EQ(player.state.guide.current_index, indexOf(step)) << "a step is not ended by another kind's request";

    goal.perform(client, step);
    const g_guide* next = g_guide_k.find(step.stage, step.index + 1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(player.state.guide.current_index, indexOf(*next)) << goal.act;
    EXPECT_FALSE(client.heard<cs_s_push_type::guide_update>().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, GuideGoals, testing::ValuesIn(kGoals),
                         [](const auto& info) { return enumName(info.param.type); });

TEST(GuideGoalsTable, HoldsEveryKindOfStep) {
    for (const auto& member : enumInfo(Type{}).members()) {
        EXPECT_TRUE(std::ranges::any_of(kGoals, [&](const auto& goal) { return idOf(goal.type) == member.value; }))
            << member.name;
    }
}

/// A battle step is ended by its own battle only: another battle won leaves it.
TEST(GuideGoalsOfBattles, AnotherBattleWonLeavesTheStep) {
    TestServer server;
    Player& player = server.playerWithRole("newcomer");
    BareClient client(server, "newcomer");
    const g_guide& first = *g_guide_k.findIf([](const g_guide& row) { return row.type == Type::battle; });
    const g_guide& second = g_guide_k.at(first.stage, first.index + 1);
    ASSERT_EQ(second.type, Type::battle);
    player.state.guide.current_index = indexOf(second);
    client.logIn();
    winTheStepsBattle(client, first);
    EXPECT_EQ(player.state.guide.current_index, indexOf(second));
}

/// A study's lesson opens past its step of the guide line, and its reward is claimed only then, once.
TEST(GuideGoalsOfStudies, AStudysRewardWaitsForItsStepOfTheGuide) {
    TestServer server;
    Player& player = server.playerWithRole("newcomer");
    BareClient client(server, "newcomer");
    const g_battle_study& study = *g_battle_study_k.begin();
    player.state.guide.current_index = {study.unlock_stage, study.unlock_inde};
    client.logIn();
    const auto claim = [&] {
        return client.ask(Request::battle_study_get_rewards, codec::encode(cs_uint16{study.id}));
    };
    EXPECT_NE(claim(), cs_error::ok) << "at the step itself the lesson is still locked";

    player.state.guide.current_index = indexOf(*g_guide_k.find(study.unlock_stage, study.unlock_inde + 1));
    EXPECT_EQ(claim(), cs_error::ok);
    EXPECT_EQ(claim(), cs_error::battle_study_already_get);
}

}  // namespace
}  // namespace legions::localserver
