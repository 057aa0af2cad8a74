/*
 * Runs the march of both armies as a chain of routines. play picks a clip, doStart makes the
 * legions follow the nodes each frame while it runs, PlayTalk halts them and opens the talk if
 * there is one, and doEnd puts them back behind a fade and destroys the node. skip jumps from
 * doStart to PlayTalk, and canSkip_ guards that jump. collocation splits the legions between
 * marching_ and spare_, and doEnd has to return both.
 */
#include "battle/formation/intro/battle_embattle_anim.h"

#include "base/log.h"
#include "base/math/random.h"
#include "battle/formation/panels/battle_embattle_story.h"
#include "battle/presentation/battle_stage.h"
#include "engine/animation/animator.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "platform/sdk/for_sdk.h"
#include "platform/sharing/share_mgr.h"
#include "player/talk/talk_data.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Where collocation puts the legions for which the march has no place.
constexpr Vec3 outOfSight{0, -100, -1000};
constexpr float dustSeconds = 6;

}  // namespace

LEGIONS_COMPONENT(Battle_EmBattleAnim);

Battle_EmBattleAnim::Battle_EmBattleAnim() = default;
Battle_EmBattleAnim::~Battle_EmBattleAnim() = default;

void Battle_EmBattleAnim::Parley::describe(Fields& f) {
    f.required("mode", mode);
    f.required("talk", talk);
}

void Battle_EmBattleAnim::describe(Fields& f) {
    f.field("ClickToSkip", clickToSkip_);
    f.field("m_Share", m_Share_);
    f.field("off_t", off_t_);
    f.field("def_t", def_t_);
    f.field("CameraMask", cameraMask_);
    f.field("CameraMaskTweenTime", cameraMaskTweenTime_);
    f.field("anim", anim_);
    f.field("clips", clips_);
    f.field("Story", story_);
    f.field("parleyClip", parleyClip_);
    f.field("parley", parleys_);
    f.method("playParley", &Battle_EmBattleAnim::playParley);
    f.field("vfx_yan_name", vfx_yan_name_);
    f.field("vfx_time_interval", vfx_time_interval_);
    f.field("offect_y", offect_y_);
    f.field("off_AnimSpeed", off_AnimSpeed_);
    f.field("def_AnimSpeed", def_AnimSpeed_);
    f.method("skip", &Battle_EmBattleAnim::skip);
    f.method("Share", &Battle_EmBattleAnim::Share);
    f.method("setMainCamera", &Battle_EmBattleAnim::setMainCamera);
}

void Battle_EmBattleAnim::play(uint32_t storyID, Cast cast) {
    storyID_ = storyID;
    cast_ = std::move(cast);
    // Heralds speak for their own mode only: where the mode has none, its battles march in without a parley.
    std::vector<std::string> clips = clips_;
    if (parleyTalk() == 0) std::erase(clips, parleyClip_);
    // A mode without a parley needs at least one other clip in clips_, or nothing is left here to
    // pick from.
    clip_ = clips.at(Random::shared().range(0, static_cast<int>(clips.size())));
    BattleStage::inst()->vfxMgr().load(vfx_yan_name_);
    setActive(true);
    showControls(true);
    doStart_ = start(doStart());
}

Routine Battle_EmBattleAnim::doStart() {
    co_await nextFrame();
    collocation(true);
    collocation(false);
    playAll("move");
    anim_->setActive(true);
    anim_->play(clip_);
    // Set only now, so that a skip before the legions are placed and the clip plays does nothing.
    canSkip_ = true;
    while (!anim_->isDone()) {
        updateLocations();
        co_await nextFrame();
    }
    co_await PlayTalk(false);
}

// Returns 0 for a mode without a parley; play then leaves out the parley clip, and playParley
// stays silent.
uint32_t Battle_EmBattleAnim::parleyTalk() const {
    const auto own = std::ranges::find(parleys_, cast_.mode, &Parley::mode);
    return own == parleys_.end() ? 0 : own->talk;
}

void Battle_EmBattleAnim::playParley() {
    if (const uint32_t talk = parleyTalk()) story_->play(talk);
}

void Battle_EmBattleAnim::collocation(bool isOffensive) {
    std::vector<MarchingLegion> legions = cast_.legions(isOffensive);
    if (legions.empty() && isDebugBuild()) logWarning("军团数量：0");
    // Sorted before the loop, which pairs the legion at index i with the layout's entry i.
    sortForMarch(legions);
    const std::vector<int> layout = marchLayout(legions.size(), isOffensive);
    for (size_t i = 0; i < legions.size(); ++i) {
        if (i < layout.size()) {
            legions[i].setAnimSpeed(isOffensive ? off_AnimSpeed_ : def_AnimSpeed_);
            // The random first wait keeps the legions from raising dust all in the same frame.
            // With an interval of 3, one may start after 0.4 seconds and another after 2.5; from
            // then on each waits the full 3.
            marching_.push_back({(isOffensive ? off_t_ : def_t_)->child(layout[i]), legions[i],
                                 Random::shared().range(0.f, vfx_time_interval_)});
        } else {
            // There are more legions than places in the layout. With 8 legions and 6 places, the
            // last two in marching order are put away here and kept in spare_ until doEnd.
            legions[i].moveTo(outOfSight);
            spare_.push_back(legions[i]);
        }
    }
}

