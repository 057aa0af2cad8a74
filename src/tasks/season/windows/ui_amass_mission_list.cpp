// The aims of one week of the season, each claimed on its own, and the week's box for claiming them all.

#include "base/containers/sort.h"
#include "base/log.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "engine/input/pointer_events.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/rewards/windows/reward_popups.h"
#include "player/state/util_behaviour.h"
#include "tasks/season/windows/amass_open_data.h"
#include "tasks/season/windows/mission_list_data.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CanAim = AmassAim::E_CanGetRewards;
using CanWeek = AmassWeek::E_CanGetRewards;

// Width of the progress bar when every aim of the week is finished.
constexpr float kBarWidth = 350;

/// One aim: what it asks, how far it has come, its rewards and its claim.
class UI_Amass_MissionList_Item final : public UtilBehaviour, public PressHandler {
public:
    void describe(Fields& f) override {
        f.field("LockedBackground", lockedBackground_);
        f.field("ItemCell", itemCell_);
        f.field("ItemList", itemList_);
        f.field("ProgressValue", progressValue_);
        f.field("IntruduceContent", intruduceContent_);
        f.field("GetReward", getReward_);
        f.field("GetRewardText", getRewardText_);
        f.field("Suolian", suolian_);
        f.field("suolian1", suolian1_);
        f.field("suolian2", suolian2_);
        f.field("speed", speed);
        f.method("OnGetRewardBtnOnClick", &UI_Amass_MissionList_Item::OnGetRewardBtnOnClick);
        f.method("OnClick", &UI_Amass_MissionList_Item::OnClick);
    }

    // Expects a freshly added cell, because the rewards are appended to the item list without
    // clearing it. ChangeState at the end also calls afterRefresh, so the callback runs once
    // during Init and again after each successful claim.
    void Init(std::shared_ptr<AmassAim> aim, std::function<void()> afterRefresh) {
        amassAim_ = std::move(aim);
        RefreshMissionListAfterComplite_ = std::move(afterRefresh);
        node().setName("aim_" + std::to_string(amassAim_->id()));
        for (const ListingRwd& entry : RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(amassAim_->RewardId()), true, true))
            addCell(*itemList_, *itemCell_).InitByReward(entry);
        intruduceContent_->setText(StringUtil::GetMissionDesc(amassAim_->id()));
        const std::shared_ptr<AmassSeason> season = AmassState::current().CurrentSeason();
        // Only a pass-only aim can be locked; the others keep the initial true. A missing season
        // counts as not having the pass.
        if (amassAim_->NeedAdvance()) unlock_ = season && season->BoughtAdvance();
        ChangeState();
        setMissionState(unlock_);
    }

    float speed = 0.1f;

