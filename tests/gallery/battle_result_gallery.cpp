/*
 * Fights one-sided, replayed and drawn battles to their end and pictures the result that each
 * shows; the failure window is opened directly, with no battle.
 */
#include "battle/results/battle_report.h"
#include "player/rewards/rwd_util.h"
#include "support/game/gallery.h"
#include "support/game/sample_battle.h"

namespace legions {
namespace {

void showResult(Gallery& g, bool isWin) {
    // Gives the same rewards for a win and a defeat, and has to be in place before the fight ends
    // and the client asks for its result.
    g.server.serve<cs_request_type::story_battle_result>(
        [](localserver::Player&) { return RwdUtil::RwdId2CSRwds(910001); });
    fightToTheEnd(g, enterToTheResult(g, oneSidedBattleRecord(isWin)));
    g.waitFor("m_CotinueBtn");
    g.picture(isWin ? "win" : "defeat");
    g.tap("m_CotinueBtn");
    g.settle();
}

void showResults(Gallery& g) {
    g.logIn();
    showResult(g, true);
    showResult(g, false);
    // A replay that the server sends names both players.
    cs_battle_replay_info replay = oneSidedReplay();
    replay.bf_info.off_player.name = "Lady Wen";
    fightToTheEnd(g, enterToTheResult(g, replay));
    g.waitFor("m_RichObj/=Victory");
    g.picture("replay");
}

void showDraw(Gallery& g) {
    g.logIn();
    // The kind is held in a local through the whole visit, and the record below must carry the
    // same battle type for its draw to be shown.
    const BattleReportKind drawing(E_g_battle_type::rob, {.showsDraws = true});
    cs_battle_field_info record = sampleBattleRecord();
    record.battle_type = idOf(E_g_battle_type::rob);
    // The short duration ends the fight before either side has won.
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

const GalleryEntry windows[] = {
    {"BattleResult", showResults}, {"UI_BattleFailed", showBattleFailed}, {"BattleResultDraw", showDraw}};

}  // namespace
}  // namespace legions
