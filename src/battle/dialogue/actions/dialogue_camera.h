#pragma once

#include <optional>

#include "engine/object/component.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class BattleCamera;
class BattleDlgMgr;
class BattleStage;

/// The camera in the hands of dialogues and of the skill bar's overview: it remembers where the player had it, moves
/// it, and brings it back. Of several borrowings in a row, the first decides where it returns to.
class DialogueCamera {
public:
    DialogueCamera(BattleDlgMgr& mgr, BattleField& field, BattleStage& stage);

    void takeOver();
    /// Ends the fade and, after `endWait`, returns over `recoverTime`; the player then has the camera again.
    void giveBack(float endWait, float recoverTime);
    void strategyView();
    void normalView(float recoverTime);
    /// The targets of the skill that is shown.
    void setTargets(std::vector<BattleLegion*> targets) { targets_ = std::move(targets); }

    void cam_setting(const std::string& layer, const std::string& change, const std::string& x, const std::string& y,
                     const std::string& z, float t);
    void cam_fade_in(float alpha, float t);
    void cam_fade_out(float t);
    void cam_move_to(float x, float y, float dist, float dur);
    void cam_move_to_targets_center(float dist, float dur);
    void cam_move_to_legion(int bl, float dist, float dur);
    void cam_set_axis(float x, float y, float z, float dur, const std::string& type);
    void cam_shake(float mag, float dur);
    void cam_shake_tween(float duration, float strength_x, float strength_y, float strength_z, int vibrato,
                         float randomness, bool snapping, bool fadeOut);
    /// For as long as the projectile of that label flies, the focus follows it, the rig rides behind it, or the camera
    /// looks at it.
    void cam_follow_lable(const std::string& label);
    void cam_follow_lable_new(const std::string& label, float axis_yaw, float axis_pitch, float offset);
    void cam_look_at_lable(const std::string& label);

private:
    struct SaveInfo {
        Vec3 FocusPostion;
        Vec3 FocusRotation;
        Vec3 AxisLocalPostion;
        Vec3 AxisLocalRotation;
        Vec3 OffsetLocalPostion;
        Vec3 OffsetLocalRotation;
    };

    /// Gets the projectile's position and direction in every frame.
    using Tracker = std::function<void(Vec3 pos, Vec3 dir)>;

    void saveCameraInfo();
    void setPlayerInControl(bool isInControl) const;
    Routine waitAndRecover(float endWait, float recoverTime);
    Routine recoverCam(float seconds);
    void setLayers(int vfxLayer, int instanceLayer) const;
    void track(const std::string& label, Tracker tracker);
    Routine cam_lable_(std::string label, Tracker tracker);
    void mountOnLabel(const std::string& label);
    void leaveLabel();
    void tryStopCamLable(float seconds);

    BattleDlgMgr& mgr_;
    BattleField& bf_;
    BattleStage& stage_;
    BattleCamera& rig_;
    std::optional<SaveInfo> saveInfo_;
    /// The wait after a dialogue, and the return.
    RoutineHandle recovery_;
    RoutineHandle tracking_;
    /// Carries the rig while it rides behind a projectile.
    Ref<Node> CamerLable_;
    std::optional<std::vector<BattleLegion*>> targets_;
    bool isFadeIn_ = false;
};

}  // namespace legions
