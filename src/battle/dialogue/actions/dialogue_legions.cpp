/*
 * Carries out the dialogue actions on legions' models, voices and head-up bars. While hero
 * animations are paused, `update` steps the models in `meshInstances_` by hand. A hero joins that
 * list on its first action, when its earlier state is kept in `instancesActionInfo_`; the figures
 * of a dying cluster join it through `keepFalling`. `restoreHeroes` puts the kept states back,
 * lifts the pause and empties the list.
 */
#include "battle/dialogue/actions/dialogue_legions.h"

#include "battle/dialogue/actions/cluster_selection.h"
#include "battle/interface/hud/battle_hud.h"
#include "battle/interface/hud/battle_hud_legion.h"
#include "battle/interface/hud/battle_hud_mgr.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/view/display_math.h"

namespace legions {

// The hero is the first figure of the hero cluster, so a cluster that exists must hold at least
// one figure. Callers test for null.
DialogueLegions::Model DialogueLegions::heroModel(int guid) const {
    const BattleLegionShow* show = findLegionShow(bf_, guid);
    return show && show->heroCluster() ? show->heroCluster()->instances().front().model : nullptr;
}

void DialogueLegions::setHeroesPaused(bool isPaused) const {
    for (const BattleLegion* legion : bf_.legions()) {
        if (const Model hero = heroModel(legion->guid())) hero->setAnimPause(isPaused);
    }
}

void DialogueLegions::restoreHeroes() {
    // The exchange empties the map, so the next dialogue records the heroes' states afresh. Speed
    // and time are set after the action has started, so the kept values have the last word.
    for (const auto& [hero, before] : std::exchange(instancesActionInfo_, {})) {
        hero->animName.clear();
        hero->playAnim(before.actionName, before.isLoop);
        hero->setAnimSpeed(before.animSpeed);
        hero->setAnimTime(before.animTime);
    }
    // This also reaches the heroes that never acted and so have no kept state.
    setHeroesPaused(false);
    meshInstances_.clear();
}

void DialogueLegions::keepFalling(std::shared_ptr<LegionCluster> cluster) {
    for (const LegionCluster::Figure& figure : cluster->instances()) meshInstances_.push_back(figure.model);
    dyingClusters_.push_back(std::move(cluster));
}

void DialogueLegions::update(float deltaTime) {
    std::erase_if(dyingClusters_, [&](const auto& cluster) {
        if (!cluster->update(deltaTime)) return false;
        for (const LegionCluster::Figure& figure : cluster->instances()) std::erase(meshInstances_, figure.model);
        return true;
    });
    for (const Model& model : meshInstances_) model->setAnimTime(model->animTime() + deltaTime * model->animSpeed());
}

void DialogueLegions::hero_audio(int bl, const std::string& audName) {
    const BattleLegion* legion = bf_.findLegion(bl);
    if (legion && !legion->isDestroyed()) legion->playAudio(audName);
}

void DialogueLegions::bl_hero_play_action(int guid, const std::string& actionName, bool isLoop) {
    const Model hero = heroModel(guid);
    if (!hero) return;
    // Only the first action of a dialogue sees what the hero is to go back to.
    const InstanceActionInfo before{hero->animName, hero->animTime(), hero->animSpeed(), hero->playsInLoop()};
    // A second action finds the entry present and adds nothing; a model listed twice would run at
    // double speed.
    if (instancesActionInfo_.emplace(hero, before).second) meshInstances_.push_back(hero);
    hero->setAnimPause(false);
    hero->playAnim(actionName, isLoop);
    hero->setAnimTime(0);
}

void DialogueLegions::bl_show_ui_skill_tips(int guid, int index) {
    const BattleLegion* legion = bf_.findLegion(guid);
    if (!legion) return;
    // `at` throws for an index outside the record; -1 turns into a huge size and throws as well.
    const std::string& script = legion->info().skills.at(static_cast<size_t>(index)).script;
    if (const Ref<BattleHUDLegion> bar = BattleHUD::barOf(*legion)) bar->skillTipsEffect(script);
}

void DialogueLegions::bl_try_cast_active_skill(int guid) {
    if (BattleLegion* legion = bf_.findLegion(guid)) legion->player().uiTryCastLegionActiveSkill(*legion);
}

void DialogueLegions::bl_look_at_pos(int guid, float posX, float posZ, const std::string& type) {
    for (const auto& cluster : getBattleLegionClusters(bf_, guid, type)) {
        for (const LegionCluster::Figure& figure : cluster->instances()) {
            // Each figure turns from its own place, so a cluster converges on the point instead of
            // facing in parallel. For the point (10, 0), a figure at (4, 0) gets (1, 0).
            figure.model->setDir(normalised(Vec2(posX, posZ) - onPlane(figure.model->position())));
        }
    }
}

void DialogueLegions::bl_look_at_bl(int self, int target, const std::string& type) {
    const BattleLegion* faced = bf_.findLegion(target);
    if (!faced) return;
    // The target's place is read once; the figures do not follow it if it moves later.
    const Vec2 point = toPlanePoint(faced->pos2D());
    bl_look_at_pos(self, point.x, point.y, type);
}

void DialogueLegions::showAllBars(bool isShown) const {
    if (BattleHUDMgr* hud = bf_.listeners().find<BattleHUDMgr>()) hud->setHerosHUDState(isShown);
}

void DialogueLegions::showBar(int guid, bool isShown) const {
    const BattleLegion* legion = bf_.findLegion(guid);
    if (const Ref<BattleHUDLegion> bar = legion ? BattleHUD::barOf(*legion) : nullptr) bar->SetActive(isShown);
}

}  // namespace legions
