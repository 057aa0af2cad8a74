#include "engine/object/component.h"

namespace legions {
namespace {

/// Switches a node on some time after its own start.
class DelayedActivator final : public Component {
public:
    void describe(Fields& f) override {
        f.field("OBJ", target_);
        f.field("DelayTime", delayTime_);
    }

private:
    void onStart() override { start(activateLater()); }

    Routine activateLater() {
        co_await seconds(delayTime_);
        if (target_) target_->setActive(true);
    }

    Ref<Node> target_;
    float delayTime_ = 0;
};

LEGIONS_COMPONENT(DelayedActivator);

}  // namespace
}  // namespace legions
