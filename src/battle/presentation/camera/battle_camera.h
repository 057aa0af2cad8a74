#pragma once

#include "battle/presentation/camera/battle_camera_asset.h"
#include "engine/object/layers.h"
#include "engine/tween/tween.h"

namespace legions {

class Camera;
class Material;
class Template;
struct CameraShake;
struct PointerEvent;

/// The camera rig of the battle scene: the focus on the ground (this node), the axis that tilts and turns, the offset
/// that stands back, and the battlefield's camera. Reach it through `BattleStage::inst()->camera()`.
class BattleCamera final : public Component {
public:
    /// The two `Add` modes turn by the angles, the others to them.
    enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };
    /// What is on this layer stays bright during a fade.
    static constexpr const char* highlightLayerName = "Highlight";

    void describe(Fields& f) override;

    /// Builds the rig around the main camera, mirrored for the defensive side.
    void init(bool isFormationView, bool isOffensive);
    /// Flies into the battle view, and then hands control to the player. In the first battle it stays where it is.
    void startRunTimeBattle(bool isFirstBattle);

    Node& focusT() const { return node(); }
    Node& axisT() const { return *axis_; }
    Node& offsetT() const { return *offset_; }
    Camera& cam() const;
    const BattleCameraAsset& asset() const { return *asset_; }

    /// Position and distance are kept within the bounds when set.
    Vec2 pos() const;
    void setPos(Vec2 pos);
    float dist() const { return -offset_->localPosition().z; }
    void setDist(float dist);
    float fieldOfView() const;
    void setFieldOfView(float degrees);
    Vec3 axis() const { return axis_->localEuler(); }
    void setAxis(Vec3 angles) { axis_->setLocalEuler(angles); }

    /// Whether the player may drag.
    bool playerCtrl() const { return playerCtrl_; }
    void setPlayerCtrl(bool allowed) { playerCtrl_ = allowed; }
    bool isMoving() const { return !move_.isDone(); }
    bool isZoomming() const { return !zoom_.isDone(); }
    /// The view level: 3 far, 2 near, 1 middle. Any other value means far.
    int clickNumber() const { return clickNumber_; }
    void setClickNumber(int level);

    /// Each first finishes what moves the same part of the rig. A routine can await the result.
    Tween moveTo(float x, float z, float seconds, bool clamp, bool realTime);
    Tween zoomTo(float distance, float seconds, bool clamp, bool realTime);
    Tween rotationTo(Vec3 angles, float seconds, RotateMode mode, bool realTime);
    Tween fieldOfViewTo(float degrees, float seconds);
    /// Brings the camera itself back to its place on the offset, looking straight ahead.
    void straighten(float seconds);
    /// Finishes the tweens of the rig; `doKillAll` also those of the camera's own node.
    void stop();
    void doKillAll();

    void shake(float magnitude, float seconds);
    void shake_tween(const CameraShake& shake);
    /// Tweens the local "Position" or "Rotation" of "BattleCamera", "Axis", "Offset" or "Camera". A coordinate that
    /// is "null" stays as it is; one that is no number throws.
    void cam_setting(const std::string& layer, const std::string& change, const std::string& x, const std::string& y,
                     const std::string& z, float seconds);

    /// Steps to the next view level. Only a guide can do so at any time.
    void OnDoubleClick(bool isGuide, bool byButton);

    /// Darkens all but the highlight layer, in real time.
    void fadeIn(float alpha, float seconds);
    void fadeOut(float seconds);
    void fadeInitSetting(bool isFadeIn = false);

    /// Whether the player may change the view level.
    bool canDoubleClickOrder = false;
    /// The fade is over: what was moved to the highlight layer can go back.
    Event<> eventFadeEnded;

private:
    struct ViewLevel {
        float distance;
        Vec3 angles;
        float dragSpeed;
    };

    void onCreate() override;
    void update() override;
    void onDestroy() override;
    void OnSceneDown(const PointerEvent&) { isPointerDown_ = true; }
    void OnSceneUp(const PointerEvent&) { isPointerDown_ = false; }

    ViewLevel viewLevel() const;
    Vec2 withinBounds(Vec2 pos) const;
    float withinDistances(float dist) const;
    Ref<Node> rigPart(const std::string& name) const;
    void handOver();
    bool mayChangeView() const;
    void InitMask();
    Tween tweenMask(float alpha, float seconds);

    std::shared_ptr<Template> settings_;
    const BattleCameraAsset* asset_ = nullptr;
    Ref<Node> axis_;
    Ref<Node> offset_;
    Ref<Camera> camera_;
    Vec2 dragOrigin_{0};
    bool playerCtrl_ = false;
    bool isPointerDown_ = true;
    bool isAddListener_ = false;
    /// +1 for the offensive side, -1 for the defensive.
    float move_vector = 1;
    int clickNumber_ = 1;
    /// Empty when no player was logged in as the scene began.
    std::string key_;
    Tween move_;
    Tween zoom_;
    Tween shake_;
    Tween maskFade_;
    Ref<Camera> fade_;
    std::shared_ptr<Material> BattleCameraMaskMaterial_;
    LayerMask cullingMask_;
};

}  // namespace legions
