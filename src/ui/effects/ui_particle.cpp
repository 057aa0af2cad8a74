/*
 * Plays a one-off burst of images with tweens. At first run a routine prepares the template image
 * and its copies, waits out the delay, launches a set of tweens on each image and hides them all
 * when the duration is over. The state fields choose for each property whether it is animated and
 * where its values come from. particleDuration reads the same delays and durations, so a caller
 * can learn how long an effect lasts.
 */
#include "ui/effects/ui_particle.h"

#include <algorithm>

#include "base/math/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/graphic.h"

namespace legions {
namespace {

// Rule takes the configured values and Random draws them. Colour and rotation are tested only
// against None, so Rule and Random act alike there.
LEGIONS_ENUM(Variation, int, None, Rule, Random);

/// One burst of copies of an image, played when the component first runs.
class UI_Particle final : public Component {
public:
    // Tween times do not count: a tween longer than duration_ is hidden before its end.
    float ends() const { return startDelay_ + duration_; }

    void describe(Fields& f) override {
        f.field("img", img_);
        f.field("num", num_);
        f.field("duration", duration_);
        f.field("startDelay", startDelay_);
        f.field("startPosState", startPosState_);
        f.field("startPos", startPos_);
        f.field("startPosRadius", startPosRadius_);
        f.field("scaleState", scaleState_);
        f.field("scaleTime", scaleTime_);
        f.field("startScale", startScale_);
        f.field("endScale", endScale_);
        f.field("colorState", colorState_);
        f.field("colorTime", colorTime_);
        f.field("startColor", startColor_);
        f.field("endColor", endColor_);
        f.field("rotationState", rotationState_);
        f.field("rotationTime", rotationTime_);
        f.field("startRotation", startRotation_);
        f.field("endRotation", endRotation_);
        f.field("moveState", moveState_);
        f.field("moveTime", moveTime_);
        f.field("endPos", endPos_);
        f.field("endPosRadius", endPosRadius_);
    }

private:
    void onStart() override { start(doStart()); }

    Routine doStart() {
        init();
        co_await nextFrame();
        co_await seconds(startDelay_);
        for (const Ref<Graphic>& image : imgs_) launch(*image);
        co_await seconds(duration_);
        for (const Ref<Graphic>& image : imgs_) image->setActive(false);
    }

    // The template gets its start look before it is copied, so the copies inherit it; a random
    // start scale is thus drawn once for all. With num_ at 3, four images play, since the template
    // is one of them and keeps its own position.
    void init() {
        img_->setActive(false);
        imgs_ = {img_};
        if (scaleState_ != Variation::None) img_->node().setLocalScale(scale(startScale_));
        if (colorState_ != Variation::None) img_->setColor(startColor_);
        if (rotationState_ != Variation::None) img_->node().setLocalEuler(startRotation_);
        for (int i = 0; i < num_; ++i) {
            imgs_.emplace_back(copyOf(*img_, &node()))
                ->node()
                .setLocalPosition(place(startPosState_, startPos_, startPosRadius_));
        }
    }

    void launch(Graphic& image) const {
        Node& particle = image.node();
        particle.setActive(true);
        if (scaleState_ != Variation::None) tweenScale(particle, scale(endScale_), scaleTime_);
        // `image` refers to the Graphic itself, so the callback may run after launch has returned.
        if (colorState_ != Variation::None)
            tweenValue(image, image.color(), endColor_, colorTime_, [&image](Color color) { image.setColor(color); });
        if (rotationState_ != Variation::None) tweenLocalEuler(particle, endRotation_, rotationTime_);
        if (moveState_ != Variation::None)
            tweenLocalPosition(particle, place(moveState_, endPos_, endPosRadius_), moveTime_);
    }

    // Random ignores `byRule` and draws from the same range for start and end: with 0.5 and 1.5 an
    // image may grow or shrink. x and y are drawn apart, so proportions can change.
    Vec3 scale(Vec3 byRule) const {
        if (scaleState_ != Variation::Random) return byRule;
        return {Random::shared().range(startScale_.x, endScale_.x), Random::shared().range(startScale_.y, endScale_.y),
                1};
    }

    // Each axis is drawn by itself, so the points fill a cube: centre x 100 and radius 20 give x
    // from 80 to 120.
    static Vec3 place(Variation state, Vec3 centre, float radius) {
        for (int axis = 0; axis < 3 && state == Variation::Random; ++axis)
            centre[axis] += Random::shared().range(-radius, radius);
        return centre;
    }

    Ref<Graphic> img_;
    std::vector<Ref<Graphic>> imgs_;
    int num_ = 0;
    float duration_ = 0, startDelay_ = 0, scaleTime_ = 0, colorTime_ = 0, rotationTime_ = 0, moveTime_ = 0;
    float startPosRadius_ = 0, endPosRadius_ = 0;
    Variation startPosState_ = Variation::Rule;
    Variation scaleState_{}, colorState_{}, rotationState_{}, moveState_{};
    Vec3 startPos_{0}, endPos_{0}, startScale_{1}, endScale_{0}, startRotation_{0}, endRotation_{0};
    Color startColor_, endColor_ = Color::clear();
};
LEGIONS_COMPONENT(UI_Particle);

}  // namespace

// Bursts run side by side, so ends of 1.5 and 2 give 2; without bursts the result is 0.
float particleDuration(const Node& effect) {
    float longest = 0;
    for (const Ref<UI_Particle>& burst : effect.findAllDown<UI_Particle>(Among::All)) {
        longest = std::max(longest, burst->ends());
    }
    return longest;
}
}  // namespace legions
