#pragma once

#include <deque>

#include "battle/presentation/effects/vfx_manager.h"
#include "battle/presentation/motion/motion_controller_mgr.h"
#include "battle/presentation/motion/render_node.h"
#include "battle/presentation/steering/simulator.h"
#include "crowd/instances/mesh_instance_renderer_mgr.h"
#include "engine/object/component.h"
#include "simulation/view/battle_listeners.h"

namespace legions {

class Battle2DEffectMgr;
class BattleCamera;

/// Whoever advances the clusters that have left their legions, until each reports that it is finished.
class IClusterKeeper {
public:
    virtual void clusterDie(std::shared_ptr<LegionCluster> cluster) = 0;

protected:
    ~IClusterKeeper() = default;
};

/// The 3D side of the battle scene. It serves the formation screen and the battle that follows.
/// See docs/battle_presentation.md.
class BattleStage final : public Component, public IBattleStage, public IClusterKeeper {
public:
    void describe(Fields& f) override;

    /// Empty outside the battle scene.
    static Ref<BattleStage> inst();

    /// Builds the camera rig; `BattleMgr` has it done before anything is shown.
    void createCamera(bool isFormationView, bool isOffensive);
    BattleCamera& camera() const;
    MassiveRender::MeshInstanceRendererMgr& meshMgr() { return meshMgr_; }
    MassiveRender::VFXManager& vfxMgr() { return vfxMgr_; }
    MotionControllerMgr& mcMgr() { return mcMgr_; }
    Steering::Simulator& steering() { return steering_; }

    /// A node that the stage updates while the battle runs, and releases once it has arrived or expired.
    RenderNode& RN_create(Vec3 pos, Vec3 dir, float lifeTime);
    /// A node that the caller updates and destroys.
    std::unique_ptr<RenderNode> makeNode(Vec3 pos, Vec3 dir);
    /// An effect that stays where it is for a while. An empty name shows nothing.
    void showEffect(const std::string& name, Vec3 pos, Vec3 dir, float lifeTime, float height = 0);
    void clusterDie(std::shared_ptr<LegionCluster> cluster) override;

    void init(BattleField& field) override { bf_ = &field; }
    std::shared_ptr<ILegionShow> createLegionShow(BattleLegion& legion) override;
    std::shared_ptr<IObjectNode> createObjectNode(Vec3 position, Vec3 dir) override { return makeNode(position, dir); }
    void loadModel(const std::string& name) override { meshMgr_.loadModel(name); }
    void loadSpriteModel(const std::string& name) override { meshMgr_.loadSpriteModel(name); }
    void loadSpriteModel(const std::string& rendererName, const std::string& model,
                         const std::string& texture) override;
    void loadVFX(const std::string& name) override { vfxMgr_.load(name); }
    void load2DEffect(const std::string& name) override;
    void play2DEffect(const std::string& name, float lifeTime, Vec3 position) override;
    void startRunTimeBattle() override;
    void shake(float magnitude, float duration) override;
    void shake_tween(const CameraShake& shake) override;
    void OnDoubleClick(bool isGuide, bool byButton) override;
    void setCanDoubleClickOrder(bool allowed) override;
    void doStep(float seconds) override { steering_.doStep(seconds); }
    void render(float seconds, float deltaScale, bool isPause) override;
    void renderIdle(float seconds) override { render(seconds, 0, false); }
    void destroy() override;

private:
    void onCreate() override;
    void updateNodes();

    Ref<Battle2DEffectMgr> effects2D_;
    Ref<BattleCamera> camera_;
    BattleField* bf_ = nullptr;
    MassiveRender::MeshInstanceRendererMgr meshMgr_;
    MassiveRender::VFXManager vfxMgr_;
    MotionControllerMgr mcMgr_;
    Steering::Simulator steering_{256, 256, {-320, -320}, 5};
    std::deque<RenderNode> nodes_;
    std::vector<RenderNode*> activeNodes_;
    std::vector<RenderNode*> releasedNodes_;
    std::vector<std::shared_ptr<LegionCluster>> dyingClusters_;
};

}  // namespace legions
