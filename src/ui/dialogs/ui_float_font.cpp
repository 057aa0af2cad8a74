/*
 * Shifts a graphic by a partly random offset while fading it out, then destroys its node. Both
 * tweens start in the same call and end together, and the end of the fade does the clean-up.
 */
#include "base/math/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/graphic.h"

namespace legions {
namespace {

/// A text or picture that flies off and destroys itself, when a template or an animation calls "Fly".
class UI_FloatFont final : public Component {
public:
    void describe(Fields& f) override {
        f.field("FloatOffsetX", offsetX_);
        f.field("FloatOffsetYMin", offsetYMin_);
        f.field("FloatOffsetYMax", offsetYMax_);
        f.field("FloatTotalTime", totalTime_);
        f.method("Fly", &UI_FloatFont::Fly);
    }

private:
    void Fly() {
        Graphic& graphic = node().get<Graphic>();
        UiRect& rect = graphic.rect();
        Random& random = Random::shared();
        // The sideways shift may go either way: an offsetX_ of 50 gives a value between -50 and
        // 50.
        const Vec2 offset{random.range(-offsetX_, offsetX_), random.range(offsetYMin_, offsetYMax_)};
        const Vec2 from = rect.anchoredPosition();
        tweenValue(rect, from, from + offset, totalTime_, [&rect](Vec2 at) {
            rect.setAnchoredPosition(at);
        }).ease(Ease::OutCirc);
        // Holds the alpha for 30% of the time and fades over the other 70%, so a total of 0.7 s
        // splits into 0.21 s and 0.49 s.
        tweenValue(graphic, graphic.alpha(), 0, 0.7f * totalTime_, [&graphic](float alpha) { graphic.setAlpha(alpha); })
            .delay(0.3f * totalTime_)
            .onComplete([&graphic] { graphic.node().destroy(); });
    }

    float offsetX_ = 50;
    float offsetYMin_ = 100;
    float offsetYMax_ = 200;
    float totalTime_ = 0.7f;
};

LEGIONS_COMPONENT(UI_FloatFont);

}  // namespace
}  // namespace legions
