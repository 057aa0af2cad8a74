#pragma once

#include <deque>
#include <memory>

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"

namespace legions {

class Animator;
class Image;
class RidingState;
class Template;
class UIText;

/// The riding level and its experience bar in the mount window, `<UI_MountAddExp/>`. After a lesson the bar grows to
/// the new experience; when levels were gained it fills, plays a burst and a level-up effect for each while the label
/// counts up, and grows again from empty. A critical lesson leaves one crit mark.
class UI_MountAddExp final : public Component {
public:
    /// The width of the full bar.
    static constexpr float FullWidth = 318;

    void describe(Fields& f) override;

    /// On opening, `afterLevelUp` is false: the bar stands at the experience at once.
    void init(bool afterLevelUp, uint8_t level, uint8_t earlierLevel, std::shared_ptr<const RidingState> riding);
    void show(bool crit) { Crit = crit; }
    /// The experience now, its text and the filled share.
    void expBar();

    float percent() const { return percent_; }
    float ExpNumber() const { return percent_ * FullWidth; }

    bool Crit = false;

private:
    using Pool = std::deque<Ref<Animator>>;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    Routine opening();
    void Bang();
    Routine bursts();
    Routine levelUps();
    Routine countUp();
    Routine upateExp();
    Ref<Animator> take(Pool& pool, const std::shared_ptr<Template>& source, bool burst);
    void setWidth(float width);

    uint8_t curLevel_ = 0;
    /// Levels still to play: by the label, the bursts and the level-up effects.
    int _upateNumber = 0, _upateNumber1 = 0, _upateNumber2 = 0;
    uint32_t haveExp = 0;
    uint32_t expMax = 0;
    std::shared_ptr<const RidingState> riding_;
    float percent_ = 0;
    float Strat = 0;
    float Lock = -1;
    bool cache_ = false;
    uint8_t hisLevel_ = 0;
    Tween t_;

    Ref<UIText> Exp, level;
    Ref<Image> expDistance;
    Ref<Node> baoji, Effect, BangPne;
    Curve Curve_ = Curve::linear({{0, 0}, {0.5f, 1}, {1, 0}});
    std::shared_ptr<Template> ExpAnimBase, LevelupAnimBase;
    Pool expEffects_, levelUpEffects_;
};

}  // namespace legions
