/*
 * Shows the voucher window: the quota still left, the time until it renews, and a recycled list of
 * the voucher tasks of one refresh type. The window filters and sorts shared pointers to the tasks
 * held by VoucherState, and the scroller has a cell filled from the pointer at each index. A cell
 * then follows its own task's event and redraws itself without the window, while the quota line
 * follows the event of VoucherState. Pressing a tab sets the current type and rebuilds the list. A
 * claim runs from the cell to its task, and the answer returns through the window's callback,
 * which rebuilds the list too.
 */
#include <algorithm>

#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/routines/routine.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/pay/price_text.h"
#include "player/pay/privilege_state.h"
#include "player/pay/voucher_hint.h"
#include "player/pay/voucher_state.h"
#include "player/rewards/loots.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/hint_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::voucher, "UI_Voucher");

using TaskPtr = std::shared_ptr<VoucherTaskState>;
using GetState = VoucherTaskState::EnumGetVoucherTask;

// The colours are strings because they go into the translated texts as format arguments, next to
// the numbers.
constexpr const char* kRed = "FF0000FF";
constexpr const char* kBlack = "000000FF";

/// One voucher task: what it asks, how far it has come, its vouchers, and a button to claim them or to go and earn
/// them.
class UI_Voucher_Cell final : public UtilBehaviour {
public:
    // The string is the bound name and stands apart from the C++ one: "GotoButtonImage" fills
    // gotoButtonImage_. A member can be renamed freely so long as its string stays.
    void describe(Fields& f) override {
        f.field("descText", descText_);
        f.field("progressText", progressText_);
        f.field("buttonText", buttonText_);
        f.field("button", button_);
        f.field("item", item_);
        f.field("GotoButtonImage", gotoButtonImage_);
        f.field("GetButtonImage", getButtonImage_);
        f.field("AlreadyButtonImage", alreadyButtonImage_);
        f.method("onClick", &UI_Voucher_Cell::onClick);
    }

    // The scroller may call this many times on one cell, each time with another task, so it must
    // undo what the former task left behind: its subscription and its running refresh.
    void Init(TaskPtr task, std::function<void(uint16_t)> call) {
        // Must come before the pointer is replaced, for afterwards the former task can no longer
        // be reached and would go on redrawing this cell.
        if (vtState_) vtState_->EventVoucherTaskState.unsubscribe(this);
        vtState_ = std::move(task);
        // The server counts the task as it goes, from the store too: the row follows what it tells.
        vtState_->EventVoucherTaskState.subscribe(this, &UI_Voucher_Cell::refreshUI);
        call_ = std::move(call);
        const g_voucher_task& row = vtState_->GTaskState();
        node().setName("voucher_task_" + std::to_string(vtState_->TaskID()));
        item_->InitByRes(E_g_res_type::voucher, row.reward_count);
        descText_->format(g_voucher_task_type_k.at(row.type).desc, shown(row.need_value));
        refreshUI();
        // The loop of a former task is ended first, or a reused cell would have two loops
        // redrawing it.
        if (refresh_) refresh_.stop();
        if (countsOnline()) refresh_ = start(liveRefresh());
    }

private:
    /// A sum recharged is money, in hundredths as the store prices it, under the store's currency sign.
    std::string shown(uint32_t value) const {
        // For other types the bare number is the text, so 5 gives "5". For a recharge the sign is
        // taken from the first row of the price table, and an empty table gives no sign.
        if (vtState_->TaskType() != E_g_voucher_task_type::accumulated_recharge) return std::to_string(value);
        const auto package = g_pay_diamond_real_k.begin();
        return priceText(package == g_pay_diamond_real_k.end() ? "" : package->currency_symbol, value);
    }

    /// The minutes online go on counting while the row is shown.
    bool countsOnline() const {
        // False once the task is claimed or claimable, since its progress line is fixed from then
        // on and a loop would redraw the same text.
        return vtState_->TaskType() == E_g_voucher_task_type::online_time && !vtState_->IsGet() &&
               vtState_->CanGetReward() != GetState::Ok;
    }

    Routine liveRefresh() {
        co_await seconds(1);
        while (true) {
            // Redrawn before the test, so that the pass which finds the task complete also shows
            // the full count and the claim button before the loop ends.
            refreshUI();
            if (vtState_->IsGet() || vtState_->CanGetReward() == GetState::Ok) co_return;
            co_await nextFrame();
        }
    }

