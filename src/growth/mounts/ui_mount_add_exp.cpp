/*
 * Drives the riding-level label and the experience bar through routines that share counters and a
 * bar width. init stores the levels and the riding state, has expBar compute percent_, then takes
 * one of three paths: opening sets the width at once, upateExp tweens it from Strat, and gained
 * levels start bursts, levelUps and countUp side by side, each running down its own counter.
 * bursts hands over to upateExp when its counter is spent. ExpNumber turns percent_ into a width,
 * so expBar has to run before any of these routines.
 */
#include "growth/mounts/ui_mount_add_exp.h"

#include "engine/animation/animator.h"
#include "engine/routines/routine.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "heroes/mounts/mounts.h"
#include "resources/asset_bundle_mgr.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_MountAddExp);

namespace {

constexpr float kStepWait = 0.3f;
constexpr float kGrowSeconds = 0.5f;
constexpr Vec3 kBurstAt{0, 4.6f, 0};
constexpr Vec3 kCritAt{60.3f, 18.9f, 0};

}  // namespace

void UI_MountAddExp::describe(Fields& f) {
    f.field("Exp", Exp);
    f.field("level", level);
    f.field("expDistance", expDistance);
    f.field("baoji", baoji);
    f.field("Effect", Effect);
    f.field("BangPne", BangPne);
    f.field("Curve", Curve_);
}

void UI_MountAddExp::onCreate() {
    expEffects_.clear();
    levelUpEffects_.clear();
    Lock = -1;
}

void UI_MountAddExp::onStart() {
    ExpAnimBase = AssetBundleMgr::Load<Template>("UI/UIAnim/HeroTrain_Progress");
    LevelupAnimBase = AssetBundleMgr::Load<Template>("UI/UIAnim/HeroTrain_Levelup");
    // The pool is empty here, so take builds a new effect; parking it hidden in the pool lets the
    // first burst reuse it instead of instantiating in the middle of the animation.
    Ref<Animator> burst = take(expEffects_, ExpAnimBase, true);
    burst->node().setActive(false);
    expEffects_.push_back(burst);
    Ref<Animator> levelUp = take(levelUpEffects_, LevelupAnimBase, false);
    levelUp->node().setActive(false);
    levelUpEffects_.push_back(levelUp);
}

void UI_MountAddExp::onDestroy() {
    // The tween's callbacks capture this, so it must not outlive the component.
    t_.kill();
    ExpAnimBase.reset();
    LevelupAnimBase.reset();
    expEffects_.clear();
    levelUpEffects_.clear();
}

void UI_MountAddExp::init(bool afterLevelUp, uint8_t current, uint8_t earlierLevel,
                          std::shared_ptr<const RidingState> riding) {
    curLevel_ = current;
    hisLevel_ = earlierLevel;
    riding_ = std::move(riding);
    expBar();
    level->format("ui_horsegrade", int{riding_->level()});
    if (!afterLevelUp) {
        startRoutine(*this, opening());
        return;
    }
    level->format("ui_horsegrade", int{earlierLevel});
    // The subtraction is done in int, so a lower current level gives a negative count and takes
    // the path without level effects. From level 5 to 8 each counter starts at 3, and the bursts
    // last 3 × 0.3 = 0.9 seconds before the bar grows.
    _upateNumber = _upateNumber1 = _upateNumber2 = current - earlierLevel;
    if (_upateNumber > 0) {
        cache_ = true;
        Bang();
        startRoutine(*this, bursts());
        startRoutine(*this, levelUps());
        startRoutine(*this, countUp());
        return;
    }
    cache_ = false;
    Effect->setActive(false);
    startRoutine(*this, upateExp());
}

void UI_MountAddExp::expBar() {
    haveExp = riding_->exp();
    const g_riding_levelup* row = g_riding_levelup_k.find(curLevel_);
    // Without a row, or with a need of 0, the bar counts as full, which also avoids dividing by
    // zero. Otherwise 150 of 600 gives 0.25 and a width of 79.5; a surplus is capped at 1 below.
    expMax = row ? row->need_exp : 0;
    Exp->setText(std::to_string(haveExp) + "<size=14>/</size>" + std::to_string(expMax));
    percent_ = expMax == 0 ? 1.0f : static_cast<float>(haveExp) / static_cast<float>(expMax);
    if (percent_ > 0.999f) percent_ = 1;
}

