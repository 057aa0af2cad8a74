/*
 * Shows a hero's level and experience, previews a gain and plays the bar up to it. Initialize
 * binds the hero; AddExp then moves _curLevel and _curExp ahead of it, and SetRedayExpSlider and
 * RefreshInfo draw that preview. SetTrainExpSlider runs the bar from a given start to the preview
 * through Step1, Step2 and Step3, each tween naming its successor, until Done reports the end. A
 * position in these tweens is a level plus the filled share of it. An update of the hero resets
 * the preview.
 */
#include "growth/education/ui_hero_level_and_exp.h"

#include <algorithm>
#include <cmath>

#include "base/math/capped_sum.h"
#include "engine/animation/animator.h"
#include "engine/routines/routine.h"
#include "engine/templates/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_util.h"
#include "resources/asset_bundle_mgr.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroLevelAndExp);

namespace {

// The number of effects made in advance, not a limit: takeEffect makes another when its pool is
// empty.
constexpr int kEffectsOfAKind = 10;

uint32_t needExp(uint8_t level) {
    const g_hero_level* row = g_hero_level_k.find(level);
    // A level without a row needs nothing, which shareOf shows as a full bar.
    return row ? row->need_exp : 0;
}

/// A share of a level's need; a level that needs nothing counts as full.
float shareOf(uint32_t exp, uint8_t level) {
    const uint32_t need = needExp(level);
    // 30 of 120 gives 0.25. The result may pass 1 when a preview holds a surplus, so callers that
    // need a fill clamp it.
    return need == 0 ? 1.0f : static_cast<float>(exp) / static_cast<float>(need);
}

Ref<Animator> takeEffect(std::deque<Ref<Animator>>& pool, const std::shared_ptr<Template>& source, Node& parent) {
    while (!pool.empty()) {
        Ref<Animator> effect = pool.front();
        pool.pop_front();
        // An effect in the pool may have been destroyed in the meantime; its empty handle is
        // dropped and the next one tried.
        if (effect) return effect;
    }
    return source->instantiate(&parent).get<Animator>();
}

/// One effect from its pool: shown, played from the start, and put back after its time.
Routine playEffect(std::deque<Ref<Animator>>* pool, std::shared_ptr<Template> source, Ref<Node> parent,
                   std::string state, float duration) {
    Ref<Animator> effect = takeEffect(*pool, source, *parent);
    effect->node().setActive(true);
    effect->play(state);
    co_await seconds(duration);
    // The effect may be destroyed during the wait; then it is neither touched nor put back. One
    // made for an empty pool joins it here, so the pool grows to the number that overlap.
    if (!effect) co_return;
    effect->node().setActive(false);
    pool->push_back(effect);
}

}  // namespace

void UI_HeroLevelAndExp::describe(Fields& f) {
    f.field("Level", Level);
    f.field("ExpCur", ExpCur);
    f.field("ExpMax", ExpMax);
    f.field("FromLevel", FromLevel);
    f.field("ToLevel", ToLevel);
    f.field("ExpSlider", ExpSlider);
    f.optional("ExpSliderWhite", ExpSliderWhite);
    f.optional("ExpLayout", ExpLayout);
    f.optional("GlistenDot", GlistenDot);
    f.field("ReadyLevelPne", ReadyLevelPne);
    f.field("EffectProgress", EffectProgress);
    f.field("BangPne", BangPne);
    f.field("BangDuration", BangDuration);
    f.field("LevelupDuration", LevelupDuration);
    f.field("Step1Duration", Step1Duration);
    f.field("Step2BaseDuration", Step2BaseDuration);
    f.field("Step2SingleDur", Step2SingleDur);
    f.field("Step2MaxDuration", Step2MaxDuration);
    f.field("Step3Duration", Step3Duration);
    f.field("ZoomDuration", ZoomDuration);
    f.field("ZoomMaxScale", ZoomMaxScale);
    f.field("Curve", curve_);
}

