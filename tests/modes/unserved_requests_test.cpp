// The requests of the modes that no window sends and the local server does not serve: the duel's open challenges and
// the lowering of an expedition's difficulty. Whoever calls them is answered with a refusal in the common words, and
// is not left behind the waiting screen.
#include "localserver/world/player.h"
#include "modes/expedition/expedition_state.h"
#include "modes/pvp/challenge.h"
#include "support/game/journey.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

using Kind = E_g_expedition_battle_type;

struct Unserved {
    std::string name;
    std::function<void(Answer)> send;
};

class UnservedRequests : public Journey, public testing::WithParamInterface<Unserved> {};

TEST_P(UnservedRequests, AreRefusedInTheCommonWordsAndLowerTheWaitingScreen) {
    server.player().state.expedition.battle_index = {static_cast<uint8_t>(Kind::hard), 1};
    logIn();
    std::optional<Verdict> answer;
    GetParam().send(whileWaiting([&](const Verdict& verdict) { answer = verdict; }));
    settle();
    ASSERT_TRUE(answer.has_value()) << "the callback is answered";
    EXPECT_TRUE(answer->refused());
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    waitForText("That cannot be done right now.");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, UnservedRequests,
    testing::Values(
        Unserved{"OpenChallenge",
                 [](Answer answered) {
                     Challenge::current().CreateChallenge(
                         [answered](const Verdict& verdict, const cs_total_challenge_id&) { answered(verdict); });
                 }},
        Unserved{"CancelledChallenge", [](Answer answered) { Challenge::current().CancelTotalChallenge(answered); }},
        Unserved{"FoundChallenge", [](Answer answered) { Challenge::current().FindChallenge(7, answered); }},
        Unserved{"LoweredExpedition",
                 [](Answer answered) { GameMgr::playerState().feature<ExpeditionState>().diffDown(answered); }}),
    [](const testing::TestParamInfo<Unserved>& info) { return info.param.name; });

}  // namespace
}  // namespace legions
