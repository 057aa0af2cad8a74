#include "simulation/view/battle_listeners.h"

#include "simulation/view/silent_dialogue.h"
#include "simulation/view/silent_stage.h"

namespace legions {

namespace {

/// The listeners that show nothing keep nothing either, so every legion and object shares one of each: a legion or an
/// object that joins a battle which nothing watches takes nothing for its show. They are made together, with the
/// first legion's, so that the first projectile does not make its own in the middle of a battle.
struct Silents {
    std::shared_ptr<ILegionShow> show = std::make_shared<ILegionShow>();
    std::shared_ptr<IObjectNode> node = std::make_shared<IObjectNode>();
    std::shared_ptr<ILegionHud> hud = std::make_shared<ILegionHud>();
};

const Silents& silents() {
    static const Silents all;
    return all;
}

}  // namespace

std::shared_ptr<ILegionShow> IBattleStage::createLegionShow(BattleLegion&) {
    return silents().show;
}

std::shared_ptr<IObjectNode> IBattleStage::createObjectNode(glm::vec3, glm::vec3) {
    return silents().node;
}

std::shared_ptr<ILegionHud> IBattleHud::createLegionHud(BattleLegion&) {
    return silents().hud;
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
