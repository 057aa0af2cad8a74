// The board of alliance tasks: the alliance's round and its target, the player's tasks left today, a row for each kind
// of task with its stars, its pay and the alliance's progress, and a box for each round that opens once it is passed.
#include <algorithm>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/alliance_tasks.h"
#include "alliance/economy/economy_hints.h"
#include "alliance/economy/economy_routes.h"
#include "alliance/economy/task_npc.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/rewards/windows/reward_popups.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Fills the alliance task window once at its start and then keeps it current, mostly through
// events. The window builds one cell for each of the player's boxes and one for each row of the
// task table, and those cells subscribe to their own box, task or member and redraw themselves.
// The window itself follows only the round heading, by event, and the day's count, by polling.
// Taking or giving up a task goes through the alliance's AllianceTasks part, and a task just taken
// leads straight on to the place where it is done. Callbacks look the alliance up again, as it may
// be gone by then.
const AllianceRoute route(E_g_function::alliance_task, "UI_AllianceTask");

using TaskType = E_g_alliance_task_type;

int globalInt(E_g_global_var variable) {
    return TableUtil::GetGlobalVarInt(variable);
}

// The alliance is dereferenced without a test, so call this only where allianceOf(player) is known
// to be set; the window's onStart closes before its first use when there is none.
AllianceTasks& tasksOf(const PlayerState& player) {
    return allianceOf(player)->part<AllianceTasks>();
}

/// The box of one round: closed and locked until the alliance passes it, then open, then opened.
class UI_AllianceTask_BoxItem final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_BoxIcon", closed_);
        f.field("m_OpenBox", open_);
        f.field("m_OpenedBox", opened_);
        f.field("m_BoxDesc", desc_);
        f.field("m_UnLockImg", unlocked_);
        f.field("m_LockMask", lockMask_);
        f.field("m_HintIcon", dot_);
        f.method("OnClickBox", &UI_AllianceTask_BoxItem::OnClickBox);
    }

    void InitBox(AllianceMemberData::TaskBox box, const std::shared_ptr<HintSystem>& hint) {
        // The box is kept first, since the name, the row lookup and SetBoxState all read it
        // through boxInfo_.
        boxInfo_ = std::move(box);
        node().setName("box_" + std::to_string(boxInfo_->round_id()));
        if (hint) dot_->get<UIHintHandler>().ListenHint(hint);
        // With no table row for the round, rewardID_ stays 0, which makes OnClickBox ignore taps,
        // and the cell subscribes to nothing.
        const g_alliance_task_round* row = g_alliance_task_round_k.find(boxInfo_->round_id());
        if (!row) return logError("alliance task item init error");
        rewardID_ = row->reward_id;
        desc_->setText(StringUtil::ToLocal("ui_alliance_task_boxcannotget", boxInfo_->round_id()));
        SetBoxState();
        // The box's own update and the general box update both lead to SetBoxState, which reads
        // the state afresh, so it does no harm when both arrive for one change.
        boxInfo_->eventUpdate.subscribe(this, [this](const AllianceMemberTaskBox&) { SetBoxState(); });
        tasksOf(ps()).eventTaskBoxUpdate.subscribe(this, &UI_AllianceTask_BoxItem::SetBoxState);
    }

private:
    void SetBoxState() {
        const RewardBoxState state = boxInfo_->boxState();
        // The closed picture and the lock mask go together, and the unlocked mark is their
        // opposite: it shows for an open box and for one already emptied.
        closed_->setActive(state == RewardBoxState::Close);
        open_->setActive(state == RewardBoxState::Open);
        opened_->setActive(state == RewardBoxState::AlreadyRwd);
        lockMask_->setActive(state == RewardBoxState::Close);
        unlocked_->setActive(state != RewardBoxState::Close);
    }

    void OnClickBox() {
        if (!boxInfo_ || rewardID_ == 0) return;
        // The popup opens in whatever state the box is, so a locked box can be looked into as
        // well. The callback holds the box and not this cell, so it does not depend on the cell
        // still being there when the reward is claimed.
        RewardBoxParam param(RwdUtil::RwdId2CSRwds(rewardID_), boxInfo_->boxState(),
                             [box = boxInfo_] { GetReward(box); });
        param.Title = "ui_reward_box_title";
        UIWindowMgr::open("UI_Reward_Box", std::move(param));
    }

    // Static, so that nothing of the cell is used after the request is sent; the opened picture
    // comes later through the box's update event.
    static void GetReward(const AllianceMemberData::TaskBox& box) {
        box->GetBoxReward(
            whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, true, false); })));
    }

    Ref<Node> closed_, open_, opened_, unlocked_, lockMask_, dot_;
    Ref<UIText> desc_;
    AllianceMemberData::TaskBox boxInfo_;
    // Reward of the round from its table row; 0 until InitBox has found the row.
    uint32_t rewardID_ = 0;
};
LEGIONS_COMPONENT(UI_AllianceTask_BoxItem);

