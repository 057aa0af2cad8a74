#include "simulation/view/battle_listeners.h"

#include "simulation/view/silent_dialogue.h"
#include "simulation/view/silent_stage.h"

namespace legions {

std::shared_ptr<ILegionShow> IBattleStage::createLegionShow(BattleLegion&) {
    return std::make_shared<ILegionShow>();
}

std::shared_ptr<IObjectNode> IBattleStage::createObjectNode(glm::vec3, glm::vec3) {
    return std::make_shared<IObjectNode>();
}

std::shared_ptr<ILegionHud> IBattleHud::createLegionHud(BattleLegion&) {
    return std::make_shared<ILegionHud>();
}

BattleListeners::BattleListeners()
    : audMgr(std::make_shared<IBattleAudio>()),
      stage(std::make_shared<SilentStage>()),
      hudMgr(std::make_shared<IBattleHud>()),
      panel_bottom(std::make_shared<IBattleBottomPanel>()),
      dlgMgr(std::make_shared<SilentDialogue>()),
      starting(std::make_shared<IBattleStarting>()),
      countdown(std::make_shared<IBattleCountdown>()),
      panel_top(std::make_shared<IBattleTopPanel>()),
      uiTipsMgr(std::make_shared<IBattleTips>()),
      stopping(std::make_shared<IBattleStopping>()),
      guide(std::make_shared<IBattleGuide>()) {}

std::vector<IBattleListener*> BattleListeners::all() const {
    return {audMgr.get(),    stage.get(),     hudMgr.get(),    panel_bottom.get(), dlgMgr.get(), starting.get(),
            countdown.get(), panel_top.get(), uiTipsMgr.get(), stopping.get(),     guide.get()};
}

}  // namespace legions
