// What the player's won team shares, only to be seen: it was given when the battles ended.
#include "alliance/activities/boss/alliance_boss_state.h"
#include "player/rewards/windows/ui_reward_box.h"
#include "player/state/util_behaviour.h"

namespace legions {
namespace {

class UI_AllianceBossreWards final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_RewardBox", rewardBox_);
        f.method("OnOpen", &UI_AllianceBossreWards::OnOpen);
    }

private:
    void OnOpen() {
        const auto& team = ps().feature<AllianceBossState>().team();
        RewardBoxParam box(team ? team->teamRewards() : cs_rewards{}, RewardBoxState::Close);
        box.Title = "ui_reward_box_title";
        rewardBox_->OnOpen(box);
        rewardBox_->HideButton();
    }

    Ref<UI_RewardBox> rewardBox_;
};
LEGIONS_COMPONENT(UI_AllianceBossreWards);

}  // namespace
}  // namespace legions
