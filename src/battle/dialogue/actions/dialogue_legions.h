#pragma once

#include <map>

#include "battle/presentation/legion/legion_cluster.h"

namespace legions {

/// The actions on legions' models, voices and head-up bars; and the models that move on during a dialogue's pause.
class DialogueLegions {
public:
    explicit DialogueLegions(BattleField& field) : bf_(field) {}

    void freezeHeroes() { setHeroesPaused(true); }
    /// They go on with what they did before the dialogue.
    void restoreHeroes();
    /// Advances the thrown cluster until it has vanished or rejoined.
    void keepFalling(std::shared_ptr<LegionCluster> cluster);
    void update(float deltaTime);

    void hero_audio(int bl, const std::string& audName);
    void bl_hero_play_action(int guid, const std::string& actionName, bool isLoop);
    /// `index` counts the skills of the legion's record.
    void bl_show_ui_skill_tips(int guid, int index);
    void bl_try_cast_active_skill(int guid);
    void bl_look_at_pos(int guid, float posX, float posZ, const std::string& type);
    void bl_look_at_bl(int self, int target, const std::string& type);
    void hide_HUD_of_all_legions() { showAllBars(false); }
    void display_HUD_of_all_legions() { showAllBars(true); }
    void display_HUD_of_legion(int guid) { showBar(guid, true); }
    void hide_HUD_of_legion(int guid) { showBar(guid, false); }

private:
    using Model = std::shared_ptr<LegionCluster::Model>;

    struct InstanceActionInfo {
        std::string actionName;
        float animTime;
        float animSpeed;
        bool isLoop;
    };

    /// Null for a legion that is not shown.
    Model heroModel(int guid) const;
    void setHeroesPaused(bool isPaused) const;
    void showAllBars(bool isShown) const;
    void showBar(int guid, bool isShown) const;

    BattleField& bf_;
    /// Those whose animation goes on although the battle is paused.
    std::vector<Model> meshInstances_;
    std::map<Model, InstanceActionInfo> instancesActionInfo_;
    std::vector<std::shared_ptr<LegionCluster>> dyingClusters_;
};

}  // namespace legions
