// The main window of idle exploration: the three queues, the explorations left, what an exploration may bring and the
// feeds of lucky events.
#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "modes/explore/explore_state.h"
#include "modes/explore/windows/hang_up_data.h"
#include "modes/explore/windows/ui_hang_up_base.h"
#include "modes/explore/windows/ui_hang_up_main_msgs.h"
#include "modes/trace/trace_sources.h"
#include "player/cells/reward_cells.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/rewards/rwd_util.h"
#include "resources/loaders/graphic_loaders.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Both objects are built when the program starts and name the same window, so renaming the window
// means changing both strings.
const FunctionRoute route(E_g_function::hangup, "UI_HangUp");
const TraceRoute trace(E_g_trace_target::explore, [] { UIWindowMgr::open("UI_HangUp"); });

// A type other than queue_02 and queue_03 falls to the first queue's function. A further queue
// type would share the first queue's lock and unlock level until it gets a case of its own here.
E_g_function functionOf(uint8_t queueType) {
    switch (E_g_explore_queue_type(queueType)) {
        case E_g_explore_queue_type::queue_02: return E_g_function::hangup_queue_02;
        case E_g_explore_queue_type::queue_03: return E_g_function::hangup_queue_03;
        default: return E_g_function::hangup_queue_01;
    }
}

/// One queue: locked, free to start, or running with its progress.
class UI_HangUp_Main_Queeue_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("shad", shad_);
        f.field("shad_tile", shadTile_);
        f.field("checkButton", checkButton_);
        f.field("plusObj", plusObj_);
        f.field("progressBar", progressBar_);
        f.field("progressTime", progressTime_);
        f.field("progressObj", progressObj_);
        f.field("xingjunAni", xingjunAni_);
        f.field("bgLoader", bgLoader_);
        f.field("title", title_);
        f.method("CheckButtonOnClick", &UI_HangUp_Main_Queeue_Cell::CheckButtonOnClick);
        f.method("AddHeroButtonOnClick", &UI_HangUp_Main_Queeue_Cell::AddHeroButtonOnClick);
    }

    // The type has to be stored before refresh, which draws nothing while index_ is still 0.
    void Init(uint8_t queueType) {
        index_ = queueType;
        node().setName("queue_" + std::to_string(queueType));
        title_->format("ui_hangup_main_queue_title", queueType);
        refresh();
    }

private:
    bool GetQueueIsUnlock() const { return FuncUtil::GetFuncUnlocked(functionOf(index_)); }
    bool IsQueueTasking() const { return ExploreState::current().queueOf(index_) != nullptr; }
    // Gives 0 when the function has no row in the unlock table.
    uint8_t GetQueueUnlockLevel() const {
        const g_function_unlock* row = g_function_unlock_k.find(functionOf(index_));
        return row ? row->unlock_player_level : 0;
    }

    // The cell subscribes to no event. It reads the state again at each update, so a queue that
    // starts, runs down, is recalled or is claimed shows its new look at the next one.
    void update() override { refresh(); }

    void refresh() {
        // 0 marks a cell that Init has not yet given its queue; an update that comes earlier must
        // leave it alone.
        if (index_ == 0) return;
        const bool unlocked = GetQueueIsUnlock();
        shad_->setActive(!unlocked);
        if (!unlocked) shadTile_->format("ui_hangup_main_queue_lock_title", GetQueueUnlockLevel());
        // Null means that no exploration of this type runs or waits to be claimed. The shared
        // pointer also keeps the queue alive for the rest of the method.
        const auto queue = ExploreState::current().queueOf(index_);
        showPicture(queue ? queue->map : 0);
        // The plus needs an unlocked and free queue, while the progress and the check button ask
        // only for an exploration. An exploration on a locked queue can therefore still be opened,
        // but without the marching animation.
        plusObj_->setActive(unlocked && !queue);
        progressObj_->setActive(queue != nullptr);
        checkButton_->setActive(queue != nullptr);
        xingjunAni_->setActive(unlocked && queue != nullptr);
        if (!queue) return;
        // A recalled queue shows an empty bar whatever its clock says, because a recall sets
        // is_end and may come while end_timer still runs.
        progressBar_->setFillAmount(queue->IS_ReCall() ? 0.0f : queue->end_timer.scale());
        // IsEnd holds both for a recall and for a clock that ran out, so IS_ReCall has to be asked
        // again to choose the text.
        if (queue->IsEnd()) {
            progressTime_->setText(queue->IS_ReCall() ? "ui_hangup_info_recall_tips"
                                                      : "ui_hangup_main_queue_finish_time");
        } else {
            progressTime_->format("ui_hangup_main_queue_time", queue->end_timer.remainStr());
        }
    }

    /// The free camp, or the land that the party crosses.
    void showPicture(uint8_t map) {
        const std::string path = "UI/Explore/explore_queue_bg_" + std::to_string(map);
        // The exchange stores the new path and hands back the old one, so the loader is called
        // only on a change, although refresh comes here at each update. picture_ starts empty, so
        // the first picture is loaded in any case. Map 3, for example, gives
        // "UI/Explore/explore_queue_bg_3".
        if (std::exchange(picture_, path) != path) bgLoader_->SetPath(path);
    }

    // The queue is looked up again at the click, since it may have gone since the button was last
    // drawn.
    void CheckButtonOnClick() {
        if (IsQueueTasking()) UIWindowMgr::open("UI_HangUp_Info", std::make_shared<HangUpQueueData>(index_));
    }

    // The checks run in order: a locked queue tells why it is closed, one with an exploration
    // ignores the click, and a day without explorations left gives a message. The start window
    // opens only when all three are passed.
    void AddHeroButtonOnClick() {
        if (!GetQueueIsUnlock()) return FuncUtil::FunctionIsCloseTip(functionOf(index_));
        if (IsQueueTasking()) return;
        if (ExploreState::current().CanTime() == 0) return UIDlgMgr::showMessage("ui_hangup_main_not_times_tips");
        UIWindowMgr::open("UI_HangUp_Begain", std::make_shared<HangUpQueueData>(index_));
    }

    Ref<Node> shad_, checkButton_, plusObj_, progressObj_, xingjunAni_;
    Ref<UIText> shadTile_, progressTime_, title_;
    Ref<Image> progressBar_;
    Ref<SpriteLoader> bgLoader_;
    std::string picture_;
    uint8_t index_ = 0;
};
LEGIONS_COMPONENT(UI_HangUp_Main_Queeue_Cell);

