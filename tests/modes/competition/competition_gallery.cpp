#include "base/failure.h"
#include "localserver/world/world.h"
#include "modes/competition/player_competition.h"
#include "modes/competition/windows/champion_open_data.h"
#include "protocol/messages/snapshot.h"
#include "support/game/formation_steps.h"
#include "support/game/gallery.h"
#include "support/game/shown_state.h"
#include "tables/rows.h"

namespace legions {
namespace {

PlayerCompetition& competitions() {
    return PlayerState::current().feature<PlayerCompetition>();
}

/// The veteran's own tournament, made on the server, and the hub on it.
void createOwn(Gallery& g) {
    g.logIn();
    competitions().CreateCompetition(1, [](const Verdict&) {});
    g.settle();
    // A content whose tournament cannot be created leaves the hub nothing to show, which is told in words.
    if (!competitions().CompetitionState()) fail("the tournament 1 was not created");
}

/// The first tournament unfolded into its summary.
void showHall(Gallery& g) {
    g.logIn();
    g.open("UI_Champion");
    g.wait(1);
    g.picture("list");
    g.tap(*firstOf(firstOf(g.findAll("m_Row"), "row of a tournament")->children(), "part of a tournament's row"));
    g.wait(1);
    g.picture();
}

/// The hall once rows' registering has run out: they start, full, and unfold to their ranked entrants.
void showHallOfStartedOnes(Gallery& g) {
    g.logIn();
    g.open("UI_Champion");
    g.wait(1);
    uint32_t longest = 0;
    for (const g_competition& row : g_competition_k) longest = std::max(longest, row.register_dur);
    // The rows count down on the client's clock, and look their tournaments up once it has run out.
    g.wait(static_cast<float>(longest) + 2);
    g.settle();
    g.picture("started");
    g.tap(*firstOf(firstOf(g.findAll("m_Row"), "row of a tournament")->children(), "part of a tournament's row"));
    g.wait(1);
    g.picture("started_summary");
}

/// The hall of an entrant of another's tournament, and of the creator of one.
void showHallOfAnEntrant(Gallery& g) {
    g.logIn();
    CompetitionBriefPtr first;
    competitions().LookupCompetitionList(1, [&](const Verdict&, const std::vector<CompetitionBriefPtr>& briefs) {
        if (!briefs.empty()) first = briefs.front();
    });
    g.settle();
    ASSERT_TRUE(first);
    competitions().RegisterCompetition(first->CompetitionGuid(), first->TemplateId(), [](const Verdict&) {});
    g.settle();
    g.open("UI_Champion");
    g.wait(1);
    g.picture();
}

void showHallOfACreator(Gallery& g) {
    createOwn(g);
    g.open("UI_Champion");
    g.wait(1);
}

/// While it registers, then once it plays.
void showHub(Gallery& g) {
    createOwn(g);
    g.open("UI_Champion_JoinAndDetails", JoinAndDetailsOption());
    g.wait(1);
    g.picture("registering");
    g.server.world().advance(g_competition_k.at(1).register_dur + 1);
    g.settle();
    if (!competitions().CompetitionState()) fail("the tournament 1 did not outlast its registration");
    // The first three entrants ranked, so that the podium shows them.
    cs_competition_ranks ranks;
    uint16_t rank = 0;
    for (const auto& [id, entrant] : competitions().CompetitionState()->Players()) {
        if (rank < 3) ranks.ranks.push_back({.player_id = id, .rank = ++rank});
    }
    g.server.player().push<cs_s_push_type::competition_rank_update>(ranks);
    g.wait(1);
    g.picture();
}

/// A bot's tournament as one who has not signed up sees it: the ticket's price on the join button.
void showAsOutsider(Gallery& g) {
    g.logIn();
    g.open("UI_Champion");
    g.wait(1);
    g.tapText("Sign up");
    g.waitFor("UI_Champion_JoinAndDetails");
    g.wait(1);
}

/// The entrant's defence line-up, in the formation's own mode.
void showDefence(Gallery& g) {
    createOwn(g);
    g.open("UI_Champion_JoinAndDetails", JoinAndDetailsOption());
    g.wait(1);
    g.tapText("Defence");
    formationSteps::waitForFormation(g);
    g.settle();
}

/// The rival found for a battle, before his formation comes.
void showRival(Gallery& g) {
    createOwn(g);
    g.server.world().advance(g_competition_k.at(1).register_dur + 1);
    g.open("UI_Champion_JoinAndDetails", JoinAndDetailsOption());
    g.wait(1);
    g.tapText("Fight");
    g.waitFor("m_RevealAni/m_Body");
    g.wait(0.5f);
}

/// None yet; then an attack given up, a won attack and a defence whose attacker gave up.
void showReports(Gallery& g) {
    createOwn(g);
    g.open("UI_Champion_Report");
    g.wait(0.5f);
    g.picture("empty");
    g.closeWindow();
    const uint32_t now = g.server.world().now();
    competitions().HanleNewReport({.guid = 3,
                                   .ts = now - 3 * 3600,
                                   .rival_name = "Cedric",
                                   .after_score = 0,
                                   .before_score = 0,
                                   .is_attack = true,
                                   .is_retreat = true,
                                   .is_win = false});
    competitions().HanleNewReport({.guid = 1,
                                   .ts = now - 600,
                                   .rival_name = "Aldric",
                                   .after_score = 30,
                                   .before_score = 0,
                                   .is_attack = true,
                                   .is_win = true});
    competitions().HanleNewReport({.guid = 2,
                                   .ts = now - 60,
                                   .rival_name = "Berta",
                                   .after_score = 40,
                                   .before_score = 30,
                                   .is_attack = false,
                                   .is_retreat = true,
                                   .is_win = true});
    g.open("UI_Champion_Report");
    g.wait(0.5f);
    g.picture();
}

void showRankRewards(Gallery& g) {
    g.logIn();
    g.open("UI_Champion_Rank_Reward", ChampionRankRewardOption(2, 1));
    g.wait(0.5f);
    g.picture();
    g.closeWindow();
    g.open("UI_Champion_Rank_Reward", ChampionRankRewardOption(0, 1));
    g.wait(0.5f);
    g.picture("unranked");
}

const GalleryEntry windows[] = {
    {"UI_Champion", showHall},
    {"UI_Champion_started", showHallOfStartedOnes},
    {"UI_Champion_joined", showHallOfAnEntrant},
    {"UI_Champion_created", showHallOfACreator},
    {"UI_Champion_Create_Match"},
    {"UI_Champion_JoinAndDetails", showHub},
    {"Battle_Embattle_competition_defence", showDefence},
    {"UI_Champion_JoinAndDetails_rival", showRival},
    {"UI_Champion_JoinAndDetails_outsider", showAsOutsider},
    {"UI_Champion_Rank_Reward", showRankRewards},
    {"UI_Champion_Report", showReports},
};

}  // namespace
}  // namespace legions
