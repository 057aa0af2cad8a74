// The failed events of an ended exploration that may be remedied for diamonds, one by one or all at once; a remedy
// pays what the victory would have.
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "modes/explore/explore_state.h"
#include "modes/explore/windows/hang_up_data.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Puts the event's strategy into words after a common lead. What strategy_value0 means depends on
// the strategy: a hero nature type for prop, a plain number for power.
std::string conditionOf(const g_explore_event& event) {
    const std::string lead = StringUtil::ToLocal("ui_hangup_info_remedy_des");
    switch (E_g_explore_event_strategy(event.strategy)) {
        case E_g_explore_event_strategy::average:
            return lead + StringUtil::ToLocal("ui_hangup_info_remedy_des_average");
        case E_g_explore_event_strategy::prop: {
            std::string attributes;
            for (const uint32_t value : {event.strategy_value0, event.strategy_value2, event.strategy_value4}) {
                // Zero marks an unused value. With 2, 0 and 3 the text names two attributes, each
                // followed by three spaces.
                if (value == 0) continue;
                attributes +=
                    StringUtil::ToLocal("ui_battle_prop_" + std::string(enumName(E_g_hero_nature_type(value)))) + "   ";
            }
            return lead + attributes;
        }
        case E_g_explore_event_strategy::power:
            return lead + StringUtil::ToLocal("ui_hangup_info_remedy_des_power") +
                   std::to_string(event.strategy_value0);
        case E_g_explore_event_strategy::hero: return lead + StringUtil::ToLocal("ui_hangup_info_remedy_des_hero");
    }
    // A strategy outside the cases gives an empty text, without even the lead.
    return {};
}

/// Pays in diamonds, or in real diamonds after a question.
void payThen(uint32_t price, DlgTypeWithIgnore kind, std::function<void()> go) {
    // Nothing is deducted here: go only sends the request, either at once or after the question
    // about real diamonds.
    if (PlayerState::current().isEnoughResource(E_g_res_type::diamond, price)) return go();
    UITools::TryCostByDiamondReal(std::move(go), kind, E_g_res_type::diamond, price);
}

// Needs neither the cell nor the window, so the loot is shown even when both have gone before the
// answer comes.
void showRemedy(const cs_rewards& rewards) {
    if (!RwdUtil::IsEmpty(rewards)) RwdUtil::LootRwds(rewards);
}

// One remediable record with its condition, price and first reward. The cell keeps only the queue
// type, the guid and the price, and looks the queue up again when clicked.
class UI_HangUp_Info_Remedy_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("desTitle", desTitle_);
        f.field("desCondition", desCondition_);
        f.field("price", price_);
        f.field("reward", reward_);
        f.method("OnClick", &UI_HangUp_Info_Remedy_Cell::OnClick);
    }

    void InitCell(uint8_t queueType, const QueueRecord& record) {
        queueType_ = queueType;
        guid_ = record.guid;
        price = record.con();
        // Needs a record whose even_ is set, since the title, the condition and the reward are all
        // read from the event.
        const g_explore_event& event = *record.even_;
        desTitle_->setMarkup(StringUtil::ToLocal("ui_hangup_info_remedy_title", StringUtil::ToLocal(event.name)) +
                             RwdUtil::GetNamesWithRwdID(event.win_rewards_id));
        desCondition_->setPlainText(conditionOf(event));
        price_->InitByRes(E_g_res_type::diamond, record.con());
        showReward(event.win_rewards_id);
    }

private:
    /// The first of what the victory brings; nothing when it brings nothing.
    void showReward(uint32_t rewardsId) {
        const std::vector<ListingRwd> rewards = RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(rewardsId), true, true);
        // Cells can be filled again for another record, so the node is switched on as well as off.
        reward_->node().setActive(!rewards.empty());
        if (!rewards.empty()) reward_->InitByReward(rewards.front());
    }

    void OnClick() {
        // The queue is fetched at the click and not kept in the cell. If there is none any more,
        // the click does nothing.
        const auto queue = ExploreState::current().queueOf(queueType_);
        if (!queue) return;
        // Asked before the price is offered; the request asks again.
        if (!allowed(queue->mayFill(guid_))) return;
        // The lambda holds the queue and a copy of the guid, not the cell. The list is filled anew
        // whenever the records change, so this cell may show another record, or be gone, by the
        // time the player has paid.
        payThen(price, DlgTypeWithIgnore::explore_remedy,
                [queue, guid = guid_] { queue->request_fill_reward(whileWaiting(onSuccess(showRemedy)), guid); });
    }

    Ref<UIText> desTitle_, desCondition_;
    Ref<UI_ComRes> price_;
    Ref<UIItem> reward_;
    uint8_t queueType_ = 0;
    uint64_t guid_ = 0;
    uint32_t price = 0;
};
LEGIONS_COMPONENT(UI_HangUp_Info_Remedy_Cell);

