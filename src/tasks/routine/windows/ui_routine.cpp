// The page of the daily routine: the points bar with its boxes over the list of the day's tasks.

#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "flow/game_flow.h"
#include "modes/story/story_open_data.h"
#include "modes/story/story_state.h"
#include "modes/trial/trial_open_data.h"
#include "platform/sdk/for_sdk.h"
#include "player/cells/reward_cells.h"
#include "player/cells/ui_item.h"
#include "player/energy/energy_buy_data.h"
#include "player/functions/func_util.h"
#include "player/functions/function_state.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_box_cell.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_player_state.h"
#include "tasks/resident/resident_page.h"
#include "tasks/routine/routine_list_state.h"
#include "town/world_map/world_map.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Type = E_g_routine_type;

const ResidentPage page(E_g_activity_type::routine, "UI_Routine_Page");
const FunctionRoute route(E_g_function::activity_routine,
                          [] { UIWindowMgr::open("UI_Routine", ResidentData(E_g_activity_type::routine)); });

RoutineListState& routines() {
    return PlayerState::current().feature<RoutineListState>();
}

/// Opens the function's window, or tells why it is locked.
std::function<void()> function(E_g_function function) {
    // Captured by value, because the returned function runs after this parameter is gone.
    return [function] { FuncUtil::OpenWindowByFunctionType(function); };
}

/// Where a task is done; nothing for a task that is done where it is, as the share is. What a type opens is kept
/// here and nowhere else, so that the button is offered only where it leads.
std::function<void()> wayTo(Type type) {
    switch (type) {
        // The gear's functions open the first hero of the line-up on what he wears.
        case Type::buy_hero_equip_level_time: return function(E_g_function::hero_equip_intensify);
        case Type::hero_equip_inlay: return function(E_g_function::hero_equip_inlay);
        case Type::hero_equip_cultivate: return function(E_g_function::hero_equip_cultivate);
        // The royal pool, whose draws alone the task counts.
        case Type::buy_card_set_time: return function(E_g_function::draw_diamondReal);
        case Type::battle_story_battle_normal:
        case Type::battle_story_battle_any:
            // The stage is looked up when the button is tapped, not when wayTo is called:
            // switchButton calls wayTo only to learn whether there is a way at all.
            return [] {
                UIWindowMgr::open("UI_Story_Battle", StoryStageParam(StoryState::current().getMinStageNoPass(false)));
            };
        case Type::battle_story_battle_elite:
            return [] {
                UIWindowMgr::open("UI_Story_Battle",
                                  StoryStageParam(StoryState::current().getMinStageNoPass(true), true));
            };
        case Type::buy_energy_pve_time: return [] { openEnergyBuy(E_g_energy_type::pve); };
        case Type::buy_money_time: return [] { openMallOn(E_g_mall_type::diamond_real); };
        case Type::battle_arena_any: return function(E_g_function::arena);
        case Type::battle_trial_money: return [] { UIWindowMgr::open("UI_Trial", Trialdata(E_g_trial_type::money)); };
        case Type::battle_rob: return [] { GameFlow::inst().initWorldMap(WorldMap::openRob); };
        case Type::hero_recruit: return function(E_g_function::store_recruit);
        // Done in the alliance's activities, whose tab the alliance window opens on; without an alliance, a word.
        case Type::alliance_donate:
        case Type::alliance_wishing:
        // The gate for these three tasks is the alliance function itself; see GetFunctionType.
        // Gate and destination are chosen separately, so a new task type needs a look at both
        // switches.
        case Type::alliance_battle_copy_win: return function(E_g_function::alliance_activity);
        case Type::wordBoss_time: return function(E_g_function::worldBoss);
        case Type::rts_pvp_times: return function(E_g_function::pvp);
        // An empty function compares equal to nullptr, which lets switchButton hide the button
        // while the task is not done.
        case Type::fenxiang: return {};
    }
    return {};
}