Routine UI_MountAddExp::opening() {
    setWidth(ExpNumber());
    co_await seconds(0.1f);
    Effect->setActive(false);
    Strat = ExpNumber();
}

void UI_MountAddExp::Bang() {
    setWidth(FullWidth);
    Effect->setActive(true);
}

Ref<Animator> UI_MountAddExp::take(Pool& pool, const std::shared_ptr<Template>& source, bool burst) {
    // Effects destroyed while pooled leave empty references, which are dropped here until a live
    // one turns up. A pooled burst keeps the position it was given when it was made.
    while (!pool.empty()) {
        Ref<Animator> effect = pool.front();
        pool.pop_front();
        if (effect) return effect;
    }
    Node& made = source->instantiate(&*BangPne);
    if (burst) made.get<UiRect>().setAnchoredPosition(Vec2(kBurstAt));
    return made.get<Animator>();
}

Routine UI_MountAddExp::bursts() {
    for (; _upateNumber1 > 0; --_upateNumber1) {
        Ref<Animator> effect = take(expEffects_, ExpAnimBase, true);
        effect->node().setActive(true);
        effect->play("Effect_Progess");
        co_await seconds(kStepWait);
        // The effect may have been destroyed during the wait; it then stays out of the pool, and
        // the count still falls.
        if (!effect) continue;
        effect->node().setActive(false);
        expEffects_.push_back(effect);
    }
    Effect->setActive(false);
    co_await upateExp();
}

Routine UI_MountAddExp::levelUps() {
    for (; _upateNumber2 > 0; --_upateNumber2) {
        Ref<Animator> effect = take(levelUpEffects_, LevelupAnimBase, false);
        effect->node().setActive(true);
        effect->play("ui_shengji");
        co_await seconds(kStepWait);
        if (!effect) continue;
        effect->node().setActive(false);
        levelUpEffects_.push_back(effect);
    }
}

Routine UI_MountAddExp::countUp() {
    for (; _upateNumber > 0; --_upateNumber) {
        ++hisLevel_;
        level->format("ui_horsegrade", int{hisLevel_});
        Node& label = level->node();
        // A pulse takes 0.5 seconds but a step 0.3, so the last one is still running when the next
        // level comes. With the default curve the label is then at scale 1.8; without the reset to
        // 1 the new pulse would start from there.
        killTweens(label);
        label.setLocalScale(Vec3(1));
        tweenScale(label, Vec3(2), 0.5f).ease(Curve_);
        co_await seconds(kStepWait);
    }
}

Routine UI_MountAddExp::upateExp() {
    // After level-ups the bar grows from empty; otherwise it goes on from the width where the last
    // run or opening left it.
    if (cache_) Strat = 0;
    const float target = ExpNumber();
    t_ = tweenValue(*this, Strat, target, kGrowSeconds,
                    [this](float width) {
                        Strat = width;
                        Effect->setActive(true);
                        // Lock holds the last width written here, to skip equal writes. Widths are
                        // never negative, so -1 lets the first one through, even after Bang has
                        // set the bar without touching Lock.
                        if (Strat != Lock) {
                            setWidth(Strat);
                            Lock = Strat;
                        }
                    })
             .onStart([this] {
                 // Crit is read when the tween starts, so show has to be called before that.
                 if (!Crit) return;
                 // Only the latest lesson's mark stays.
                 for (Node* child : node().children()) {
                     if (child->name() == baoji->name() + "(Clone)") child->destroy();
                 }
                 Node& mark = baoji->copy(&node());
                 mark.setActive(true);
                 mark.setLocalPosition(kCritAt);
             })
             .onComplete([this] {
                 Lock = -1;
                 Strat = ExpNumber();
                 Effect->setActive(false);
             });
    co_await seconds(kGrowSeconds + kStepWait);
}

void UI_MountAddExp::setWidth(float width) {
    expDistance->node().get<UiRect>().setWidth(width);
}

}  // namespace legions