/// One kind of task: its stars, what it pays, how far the alliance is with it this round, and the player's buttons.
class UI_AllianceTask_TaskItem final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_TaskNameTxt", name_);
        f.field("m_StarPanel", stars_);
        f.field("m_StarItem", star_);
        f.field("m_ScheduleSlider", progressBar_);
        f.field("m_ScheduleTxt", progress_);
        f.field("m_CoinAwdresIcon", coinIcon_);
        f.field("m_CoinAwdresValue", coin_);
        f.field("m_FundsAwdresIcon", fundsIcon_);
        f.field("m_FundsAwdresValue", funds_);
        f.field("m_AwdTimesTxt", badge_);
        f.field("m_GetTaskBtn", take_);
        f.field("m_GiveUpBtn", giveUp_);
        f.field("m_GoToBtn", goTo_);
        f.field("awdTimesSpriteList", awdTimesSpriteList_);
        f.method("OnClickGetTaskBtn", &UI_AllianceTask_TaskItem::OnClickGetTaskBtn);
        f.method("OnClickGiveupTaskBtn", &UI_AllianceTask_TaskItem::OnClickGiveupTaskBtn);
        f.method("OnClickGoToTaskBtn", &UI_AllianceTask_TaskItem::OnClickGoToTaskBtn);
    }

    // The row is kept by address and must outlive the cell, as a row of the table does. If the
    // alliance has no task of this kind, or the current round has no row, the take button is
    // hidden and the cell stays unfilled and without subscriptions.
    void InitTaskInfo(const g_alliance_task_type& row) {
        thisTask_ = &row;
        node().setName("task_" + std::string(enumName(TaskType(row.id))));
        const AllianceTasks& tasks = tasksOf(ps());
        const auto task = tasks.tasks().find(row.id);
        round_ = g_alliance_task_round_k.find(tasks.task_round());
        if (task == tasks.tasks().end() || !round_) {
            take_->setActive(false);
            return logError("alliance task item init error");
        }
        taskInfo_ = task->second;
        name_->setText(row.name);
        // One star for each unit of the multiple: a row with multiple 3 gets three stars.
        for (uint8_t each = 0; each < row.multiple; ++each) addCell(*stars_, *star_);
        showPay();
        showProgress();
        showButtons();
        taskInfo_->eventUpdate.subscribe(this, [this](const AllianceTask&) { showProgress(); });
        // The buttons depend on which task the member holds, so his update redraws them: taking
        // one kind of task turns its own row to give up and go to, and the row he held before back
        // to take.
        if (const auto& mine = allianceOf(ps())->mine())
            mine->eventUpdate.subscribe(this, [this](const std::shared_ptr<AllianceMember>&) { showButtons(); });
    }

