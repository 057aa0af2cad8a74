// Handing in the one item that an alliance task of goods or of gear asks for, with a way to where it is found.
#include "alliance/economy/alliance_tasks.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "modes/trace/source_trace_data.h"
#include "player/cells/ui_item.h"
#include "player/items/items.h"
#include "player/rewards/loots.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "tables/rules/gear_hand_in.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using TaskType = E_g_alliance_task_type;
using ItemType = E_g_item_type;

/// Where an item of that kind is found, for the task's kind; none for gear that no window traces.
std::optional<SourceTraceData> traceOf(TaskType task, const g_item& item) {
    // A goods task is traced by the item's own type, passed along as a value; gear is traced by a
    // trace type alone, looked up from its kind.
    if (task == TaskType::item) return SourceTraceData(E_g_trace_type::item_type, static_cast<uint16_t>(item.type));
    const std::optional<E_g_trace_type> trace = gearTraceOf(ItemType(item.type));
    if (!trace) return std::nullopt;
    return SourceTraceData(*trace);
}

// The task is read once, at the start, while the held count is read again on each update, so the
// number and the button follow the bag as long as the window is open.
class UI_AllianceTask_HandUp final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_ItemCount", ItemCount_);
        f.field("m_HandUpBtn", HandUpBtn_);
        f.field("ItemLoad", itemCell_);
        f.field("m_Tip", tip_);
        f.field("m_SourceBtn", sourceBtn_);
        f.method("OnClickHandUpBtn", &UI_AllianceTask_HandUp::OnClickHandUpBtn);
        f.method("OnButtonGoto", &UI_AllianceTask_HandUp::OnButtonGoto);
    }

private:
    void onStart() override {
        const std::shared_ptr<AllianceState> alliance = allianceOf(ps());
        // 0 stands for no alliance or no member record; update tests for the same value.
        taskType_ = alliance && alliance->mine() ? alliance->mine()->taskType() : 0;
        if (TaskType(taskType_) != TaskType::equipment && TaskType(taskType_) != TaskType::item) {
            logError("UI_AllianceTask_HandUp:任务不在type上");
            return UIWindowMgr::close();
        }
        // The task's value is the id of the item asked for. It must be set before UpdateInfo,
        // which looks the bag up by it.
        itemType_ = static_cast<uint16_t>(alliance->mine()->taskValue());
        UpdateInfo();
        const g_item* item = g_item_k.find(itemType_);
        // Gear that no window traces offers no way to it.
        sourceBtn_->setActive(item && traceOf(TaskType(taskType_), *item).has_value());
        // With no table row for the item, the tip and the picture are left as they are and the
        // source button is hidden, but the count still shows.
        if (item) {
            tip_->setText(StringUtil::ToLocal("ui_alliance_task_handup_desc", StringUtil::ToLocal(item->name)));
            itemCell_->InitByItem(itemType_);
        }
    }

    void update() override {
        if (taskType_ != 0) UpdateInfo();
    }

    void UpdateInfo() {
        const Items::ById& held = ps().feature<Items>().itemStates();
        const auto found = held.find(itemType_);
        if (found == held.end()) {
            // UpdateInfo runs on each update, so a missing entry is logged once and not every
            // time; it counts as none held.
            if (!toldUnknown_)
                logError("UI_AllianceTask_HandUp.UpdateInfo:GameMgr.inst.playerState.itemStates not find key:{}",
                         itemType_);
            toldUnknown_ = true;
            itemIHaveNum_ = 0;
        } else {
            itemIHaveNum_ = found->second->count();
        }
        // The last argument is the need, which is one item: 3 held gives 3 against 1, in green.
        ItemCount_->setText(StringUtil::ToLocal("ui_alliance_task_handup_count", itemIHaveNum_ != 0 ? "green" : "red",
                                                itemIHaveNum_, 1));
        // Without the item the button is switched off; the source button beside it says where to look.
        HandUpBtn_->get<UIComButton>().SetEnabled(itemIHaveNum_ != 0);
    }

    void OnClickHandUpBtn() {
        const std::shared_ptr<AllianceState> alliance = allianceOf(ps());
        if (!alliance) return;
        // No item is named in the request; the task held by the member settles what is handed in.
        alliance->part<AllianceTasks>().FinishTask(
            whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
                // close() names no window, so it is called only while this one still exists and
                // lies on top; otherwise another window would go. The rewards are shown in either
                // case.
                if (self && UIWindowMgr::isSelfTop(self->node())) UIWindowMgr::close();
                RwdUtil::LootRwds(rewards, true, false);
            })));
    }

    void OnButtonGoto() {
        const g_item* item = g_item_k.find(itemType_);
        if (!item) return;
        // Asks traceOf again, as onStart did for the button, so a tap on gear without a trace
        // opens nothing.
        if (const std::optional<SourceTraceData> trace = traceOf(TaskType(taskType_), *item))
            UIWindowMgr::open("UI_SourceTrace", *trace);
    }

    uint8_t taskType_ = 0;
    // An item id, in spite of the name: the key into g_item_k and into the bag, not the type field
    // of the item's row.
    uint16_t itemType_ = 0;
    uint32_t itemIHaveNum_ = 0;
    // Set after the first failed lookup, to keep the log to one line for this window.
    bool toldUnknown_ = false;
    Ref<UIText> ItemCount_, tip_;
    Ref<Node> HandUpBtn_, sourceBtn_;
    Ref<UIItem> itemCell_;
};
LEGIONS_COMPONENT(UI_AllianceTask_HandUp);

}  // namespace
}  // namespace legions
