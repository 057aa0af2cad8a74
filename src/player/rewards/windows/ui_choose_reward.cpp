/*
 * Shows the rewards of a box as hero cards or item cells and opens the boxes with the one that the
 * player picks. OnOpen builds the choices and selects the first; a click moves the selection,
 * which is the chosen row together with one shared border. OnButtonGet sends that choice and, on
 * success, closes the window and shows the loot.
 */
#include "base/containers/sort.h"
#include "player/cells/ui_item.h"
#include "player/items/items.h"
#include "player/rewards/loots.h"
#include "player/rewards/reward_hooks.h"
#include "player/rewards/windows/reward_popups.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Lets the player pick one of a box's rewards.
class UI_ChooseReward final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Desc", desc_);
        f.field("HeroGrid", heroGrid_);
        f.field("ItemGrid", itemGrid_);
        f.field("HeroCard", heroCard_);
        f.field("ItemCell", itemCell_);
        f.field("SelectBorder", selectBorder_);
        f.field("GoBtn", goBtn_);
        f.method("OnOpen", &UI_ChooseReward::OnOpen);
        f.method("OnButtonGet", &UI_ChooseReward::OnButtonGet);
    }

private:
    void OnOpen(const ChooseRewardData& data) {
        // Kept because the button needs the box id and the number later.
        data_ = data;
        desc_->setText("ui_chooseReward_desc");
        const uint32_t rewardId = g_itembox_k.at(data.boxId).value0;
        auto choices = g_rewards_k.filter([&](const g_rewards& row) { return row.id == rewardId; });
        stableSort(choices, [](const g_rewards* a, const g_rewards* b) { return a->index - b->index; });

        // Cards and cells do not share a row, so a mixed box shows its heroes as cells too.
        const bool asCards = std::ranges::all_of(
            choices, [](const g_rewards* row) { return row->reward_type == E_g_reward_type::hero; });
        // An empty list counts as all heroes, so it shows the empty hero grid and nothing gets
        // selected.
        heroGrid_->setActive(asCards);
        itemGrid_->setActive(!asCards);
        for (const g_rewards* row : choices) {
            Node& cell = asCards ? addCard(*row) : addItem(*row);
            // Selects the first choice in sorted order, so the button has something to send
            // without a click.
            if (!chosen_) select(*row, cell);
        }
        goBtn_->setActive(true);
    }

    Node& addCard(const g_rewards& row) {
        Node& cell = addCell(*heroGrid_, *heroCard_);
        RewardHooks::showHeroCard(cell, static_cast<uint16_t>(row.reward_id));
        // `row` refers to the table's own row, not to the local list of pointers, so the handler
        // can use it after OnOpen has returned.
        UIUtil::EventPointerClick(cell, [this, &row, &cell] { select(row, cell); });
        return cell;
    }

    Node& addItem(const g_rewards& row) {
        UIItem& cell = addCell(*itemGrid_, *itemCell_);
        // A single thing is passed with a count of 0, as listings do for things without a count; 5
        // stays 5.
        cell.InitByReward(row.reward_type, row.reward_id, row.reward_num == 1 ? 0 : row.reward_num);
        cell.Events().AddEvent(PointerEventKind::Click, [this, &row, &cell] { select(row, cell.node()); });
        return cell.node();
    }

    void select(const g_rewards& row, Node& cell) {
        chosen_ = &row;
        selectBorder_->setParent(&cell);
        selectBorder_->setActive(true);
    }

    void OnButtonGet() {
        if (!chosen_) return;
        // The answer may come after the window has gone, so the handle is tested before closing.
        // The loot is shown either way.
        const auto opened = [self = keep(this)](const cs_rewards_sweep& boxes) {
            if (self) UIWindowMgr::close();
            // Each opened box brings its own bundle; merged, three boxes with 10 of one item show
            // 30.
            RwdUtil::LootRwds(RwdUtil::CombineCSRewards(boxes.rewards_l));
        };
        const ItemState& box = *PlayerState::current().feature<Items>().at(data_.boxId);
        // The choice is sent as the row's index within the set, not as the reward's id.
        box.openBox(whileWaiting(onSuccess(opened)), chosen_->index, data_.number);
    }

    Ref<UIText> desc_;
    Ref<Node> heroGrid_, itemGrid_, selectBorder_, goBtn_, heroCard_;
    Ref<UIItem> itemCell_;
    ChooseRewardData data_;
    const g_rewards* chosen_ = nullptr;
};
LEGIONS_COMPONENT(UI_ChooseReward);

}  // namespace
}  // namespace legions
