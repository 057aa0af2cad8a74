#pragma once

#include "battle/formation/intro/marching_order.h"
#include "engine/object/component.h"
#include "engine/tween/tween.h"
#include "tables/enums.h"

namespace legions {

class Animator;
class Battle_Embattle_Story;
class Image;
class RenderNode;

/// The intro of the formation screen: both armies march in, somebody may speak, and behind a fade all return to their
/// boxes. It plays once, and then destroys its node. The template is "Battle_EmBattleAnim".
class Battle_EmBattleAnim final : public Component {
public:
    struct Cast {
        /// The legions of one side that have soldiers, in box order.
        std::function<std::vector<MarchingLegion>(bool isOffensive)> legions;
        /// Runs behind the fade.
        std::function<void()> end;
        /// Brings the formation screen in over the halted march before a talk, then calls on.
        std::function<void(std::function<void()> shown)> showScreen;
        /// The mode of the battle, whose heralds speak in a parley.
        E_g_battle_type mode{};
    };

    Battle_EmBattleAnim();
    ~Battle_EmBattleAnim() override;
    void describe(Fields& f) override;

    /// `storyID` is the talk that follows the march, or 0.
    void play(uint32_t storyID, Cast cast);

private:
    /// What the heralds of a mode's battles say while the march halts. A mode without one has no parley.
    struct Parley {
        E_g_battle_type mode{};
        uint32_t talk = 0;
        void describe(Fields& f);
    };

    struct Info {
        Ref<Node> t;
        MarchingLegion legion;
        /// Until its next puff of dust.
        float timer = 0;
    };

    void update() override;
    void onDestroy() override;
    uint32_t parleyTalk() const;
    void playParley();
    Routine doStart();
    void collocation(bool isOffensive);
    void updateLocations();
    void raiseDust(Vec3 pos);
    void clearDust();
    void playAll(const std::string& animation);
    void skip();
    Routine PlayTalk(bool isSkip);
    void ContinueTalk();
    Routine doEnd();
    Tween fadeMask(float alpha);
    void setMainCamera(const std::string& name);
    void Share();
    void showControls(bool isShown);

    Ref<Node> clickToSkip_, m_Share_, off_t_, def_t_;
    Ref<Image> cameraMask_;
    Ref<Animator> anim_;
    std::vector<std::string> clips_;
    Ref<Battle_Embattle_Story> story_;
    /// The clip in which heralds speak, and what they say in each mode.
    std::string parleyClip_;
    std::vector<Parley> parleys_;
    std::string vfx_yan_name_ = "chenyan";
    float vfx_time_interval_ = 3;
    float offect_y_ = 0.5f;
    float cameraMaskTweenTime_ = 0.3f;
    float off_AnimSpeed_ = 1;
    float def_AnimSpeed_ = 1;

    Cast cast_;
    uint32_t storyID_ = 0;
    std::string clip_;
    std::vector<Info> marching_;
    std::vector<MarchingLegion> spare_;
    std::vector<std::unique_ptr<RenderNode>> rns_;
    RoutineHandle doStart_;
    bool canSkip_ = false;
};

}  // namespace legions