    // Draws the progress line and the button from the task's present state. With 30 needed and 12
    // done it passes 12, 30 and red; once the task is complete it passes 30, 30 and black, even if
    // the count has run on to 45.
    void refreshUI() {
        const uint32_t need = vtState_->GTaskState().need_value;
        const bool incomplete = vtState_->CanGetReward() == GetState::NotComplete;
        progressText_->format("ui_voucher_progress", shown(incomplete ? vtState_->CurTaskValue() : need), shown(need),
                              incomplete ? kRed : kBlack);
        SetButton();
    }

    void SetButton() {
        // The state is read once, so that picture and label agree. Whatever is neither claimed nor
        // incomplete counts as claimable.
        const GetState state = vtState_->CanGetReward();
        const auto& sprite = state == GetState::AlreadyGetRewards ? alreadyButtonImage_
                             : state == GetState::NotComplete     ? gotoButtonImage_
                                                                  : getButtonImage_;
        buttonText_->setText(state == GetState::AlreadyGetRewards ? "ui_com_btn_get_ok"
                             : state == GetState::NotComplete     ? "ui_com_goto"
                                                                  : "ui_com_btn_get");
        // Both the sprite and the button's icon may be absent; the label has been set by then and
        // still tells the state.
        if (sprite && button_->Icon()) button_->Icon()->setSprite(sprite);
    }

    void onClick() {
        // The state is asked at the press and not taken from the label, so a task that has changed
        // since the last redraw is still handled by its present state.
        switch (vtState_->CanGetReward()) {
            case GetState::Ok: return claim();
            case GetState::NotComplete: return goToTask();
            case GetState::AlreadyGetRewards: return tell(Refusal(commonWords, GetState::AlreadyGetRewards));
        }
    }

    /// Whatever the answer, the list is rebuilt, since the claimed task moves to the end.
    void claim() {
        // The id and the callback are copied into the answer's closure, which does not hold the
        // cell. By the time the answer comes the scroller may have given this cell another task,
        // and vtState_ and call_ would then belong to the wrong row.
        const uint16_t id = vtState_->TaskID();
        vtState_->GetTaskReward(whileWaiting([call = call_, id](const Verdict& verdict, const cs_rewards& rewards) {
            if (allowed(verdict)) RwdUtil::LootRwds(rewards, true, false);
            if (call) call(id);
        }));
    }

    void goToTask() const {
        const g_voucher_task_type& type = g_voucher_task_type_k.at(vtState_->GTaskState().type);
        // A goto_function of 0 means that no window leads to the task, so the row's goto_desc is
        // shown as a message instead.
        if (type.goto_function != 0) return FuncUtil::OpenWindowByFunctionType(E_g_function{type.goto_function});
        UIDlgMgr::messageBox({}, type.goto_desc);
    }

    Ref<UIText> descText_, progressText_, buttonText_;
    Ref<UIComButton> button_;
    Ref<UIItem> item_;
    std::shared_ptr<Sprite> gotoButtonImage_, getButtonImage_, alreadyButtonImage_;
    std::function<void(uint16_t)> call_;
    // Null until the first Init. It shares ownership with the window's list, so the task stays
    // alive for this cell while that list is cleared and refilled.
    TaskPtr vtState_;
    RoutineHandle refresh_;
};
LEGIONS_COMPONENT(UI_Voucher_Cell);

/// The vouchers that may still be spent in this period, when it renews, and the tasks of one refresh type at a time.
class UI_Voucher final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("toggleContainer", toggleContainer_);
        f.field("recycleScroller", recycleScroller_);
        f.field("voucherCell", voucherCell_);
        f.field("voucherItem", voucherItem_);
        f.field("refreshTime", refreshTime_);
        f.field("voucherCount", voucherCount_);
        f.method("OnOpen", &UI_Voucher::OnOpen);
    }