/// One task: what it asks, what it gives, and its button to claim it or to go and do it.
class UI_RoutineItem final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Title", title_);
        f.field("RewardList", rewardList_);
        f.field("ItemCell", itemCell_);
        f.field("Points", points_);
        f.field("Exp", exp_);
        f.field("CurTimes", curTimes_);
        f.field("GetPanel", getPanel_);
        f.field("NeedPlayerLvl", needPlayerLvl_);
        f.field("ItemBtn", itemBtn_);
        f.field("RwdBtnText", rwdBtnText_);
        f.method("ItemBtnOnClick", &UI_RoutineItem::ItemBtnOnClick);
    }

    // What comes from the table is drawn here once; InitState draws the rest and runs again on
    // each update of the task.
    void Init(std::shared_ptr<RoutineState> task) {
        task_ = std::move(task);
        const g_routine& row = task_->gRoutine();
        node().setName("routine_" + std::string(enumName(task_->type())));
        title_->setText(StringUtil::ToLocal(g_routine_type_k.at(task_->type()).desc, row.count));
        // A reward of zero hides its cell instead of showing a 0; the experience below is treated
        // the same way.
        points_->node().setActive(row.reward_integral != 0);
        if (row.reward_integral != 0) points_->InitByDaily(row.reward_integral);
        // The reward is expanded here only to read its player experience, which has a cell of its
        // own.
        const uint32_t exp = RwdUtil::RwdId2CSRwds(row.reward_id).player_exp;
        exp_->node().setActive(exp != 0);
        if (exp != 0) exp_->InitByExp(exp);
        showRewards(*rewardList_, *itemCell_, row.reward_id);
        InitState();
        task_->eventUpdate.subscribe(this, &UI_RoutineItem::ItemUpdate);
    }

private:
    /// Only the counts and the button follow the task.
    void ItemUpdate(RoutineState& changed) {
        // Lets only the task now shown redraw the cell; an update from a task that an earlier Init
        // subscribed to is passed over.
        if (changed.type() == task_->type()) InitState();
    }

    void InitState() {
        const auto gate = task_->GetFunctionType();
        const bool open = !gate || FuncIsOpen(ps(), *gate);
        getPanel_->setActive(open);
        needPlayerLvl_->node().setActive(!open);
        // A closed state implies a gate, so the optional holds a value here. The return leaves the
        // counts and the button as they were, in the panel just hidden.
        if (!open) return needPlayerLvl_->setText(FuncUtil::GetFunctionUnlockTips(*gate));
        const uint32_t need = task_->gRoutine().count;
        // Capped at the need, so 7 of 5 reads 5/5 in the second colour, while 3 of 5 reads 3/5 in
        // the first.
        const uint32_t done = std::min(task_->count(), need);
        curTimes_->setText(fmt::format("<color={}>{}</color>/{}", done < need ? "#E93D2CFF" : "#2E7D32FF", done, need));
        switchButton();
    }

    void switchButton() {
        // Also true for a task already claimed, hence isGet is asked first when the text is chosen
        // below.
        const bool claimable = task_->canGetRoutineRwd();
        // A claimed task keeps its button as a disabled label. An unfinished one shows it only if
        // wayTo leads somewhere.
        itemBtn_->node().setActive(task_->isGet() || claimable || wayTo(task_->type()) != nullptr);
        itemBtn_->SetEnabled(!task_->isGet());
        rwdBtnText_->setText(task_->isGet() ? "ui_routine_already_get"
                             : claimable    ? "ui_routine_get"
                                            : "ui_routine_goto");
    }

    void ItemBtnOnClick() {
        if (task_->isGet()) return;
        // The same button serves both uses, decided at the tap: an unfinished task leads to its
        // place, a finished one sends the claim.
        if (!task_->canGetRoutineRwd()) {
            if (const auto go = wayTo(task_->type())) go();
            return;
        }
        // The answer may come after the cell is gone. The loot is shown in either case, and only
        // the move to the end of the list needs the cell. The button's text is not touched here;
        // it follows the task's own update.
        task_->getRoutineRwd(whileWaiting(onSuccess([self = keep(this)](const cs_routine_reward& reward) {
            Loots loots;
            loots.InitBy_RoutineCoin(reward);
            RwdUtil::LootRwds(std::move(loots));
            if (self) self->node().moveToLast();
        })));
    }

    Ref<UIText> title_, curTimes_, needPlayerLvl_, rwdBtnText_;
    Ref<Node> rewardList_, getPanel_;
    Ref<UIItem> itemCell_;
    Ref<UI_ComRes> points_, exp_;
    Ref<UIComButton> itemBtn_;
    std::shared_ptr<RoutineState> task_;
};
LEGIONS_COMPONENT(UI_RoutineItem);