void UI_HeroLevelAndExp::onCreate() {
    // A bar with neither of these optional parts loads no effects. ExpAnimBase then stays null,
    // which Bang takes as its sign to do nothing.
    if (!ExpSliderWhite && !ExpLayout) return;
    ExpAnimBase = AssetBundleMgr::Load<Template>("UI/UIAnim/HeroTrain_Progress");
    LevelupAnimBase = AssetBundleMgr::Load<Template>("UI/UIAnim/HeroTrain_Levelup");
    for (int made = 0; made < kEffectsOfAKind; ++made) {
        Node& progress = ExpAnimBase->instantiate(&*BangPne);
        progress.setLocalPosition(Vec3(0, 4.6f, 0));
        progress.setActive(false);
        _expEffects.push_back(progress.get<Animator>());
        Node& levelUp = LevelupAnimBase->instantiate(&*BangPne);
        levelUp.setActive(false);
        _levelUpEffects.push_back(levelUp.get<Animator>());
    }
}

void UI_HeroLevelAndExp::onDestroy() {
    ExpAnimBase.reset();
    LevelupAnimBase.reset();
    _expEffects.clear();
    _levelUpEffects.clear();
    EventBehaviour::onDestroy();
}

void UI_HeroLevelAndExp::Initialize(HeroPtr hero, bool listen) {
    // The former hero is let go before _h changes. The new hero and the flag must be in place
    // before TryListen, since Appear reads both.
    if (_h) TryClear();
    MarkBeReady();
    _h = std::move(hero);
    _listen = listen;
    TryListen();
}

void UI_HeroLevelAndExp::Appear() {
    EventBehaviour::Appear();
    // Drawn once outright, so that a bar that does not listen still shows the hero.
    OnHeroUpdate();
    if (_listen) listen(_h->eventUpdate, [this](HeroState&) { OnHeroUpdate(); });
}

void UI_HeroLevelAndExp::ClearState() {
    EventBehaviour::ClearState();
}

void UI_HeroLevelAndExp::OnHeroUpdate() {
    // Experience added to the preview is dropped here, as the hero's new state is what later
    // additions start from.
    Reset();
    _curMaxLevel = HeroUtil::GetHeroCanLevelUpMaxLevel(*_h);
    Level->setText(int{_h->level()});
    ExpCur->setText(_h->exp());
    ExpMax->setText(_h->growth<HeroTraining>().needExp());
    showFill(*ExpSlider, shareOf(_h->exp(), _h->level()));
    if (ExpSliderWhite) ExpSliderWhite->node().setActive(false);
}

void UI_HeroLevelAndExp::Reset() {
    _curLevel = _h->level();
    _curExp = _h->exp();
    _overflow = false;
    _curMaxLevel = HeroUtil::GetHeroCanLevelUpMaxLevel(*_h);
}

// Returns false only when the preview was already full, so the call that fills it still counts as
// taken. Example: level 5 with 80, needs of 100 and 150, and 200 added make 280; 100 goes for
// level 6 and 150 for level 7, which leaves 30.
bool UI_HeroLevelAndExp::AddExp(uint32_t exp) {
    if (_overflow) return false;
    _curExp = cappedSum(_curExp, exp);
    // At the highest level reachable now the surplus stays in the preview, and no more is taken.
    while (_curLevel < _curMaxLevel && _curExp >= needExp(_curLevel)) {
        _curExp -= needExp(_curLevel);
        _curLevel += 1;
    }
    if (_curLevel >= _curMaxLevel) _overflow = true;
    return true;
}

void UI_HeroLevelAndExp::SetRedayExpSlider() {
    if (!ExpSliderWhite) return;
    // Once the preview reaches another level, its share of that level would mislead on a bar that
    // still shows the old one, so the white bar is filled and the two levels are written out.
    if (_curLevel > _h->level()) {
        ExpSliderWhite->node().setActive(true);
        ExpSliderWhite->setFillAmount(1);
        ReadyLevelPne->setActive(true);
        FromLevel->setText(int{_h->level()});
        ToLevel->setText(int{_curLevel});
        return;
    }
    const bool gains = _curExp > _h->exp();
    ExpSliderWhite->node().setActive(gains);
    // Held at 1, because at the highest reachable level the preview keeps a surplus above the
    // need.
    if (gains) ExpSliderWhite->setFillAmount(std::min(1.0f, shareOf(_curExp, _curLevel)));
}

