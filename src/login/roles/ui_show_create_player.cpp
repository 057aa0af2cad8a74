/*
 * Rotates whichever model UI_LoadModel holds as chosen, asking for it anew at each event, so a
 * change of role needs no notice here.
 */
#include "engine/input/pointer_events.h"
#include "engine/tween/tween.h"
#include "login/roles/ui_load_model.h"

namespace legions {
namespace {

/// Turns the chosen role's model: a degree for each pixel dragged, or a step at a button.
class UI_ShowCreatePlayer final : public Component, public DragHandler {
public:
    void describe(Fields& f) override {
        f.field("Sta", roles_);
        f.method("Btn_RightDragDown", &UI_ShowCreatePlayer::Btn_RightDragDown);
        f.method("Btn_LeftDragDown", &UI_ShowCreatePlayer::Btn_LeftDragDown);
    }

    void onDrag(const PointerEvent& event) override {
        // Dragging 10 pixels to the right turns the model by -10 degrees about its upright axis.
        model().setLocalRotation(model().localRotation() * fromEuler({0, -event.delta.x, 0}));
    }

private:
    static constexpr float kStepDegrees = 40;

    // Needs a chosen role whose model has been made already.
    Node& model() const { return *roles_->chosen().Model; }
    void Btn_RightDragDown() { turn(-kStepDegrees); }
    void Btn_LeftDragDown() { turn(kStepDegrees); }

    void turn(float degrees) {
        // Ends the running turn first, so two tweens do not fight over one angle. A second press
        // at 10 of 40 degrees aims for 50.
        killTweens(model());
        tweenLocalEuler(model(), model().localEuler() + Vec3(0, degrees, 0), 1);
    }

    Ref<UI_LoadModel> roles_;
};
LEGIONS_COMPONENT(UI_ShowCreatePlayer);

}  // namespace
}  // namespace legions