/// The page. Tasks sort unclaimed first, then those that can be claimed, then by their order.
class UI_Routine final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("RoutineBoxModel", boxModel_);
        f.field("RoutineBox", boxRow_);
        f.field("CurIntegral", curIntegral_);
        f.field("GoldLine", goldLine_);
        f.field("RoutineModel", taskModel_);
        f.field("Group", group_);
        f.field("BoxShow", boxShow_);
        f.field("BoxRewardList", boxRewardList_);
        f.field("BoxItemCell", boxItemCell_);
        f.field("NeedIntegral", needIntegral_);
        f.field("BoxRwdBtn", boxRwdBtn_);
        f.field("BoxRwdBtnText", boxRwdBtnText_);
        f.method("OnCloseBox", &UI_Routine::OnCloseBox);
        f.method("OnClaimBox", &UI_Routine::OnClaimBox);
    }

private:
    void onStart() override {
        // Draws the present state first; the subscription then repaints the bar and the boxes
        // whenever a task's record changes.
        Init();
        routines().eventIntegralUpdate.subscribe(this, &UI_Routine::IntegralUpdate);
    }

    void update() override {
        // The tasks start over with the server's day; so does the page, once for each new date.
        const DateTime now = ps().curDateTime();
        // All three parts are compared, since the day alone would miss a step from 5 March to 5
        // April.
        if (now.day != builtOn_.day || now.month != builtOn_.month || now.year != builtOn_.year) Init();
    }

    void Init() {
        // Set before the rebuild, so that update does not start another one on the next frame of
        // the same date.
        builtOn_ = ps().curDateTime();
        // On the first run there are no box cells yet and showBox skips them; InitBox creates them
        // and paints them itself.
        IntegralUpdate();
        InitBox();
        InitRoutineItem();
    }

    void IntegralUpdate() {
        const RoutineListState& list = routines();
        curIntegral_->setText(std::to_string(list.curIntegral()));
        goldLine_->node().setActive(list.curIntegral() != 0);
        // The floor of 1 avoids a division by zero when no box has a threshold. With a dearest box
        // of 100, 50 points fill half the bar, and 120 are capped at a full one.
        const float full = static_cast<float>(std::max(list.boxMaxIntegral(), 1u));
        goldLine_->setFillAmount(std::min(static_cast<float>(list.curIntegral()) / full, 1.0f));
        for (const auto& [id, box] : list.routineBoxes()) showBox(*box);
    }

    void InitBox() {
        const RoutineListState& list = routines();
        for (const auto& [id, box] : list.routineBoxes()) {
            // Init runs again on a new date. Boxes that already have a cell keep it, with its
            // place and subscription, and only the loop at the end repaints them.
            if (boxes_.contains(id)) continue;
            UI_BoxCell& cell = addCell(*boxRow_, *boxModel_);
            cell.node().setName("box_" + std::to_string(id));
            // The same scale as the bar's fill, so the fill reaches a box exactly when its points
            // are met: with a dearest box of 120, the one that needs 60 stands at 0.5 and the
            // dearest at 1.
            const float at = static_cast<float>(box->gRoutineBox().need_integral) /
                             static_cast<float>(std::max(list.boxMaxIntegral(), 1u));
            UiRect::of(cell.node()).pinTo({at, 0.5f});
            cell.needstars().setText(std::to_string(box->gRoutineBox().need_integral));
            cell.setNeedstarsActive(true);
            cell.setClickCB([self = keep(this), box] { self->OpenBox(box); });
            // Covers a change of the box's own record, such as a claim; a change of the points
            // reaches the box through IntegralUpdate.
            box->eventUpdate.subscribe(this, [this](RoutineState& changed) { showBox(changed); });
            boxes_.emplace(id, &cell);
        }
        for (const auto& [id, box] : list.routineBoxes()) showBox(*box);
    }

    void showBox(const RoutineState& box) {
        const auto cell = boxes_.find(box.routineBoxId());
        if (cell == boxes_.end() || !cell->second) return;
        using State = UI_BoxCell::state;
        // The claim is tested first, because a claimed box usually still has its points and would
        // otherwise look openable.
        cell->second->setState(box.isGet()                 ? State::opened
                               : box.canGetRoutineBoxRwd() ? State::openable
                                                           : State::unopened);
    }

    void InitRoutineItem() {
        std::vector<std::shared_ptr<RoutineState>> tasks;
        for (const auto& [type, task] : routines().routines()) {
            // The share task is listed only where sharing works, in step with CanGetRwd.
            if (task->type() != Type::fenxiang || ForSDK::CanShare()) tasks.push_back(task);
        }
        // A claimed task of order 1, an unfinished one of order 2 and a claimable one of order 3
        // come out as 3, 2, 1. The sort runs only when the page is built; in between, a claimed
        // cell is just moved to the end.
        stableSort(tasks, [](const auto& a, const auto& b) {
            if (a->isGet() != b->isGet()) return !a->isGet();
            if (a->canGetRoutineRwd() != b->canGetRoutineRwd()) return a->canGetRoutineRwd();
            return a->gRoutine().order < b->gRoutine().order;
        });
        fillCells(*group_, *taskModel_, tasks, &UI_RoutineItem::Init);
    }

    void OpenBox(std::shared_ptr<RoutineState> box) {
        // Remembered for OnClaimBox, which gets no argument from the button.
        shownBox_ = std::move(box);
        boxShow_->setActive(true);
        needIntegral_->setText(std::to_string(shownBox_->gRoutineBox().need_integral));
        showRewards(*boxRewardList_, *boxItemCell_, shownBox_->gRoutineBox().reward_id);
        // The claim has to be checked as well, since canGetRoutineBoxRwd compares points only.
        const bool claimable = !shownBox_->isGet() && shownBox_->canGetRoutineBoxRwd();
        // A box that waits for its points still tells why when tapped; a claimed one takes no tap.
        boxRwdBtn_->SetEnabled(!shownBox_->isGet());
        boxRwdBtn_->ChangeState(claimable);
        boxRwdBtnText_->setText(shownBox_->isGet() ? "ui_routine_already_get" : "ui_routine_get");
    }

    void OnClaimBox() {
        // No box has been opened on this page yet, so there is nothing to claim.
        if (!shownBox_) return;
        // The box's own mayClaim verdict goes with the request, so a tap before the points are met
        // is answered with a refusal. On success the panel closes before the loot is shown, and
        // the loot appears even if the page is gone.
        shownBox_->getRoutineBoxRwd(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            if (self) self->OnCloseBox();
            RwdUtil::LootRwds(rewards, true, false);
        })));
    }

    // Only hides the panel; shownBox_ keeps the last box until another one is opened.
    void OnCloseBox() { boxShow_->setActive(false); }

    Ref<UI_BoxCell> boxModel_;
    Ref<Node> boxRow_, group_, boxShow_, boxRewardList_;
    Ref<UIText> curIntegral_, needIntegral_, boxRwdBtnText_;
    Ref<Image> goldLine_;
    Ref<UI_RoutineItem> taskModel_;
    Ref<UIItem> boxItemCell_;
    Ref<UIComButton> boxRwdBtn_;
    // Cells by box id: InitBox uses the map to avoid building a box twice, and showBox to find the
    // cell to repaint.
    std::map<uint8_t, Ref<UI_BoxCell>> boxes_;
    std::shared_ptr<RoutineState> shownBox_;
    // The server date of the last build, which update compares with the current one.
    DateTime builtOn_;
};
LEGIONS_COMPONENT(UI_Routine);

}  // namespace
}  // namespace legions