class UI_HangUp final : public UI_HangUp_Base {
public:
    // The base registers the resource bar, the count and AddGoTime; without this call they would
    // be missing from the window.
    void describe(Fields& f) override {
        UI_HangUp_Base::describe(f);
        f.field("rewardList", rewardList_);
        f.field("reward_item", rewardItem_);
        f.field("queueContainer", queueContainer_);
        f.field("queeue_Cell", queueCell_);
        f.field("allMsgPage", allMsgPage_);
        f.field("myMsgPage", myMsgPage_);
        f.field("allMsgScroller", allMsgScroller_);
        f.field("myMsgScroller", myMsgScroller_);
        f.field("toggleContainer", toggleContainer_);
    }

private:
    // Init comes from the base and sets inited_, from which point the base's update keeps the
    // count of explorations fresh.
    void onCreate() override {
        Init();
        std::vector<uint8_t> types;
        // One cell is made for each row of the queue table, in table order, so the number of cells
        // follows the table.
        for (const g_explore_queue_type& row : g_explore_queue_type_k) types.push_back(static_cast<uint8_t>(row.id));
        fillCells(*queueContainer_, *queueCell_, types, &UI_HangUp_Main_Queeue_Cell::Init);
        showRewards(*rewardList_, *rewardItem_, TableUtil::GetGlobalVarInt(E_g_global_var::explore_maybe_get));
        showFeeds();
        // A checked tab shows its page and hides the other; everyone's luck comes first.
        toggleContainer_->showTabs({{.key = "ui_hangup_main_toggletitle_1", .page = allMsgPage_},
                                    {.key = "ui_hangup_main_toggletitle_2", .page = myMsgPage_}},
                                   0);
    }

    /// Each feed is filled from the state once, and then takes the newest entry of each change.
    void showFeeds() {
        // Each feed learns its kind of message before the first entry is added. The stored entries
        // then go in from first to last, which leaves the newest one added last, just as later
        // changes add theirs.
        ExploreState& state = ExploreState::current();
        allMsgScroller_->Initialize(UI_HangUp_Main_Msgs::MsgType::AllMsg);
        myMsgScroller_->Initialize(UI_HangUp_Main_Msgs::MsgType::MyMsg);
        state.update_explore_global_luck_rank_event.subscribe(this, [this] { AllMsgEventUpdate(); });
        state.update_explore_history_luck_rank_event.subscribe(this, [this] { MyMsgEventUpdate(); });
        for (const auto& entry : state.globalranklist()) allMsgScroller_->AddMsg(entry);
        for (const auto& entry : state.historyranklist()) myMsgScroller_->AddMsg(entry);
    }

    void AllMsgEventUpdate() {
        const auto& list = ExploreState::current().globalranklist();
        // back() on an empty vector is undefined, hence the check. One event adds one line, so the
        // entry it announces must already stand at the end of the list.
        if (!list.empty()) allMsgScroller_->AddMsg(list.back());
    }

    /// The history comes whole; its last entry is the newest.
    void MyMsgEventUpdate() {
        const auto& list = ExploreState::current().historyranklist();
        if (!list.empty()) myMsgScroller_->AddMsg(list.back());
    }

    Ref<Node> rewardList_, queueContainer_, allMsgPage_, myMsgPage_;
    Ref<UIToggleContainer> toggleContainer_;
    Ref<UIItem> rewardItem_;
    Ref<UI_HangUp_Main_Queeue_Cell> queueCell_;
    Ref<UI_HangUp_Main_Msgs> allMsgScroller_, myMsgScroller_;
};
LEGIONS_COMPONENT(UI_HangUp);

}  // namespace
}  // namespace legions
