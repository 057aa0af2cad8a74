/*
 * Picks world map or town after a battle and hands over the window, offer or lesson that belongs
 * there.
 */
#include "battle/results/battle_exit.h"

#include "flow/game_flow.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

void BattleExit::go() const {
    GameFlow& flow = GameFlow::inst();
    const bool opensWindow = !window.windowName.empty();
    const bool goesHome = (isWin && guideLeadsHome) || !flow.isBackWorldMap() || opensWindow;
    // A lesson alone gives way to a call to town; together with an offer it wins, and the offer is
    // dropped.
    if (lesson && (!goesHome || offer)) return flow.initWorldMap(lesson);
    if (!goesHome) {
        return flow.initWorldMap([offer = offer] {
            if (offer) UIWindowMgr::open(offer->windowName, offer->openData);
        });
    }
    if (offer) UIWindowMgr::UISceneEvent_add(UIScene::EventType::pay_push, *offer);
    flow.enterHomeTown(opensWindow ? std::optional(EnterSceneCB{.param = window}) : std::nullopt);
}

}  // namespace legions
