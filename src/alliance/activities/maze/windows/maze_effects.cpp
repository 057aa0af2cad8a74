/*
 * Runs the shared glows that the maze's cells display: each glow's camera draws into a texture of
 * its own, and cells showing the same glow share that texture. A cell asks the manager for the
 * glow that fits its point's type and state, which counts the cell as a holder, and gives it back
 * through DepriveEffect. The first holder switches the glow's node on and the last one to leave
 * switches it off. Filming as a whole is switched separately on the manager's own node, so the
 * counts survive while the board is covered.
 */
#include "alliance/activities/maze/windows/maze_effects.h"

#include <algorithm>

#include "alliance/activities/maze/maze_board.h"
#include "alliance/activities/maze/maze_home.h"
#include "engine/graphics/render_texture.h"
#include "engine/world/camera.h"

namespace legions {
namespace {

/// Where the glows are filmed, far from anything else, and how far apart.
constexpr float kFarAway = -555;

}  // namespace

LEGIONS_COMPONENT(UI_Alliance_Maze_Effect);
LEGIONS_COMPONENT(UI_Alliance_Maze_Effect_Mgr);

void UI_Alliance_Maze_Effect::describe(Fields& f) {
    f.field("isBig", isBig);
    f.field("cam", cam_);
}

void UI_Alliance_Maze_Effect::onCreate() {
    const int side = isBig ? 256 : 128;
    rt_ = std::make_shared<RenderTexture>(glm::ivec2(side, side), true, "ModelRenderTexture");
    cam_->target = rt_;
}

void UI_Alliance_Maze_Effect::onDestroy() {
    // Without a target the camera would draw over the screen.
    cam_->setEnabled(false);
    // The camera drops the texture before it is released, so it never points at a released target.
    cam_->target = nullptr;
    if (rt_) std::exchange(rt_, nullptr)->release();
}

void UI_Alliance_Maze_Effect_Mgr::describe(Fields& f) {
    f.field("m_s_qing", m_s_qing);
    f.field("m_s_lan", m_s_lan);
    f.field("m_s_zi", m_s_zi);
    f.field("m_s_jin", m_s_jin);
    f.field("m_s_kai", m_s_kai);
    f.field("m_b_qing", m_b_qing);
    f.field("m_b_lan", m_b_lan);
    f.field("m_b_zi", m_b_zi);
    f.field("m_b_jin", m_b_jin);
    f.field("m_b_kai", m_b_kai);
}

void UI_Alliance_Maze_Effect_Mgr::onCreate() {
    state_ = mazeOf(PlayerState::current());
    // Filmed in the world, yet the window's: the window outlives the scenes of its battles, and so must they.
    node().keepAcrossScenes();
    node().setPosition({kFarAway, kFarAway, kFarAway});
    int index = 0;
    for (Node* child : node().children()) {
        // Children are spread along the diagonal by their order: the first keeps its place, the
        // second moves by -555 on each axis, the third by -1110.
        child->setLocalPosition(child->localPosition() + Vec3(kFarAway * static_cast<float>(index++)));
        child->setActive(false);
    }
}

bool UI_Alliance_Maze_Effect_Mgr::isEnd() const {
    // The state is held weakly, so once it is gone the maze counts as not ended.
    const std::shared_ptr<AllianceMazeState> maze = state_.lock();
    return maze && maze->wints() != 0;
}

void UI_Alliance_Maze_Effect_Mgr::setFilming(bool filming) {
    filming_ = filming;
    node().setActive(filming);
}

UI_Alliance_Maze_Effect* UI_Alliance_Maze_Effect_Mgr::GetEffect(AllianceMazeState::PointType type, bool notFought) {
    if (filming_ && !node().activeInTree()) node().setActive(true);
    const bool big = isBossType(type);
    UI_Alliance_Maze_Effect* effect = nullptr;
    switch (mazeGlowOf(type, notFought, isEnd())) {
        case MazeGlow::open: effect = (big ? m_b_zi : m_s_zi).get(); break;
        case MazeGlow::fought: effect = (big ? m_b_lan : m_s_lan).get(); break;
        case MazeGlow::finished: effect = (big ? m_b_qing : m_s_qing).get(); break;
        case MazeGlow::cleared: effect = (big ? m_b_jin : m_s_jin).get(); break;
        case MazeGlow::none: break;
    }
    // The glow is null for MazeGlow::none, which the counting ignores.
    ReferenceEffect(effect);
    return effect;
}

UI_Alliance_Maze_Effect* UI_Alliance_Maze_Effect_Mgr::GetOpenEffect1(AllianceMazeState::PointType type) {
    using Type = AllianceMazeState::PointType;
    UI_Alliance_Maze_Effect* effect = type == Type::visible_real_boss ? m_b_kai.get()
                                      : type == Type::visible_normal  ? m_s_kai.get()
                                                                      : nullptr;
    if (!effect) return nullptr;
    // Off and on again starts the burst from its beginning.
    effect->node().setActive(false);
    effect->node().setActive(true);
    return effect;
}

UI_Alliance_Maze_Effect* UI_Alliance_Maze_Effect_Mgr::GetOpenEffect(AllianceMazeState::PointType type) {
    UI_Alliance_Maze_Effect* effect = GetOpenEffect1(type);
    // Counted after the restart. Cells whose bursts overlap share one effect, so a later opening
    // restarts it for the earlier cell too.
    ReferenceEffect(effect);
    return effect;
}

void UI_Alliance_Maze_Effect_Mgr::ReferenceEffect(UI_Alliance_Maze_Effect* effect) {
    if (!effect) return;
    // A glow not seen before starts at 0, so the first holder makes it 1 and switches it on; a
    // second makes it 2 and leaves it running.
    if (++references_[effect] == 1) effect->node().setActive(true);
}

void UI_Alliance_Maze_Effect_Mgr::DepriveEffect(UI_Alliance_Maze_Effect* effect) {
    const auto held = effect ? references_.find(effect) : references_.end();
    if (held == references_.end()) return;
    const int before = held->second;
    // Held at 0, since a negative count would keep the next holder from reaching 1 and the glow
    // would stay dark.
    held->second = std::max(before - 1, 0);
    // From 2 holders to 1 the glow stays on; from 1 to 0 it goes off.
    if (before < 2) effect->node().setActive(false);
}

int UI_Alliance_Maze_Effect_Mgr::holders(const UI_Alliance_Maze_Effect* effect) const {
    const auto held = references_.find(effect);
    return held == references_.end() ? 0 : held->second;
}

}  // namespace legions
