#include "simulation/view/battle_listeners.h"

#include "simulation/view/silent_dialogue.h"
#include "simulation/view/silent_stage.h"

namespace legions {

namespace {

/// The listeners that show nothing keep nothing either, so every legion and object shares one of each: a legion or an
/// object that joins a battle which nothing watches takes nothing for its show.
template <class Silent>
const std::shared_ptr<Silent>& sharedSilent() {
    static const auto silent = std::make_shared<Silent>();
    return silent;
}

}  // namespace

std::shared_ptr<ILegionShow> IBattleStage::createLegionShow(BattleLegion&) {
    return sharedSilent<ILegionShow>();
}

std::shared_ptr<IObjectNode> IBattleStage::createObjectNode(glm::vec3, glm::vec3) {
    return sharedSilent<IObjectNode>();
}

std::shared_ptr<ILegionHud> IBattleHud::createLegionHud(BattleLegion&) {
    return sharedSilent<ILegionHud>();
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
