// The two ways to move the avatar: a tap on the scene, and a joystick that appears under a finger that stays down.
#include <numbers>

#include "engine/input/pointer_events.h"
#include "engine/runtime/time.h"
#include "town/characters/room_du.h"
#include "town/room/room.h"

namespace legions {
namespace {

constexpr double kPressTriggerTime = 0.2;
/// How far ahead of the avatar each frame's steering aims.
constexpr float kSteeringDistance = 1;

class JoyStick final : public Component {
public:
    void describe(Fields& f) override {
        f.field("BG", background_);
        f.field("parts", parts_);
    }

    /// Whether it has appeared since the latest press began.
    bool isjoystickShowed() const { return hasShown_; }

    void OnPointerDown(const PointerEvent& event) {
        pressTime_ = Time::now();
        pressPos_ = event.position;
        hasShown_ = false;
    }

    void OnPointerUp() {
        pressTime_.reset();
        dir_ = Vec2(0);
        lightBaGua();
        background_->setActive(false);
    }

    void OnDrag(const PointerEvent& event) {
        if (!isShowing()) return;
        dir_ = event.position - pressPos_;
        lightBaGua();
    }

private:
    bool isShowing() const { return background_->activeSelf(); }

    void update() override {
        if (!isShowing() && pressTime_ && Time::now() - *pressTime_ >= kPressTriggerTime) show();
        const Ref<RoomDu> avatar = Room::inst() ? Room::inst()->player() : nullptr;
        if (!isShowing() || !avatar) return;
        if (dir_ == Vec2(0)) return avatar->stopMove();
        avatar->moveToPoint(avatar->node().position() + normalised(Vec3(dir_.x, 0, dir_.y)) * kSteeringDistance);
    }

    void show() {
        background_->setActive(true);
        background_->setPosition(Vec3(pressPos_, 0));
        hasShown_ = true;
    }

    /// The eight lights go clockwise from the top.
    void lightBaGua() {
        const float eighths = std::atan2(dir_.y, dir_.x) / (std::numbers::pi_v<float> / 4);
        const int sector = dir_ == Vec2(0) ? -1 : (10 - static_cast<int>(std::floor(eighths + 0.5f))) % 8;
        for (int index = 0; const Ref<Node>& light : parts_) light->setActive(index++ == sector);
    }

    Ref<Node> background_;
    std::vector<Ref<Node>> parts_;
    std::optional<double> pressTime_;  ///< None while no finger is down.
    Vec2 pressPos_{0};
    Vec2 dir_{0};
    bool hasShown_ = false;
};
LEGIONS_COMPONENT(JoyStick);

/// Lies under all other interface, and takes every press that nothing else wants.
class RoomSceneInput final : public Component, public PressHandler, public DragHandler, public TapHandler {
public:
    void describe(Fields& f) override { f.field("joystick", joystick_); }

    void onPress(const PointerEvent& event) override { joystick_->OnPointerDown(event); }
    void onRelease(const PointerEvent&) override { joystick_->OnPointerUp(); }
    void onDrag(const PointerEvent& event) override { joystick_->OnDrag(event); }

    void onTap(const PointerEvent& event) override {
        if (!joystick_->isjoystickShowed() && Room::inst()) Room::inst()->OnSceneClick(event);
    }

private:
    /// The release of a press that is under way would not arrive.
    void onDisable() override {
        if (joystick_) joystick_->OnPointerUp();
    }

    Ref<JoyStick> joystick_;
};
LEGIONS_COMPONENT(RoomSceneInput);

}  // namespace
}  // namespace legions
