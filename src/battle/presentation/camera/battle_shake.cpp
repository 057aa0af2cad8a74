#include "engine/object/component.h"
#include "engine/tween/tween.h"

namespace legions {
namespace {

/// Shakes its target once whenever it is shown, and then hides itself.
class Battle_Shake final : public Component {
public:
    void describe(Fields& f) override {
        f.field("target", target_);
        f.field("mag", mag_);
        f.field("dur", dur_);
    }

private:
    void onEnable() override {
        shake_.kill(true);
        shake_ = tweenShake(*target_, dur_, {.strength = {mag_, mag_, 0}, .vibrato = 30});
        hiding_ = callLater(*this, dur_, [this] { setActive(false); });
    }

    void onDisable() override { hiding_.kill(); }

    Ref<Node> target_;
    float mag_ = 0;
    float dur_ = 0;
    Tween shake_;
    Tween hiding_;
};
LEGIONS_COMPONENT(Battle_Shake);

}  // namespace
}  // namespace legions
