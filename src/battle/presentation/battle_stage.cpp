/*
 * Runs the 3D side of the battle: it sets up the camera, draws models and effects, and moves the
 * render nodes and dying clusters frame by frame. Nodes circulate between two lists: RN_create
 * takes one from the released list, and updateNodes puts it back when it has arrived or expired.
 * The camera must be created before a call such as shake, and init must have supplied the field
 * before startRunTimeBattle; render alone copes without a camera.
 */
#include "battle/presentation/battle_stage.h"

#include "battle/presentation/camera/battle_camera.h"
#include "battle/presentation/effects/battle_2d_effect_mgr.h"
#include "battle/presentation/legion/battle_legion_show.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/world/camera.h"
#include "simulation/field/battle_field.h"

namespace legions {
namespace {

Ref<BattleStage> instance;

// Initialising this constant fills the hook. A battle without a stage below its node simply gets
// no camera.
const auto commonResources = BattleHooks::initCommonResources.fill([](BattleMgr& mgr, bool isFormationView) {
    if (const auto stage = mgr.node().findDown<BattleStage>())
        stage->createCamera(isFormationView, mgr.info().isOffensive);
});

}  // namespace

LEGIONS_COMPONENT(BattleStage);

void BattleStage::describe(Fields& f) {
    f.field("effects2D", effects2D_);
}

Ref<BattleStage> BattleStage::inst() {
    return instance;
}

void BattleStage::onCreate() {
    instance = this;
}

void BattleStage::destroy() {
    if (effects2D_) effects2D_->clear();
    // The stage does not own the field, so the pointer is dropped here rather than left to dangle.
    bf_ = nullptr;
}

void BattleStage::createCamera(bool isFormationView, bool isOffensive) {
    camera_ = Node::create("BattleCamera").add<BattleCamera>();
    camera_->init(isFormationView, isOffensive);
    meshMgr_.setCamera(camera_->cam().node());
}

BattleCamera& BattleStage::camera() const {
    return *camera_;
}

RenderNode& BattleStage::RN_create(Vec3 pos, Vec3 dir, float lifeTime) {
    // A node is built only when none is free. Both lists hold bare pointers into nodes_, which
    // stay valid because a deque does not move its elements when it grows at the end; a vector
    // would.
    if (releasedNodes_.empty()) releasedNodes_.push_back(&nodes_.emplace_back(vfxMgr_, mcMgr_, pos, dir, lifeTime));
    RenderNode& node = *activeNodes_.emplace_back(releasedNodes_.back());
    releasedNodes_.pop_back();
    // A newly built node goes through this as well, so new and used ones start out the same way.
    node.reuse(pos, dir, lifeTime);
    return node;
}

std::unique_ptr<RenderNode> BattleStage::makeNode(Vec3 pos, Vec3 dir) {
    // The node enters neither list, so updateNodes leaves it alone; it ends with its owner and
    // needs no lifetime.
    return std::make_unique<RenderNode>(vfxMgr_, mcMgr_, pos, dir, 0);
}

void BattleStage::showEffect(const std::string& name, Vec3 pos, Vec3 dir, float lifeTime, float height) {
    // A node without a lifetime would never be released.
    if (!name.empty() && lifeTime > 0) RN_create(pos, dir, lifeTime).addVFX(name, 0, height, true);
}

void BattleStage::clusterDie(std::shared_ptr<LegionCluster> cluster) {
    // The shared pointer keeps the cluster alive after its legion has let go of it.
    dyingClusters_.push_back(std::move(cluster));
}

std::shared_ptr<ILegionShow> BattleStage::createLegionShow(BattleLegion& legion) {
    return std::make_shared<BattleLegionShow>(legion, *this);
}

void BattleStage::loadSpriteModel(const std::string& rendererName, const std::string& model,
                                  const std::string& texture) {
    meshMgr_.loadSpriteModel(rendererName, model, texture);
}

void BattleStage::load2DEffect(const std::string& name) {
    effects2D_->load(name);
}

void BattleStage::play2DEffect(const std::string& name, float lifeTime, Vec3 position) {
    effects2D_->create(name, lifeTime, effects2D_->node(), position);
}

void BattleStage::startRunTimeBattle() {
    camera_->startRunTimeBattle(bf_->info().battle_type == E_g_battle_type::first_battle);
}

void BattleStage::shake(float magnitude, float duration) {
    camera_->shake(magnitude, duration);
}

void BattleStage::shake_tween(const CameraShake& shake) {
    camera_->shake_tween(shake);
}

void BattleStage::OnDoubleClick(bool isGuide, bool byButton) {
    camera_->OnDoubleClick(isGuide, byButton);
}

void BattleStage::setCanDoubleClickOrder(bool allowed) {
    camera_->canDoubleClickOrder = allowed;
}

void BattleStage::render(float seconds, float, bool isPause) {
    // Models and effects are still drawn during a pause, but with no time passing, so they freeze
    // instead of vanishing.
    const float shownSeconds = isPause ? 0 : seconds;
    meshMgr_.render(shownSeconds);
    if (camera_) vfxMgr_.render(shownSeconds, camera_->cam());
    // Gets the full time even during a pause, so the 2D effects play on.
    effects2D_->advance(seconds);
    mcMgr_.update(seconds, isPause);
    if (isPause) return;
    updateNodes();
    // A cluster's update returns true when it is finished, and the stage then gives up its share.
    std::erase_if(dyingClusters_, [seconds](const auto& cluster) { return cluster->update(seconds); });
}

void BattleStage::updateNodes() {
    // The predicate does the work as well as the choice, which is sound because it runs exactly
    // once per node. Nothing called in it may add an active node, as that would change the vector
    // during the pass. A node is released before it joins the free list, so RN_create does not
    // hand out one still in use.
    std::erase_if(activeNodes_, [this](RenderNode* node) {
        node->update();
        if (!node->isReached() && !node->isExpire()) return false;
        node->release();
        releasedNodes_.push_back(node);
        return true;
    });
}

}  // namespace legions
