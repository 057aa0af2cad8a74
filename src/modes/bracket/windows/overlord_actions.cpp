/*
 * Carries out what the bracket's windows ask for a match or a contender, keeping no state of its
 * own; a line-up already here and one just fetched both end in the same helper, which opens the
 * window.
 */
#include "modes/bracket/windows/overlord_actions.h"

#include "battle/formation/launch/replay_door.h"
#include "battle/line_up/lineup_data.h"
#include "flow/game_flow.h"
#include "player/widgets/ui_player_icon.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions::overlord {
namespace {

void openLineUp(const RichManPKPlayer& contender, bool isPrepare) {
    // The dereference below relies on this check, since a successful answer alone does not prove a
    // line-up is stored.
    if (!contender.ba()) return;
    UIWindowMgr::open("UI_Lineup", std::make_shared<LineupData>(contender.record(), *contender.ba(), isPrepare));
}

}  // namespace

void playMatch(const RichManPKPlayerClash& clash) {
    watchReplay(cs_battle_replay_guid_type::local, clash.replayId(), [] { GameFlow::inst().initWorldMap(); });
}

void showLineUp(const RichManPKPlayerPtr& contender, bool isPrepare) {
    if (!contender) return;
    if (contender->canGetBA()) return openLineUp(*contender, isPrepare);
    // Held weakly, so the pending answer does not keep a dropped contender alive; if it is gone by
    // then, no window opens.
    std::weak_ptr<RichManPKPlayer> held = contender;
    contender->getBA(whileWaiting(onSuccess([held, isPrepare] {
        if (const RichManPKPlayerPtr fetched = held.lock()) openLineUp(*fetched, isPrepare);
    })));
}

void showContender(const RichManPKPlayer& contender, UIText* name, UI_PlayerIcon* icon) {
    if (name) name->setPlainText(contender.playerInfo().name);
    // Each widget is optional by itself: a null name still lets the icon be filled.
    if (!icon) return;
    if (contender.playerId() == PlayerState::current().playerId()) return icon->initializeSelf();
    icon->initializeOther(contender.playerInfo());
}

}  // namespace legions::overlord