private:
    void onDestroy() override {
        // Replaces the window's callback, which captures the window by plain pointer, with one
        // that does nothing, so that the row can no longer reach the window.
        RefreshMissionListAfterComplite_ = [] {};
    }

    void ChangeState() {
        const bool claimed = amassAim_->GotRewards();
        // The count shown stops at the need: 7 of 5 reads 5/5.
        progressValue_->setText(fmt::format("<color=#FF0000>{}</color>/{}",
                                            std::min(amassAim_->Times(), amassAim_->NeedTimes()),
                                            amassAim_->NeedTimes()));
        // An unclaimed aim that is not ready keeps its button enabled and differs only in its
        // state below. That lets a click on a pass-only aim still lead to the pass.
        getReward_->SetEnabled(!claimed);
        getReward_->ChangeState(!claimed && amassAim_->CanGetRewards() == CanAim::OK);
        getRewardText_->setText(claimed ? "login_activite_already_get_btn" : "login_activite_get_btn");
        if (RefreshMissionListAfterComplite_) RefreshMissionListAfterComplite_();
    }

    void setMissionState(bool unlocked) { lockedBackground_->setActive(!unlocked); }

    void OnGetRewardBtnOnClick() {
        // A pass-only aim leads to the pass.
        if (amassAim_->CanGetRewards() == CanAim::NeedAdvance) return OnClick();
        // The loot is shown even if the row has gone by the time the answer comes; only the redraw
        // needs the row.
        amassAim_->GetRewards(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            showLoot(rewards);
            if (self) self->ChangeState();
        })));
    }

    /// Touching a pass-only aim without the pass offers the pass.
    void OnClick() {
        // unlock_ was settled in Init, so this test reflects the pass as it stood when the row was
        // built.
        if (!amassAim_->NeedAdvance() || unlock_) return;
        // This closes the mission list too. The pass window is opened before the purchase box so
        // that the box lies on top and the pass is there when it closes.
        UIWindowMgr::closeAll();
        UIWindowMgr::open("UI_Amass");
        UIWindowMgr::open("UI_Amass_AdvanceBox", AmassAdvanceBoxData());
    }

    /// While it is held, the chain over a locked aim rattles.
    void onPress(const PointerEvent&) override {
        // Further presses during a hold are ignored, so they neither swap the picture nor restart
        // the timer.
        if (std::exchange(isRepeating_, true)) return;
        SuoLianAnimation();
        sinceLink_ = 0;
    }

    void onRelease(const PointerEvent&) override { isRepeating_ = false; }

    void update() override {
        // The test of isRepeating_ comes first, so time adds up only while the row is held. At a
        // speed of 0.1 and frames of 0.04 seconds the picture changes on the third frame, at 0.12.
        if (!isRepeating_ || (sinceLink_ += Time::delta()) < speed) return;
        // Starts again from zero and drops the surplus, so a long frame causes one change and not
        // several.
        sinceLink_ = 0;
        SuoLianAnimation();
    }

    void SuoLianAnimation() {
        if (!suolian_ || !suolian1_ || !suolian2_) return;
        // Swaps between the two pictures. Any other picture that the image starts with gives way
        // to suolian1_.
        suolian_->setSprite(suolian_->sprite() == suolian1_ ? suolian2_ : suolian1_);
    }

    Ref<Node> lockedBackground_, itemList_;
    Ref<UIItem> itemCell_;
    Ref<UIText> progressValue_, intruduceContent_, getRewardText_;
    Ref<UIComButton> getReward_;
    Ref<Image> suolian_;
    std::shared_ptr<Sprite> suolian1_, suolian2_;
    std::shared_ptr<AmassAim> amassAim_;
    std::function<void()> RefreshMissionListAfterComplite_ = [] {};
    // True unless Init finds a pass-only aim without the pass.
    bool unlock_ = true;
    bool isRepeating_ = false;
    // Seconds held since the chain last changed its picture.
    float sinceLink_ = 0;
};
LEGIONS_COMPONENT(UI_Amass_MissionList_Item);

// OnOpen takes the week from the opening data, and Init draws the title, the bar, the week's box
// and one row per aim. Each row holds a callback into this window, so a claim in a row also brings
// the bar and the box up to date. The week's own box is claimed through the UI_Reward_Box window,
// which calls back to claimWeek. The update method closes the window once the season is over.
class UI_Amass_MissionList final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Title", title_);
        f.field("GetWeekReward", getWeekReward_);
        f.field("TimeLeft", timeLeft_);
        f.field("ProgressBar", progressBar_);
        f.field("Item", item_);
        f.field("MissionList", missionList_);
        f.field("WeekReward", weekReward_);
        f.field("CanGet", canGet_);
        f.field("Got", got_);
        f.field("Normal", normal_);
        f.field("Effect", effect_);
        f.method("OnOpen", &UI_Amass_MissionList::OnOpen);
        f.method("GetWeekRewardBtnOnClick", &UI_Amass_MissionList::GetWeekRewardBtnOnClick);
    }

