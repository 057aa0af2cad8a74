#pragma once

#include <deque>
#include <functional>

#include "engine/math/curve.h"
#include "heroes/heroes_fwd.h"
#include "ui/windows/event_behaviour.h"

namespace legions {

class Animator;
class Image;
class Template;
class UIText;

/// A hero's level and experience bar, `<UI_HeroLevelAndExp/>`. It previews the level that an amount of experience
/// would bring, and after a training runs the bar from the level before to the one reached, with an effect at every
/// level gained.
class UI_HeroLevelAndExp final : public EventBehaviour {
public:
    void Initialize(HeroPtr hero, bool listen);

    /// The preview goes back to the hero as it is.
    void Reset();
    /// Adds to the preview; false, and nothing added, once it has reached the highest level the hero can reach now.
    bool AddExp(uint32_t exp);
    void SetRedayExpSlider();
    void RefreshInfo();
    /// Runs the bar from this level and experience to the preview, then calls back.
    void SetTrainExpSlider(uint8_t cl, uint32_t ce, std::function<void()> onComplate);

    uint8_t previewLevel() const { return _curLevel; }
    uint32_t previewExp() const { return _curExp; }
    bool overflow() const { return _overflow; }
    bool animating() const { return animating_; }

    void describe(Fields& f) override;

private:
    void onCreate() override;
    void onDestroy() override;
    void Appear() override;
    void ClearState() override;
    void OnHeroUpdate();

    void Step1();
    void Step2();
    void Step3();
    void Done();
    void Slide(float from, float to, float duration, void (UI_HeroLevelAndExp::*next)());
    void Bounce(float from, float to, float duration, void (UI_HeroLevelAndExp::*next)());
    void SetTrainProgress(float fraction);
    void SetExpChange(uint8_t level, float fraction);
    void CheckUpgrade(int level);
    void Zoomin();
    void Bang();
    void showFill(Image& bar, float fraction) const;

    HeroPtr _h;
    bool _listen = false;
    uint8_t _curLevel = 0;
    uint32_t _curExp = 0;
    uint8_t _curMaxLevel = 0;
    bool _overflow = false;
    uint8_t _baseLevel = 0;
    uint32_t _baseExp = 0;
    std::function<void()> _callback;
    float _priorLevel = 0;
    bool animating_ = false;
    std::deque<Ref<Animator>> _expEffects, _levelUpEffects;

    float BangDuration = 0.2f;
    float LevelupDuration = 0.3f;
    float Step1Duration = 0.5f;
    float Step2BaseDuration = 0.2f;
    float Step2SingleDur = 0.05f;
    float Step2MaxDuration = 1.0f;
    float Step3Duration = 0.5f;
    float ZoomDuration = 0.5f;
    float ZoomMaxScale = 2;
    Curve curve_ = Curve::linear({{0, 0}, {0.5f, 1}, {1, 0}});

    Ref<UIText> Level, ExpCur, ExpMax, FromLevel, ToLevel;
    Ref<Image> ExpSlider, ExpSliderWhite;
    Ref<Node> ExpLayout, GlistenDot, ReadyLevelPne, EffectProgress, BangPne;
    std::shared_ptr<Template> ExpAnimBase, LevelupAnimBase;
};

}  // namespace legions
