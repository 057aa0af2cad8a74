// The daily task activity's page of the events: each battle task with its progress and rewards, a button that
// claims it once done or leads to where it is fought, and the time left of the run.
#include "activities/events/daily_task/daily_task_state.h"
#include "activities/hub/hub_page.h"
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/reward_cells.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/text/ui_text_style.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

// Nothing below refers to this object: constructing it is what ties the activity type to the page
// named by the string.
const HubPage page(Hub::activity, E_g_activity_type::daily_task, "UI_DailyTaskActivity");

/// The two refusals of the server that the page tells in its own words; the others are told as they come.
bool toldOwnRefusal(const Verdict& verdict) {
    // A success, or a refusal without an error code, is left to the caller. The switch below
    // dereferences the code and relies on this test.
    if (verdict.done() || !verdict.refusal().error()) return false;
    switch (*verdict.refusal().error()) {
        case cs_error::activity_time_out: UIDlgMgr::showMessage("ui_activity_dailytask_error_timeout"); return true;
        case cs_error::daily_task_activity_not_time:
            UIDlgMgr::showMessage("ui_activity_dailytask_error_nottime");
            return true;
        default: return false;
    }
}

/// One task: what it asks, how far the player has come, its rewards and its button.
class UI_DailyTaskActivity_Reward final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Title", Title);
        f.field("RewardList", RewardList);
        f.field("NeedLevel", NeedLevel);
        f.field("CurrentLevel", CurrentLevel);
        f.field("BtnText", BtnText);
        f.field("GetButton", GetButton);
        f.field("ItemCell", ItemCell);
        f.field("BtnNormalStyle", BtnNormalStyle);
        f.field("BtnDisableStyle", BtnDisableStyle);
        f.field("BtnGoImg", BtnGoImg);
        f.field("BtnGetImg", BtnGetImg);
        // No code in this class calls GotoDo; it is reached through the name given here.
        f.method("GotoDo", &UI_DailyTaskActivity_Reward::GotoDo);
    }

    void Init(std::shared_ptr<TaskState> task) {
        // The row lookups and both label helpers read reward_, so it has to be set before anything
        // else here.
        reward_ = std::move(task);
        node().setName("task_" + std::to_string(reward_->Guid()));
        Title->setText(StringUtil::ToLocal(dailyTaskType_().desc, dailyTask_().need_value));
        NeedLevel->setText(reward_->Need_time());
        SetCurrentLevelText(reward_->CurrentValue());
        SetButton();
        showRewards(*RewardList, *ItemCell, reward_->Rewards_id());
    }

    const std::shared_ptr<TaskState>& task() const { return reward_; }

    // The number printed comes from the record, while its colour and the button are read from
    // reward_. The next update() prints the value of reward_ again, so the two have to agree for
    // the text to stay.
    void UpdateMine(const cs_daily_task& record) {
        SetCurrentLevelText(record.currentValue);
        SetButton();
    }

private:
    const g_daily_task_activity& dailyTask_() const { return g_daily_task_activity_k.at(reward_->Guid()); }
    // Two lookups in a row: the task's guid finds its row, and the type in that row finds the
    // description shared by tasks of that type.
    const g_daily_task_activity_type& dailyTaskType_() const {
        return g_daily_task_activity_type_k.at(dailyTask_().type);
    }

    // The run's start and end and the tasks' days move by the clock alone.
    void update() override {
        // A cell without a task has nothing to show, and the two calls below dereference reward_
        // without a test.
        if (!reward_) return;
        SetButton();
        SetCurrentLevelText(reward_->CurrentValue());
    }

    // The colour is chosen by comparing the task's own value with what it needs, not by the
    // argument. With 5 needed, a task at 3 shows a red 3; at 5 the number is set without the
    // colour tag.
    void SetCurrentLevelText(uint32_t value) {
        if (reward_->CurrentValue() < reward_->Need_time())
            CurrentLevel->setText(fmt::format("<Color='#ED4E3E'>{}</Color>", value));
        else
            CurrentLevel->setText(value);
    }

    // Puts the button in one of three states: claimed (disabled, in the disabled style),
    // claimable, or leading to the place of the task. It is run again on each update, so a change
    // in reward_ shows without an event.
    void SetButton() {
        const bool claimed = reward_->Is_get();
        // Claimed outranks claimable, so a task that has been claimed is never offered again here.
        const bool claimable = !claimed && reward_->CanGet();
        GetButton->SetEnabled(!claimed);
        // The icon may be absent, and then only the text tells the state. A claimed task keeps the
        // picture of the claim, not that of the way to the task.
        if (GetButton->Icon()) GetButton->Icon()->setSprite(claimed || claimable ? BtnGetImg : BtnGoImg);
        BtnText->setTranslateText(claimed     ? "ui_activity_dailytask_got"
                                  : claimable ? "ui_activity_dailytask_get"
                                              : "ui_activity_dailytask_go");
        BtnText->setStyle(claimed ? BtnDisableStyle : BtnNormalStyle);
    }

    // Decides by the state at the moment of the tap, not by what the button last showed. Claimed
    // does nothing, claimable claims, and the rest lead to the function of the task's type.
    void GotoDo() {
        if (!reward_ || reward_->Is_get()) return;
        // This comes before the check of the function, so a finished task can be claimed even
        // while the function it belongs to is closed.
        if (reward_->CanGet()) return GetReward();
        if (!TaskState::CheckFunctionIsOpen(reward_->Type(), true)) return;
        // A type without a function of its own opens nothing.
        if (const auto function = TaskState::functionOf(reward_->Type())) FuncUtil::OpenWindowByFunctionType(*function);
    }

    void GetReward() {
        // The callback captures nothing of the cell, so an answer that comes after the page is
        // gone touches no dead object. The button is not changed here either: it follows reward_
        // on a later update.
        reward_->get_reward(whileWaiting([](const Verdict& verdict, const cs_rewards& rewards) {
            // The page's own words come first and end the matter; only the remaining verdicts go
            // on to allowed(), and the loot is shown when that agrees.
            if (toldOwnRefusal(verdict)) return;
            if (allowed(verdict)) RwdUtil::LootRwds(rewards, true, false);
        }));
    }

    Ref<UIText> Title, NeedLevel, CurrentLevel, BtnText;
    Ref<Node> RewardList;
    Ref<UIComButton> GetButton;
    Ref<UIItem> ItemCell;
    std::shared_ptr<UITextStyle> BtnNormalStyle, BtnDisableStyle;
    std::shared_ptr<Sprite> BtnGoImg, BtnGetImg;
    // Shared with the state's list of tasks, so changes made there are seen here. Null until Init.
    std::shared_ptr<TaskState> reward_;
};
LEGIONS_COMPONENT(UI_DailyTaskActivity_Reward);

