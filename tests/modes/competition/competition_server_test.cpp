#include "localserver/world/world.h"
#include "modes/competition/player_competition.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"

namespace legions {
namespace {

/// The veteran, with the bots' tournaments of the local server.
class CompetitionServerTest : public Journey {
protected:
    static PlayerCompetition& competitions() { return player().feature<PlayerCompetition>(); }

    std::vector<CompetitionBriefPtr> listed(uint32_t page = 1) {
        std::vector<CompetitionBriefPtr> briefs;
        competitions().LookupCompetitionList(page, [&](std::vector<CompetitionBriefPtr> got) { briefs = got; });
        settle();
        return briefs;
    }

    cs_error answer(const std::function<void(PlayerCompetition::Done)>& send) {
        std::optional<cs_error> got;
        send([&](cs_error error) { got = error; });
        settle();
        EXPECT_TRUE(got.has_value());
        return got.value_or(cs_error::COMMON_TIPS_invalid_request);
    }
};

TEST_F(CompetitionServerTest, ACreatedTournamentIsPushedBeforeTheAnswerAndFillsWithBotsUntilItStarts) {
    logIn();
    ASSERT_FALSE(listed().empty()) << "the bots keep tournaments open";
    ASSERT_EQ(competitions().CanCreateCompetition(1), cs_error::ok);
    bool pushedFirst = false;
    competitions().CreateCompetition(1, [&](cs_error error) {
        pushedFirst = error == cs_error::ok && competitions().CompetitionState() != nullptr;
    });
    settle();
    ASSERT_TRUE(pushedFirst);
    Competition& competition = *competitions().CompetitionState();
    EXPECT_EQ(competition.CreatorId(), player().playerId());
    EXPECT_EQ(competitions().CanCancelRegister(), cs_error::competition_owner_can_not_cancel);
    EXPECT_EQ(answer([&](auto done) { competitions().CreateCompetition(1, done); }), cs_error::competition_not_over);

    bool started = false;
    competition.CompetiitonStartupEvent.subscribe(nullptr, [&] { started = true; });
    server.world().advance(g_competition_k.at(1).register_dur + 1);
    settle();
    EXPECT_TRUE(started);
    EXPECT_GT(competition.Players().size(), 1u);
    EXPECT_EQ(competition.Status(), cs_competition_status::play);
}

TEST_F(CompetitionServerTest, LeavingRefundsTheTicketAndHoldsTheNextRegistrationBack) {
    logIn();
    const std::vector<CompetitionBriefPtr> briefs = listed();
    ASSERT_FALSE(briefs.empty());
    const CompetitionBrief& chosen = *briefs.front();
    const uint32_t diamonds = player().diamond();
    ASSERT_EQ(competitions().CanRegister(chosen.TemplateId()), cs_error::ok);
    EXPECT_EQ(answer([&](auto done) { competitions().RegisterCompetition(chosen.CompetitionGuid(), done); }),
              cs_error::ok);
    ASSERT_NE(competitions().CompetitionState(), nullptr);
    EXPECT_LT(player().diamond(), diamonds);

    std::optional<cs_error> cancelled;
    competitions().CancelRegister([&](cs_error error, const cs_rewards*) { cancelled = error; });
    settle();
    ASSERT_EQ(cancelled, cs_error::ok);
    EXPECT_EQ(competitions().CompetitionState(), nullptr);
    EXPECT_EQ(player().diamond(), diamonds);
    EXPECT_EQ(competitions().CanRegister(chosen.TemplateId()), cs_error::competition_register_cd);
    EXPECT_EQ(answer([&](auto done) { competitions().RegisterCompetition(chosen.CompetitionGuid(), done); }),
              cs_error::competition_register_cd);
}

}  // namespace
}  // namespace legions
