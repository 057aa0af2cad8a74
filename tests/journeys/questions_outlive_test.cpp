/*
 * Checks that a confirmation box closes by itself when what it asks about disappears, and that a
 * tap where its Yes stood sends nothing. Each case in kCases supplies two steps: one that brings
 * the question up by taps and one that removes its subject by time, by a change on the server or
 * by a push. The single test body runs the first, remembers where Yes is, runs the second and taps
 * that point. The fixture's public methods prepare the worlds these steps need, and the steps do
 * their own login.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/ui/screen_query.h"
#include "hegemony/hegemony_steps.h"
#include "hegemony/model/hegemony_state.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/hegemony/hegemony_war.h"
#include "localserver/world/world.h"
#include "modes/competition/player_competition.h"
#include "modes/competition/windows/champion_open_data.h"
#include "player/state/player_state.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// A question about something that can go while the box stands: how the player is asked it by taps, and how the game
/// takes its subject away meanwhile.
class QuestionsOutlive;
// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The question has to match the text on screen, since both its arrival and its disappearance are
// awaited by it; yesSends is the request whose count must stay 0.
struct OutlivedQuestion {
    std::string name;
    std::function<void(QuestionsOutlive&)> ask;
    std::string question;
    std::function<void(QuestionsOutlive&)> takeAway;
    cs_request_type yesSends;
};

// GoogleTest finds this by argument lookup when it reports a parameter; without it the struct
// would be printed as raw bytes.
void PrintTo(const OutlivedQuestion& kind, std::ostream* out) {
    *out << kind.name;
}

class QuestionsOutlive : public Journey, public testing::WithParamInterface<OutlivedQuestion> {
public:
    // The player must be in an alliance, because the result is dereferenced unchecked.
    localserver::ServerAlliance& ownAlliance() { return *localserver::allianceOf(server.player()); }

    uint32_t memberNamed(const std::string& name) {
        for (const localserver::AllianceMembership& member : ownAlliance().members) {
            if (server.world().findPlayerById(member.playerId)->state.player_info.name == name) return member.playerId;
        }
        // Throwing stops the case here, where returning some id would let it go on with the wrong
        // member.
        throw std::runtime_error("no member " + name);
    }

    void openTheMembers() {
        tapText("Alliance");
        waitFor("UI_Alliance");
        tapText("Members");
        waitFor("UI_AllianceMembers");
        settle();
    }

    /// A team of the veteran's in the hegemony war's base camp, its cure under way.
    void cureATeam() {
        haveSeenTheGuides();
        // With the bots idle, the war does not change under the test while the cure runs.
        localserver::warOf(server.world()).botsAct = false;
        joinWei(server);
        localserver::wound(server.player(), 1, 40);
        localserver::grant(server.player(), {{E_g_reward_type::hegemony_res, 2, 5000}});
        logIn();
        openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
        tapText("Base Camp");
        waitFor("UI_Hegemony_BaseCamp");
        settle();
        tapText("Cure");
        // This answers the box that starts the cure. It uses the same button path as the question
        // tested later, so it is settled away before the case goes on.
        tap("Canvas_Init/ButtonYes");
        settle();
    }

    // Valid only once the state holds team 1, as after cureATeam(); a missing key would give null
    // here.
    static const HegemonyTeam& firstTeam() { return *player().feature<HegemonyState>().Teams().GetValueOrDefault(1); }

    /// A tournament of a template of its own, which another player made and the veteran has entered, with its hub
    /// open while it registers.
    void enterAnothersTournament() {
        constexpr uint16_t kTemplate = 201;
        constexpr uint32_t kGuid = 4242;
        // The tables must be there before the template is added to them, and the template before
        // the login that leads to its use.
        startManager();
        g_competition_k.put({.id = kTemplate, .people_number = 8, .icon = "icon_trophy", .ticket_cost = 20});
        logIn();
        const uint32_t now = server.world().now();
        // Two of eight places are taken and registration has 600 seconds left, so the tournament
        // neither fills nor starts by itself during the test. The player's id is read from the
        // game, hence the login above.
        const cs_competition_brief record{
            .competition_guid = kGuid,
            .template_id = kTemplate,
            .creator_id = 910001,
            .status = cs_competition_status::register_,
            .register_timer = {.ts = now, .dur = 600},
            .play_timer = {.ts = now, .dur = 3600},
            .players = {{.player_id = 910001, .name = "Host"}, {.player_id = player().playerId(), .name = "Me"}}};
        // The handler outlives this method, so it keeps its own copy of the record. The push below
        // carries the same one, so that both ways of learning of the tournament agree.
        server.serve<cs_request_type::competition_get_brief>(
            [record](localserver::Player&, const cs_uint32&) { return record; });
        server.player().push<cs_s_push_type::competition_init>(
            {.competition = {.competition_guid = kGuid, .brief_info = record}});
        settle();
        open("UI_Champion_JoinAndDetails", JoinAndDetailsOption());
    }
};

/// Once its subject has gone the box goes too, unanswered: a Yes tapped where it stood asks nothing of the server.
TEST_P(QuestionsOutlive, GoWithWhatTheyAskAbout) {
    const OutlivedQuestion& kind = GetParam();
    kind.ask(*this);
    waitForText(kind.question);
    // Taken while the box is up, as its button cannot be asked for a position afterwards.
    const std::optional<Vec2> yes = tapPointOf(waitFor("Canvas_Init/ButtonYes"));
    ASSERT_TRUE(yes);

    kind.takeAway(*this);
    // The tap must wait for this: while the box still stood, it would be a real Yes.
    waitUntil([this, &kind] { return !showsText(kind.question); }, "the question gone with its subject");
    tapAt(*yes);
    settle();
    EXPECT_FALSE(isShown("Canvas_Init/ButtonYes")) << describeScreen();
    EXPECT_EQ(server.requestCount(kind.yesSends), 0) << "the Yes where the question stood";
}

const OutlivedQuestion kCases[] = {
    {"TheCureThatHeIsAskedToFinishAtOnce",
     [](QuestionsOutlive& t) {
         // The subject here goes by the clock. The remaining time is read when the second step
         // runs, plus one: with 30 left it waits 31, just past the end of the cure.
         t.cureATeam();
         t.tapText("Finish cure");
     },
     "Finish the cure at once",
     [](QuestionsOutlive& t) { t.wait(static_cast<float>(QuestionsOutlive::firstTeam().CureTimer()->remain()) + 1); },
     cs_request_type::hegemony_team_cure_finish},
    {"TheMemberWhomThePresidencyIsHandedTo",
     [](QuestionsOutlive& t) {
         // Set before the login, so that the player enters as president and the member's menu
         // offers the handover.
         localserver::presideOverAlliance(t.server.player());
         t.logIn();
         t.openTheMembers();
         t.tapText("Misty Ox");
         t.waitFor("UI_AllianceMemberMenu");
         t.tapText("Hand over");
     },
     "Hand the presidency to this member?",
     [](QuestionsOutlive& t) {
         // The name must be the one tapped above, or another member would leave and the question
         // would rightly stay.
         localserver::partFromAlliance(t.server.world(), t.ownAlliance(), t.memberNamed("Misty Ox"));
     },
     cs_request_type::alliance_transfer},
    {"TheRegistrationThatHeIsAskedToLeave",
     [](QuestionsOutlive& t) {
         t.enterAnothersTournament();
         t.tapText("Leave");
     },
     "Leave the tournament?",
     [](QuestionsOutlive& t) { t.server.player().push<cs_s_push_type::competition_register_timeout>(); },
     cs_request_type::competition_cancel_register},
};

INSTANTIATE_TEST_SUITE_P(Questions, QuestionsOutlive, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OutlivedQuestion>& info) { return info.param.name; });

}  // namespace
}  // namespace legions