void UI_HeroLevelAndExp::RefreshInfo() {
    Level->setText(int{_h->level()});
    showFill(*ExpSlider, shareOf(_h->exp(), _h->level()));
    // At the highest level for now a preview holds no more than that level's need.
    ExpCur->setText(std::min(_curExp, needExp(_curLevel)));
    ExpMax->setText(needExp(_curLevel));
    const bool rises = _h->level() < _curLevel;
    ToLevel->node().setActive(rises);
    if (rises) ToLevel->setText(int{_curLevel});
}

// Takes the level and experience from before the training; the end of the run is the preview,
// which must be set by then. The callback runs once, from Done.
void UI_HeroLevelAndExp::SetTrainExpSlider(uint8_t cl, uint32_t ce, std::function<void()> onComplate) {
    _baseLevel = cl;
    _baseExp = ce;
    _callback = std::move(onComplate);
    animating_ = true;
    Step1();
}

void UI_HeroLevelAndExp::Step1() {
    EffectProgress->setActive(true);
    ReadyLevelPne->setActive(false);
    if (ExpSliderWhite) ExpSliderWhite->node().setActive(false);
    // Level 5 with 30 of 120 starts at 5.25.
    const float start = _baseLevel + shareOf(_baseExp, _baseLevel);
    if (_curLevel > _baseLevel) {
        // Fills the rest of the first level, here 5.25 to 6. A rise of one level goes straight to
        // Step3 for the remainder; a larger one passes through the levels between in Step2.
        Slide(start, _baseLevel + 1.0f, Step1Duration,
              _curLevel > _baseLevel + 1 ? &UI_HeroLevelAndExp::Step2 : &UI_HeroLevelAndExp::Step3);
    } else if (_curLevel == _baseLevel) {
        Slide(start, _baseLevel + shareOf(_curExp, _baseLevel), Step1Duration, &UI_HeroLevelAndExp::Done);
    } else {
        // A preview below the level before has nothing to run; ending at once lets the page go on.
        Done();
    }
}

void UI_HeroLevelAndExp::Step2() {
    const uint8_t to = std::min(_curLevel, _curMaxLevel);
    // Longer climbs take longer, up to a limit: with a base of 0.5, 0.1 a level and 4 levels it
    // lasts 0.9. std::clamp requires that the base is not above the maximum.
    const float duration = std::clamp(Step2BaseDuration + Step2SingleDur * static_cast<float>(to - _baseLevel),
                                      Step2BaseDuration, Step2MaxDuration);
    // With no experience left over there is no part of a level to fill, so Step3 is skipped.
    Bounce(_baseLevel + 1.0f, to, duration, _curExp != 0 ? &UI_HeroLevelAndExp::Step3 : &UI_HeroLevelAndExp::Done);
}

void UI_HeroLevelAndExp::Step3() {
    // At the highest reachable level the run ends without sliding into it, since a surplus there
    // leads to no further level.
    if (_curLevel == _curMaxLevel) return Done();
    const float from = std::min(_curLevel, _curMaxLevel);
    Slide(from, from + std::clamp(shareOf(_curExp, _curLevel), 0.0f, 1.0f), Step3Duration, &UI_HeroLevelAndExp::Done);
}

void UI_HeroLevelAndExp::Done() {
    EffectProgress->setActive(false);
    animating_ = false;
    // The callback is taken out of the field before it is called, so it may start another run and
    // set a callback of its own without losing it.
    if (const auto callback = std::exchange(_callback, {})) callback();
    RefreshInfo();
}

