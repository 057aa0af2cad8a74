#pragma once

#include <memory>
#include <vector>

#include "battle/presentation/effects/vfx.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class BattleStage;
class LegionCluster;

/// The effects and projectiles of dialogues. They move and end by a clock of their own, as the battle's stands still.
class DialogueEffects {
public:
    struct Proj {
        /// Null once it has ended.
        MassiveRender::VFX* vfx;
        Vec3 startPos;
        Vec3 endPos;
        float duration;
        float gravity;
        bool isUpdateDir;
        std::string label;
        float elapse = 0;
    };

    DialogueEffects(BattleField& field, BattleStage& stage) : bf_(field), stage_(stage) {}

    void update(float deltaTime);
    /// The earliest in flight with that label, or null.
    std::shared_ptr<const Proj> findProj(const std::string& label) const;

    /// On the legion's "center", or on each selected cluster. `bl_dir` may name a legion for the effects to face.
    void bl_add_vfx(int bl, const std::string& name, float lt, float offect_y, bool turns, const std::string& type,
                    const std::string& bl_dir);
    void create_vfx(const std::string& name, float pos_x, float pos_y, float dir_x, float dir_y, float offect_y,
                    float lt);
    void create_proj(const std::string& name, float startX, float startY, float startZ, float endX, float endY,
                     float endZ, float timer, float gravity, bool isUpdateDir, const std::string& label);
    void create_proj_to_bl(const std::string& name, int self, int target, float timer, float gravity, bool isUpdateDir,
                           const std::string& label);
    /// A volley flies straight, whatever the gravity.
    void bl_clusters_create_proj(int srcGuid, int tarGuid, const std::string& name, float timer, float gravity,
                                 const std::string& type);

private:
    /// It moves with its legion or its cluster, when it has one.
    struct VFX {
        MassiveRender::VFX* vfx;
        float lifetime;
        float offect_y = 0;
        bool isUpdateDir = false;
        const BattleLegion* bl = nullptr;
        std::shared_ptr<LegionCluster> cluster;
    };

    MassiveRender::VFX* place(const std::string& name, Vec3 pos, Vec3 dir) const;
    void launch(const std::string& name, Proj proj);
    /// Both give true when it has ended.
    static bool updateEffect(VFX& kept, float deltaTime);
    static bool updateProj(Proj& proj, float deltaTime);

    BattleField& bf_;
    BattleStage& stage_;
    std::vector<VFX> vfx_;
    std::vector<std::shared_ptr<Proj>> proj_;
};

}  // namespace legions
