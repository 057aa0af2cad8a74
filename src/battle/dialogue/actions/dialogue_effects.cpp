/*
 * Creates the visual effects and projectiles of dialogue actions and keeps them until their time
 * is up. The actions add entries to two lists, and `update` moves each entry, destroys what has
 * expired and removes it. Effects may be tied to a legion or a cluster and then follow it;
 * projectiles fly between two points fixed at launch. Projectile entries are shared, so that
 * whoever found one by label can watch it until its `vfx` becomes null.
 */
#include "battle/dialogue/actions/dialogue_effects.h"

#include "base/text/strings.h"
#include "battle/dialogue/actions/cluster_selection.h"
#include "battle/presentation/battle_stage.h"
#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/view/display_math.h"

namespace legions {
namespace {

Vec3 chestOf(const BattleLegion& legion) {
    return toWorldPoint(legion.pos2D(), legion.height().toFloat() / 2);
}

/// Towards `faced`, which may be null, or else the way that the cluster's first model looks.
Vec3 facingOf(const LegionCluster& cluster, const LegionCluster* faced) {
    // Without a model to measure from, the cluster's own direction is used, even if there is
    // someone to face.
    if (cluster.instances().empty()) return normalised(cluster.dir());
    const LegionCluster::Model& first = *cluster.instances().front().model;
    return faced ? normalised(faced->pos3D() - first.position()) : onGround(first.dir());
}

}  // namespace

// The pointer stays in the entry that is built from it, and the update functions destroy the
// effect through it.
MassiveRender::VFX* DialogueEffects::place(const std::string& name, Vec3 pos, Vec3 dir) const {
    MassiveRender::VFX& vfx = stage_.vfxMgr().create(name, pos);
    vfx.setDir(dir);
    return &vfx;
}

void DialogueEffects::bl_add_vfx(int bl, const std::string& name, float lt, float offect_y, bool turns,
                                 const std::string& type, const std::string& bl_dir) {
    // "center" puts one effect in the middle of the whole legion. It is no cluster choice, so the
    // loop further down then finds nothing to add.
    if (const BattleLegion* legion = bf_.findLegion(bl); legion && legion->show() && type == "center") {
        const Vec3 centre = getBattleLegionClustersCenter(*legion);
        vfx_.push_back({place(name, centre, toWorldPoint(legion->dir2D())), lt, offect_y, turns, legion});
    }
    // Text that is no integer counts as guid 0. If no shown legion has the guid, facingOf gets
    // null and each cluster looks its own way.
    const BattleLegionShow* faced = findLegionShow(bf_, static_cast<int>(parseInteger(bl_dir).value_or(0)));
    for (const auto& cluster : getBattleLegionClusters(bf_, bl, type)) {
        const Vec3 dir = facingOf(*cluster, faced ? faced->heroCluster() : nullptr);
        vfx_.push_back({place(name, cluster->pos3D(), dir), lt, offect_y, turns, nullptr, cluster});
    }
}

void DialogueEffects::create_vfx(const std::string& name, float pos_x, float pos_y, float dir_x, float dir_y,
                                 float offect_y, float lt) {
    // The plane's y becomes the world's z, and the offset is the height. With no legion or cluster
    // to follow, the effect stays there until `lt` has run out.
    vfx_.push_back({place(name, {pos_x, offect_y, pos_y}, normalised(Vec3(dir_x, 0, dir_y))), lt});
}

void DialogueEffects::launch(const std::string& name, Proj proj) {
    proj.vfx = place(name, proj.startPos, normalised(proj.endPos - proj.startPos));
    // Shared, so that a camera tracking the projectile can hold the entry after it has left the
    // list.
    proj_.push_back(std::make_shared<Proj>(std::move(proj)));
}

void DialogueEffects::create_proj(const std::string& name, float startX, float startY, float startZ, float endX,
                                  float endY, float endZ, float timer, float gravity, bool isUpdateDir,
                                  const std::string& label) {
    launch(name, {nullptr, {startX, startY, startZ}, {endX, endY, endZ}, timer, gravity, isUpdateDir, label});
}

void DialogueEffects::create_proj_to_bl(const std::string& name, int self, int target, float timer, float gravity,
                                        bool isUpdateDir, const std::string& label) {
    const BattleLegion* from = bf_.findLegion(self);
    const BattleLegion* to = bf_.findLegion(target);
    // Both ends are taken at launch; a target that moves on is not followed.
    if (from && to) launch(name, {nullptr, chestOf(*from), chestOf(*to), timer, gravity, isUpdateDir, label});
}

void DialogueEffects::bl_clusters_create_proj(int srcGuid, int tarGuid, const std::string& name, float timer, float,
                                              const std::string& type) {
    const auto shoot = [&](Vec3 from, Vec3 to) { launch(name, {nullptr, from, to, timer, 0, false, ""}); };
    if (type == "center" && findLegionShow(bf_, srcGuid) && findLegionShow(bf_, tarGuid)) {
        shoot(getBattleLegionClustersCenter(*bf_.findLegion(srcGuid)),
              getBattleLegionClustersCenter(*bf_.findLegion(tarGuid)));
    }
    const auto sources = getBattleLegionClusters(bf_, srcGuid, type);
    const auto targets = getBattleLegionClusters(bf_, tarGuid, type);
    // Targets are handed out from the back and used again when they run out: 5 sources and 3
    // targets pair with the indices 2, 1, 0, 2, 1. The check for no targets guards the remainder
    // against a division by zero.
    for (size_t i = 0; i < sources.size() && !targets.empty(); ++i) {
        shoot(sources[i]->pos3D(), targets[targets.size() - 1 - i % targets.size()]->pos3D());
    }
}

std::shared_ptr<const DialogueEffects::Proj> DialogueEffects::findProj(const std::string& label) const {
    // If several projectiles bear the label, the one launched first is found.
    const auto found = std::ranges::find_if(proj_, [&](const auto& proj) { return proj->label == label; });
    return found == proj_.end() ? nullptr : *found;
}

void DialogueEffects::update(float deltaTime) {
    // The predicates do the frame's work as well as deciding on removal, so each entry has to be
    // visited exactly once per update.
    std::erase_if(vfx_, [deltaTime](VFX& kept) { return updateEffect(kept, deltaTime); });
    std::erase_if(proj_, [deltaTime](const auto& proj) { return updateProj(*proj, deltaTime); });
}

bool DialogueEffects::updateEffect(VFX& kept, float deltaTime) {
    // An effect goes early when its cluster is destroyed or its legion is no longer shown, because
    // there would be no position left to follow.
    const bool isAnchorGone = (kept.cluster && kept.cluster->isDestroy()) || (kept.bl && !kept.bl->show());
    if ((kept.lifetime -= deltaTime) <= 0 || isAnchorGone) {
        kept.vfx->destroy();
        return true;
    }
    if (!kept.bl && !kept.cluster) return false;
    // The offset is added to the anchor's fresh position each time, so it does not build up over
    // the frames.
    kept.vfx->setPos(raised(kept.bl ? getBattleLegionClustersCenter(*kept.bl) : kept.cluster->pos3D(), kept.offect_y));
    if (kept.isUpdateDir) kept.vfx->setDir(kept.bl ? toWorldPoint(kept.bl->dir2D()) : normalised(kept.cluster->dir()));
    return false;
}

bool DialogueEffects::updateProj(Proj& proj, float deltaTime) {
    // Checked before time advances, so the projectile is placed at its end for one update before
    // it goes. With a duration of 1 and steps of 0.4 from 0, the third update reaches the end and
    // the fourth destroys it.
    if (proj.elapse >= proj.duration) {
        // The shared entry's pointer is cleared before the effect is destroyed, so other holders
        // of the entry see null and not a dead effect.
        std::exchange(proj.vfx, nullptr)->destroy();
        return true;
    }
    // Used as it is once the time is up, so that a long frame cannot carry the projectile past its
    // end.
    Vec3 next = proj.endPos;
    if ((proj.elapse += deltaTime) < proj.duration) {
        next = raised(glm::mix(proj.startPos, proj.endPos, proj.elapse / proj.duration),
                      arcHeight(proj.gravity, proj.elapse, proj.duration));
        // Looks along the step just taken. A step of no length has no direction to normalise, so
        // the old one is kept.
        if (proj.isUpdateDir && next != proj.vfx->pos()) proj.vfx->setDir(normalised(next - proj.vfx->pos()));
    }
    proj.vfx->setPos(next);
    return false;
}

}  // namespace legions