// Both ways to remedy end in the queue. Its record event calls MsgUpdate, which refills the list,
// so a single remedy needs no redrawing of its own in the cell.
class UI_HangUp_Info_Remedy final : public Component {
public:
    void describe(Fields& f) override {
        f.field("list", list_);
        f.field("line", line_);
        f.field("tips", tips_);
        f.field("oneKeyBtn", oneKeyBtn_);
        f.field("oneKeyRes", oneKeyRes_);
        f.method("OnOpen", &UI_HangUp_Info_Remedy::OnOpen);
        f.method("OneKeyClick", &UI_HangUp_Info_Remedy::OneKeyClick);
    }

private:
    void OnOpen(const HangUpQueueData& data) {
        queue_ = ExploreState::current().queueOf(data.type);
        if (!queue_) return closeHangUpWindow(node());
        // Must be set before MsgUpdate, which passes it to each cell as the queue to look up on a
        // click.
        index_ = data.type;
        queue_->update_record_event.subscribe(this, [this] { MsgUpdate(); });
        MsgUpdate();
    }

    // Works on a copy, so the queue's own list keeps its order. Records with a con() of 0 are left
    // out and the rest run from oldest to newest: times 30, 10 and 20 with prices 5, 0 and 8 leave
    // 20, then 30. Equal times keep the order they had.
    std::vector<QueueRecord> SortTempList() const {
        std::vector<QueueRecord> records = queue_->fill_list();
        std::erase_if(records, [](const QueueRecord& record) { return record.con() == 0; });
        stableSort(records,
                   [](const QueueRecord& one, const QueueRecord& other) { return one.creat_ts < other.creat_ts; });
        return records;
    }

    void MsgUpdate() {
        const std::vector<QueueRecord> records = SortTempList();
        fillCells(*list_, *line_, records, [this](UI_HangUp_Info_Remedy_Cell& cell, const QueueRecord& record) {
            cell.InitCell(index_, record);
        });
        // The tips and the button for all take turns: an empty list shows the tips and hides the
        // button.
        tips_->setActive(records.empty());
        oneKeyBtn_->setActive(!records.empty());
        oneKeyRes_->InitByRes(E_g_res_type::diamond, queue_->consumption());
    }

    void OneKeyClick() {
        UIDlgMgr::messageBoxYN(
            [self = keep(this)](bool yes) {
                if (!yes || !self) return;
                // The price is read again after the yes, because records may have changed while
                // the question stood open. If 50 was asked and consumption() has fallen to 30, it
                // is 30 that is checked.
                payThen(self->queue_->consumption(), DlgTypeWithIgnore::explore_onekey_remedy,
                        [self] { self->Request_OneKey(); });
            },
            "ui_hangup_info_remedy_onekey_douletips", true, {queue_->consumption()});
    }

    void Request_OneKey() {
        queue_->request_fill_all_reward(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            // Only the redrawing and closing depend on the window. The rewards below are shown
            // even when it was closed during the request.
            if (self) {
                self->MsgUpdate();
                closeHangUpWindow(self->node());
            }
            if (!RwdUtil::IsEmpty(rewards)) RwdUtil::LootRwds(rewards);
        })));
    }

    Ref<Node> list_, tips_, oneKeyBtn_;
    Ref<UI_HangUp_Info_Remedy_Cell> line_;
    Ref<UI_ComRes> oneKeyRes_;
    // Set in OnOpen, which closes the window when there is no queue; the other methods count on it
    // being there.
    std::shared_ptr<ExploreQueue> queue_;
    uint8_t index_ = 1;
};
LEGIONS_COMPONENT(UI_HangUp_Info_Remedy);

}  // namespace
}  // namespace legions