void UI_HeroLevelAndExp::Slide(float from, float to, float duration, void (UI_HeroLevelAndExp::*next)()) {
    // Begins at the level already shown, so the effects fire on crossing into the next: from 5.25
    // nothing happens until 6.
    _priorLevel = std::floor(from);
    tweenValue(*this, from, to, duration,
               [this](float v) {
                   const float whole = std::floor(v);
                   // On a whole number the fraction is 0, so reaching 6 shows level 6 with an
                   // empty bar.
                   SetTrainProgress(v - whole);
                   SetExpChange(static_cast<uint8_t>(whole), v - whole);
                   CheckUpgrade(static_cast<int>(whole));
                   Level->setText(static_cast<int>(whole));
               })
        .ease(Ease::Linear)
        .onComplete([this, next] { (this->*next)(); });
}

void UI_HeroLevelAndExp::Bounce(float from, float to, float duration, void (UI_HeroLevelAndExp::*next)()) {
    // Below any level, so the first value of the tween sets off the effects at once, unlike in
    // Slide.
    _priorLevel = 0;
    // The bar stays full while levels run past; only the numbers and the effects move.
    SetTrainProgress(1);
    tweenValue(*this, from, to, duration,
               [this](float v) {
                   const float whole = std::floor(v);
                   CheckUpgrade(static_cast<int>(whole));
                   SetExpChange(static_cast<uint8_t>(whole), v - whole);
                   Level->setText(static_cast<int>(whole));
               })
        .ease(Ease::Linear)
        .onComplete([this, next] { (this->*next)(); });
}

void UI_HeroLevelAndExp::SetTrainProgress(float fraction) {
    showFill(*ExpSlider, fraction);
}

void UI_HeroLevelAndExp::SetExpChange(uint8_t level, float fraction) {
    const uint32_t need = needExp(level);
    // Turns the share back into experience for the label: half of a need of 120 reads 60, and
    // parts of a point are cut off.
    ExpCur->setText(static_cast<uint32_t>(std::floor(static_cast<float>(need) * fraction)));
    ExpMax->setText(need);
}

void UI_HeroLevelAndExp::CheckUpgrade(int level) {
    // Fires once for a new whole level, not on each frame within it. A frame that jumps from 6 to
    // 8 sets off one burst, not two.
    if (_priorLevel >= static_cast<float>(level)) return;
    _priorLevel = static_cast<float>(level);
    Zoomin();
    Bang();
}

void UI_HeroLevelAndExp::Zoomin() {
    Node& label = Level->node();
    // A zoom still running from the level before is stopped and the scale reset, so quick rises do
    // not pull on the label together or start from a half-grown size.
    killTweens(label);
    label.setLocalScale(Vec3(1));
    tweenScale(label, Vec3(ZoomMaxScale), ZoomDuration).ease(curve_);
}

void UI_HeroLevelAndExp::Bang() {
    if (!ExpAnimBase) return;
    // Each kind of effect has its own pool and time, so one is put back without waiting for the
    // other.
    startRoutine(*this, playEffect(&_expEffects, ExpAnimBase, BangPne, "Effect_Progess", BangDuration));
    startRoutine(*this, playEffect(&_levelUpEffects, LevelupAnimBase, BangPne, "ui_shengji", LevelupDuration));
}

void UI_HeroLevelAndExp::showFill(Image& bar, float fraction) const {
    // Clamped here for the bar and the dot alike, so a share above 1 cannot push the dot past the
    // end.
    const float shown = std::clamp(fraction, 0.0f, 1.0f);
    bar.setFillAmount(shown);
    if (!GlistenDot) return;
    auto& dot = GlistenDot->get<UiRect>();
    // Both anchors sit at the filled share and the offset is zero, so the dot follows the end of
    // the fill whatever the width of its parent.
    dot.setAnchors({shown, 0.5f}, {shown, 0.5f});
    dot.setAnchoredPosition(Vec2(0));
}

}  // namespace legions
