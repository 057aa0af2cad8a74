/*
 * Brings up the windows that can end a battle and takes a picture of each for the gallery. A scene
 * logs in, prepares a battle record, fights it to the end and waits for its panel before the
 * picture; where another battle follows, it leaves the panel first. Duels and competitions hand
 * their panel to BattleStopping::result, since their battles wait for the mode to show the
 * outcome. The table at the end ties each name to its scene.
 */
#include "battle/results/battle_report.h"
#include "battle/results/battle_stopping.h"
#include "battle/results/versus/versus_result_panels.h"
#include "battle/runtime/battle_mgr.h"
#include "player/rewards/rwd_util.h"
#include "simulation/field/battle_field.h"
#include "support/game/gallery.h"
#include "support/game/random_taps.h"
#include "support/game/sample_battle.h"
#include "support/server/bare_client.h"

namespace legions {
namespace {

void showResult(Gallery& g, bool isWin) {
    // A fixed answer gives the same rewards in each run, whatever the battle reports.
    g.server.serve<cs_request_type::story_battle_result>(
        [](localserver::Player&) { return RwdUtil::RwdId2CSRwds(910001); });
    fightToTheEnd(g, enterToTheResult(g, oneSidedBattleRecord(isWin)));
    g.waitFor("m_CotinueBtn");
    g.picture(isWin ? "win" : "defeat");
    // Leaving the panel and settling lets the next battle of the same scene start from the town.
    g.tap("m_CotinueBtn");
    g.settle();
}

/// A boss left standing: the stars that the fight has given, under the battle-over title.
void showBossResult(Gallery& g) {
    g.server.serve<cs_request_type::alliance_boss_battle_result>([](localserver::Player&, const cs_battle_result&) {});
    // The attackers lose here, which leaves the boss standing.
    cs_battle_field_info record = oneSidedBattleRecord(false);
    record.battle_type = idOf(E_g_battle_type::alliance_boss);
    fightToTheEnd(g, enterToTheResult(g, record));
    g.waitFor("m_CotinueBtn");
    g.picture("alliance_boss");
    g.tap("m_CotinueBtn");
    g.settle();
}

void showResults(Gallery& g) {
    g.logIn();
    showResult(g, true);
    showResult(g, false);
    showBossResult(g);
    // A replay that the server sends names both players.
    cs_battle_replay_info replay = oneSidedReplay();
    replay.bf_info.off_player.name = "Lady Wen";
    fightToTheEnd(g, enterToTheResult(g, replay));
    g.waitFor("m_RichObj/=Victory");
    g.picture("replay");
}

void showDraw(Gallery& g) {
    g.logIn();
    // Lets this battle type show draws. It is a named local because the setting has to be in force
    // until the picture is taken.
    const BattleReportKind drawing(E_g_battle_type::rob, {.showsDraws = true});
    cs_battle_field_info record = sampleBattleRecord();
    record.battle_type = idOf(E_g_battle_type::rob);
    // Too short for either side to win, so the time runs out and the battle is a draw.
    record.duration = 4;
    fightToTheEnd(g, enterToTheResult(g, record));
    g.waitFor("m_DrawGo");
    g.wait(1);
    g.picture();
}

void showBattleFailed(Gallery& g) {
    g.logIn();
    g.open("UI_BattleFailed");
    g.picture();
}

/// A duel's battle at its end, which waits for its mode's panel.
void fightADuel(Gallery& g, bool attackersWin) {
    cs_battle_field_info record = oneSidedBattleRecord(attackersWin);
    record.battle_type = idOf(E_g_battle_type::pvp);
    record.off_player.name = "Lady Wen";
    record.def_player.name = "Ma Chao";
    fightToTheEnd(g, enterToTheResult(g, record));
    g.wait(1);
}

void showDuel(Gallery& g) {
    g.logIn();
    fightADuel(g, true);
    // The callback gets the place for the panel and the way out of the battle. The way out is
    // passed on to the panel, so that its button can end the battle; without that the tap below
    // would lead nowhere.
    BattleStopping::result([](Node& place, std::function<void()> leave) {
        BattleStopping_PVP& panel = BattleStopping_PVP::create(place);
        panel.result({.rank = 7, .isWin = true, .scoreDelta = 12},
                     {.offLevel = 2, .defLevel = 3, .level = 2, .score = 140});
        panel.setLeave(std::move(leave));
    });
    g.waitFor("m_RankText");
    g.picture();
    g.tap("m_CotinueBtn");
    g.settle();

    // A town duel counts for nothing: only who won.
    fightADuel(g, false);
    BattleStopping::result([](Node& place, std::function<void()> leave) {
        BattleStopping_PVP& panel = BattleStopping_PVP::create(place);
        // Given the outcome alone, without rank, levels or score, the panel leaves those parts
        // out. The scene therefore waits for the result image and not for the rank.
        panel.result({.isWin = false});
        panel.setLeave(std::move(leave));
    });
    g.waitFor("m_ResultImage");
    g.wait(2);
    g.picture("town_duel");
}

/// A town duel whose own battle has ended while the rival, on a bare connection, tells no end of his.
void showWaitingForRival(Gallery& g) {
    BareClient rival(g.server, "veteran2");
    // The rival is online before the player, and asks once the player is in as well, since the
    // request carries the player's id.
    rival.logIn();
    g.logIn();
    rival.ask(cs_request_type::request_challenge, codec::encode(cs_uint32{g.server.player().id()}));
    g.waitForText("challenges you to a duel");
    g.tapText("Yes");
    g.waitUntil([] { return BattleMgr::inst() && BattleMgr::inst()->isDuelFought(); }, "the duel's battle");
    // Reports the rival as far ahead, a million frames, so the battle here can run to its end
    // without another word from him.
    rival.push<cs_c_push_type::pvp_ping>({.currentFrameId = 1000000});
    // A whole battle takes longer than the usual wait allows. The old patience is kept and put
    // back as soon as the battle is decided, so later waits still fail promptly.
    const int usual = std::exchange(g.patience, 30 * 300);
    g.waitUntil([] { return BattleMgr::inst()->bf().isDecided(); }, "the end of the battle");
    g.patience = usual;
    g.waitForText("Waiting for your rival to finish the battle…");
    g.wait(1);
    g.picture();
}

/// A competition's battle at its end, with its panel.
void endACompetitionBattle(Gallery& g, bool won, const cs_competition_battle_result& scored) {
    fightADuel(g, won);
    // Captured by value, so the callback does not depend on how long the caller's arguments live.
    BattleStopping::result([won, scored](Node& place, std::function<void()> leave) {
        BattleStopping_Competition& panel = BattleStopping_Competition::create(place);
        cs_battle_result result;
        // The panel is given a result of its own that agrees with the side that won the fight
        // above.
        result.type = won ? cs_battle_result_type::off_win : cs_battle_result_type::def_win;
        panel.init(scored, result, {.curScore = 310, .taskDesc = "Win within 90 seconds"});
        panel.setLeave(std::move(leave));
    });
    g.waitFor("m_ScoreGo");
    g.wait(1);
}

void showCompetition(Gallery& g) {
    g.logIn();
    endACompetitionBattle(g, true, {.win_score = 25, .task_is_finished = true});
    g.picture();
    g.tap("m_CotinueBtn");
    g.settle();
    // Lost, and the task not met: nothing won.
    endACompetitionBattle(g, false, {.win_score = 0, .task_is_finished = false});
    g.picture("lost");
}

// A scene with one state takes an unnamed picture, while one with several names the further ones,
// such as "town_duel" or "lost".
const GalleryEntry windows[] = {{"BattleResult", showResults},
                                {"UI_BattleFailed", showBattleFailed},
                                {"BattleResultDraw", showDraw},
                                {"BattleStopping_PVP", showDuel},
                                {"BattleResultWaitingForRival", showWaitingForRival},
                                {"BattleStopping_Competition", showCompetition}};

/// Beyond the reach of the random taps from the town.
const randomTaps::BeyondTheTown beyondTheTown = {
    {"BattleResultDraw", "no battle's result shows the draw panel: each mode counts a draw as lost or tells it itself"},
    {"BattleResultWaitingForRival",
     "only a rival's own client lags behind the end of a duel: the server's own rivals, whom the taps meet, end theirs "
     "with the player's"},
};

}  // namespace
}  // namespace legions