private:
    void onCreate() override {
        // This event redraws only the quota line; the task rows have their own subscriptions.
        ps().feature<VoucherState>().eventVoucherStateUpdate.subscribe(this, &UI_Voucher::RefresVoucher);
    }

    void OnOpen() {
        voucherItem_->InitByRes(E_g_res_type::voucher);
        // From the first frame on, and not only from the first update.
        showRenewal();
        RefresVoucher();
        // The scroller gets its pattern cell and its filler before the tabs are built, because a
        // tab's callback ends in Reload on this scroller.
        recycleScroller_->Initialize(*voucherCell_, [this](UI_Voucher_Cell& cell, int index) {
            // A claim may be answered after the window has closed.
            cell.Init(selestTasks_.at(static_cast<size_t>(index)), whileAlive(this, [this](uint16_t id) {
                          logWarning("id = {0}", id);
                          ReLoadUI();
                      }));
        });
        buildTabs();
    }

    // Makes one tab for each entry of VoucherHint::types, in that order. The hint loop below finds
    // a tab by the same index, so the two loops must go over the same array.
    void buildTabs() {
        std::vector<UIToggleContainer::Tab> tabs;
        for (const E_g_voucher_task_refresh_type type : VoucherHint::types) {
            tabs.push_back({"ui_voucher_type_" + std::string(enumName(type)), {}, [this, type] {
                                currentType_ = type;
                                ReLoadUI();
                            }});
        }
        toggleContainer_->showTabs(tabs);
        // There may be no hint manager; the tabs then work without their red dots being bound.
        const auto hint = HintMgr::Instance() ? HintMgr::Instance()->GetHintSystem<VoucherHint>() : nullptr;
        for (size_t i = 0; i < std::size(VoucherHint::types); ++i) {
            if (UIToggle* tab = toggleContainer_->GetOne(static_cast<int>(i)); tab && hint)
                UIUtil::HS_ListenHint(tab->node().child("RedHint"), hint->child(VoucherHint::types[i]));
        }
    }

    void update() override { showRenewal(); }

    void showRenewal() {
        refreshTime_->format("ui_voucher_refresh_timer", ps().feature<VoucherState>().UIResetTimer().remainDayStr());
    }

    // An unlimited privilege replaces the count by a fixed text and returns before the quota is
    // read. Otherwise the count is black while anything is left, as with 3 of 10, and red at 0.
    void RefresVoucher() {
        if (ps().feature<PrivilegeState>().IsUnlimitedAmount())
            return voucherCount_->setText("ui_voucher_unlimited_authority");
        const VoucherState& vouchers = ps().feature<VoucherState>();
        const uint32_t left = vouchers.remainingQuota();
        voucherCount_->format("ui_voucher_current_count", left, vouchers.VoucherMaxQuota(), left == 0 ? kRed : kBlack);
    }

    /// Claimable tasks first, then those still to do, then the claimed; each group by task id.
    void ReLoadUI() {
        // Rebuilt from the state each time, since a claim changes a task's place and a tab changes
        // the filter.
        selestTasks_.clear();
        for (const auto& [id, task] : ps().feature<VoucherState>().VoucherTasks()) {
            if (task->TaskRefreshType() == currentType_) selestTasks_.push_back(task);
        }
        // The first key compares the enum's own values, highest first, so the order of the groups
        // hangs on how EnumGetVoucherTask is numbered. The task id settles ties and keeps the rows
        // of a group in a fixed order.
        std::ranges::sort(selestTasks_, [](const TaskPtr& a, const TaskPtr& b) {
            if (a->CanGetReward() != b->CanGetReward()) return a->CanGetReward() > b->CanGetReward();
            return a->TaskID() < b->TaskID();
        });
        // The count must be that of selestTasks_ as it now stands, since the filler reads it with
        // at(), which throws for an index past the end.
        recycleScroller_->Reload(static_cast<int>(selestTasks_.size()));
    }

    Ref<UIToggleContainer> toggleContainer_;
    Ref<RecycleScroller> recycleScroller_;
    Ref<UI_Voucher_Cell> voucherCell_;
    Ref<UIItem> voucherItem_;
    Ref<UIText> refreshTime_, voucherCount_;
    // The filter that holds until a tab's callback sets another.
    E_g_voucher_task_refresh_type currentType_ = E_g_voucher_task_refresh_type::daily;
    std::vector<TaskPtr> selestTasks_;
};
LEGIONS_COMPONENT(UI_Voucher);

}  // namespace
}  // namespace legions