private:
    // Both amounts are the base values of the global table, the same on each row. The row's
    // multiple is not worked into them; the stars and the badge tell it.
    void showPay() {
        coinIcon_->setSprite(Sprite::named(g_res_type_k.at(E_g_res_type::alliance_coin).icon));
        coin_->setText(std::to_string(globalInt(E_g_global_var::alliance_task_reward_coin_base)));
        fundsIcon_->setSprite(Sprite::named(g_res_type_k.at(E_g_res_type::alliance_funds).icon));
        funds_->setText(std::to_string(globalInt(E_g_global_var::alliance_task_reward_funds_base)));
    }

    /// A round that needs none of a kind shows it done.
    void showProgress() {
        const uint16_t need = round_->need_times;
        const uint16_t done = taskInfo_->times();
        // The done count is capped for the bar but not for the text: with 4 needed and 6 done the
        // bar is full and the text reads 6/4. Without the casts, 1 of 4 would divide as integers
        // and give 0.
        const float share = need == 0 ? 1.0f : static_cast<float>(std::min(need, done)) / static_cast<float>(need);
        progressBar_->setFillAmount(share);
        progress_->setText(fmt::format("{}/{}", done, need));
        // The pictures start at multiple 2, so 2 takes index 0 and 3 takes index 1. For a multiple
        // below 2 the subtraction wraps to a huge index, which the test for at least 2 below keeps
        // from being used.
        const size_t picture = static_cast<size_t>(thisTask_->multiple) - 2;
        // The badge goes once the round's need is met, and a round that needs none never shows it,
        // since done < 0 cannot hold.
        const bool badged = done < need && thisTask_->multiple >= 2 && picture < awdTimesSpriteList_.size();
        badge_->node().setActive(badged);
        if (badged) badge_->setSprite(Sprite::named(awdTimesSpriteList_[picture]));
    }

    // Needs an alliance and a filled taskInfo_, neither of which it tests; showButtons makes sure
    // of the alliance first.
    bool isMine() const {
        const auto& mine = allianceOf(ps())->mine();
        return mine && mine->taskType() == taskInfo_->type();
    }

    void showButtons() {
        // A member update can come when the player no longer has an alliance, and isMine would
        // then dereference null.
        if (!allianceOf(ps())) return;
        take_->setActive(!isMine());
        giveUp_->setActive(isMine());
        goTo_->setActive(isMine());
    }

    /// The board tells first that the day's tasks are all taken, even to a member who still holds the last of them.
    void OnClickGetTaskBtn() {
        const std::shared_ptr<AllianceState> alliance = allianceOf(ps());
        if (!alliance) return;
        const int taken = ps().feature<AllianceMemberData>().daily().task_times();
        // With 5 tasks a day and 5 taken, 0 are left and no request is sent; with 4 taken, 1 is
        // left and the request goes out.
        if (globalInt(E_g_global_var::alliance_task_daily_times) - taken < 1)
            return UIDlgMgr::showMessage("ui_alliancetask_noTime");
        // The answer may come after the window has closed, so the row is tested before it is used.
        const auto received = [self = keep(this)] {
            if (self) self->OnClickGoToTaskBtn();
        };
        alliance->part<AllianceTasks>().ReceiveTask(thisTask_->id,
                                                    whileWaiting(onSuccess(received, serverWords, FailureAs::Box)));
    }

    void OnClickGoToTaskBtn() {
        const std::shared_ptr<AllianceState> alliance = allianceOf(ps());
        if (!alliance || !alliance->mine()) return;
        // The hand-in window is given no argument: it reads the kind and the item from the
        // member's current task, so that task must already be the one held. Both goods and gear
        // lead there.
        switch (TaskType(thisTask_->id)) {
            case TaskType::search_person: return TaskNpc::goTo(*alliance->mine());
            case TaskType::equipment:
            case TaskType::item: return UIWindowMgr::open("UI_AllianceTask_HandUp");
        }
    }

    /// The person of a search goes only once the task is given up: a refused give-up keeps him.
    void OnClickGiveupTaskBtn() {
        const std::shared_ptr<AllianceState> alliance = allianceOf(ps());
        // Worked out before the request, so that the callback carries one bool and needs nothing
        // of this row.
        const bool search = TaskType(thisTask_->id) == TaskType::search_person;
        alliance->part<AllianceTasks>().GiveUpTask(whileWaiting(onSuccess([search] {
            // Looked up again because the player may have left the alliance while the request was
            // under way.
            const std::shared_ptr<AllianceState> still = allianceOf(PlayerState::current());
            if (search && still && still->mine()) TaskNpc::dismiss(*still->mine());
        })));
    }

    // This and round_ point at table rows and own nothing; they are null until InitTaskInfo runs.
    const g_alliance_task_type* thisTask_ = nullptr;
    const g_alliance_task_round* round_ = nullptr;
    std::shared_ptr<AllianceTask> taskInfo_;
    Ref<UIText> name_, progress_, coin_, funds_;
    Ref<Node> stars_, star_, take_, giveUp_, goTo_;
    Ref<Image> progressBar_, coinIcon_, fundsIcon_, badge_;
    // Sprite names by multiple, the first for a multiple of 2.
    std::vector<std::string> awdTimesSpriteList_;
};
LEGIONS_COMPONENT(UI_AllianceTask_TaskItem);

