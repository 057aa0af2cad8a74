#include "battle/results/battle_stopping.h"

namespace legions {
namespace {

/// On a result's title: its animation calls `End` when it is over, and the result screen goes on.
class BattleStopping_AnimatorEvent final : public Component {
public:
    void describe(Fields& f) override {
        f.required("bs", bs_);
        f.method("End", &BattleStopping_AnimatorEvent::End);
    }

private:
    void End() {
        if (bs_) bs_->End();
    }

    Ref<BattleStopping> bs_;
};
LEGIONS_COMPONENT(BattleStopping_AnimatorEvent);

}  // namespace
}  // namespace legions