private:
    void OnOpen(const MissionListOpenData& data) {
        week_ = data.ThisWeeKState;
        Init();
    }

    void Init() {
        if (!week_) return logError("NULL REFERENCE ");
        title_->setText(StringUtil::ToLocal("ui_few_weeks", week_->Week()) +
                        StringUtil::ToLocal("ui_playerInfo_toggle_mission"));
        SetProgressBarWidth();
        setWeekRewardBoxState();
        // Removes the rows of an earlier run, so that a second Init does not double the list.
        clearCells(*missionList_, item_->node());
        for (const std::shared_ptr<AmassAim>& aim : SortMissionList(week_->Aims())) {
            UI_Amass_MissionList_Item& cell = addCell(*missionList_, *item_);
            // Also called while the list is being built. The row is then the last one already, so
            // moving it changes nothing. After a claim the move takes the row to the end, where
            // the sort would put claimed aims, without building the list anew.
            cell.Init(aim, [this, shown = Ref<Node>(&cell.node())] {
                if (shown) shown->moveToLast();
                SetProgressBarWidth();
                setWeekRewardBoxState();
            });
        }
    }

    void SetProgressBarWidth() {
        const int all = week_->AllAimsCnt();
        // The zero test avoids a division by zero in a week without aims. With 3 of 4 aims
        // finished the share is 0.75 and the bar is 262.5 wide.
        const float done = all == 0 ? 0 : static_cast<float>(week_->FinishedAimsCnt()) / static_cast<float>(all);
        UiRect::of(*progressBar_).setWidth(done * kBarWidth);
    }

    void setWeekRewardBoxState() {
        const CanWeek can = week_->CanGetRewards();
        // The three images serve as a store of pictures: the one that fits the state lends its
        // sprite to weekReward_.
        const Ref<Image>& shown = can == CanWeek::OK ? canGet_ : can == CanWeek::Got ? got_ : normal_;
        weekReward_->setSprite(shown->sprite());
        effect_->setActive(can == CanWeek::OK);
    }

    /// Claimable first, then the others, the claimed last; the free ones before the pass-only; then by id.
    static std::vector<std::shared_ptr<AmassAim>> SortMissionList(
        const OrderedMap<uint32_t, std::shared_ptr<AmassAim>>& aims) {
        // A separate list of shared pointers, so sorting leaves the week's own map in its order.
        std::vector<std::shared_ptr<AmassAim>> sorted;
        for (const auto& [id, aim] : aims) sorted.push_back(aim);
        // Each test decides only when the earlier ones tie. Take aim 1 claimed, aim 2 pass-only
        // and not claimable, aim 3 free and not claimable, and aim 4 claimable: the order becomes
        // 4, 3, 2, 1.
        stableSort(sorted, [](const auto& a, const auto& b) {
            if (a->GotRewards() != b->GotRewards()) return !a->GotRewards();
            const bool aCan = a->CanGetRewards() == CanAim::OK, bCan = b->CanGetRewards() == CanAim::OK;
            if (aCan != bCan) return aCan;
            if (a->NeedAdvance() != b->NeedAdvance()) return !a->NeedAdvance();
            return a->id() < b->id();
        });
        return sorted;
    }

    void update() override {
        const std::shared_ptr<AmassSeason> season = AmassState::current().CurrentSeason();
        // With no season there is no timer to read, so this leaves before the lines below. Here
        // the player is told why the window closes; a timer that runs out further down closes it
        // without a message.
        if (!season) {
            UIDlgMgr::showMessage("ui_failTips_amass_season_timeout");
            return closeSelf();
        }
        timeLeft_->setText(season->EndTimer().remainDayStr());
        if (season->EndTimer().isTimeout()) closeSelf();
    }

    void closeSelf() {
        // The update method may run again before the window has gone. The flag keeps a second call
        // from closing another window in its place.
        if (!std::exchange(closing_, true)) UIWindowMgr::close();
    }

    void GetWeekRewardBtnOnClick() {
        // The state is taken at the moment of the click and decides how the box window presents
        // itself. The claim itself waits for that window's callback.
        const CanWeek can = week_->CanGetRewards();
        RewardBoxParam box(RwdUtil::RwdId2CSRwds(week_->RewardsId()),
                           can == CanWeek::OK    ? RewardBoxState::Open
                           : can == CanWeek::Got ? RewardBoxState::AlreadyRwd
                                                 : RewardBoxState::Close,
                           [self = keep(this)] {
                               if (self) self->claimWeek();
                           });
        box.Title = "ui_reward_box_title";
        UIWindowMgr::open("UI_Reward_Box", box);
    }

    void claimWeek() {
        // Claiming the box changes no aim, so only the box is redrawn, while the rows and the bar
        // stay as they are.
        week_->GetRewards(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            showLoot(rewards);
            if (self) self->setWeekRewardBoxState();
        })));
    }

    Ref<UIText> title_, timeLeft_;
    Ref<Node> getWeekReward_, progressBar_, missionList_, effect_;
    Ref<UI_Amass_MissionList_Item> item_;
    Ref<Image> weekReward_, canGet_, got_, normal_;
    std::shared_ptr<AmassWeek> week_;
    // Set by the first closeSelf and not reset.
    bool closing_ = false;
};
LEGIONS_COMPONENT(UI_Amass_MissionList);

}  // namespace
}  // namespace legions