// Root of the board. It owns no task data: the cells hold their own, and the numbers kept here
// serve only the label of tasks left.
class UI_AllianceTask final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_TaskPanel", taskPanel_);
        f.field("m_TaskItem", taskItem_);
        f.field("m_BoxPanel", boxPanel_);
        f.field("m_BoxItem", boxItem_);
        f.field("m_AcountDesc", roundLabel_);
        f.field("m_RemainDesc", remainLabel_);
        f.field("m_RuleTxt", ruleLabel_);
        f.method("OnClickRuleBtn", &UI_AllianceTask::OnClickRuleBtn);
    }

private:
    void onStart() override {
        const std::shared_ptr<AllianceState> alliance = allianceOf(ps());
        // Must come first, as SetTaskSchedule and the cells go through tasksOf, which needs an
        // alliance.
        if (!alliance) return UIWindowMgr::close();
        if (alliance->notEnoughFunds()) {
            UIDlgMgr::showMessage("ui_alliance_tips_notEnoughFunds");
            return UIWindowMgr::close();
        }
        // Must be set before CreateAwdBoxes, which picks each box's dot from it. With no current
        // activity it stays null and the boxes get no dot.
        if (const auto activity = ActivityHint::current()) taskHint = activity->taskHint;
        SetTaskSchedule();
        SetRemainTaskTimes();
        CreateAwdBoxes();
        CreateTasks();
        ruleLabel_->setText("ui_alliance_task_rulebtn");
        alliance->eventInfoUpdate.subscribe(this, [this](const std::shared_ptr<AllianceState>&) { SetTaskSchedule(); });
    }

    void update() override {
        // Compares on each update but sets the label only on a change. Any difference counts, so a
        // count that falls back to 0 redraws it as well.
        if (allianceOf(ps()) && ps().feature<AllianceMemberData>().daily().task_times() != usedTimes)
            SetRemainTaskTimes();
    }

    void SetTaskSchedule() {
        const uint8_t round = tasksOf(ps()).task_round();
        const g_alliance_task_round* row = g_alliance_task_round_k.find(round);
        // A round without a table row shows a target of 0.
        roundLabel_->setText(StringUtil::ToLocal("ui_alliance_task_des", round, row ? row->need_times : 0));
    }

    void SetRemainTaskTimes() {
        usedTimes = ps().feature<AllianceMemberData>().daily().task_times();
        dailyMaxTimes = globalInt(E_g_global_var::alliance_task_daily_times);
        remainTimes = dailyMaxTimes - usedTimes;
        // Red from 0 left downwards, green otherwise: 2 used of 5 gives a green 3, 5 used of 5 a
        // red 0.
        remainLabel_->setText(StringUtil::ToLocal("ui_alliance_task_count", remainTimes < 1 ? "#cc3335" : "#00FF00",
                                                  remainTimes, dailyMaxTimes));
    }

    /// In round order, as the player's boxes are kept by round.
    void CreateAwdBoxes() {
        for (const auto& [round, box] : ps().feature<AllianceMemberData>().taskBoxes()) {
            std::shared_ptr<HintSystem> dot;
            // A round without a hint passes a null dot, for which InitBox sets up no listening.
            if (taskHint && taskHint->TaskBoxHints().contains(round)) dot = taskHint->TaskBoxHints().at(round);
            addCell(*boxPanel_, *boxItem_).InitBox(box, dot);
        }
    }

    void CreateTasks() {
        // The loop must take the rows by reference: InitTaskInfo keeps the address, and a copy
        // would leave thisTask_ dangling after each turn.
        for (const g_alliance_task_type& row : g_alliance_task_type_k)
            addCell(*taskPanel_, *taskItem_).InitTaskInfo(row);
    }

    void OnClickRuleBtn() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_alliance_task_rulebtn", "ui_alliance_task_rule"));
    }

    std::shared_ptr<ActivityTaskHint> taskHint;
    // The -1 matches no real count, so the first comparison in update would differ even if nothing
    // had filled the label.
    int32_t dailyMaxTimes = 0, remainTimes = 0, usedTimes = -1;
    Ref<Node> taskPanel_, boxPanel_;
    Ref<UI_AllianceTask_TaskItem> taskItem_;
    Ref<UI_AllianceTask_BoxItem> boxItem_;
    Ref<UIText> roundLabel_, remainLabel_, ruleLabel_;
};
LEGIONS_COMPONENT(UI_AllianceTask);

}  // namespace
}  // namespace legions