// Builds a cell for each task when it starts and afterwards only refreshes and reorders those
// cells. A pushed record updates the cell with its guid and sorts again; the turn of the day sorts
// without a record.
class UI_DailyTaskActivity final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("RewardPre", RewardPre);
        f.field("RewardList", RewardList);
        f.field("Timer", Timer);
    }

private:
    static DailyTaskState& state() { return ps().feature<DailyTaskState>(); }

    void onStart() override { Init(); }

    void Init() {
        // The references are dropped before the cells they point to are cleared.
        rewards_.clear();
        clearCells(*RewardList, RewardPre->node());
        for (const auto& [guid, task] : state().TaskL()) {
            auto& cell = addCell(*RewardList, *RewardPre);
            cell.Init(task);
            rewards_.emplace_back(&cell);
        }
        // Sorting reads the task of each cell, so it has to wait until all of them have had their
        // Init.
        RewardsSort();
        sortedAfterTheDay_ = false;
        // Running Init again rebuilds the cells but must not subscribe again, or each pushed
        // record would be handled twice.
        if (isRewardUpdateBinding) return;
        state().eventRewardUpdate.subscribe(this, &UI_DailyTaskActivity::rewardUpdate);
        isRewardUpdateBinding = true;
    }

    /// The claimable first, then those still to do, then the claimed; each by id.
    void RewardsSort() {
        // For example, with 7 claimed, 5 and 3 still to do and 9 claimable, the groups are 2, 1, 1
        // and 0, and the order becomes 9, 3, 5, 7.
        auto group = [](const TaskState& task) { return task.CanGet() ? 0 : task.Is_get() ? 2 : 1; };
        stableSort(rewards_, [&](const Ref<UI_DailyTaskActivity_Reward>& a, const Ref<UI_DailyTaskActivity_Reward>& b) {
            const int ga = group(*a->task()), gb = group(*b->task());
            return ga != gb ? ga < gb : a->task()->Guid() < b->task()->Guid();
        });
        // Positions start at 1 and leave index 0 of the list alone: three cells take 1, 2 and 3.
        for (size_t i = 0; i < rewards_.size(); ++i) rewards_[i]->node().setSiblingIndex(static_cast<int>(i) + 1);
    }

    void rewardUpdate(const cs_daily_task& record) {
        for (const auto& cell : rewards_) {
            if (cell->task()->Guid() == record.guid) cell->UpdateMine(record);
        }
        // A record can move its task to another group, for instance from still to do to claimable,
        // so the order is worked out anew. A guid that no cell holds changes no cell.
        RewardsSort();
    }

    // Once the run has closed the page has no timer to read: the hub drops it. The day's turn sorts the tasks once.
    void update() override {
        const auto run = state().activityState();
        // The return also guards the lines below, which use run without testing it for null.
        if (!run || !run->IsStart()) return node().setActive(false);
        if (const auto& end = run->EndTimer()) Timer->setText(end->remainDayStr());
        // While the timer reads as run out this would hold on every pass; the flag keeps the sort
        // to one. Init lowers it again.
        if (!sortedAfterTheDay_ && state().updatetimer().isTimeout()) {
            sortedAfterTheDay_ = true;
            RewardsSort();
        }
    }

    Ref<UI_DailyTaskActivity_Reward> RewardPre;
    Ref<Node> RewardList;
    Ref<UIText> Timer;
    std::vector<Ref<UI_DailyTaskActivity_Reward>> rewards_;
    bool sortedAfterTheDay_ = false;
    bool isRewardUpdateBinding = false;
};
LEGIONS_COMPONENT(UI_DailyTaskActivity);

}  // namespace
}  // namespace legions