void Battle_EmBattleAnim::updateLocations() {
    for (Info& location : marching_) {
        location.timer -= Time::delta();
        if (location.timer <= 0) {
            location.timer = vfx_time_interval_;
            raiseDust(location.t->position());
        }
        location.legion.moveTo(location.t->position());
    }
}

void Battle_EmBattleAnim::raiseDust(Vec3 pos) {
    // The nodes stay in rns_ after their effect has ended, since update and clearDust work through
    // that list.
    rns_.push_back(BattleStage::inst()->makeNode(pos, node().forward()));
    rns_.back()->addVFX(vfx_yan_name_, dustSeconds, offect_y_, true);
}

void Battle_EmBattleAnim::clearDust() {
    // The effects belong to the stage, and have gone with it when the scene is left.
    if (BattleStage::inst()) {
        for (const auto& puff : rns_) puff->destroy();
    }
    rns_.clear();
}

void Battle_EmBattleAnim::playAll(const std::string& animation) {
    for (const Info& location : marching_) location.legion.play(animation);
}

void Battle_EmBattleAnim::skip() {
    if (!canSkip_) return;
    // Stops the march first; otherwise doStart would reach its own PlayTalk when the clip is done,
    // and the ending would run twice.
    doStart_.stop();
    start(PlayTalk(true));
}

Routine Battle_EmBattleAnim::PlayTalk(bool isSkip) {
    // Cleared before the first wait, so that another click cannot start a second PlayTalk.
    canSkip_ = false;
    showControls(false);
    if (isSkip) {
        anim_->play(clip_, 1);
        // The clip's nodes need a frame to take their new pose before updateLocations copies their
        // positions to the legions.
        co_await nextFrame();
        updateLocations();
    }
    co_await nextFrame();
    playAll("idle");
    // Without a talk the ending starts at once; with one, it waits until the talk calls
    // ContinueTalk.
    if (storyID_ == 0) co_return ContinueTalk();
    // The talk is read over the formation screen, not over the bare field.
    cast_.showScreen(whileAlive(this, [this] {
        UIWindowMgr::open("UI_Talk", UI_Talk::TalkData(storyID_, whileAlive(this, &Battle_EmBattleAnim::ContinueTalk)));
    }));
}

void Battle_EmBattleAnim::ContinueTalk() {
    start(doEnd());
}

Routine Battle_EmBattleAnim::doEnd() {
    cameraMask_->setActive(true);
    const Tween covering = fadeMask(1);
    co_await covering;
    // The mask covers the screen from here until the second fade, which hides the jump back to the
    // boxes, the end of the clip and the change of camera. The spare legions return as well, since
    // collocation moved them out of sight.
    for (const Info& location : marching_) location.legion.moveTo(location.legion.pos);
    for (const MarchingLegion& legion : spare_) legion.moveTo(legion.pos);
    clearDust();
    anim_->setActive(false);
    BattleStage::inst()->meshMgr().setCamera({});
    cast_.end();
    const Tween clearing = fadeMask(0);
    co_await clearing;
    // Comes last because it takes this component with it. onDestroy then calls clearDust again,
    // which finds rns_ already empty.
    node().destroy();
}

Tween Battle_EmBattleAnim::fadeMask(float alpha) {
    return tweenAlpha(*cameraMask_, alpha, cameraMaskTweenTime_);
}

void Battle_EmBattleAnim::setMainCamera(const std::string& name) {
    // The search covers only this node's descendants. If the name is not found, an empty reference
    // is passed on, as doEnd does on purpose to let go of the camera.
    const Ref<Node> camera = node().findDescendant(name);
    if (!camera && isDebugBuild()) logError("{}not find :{}", node().name(), name);
    BattleStage::inst()->meshMgr().setCamera(camera);
}

void Battle_EmBattleAnim::Share() {
    showControls(false);
    // The march runs on while the preview is open, and PlayTalk may clear canSkip_ in that time.
    // Reading the flag only in the callback keeps the controls hidden if the march is over.
    ShareMgr::inst()->ShowBattlePreview(whileAlive(this, [this] { showControls(canSkip_); }));
}

void Battle_EmBattleAnim::showControls(bool isShown) {
    clickToSkip_->setActive(isShown);
    // The share button also needs a share manager and a platform that can share, while the skip
    // control follows isShown alone.
    m_Share_->setActive(isShown && ShareMgr::inst() && ForSDK::CanShare());
}

void Battle_EmBattleAnim::update() {
    for (const auto& puff : rns_) puff->update();
}

void Battle_EmBattleAnim::onDestroy() {
    // Covers a node destroyed in the middle of the march, before doEnd has reached its own
    // clearDust.
    clearDust();
}

}  // namespace legions
