#include "player/rewards/rwd_util.h"
#include "support/game/gallery.h"
#include "support/game/sample_battle.h"

namespace legions {
namespace {

void showResult(Gallery& g, bool isWin) {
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
    fightToTheEnd(g, enterToTheResult(g, oneSidedReplay()));
    g.waitFor("m_RichObj/=Victory");
    g.picture("replay");
}

const GalleryEntry windows[] = {{"BattleResult", showResults}};

}  // namespace
}  // namespace legions
