// The growth gift: the reward that taking it on each day of its period gives, today's marked, and the claim, which
// asks first while the reward would still grow.
#include <algorithm>

#include "activities/battle_pass/level_battle_pass_state.h"
#include "activities/growth_gift/growth_gift_state.h"
#include "core/text/string_util.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// While this route exists, the growthgift function, which the gift's top button also names, leads
// to this window.
const FunctionRoute route(E_g_function::growthgift, "UI_GrowthGift");

// Looked up anew on each call, so no reference to one player's state is held between calls.
GrowthGiftState& gift() {
    return PlayerState::current().feature<GrowthGiftState>();
}

/// The first reward of the day's set, by its name and count.
struct FirstReward {
    std::string name;
    uint32_t count = 0;
};

// Only row 1 of the set is read. A set without that row gives an empty name and a count of 0, and
// the cell is still filled.
FirstReward firstReward(uint32_t rewardsId) {
    const g_rewards* first = g_rewards_k.find(rewardsId, 1);
    if (!first) return {};
    return {StringUtil::ToLocal(RwdUtil::GetName(first->reward_type, first->reward_id)), first->reward_num};
}

class UI_GrowthGift_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("colorbg", colorbg_);
        f.field("Text", text_);
        f.field("colorText", colorText_);
    }

    // Both labels get the same text and only one of them is active. Each call sets the name, both
    // texts and all three active flags, so nothing is left of a row the cell showed before. On day
    // 3, the row of day 3 shows the background and the coloured text, and the row of day 4 only
    // the plain one.
    void Init(const g_growth_gift_item& row) {
        node().setName("growth_day_" + std::to_string(row.day));
        const FirstReward reward = firstReward(row.rewards_id);
        text_->format("ui_true_charge_growth_pack_desc", row.day, reward.name, reward.count);
        colorText_->format("ui_true_charge_growth_pack_desc", row.day, reward.name, reward.count);
        const bool today = row.day == gift().CurrentDay();
        colorbg_->setActive(today);
        colorText_->node().setActive(today);
        text_->node().setActive(!today);
    }

private:
    Ref<Node> colorbg_;
    Ref<UIText> text_, colorText_;
};
LEGIONS_COMPONENT(UI_GrowthGift_Cell);

class UI_GrowthGift final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("recycleScroller", recycleScroller_);
        f.field("cell", cell_);
        f.method("OnOpen", &UI_GrowthGift::OnOpen);
        f.method("OnClick", &UI_GrowthGift::OnClick);
    }

private:
    void OnOpen() {
        giftCells_ = GrowthGiftState::GGrowthGiftItems();
        // The callback looks its row up by index when it runs, so it follows the order that
        // ReLoadUI gives the list after this call.
        recycleScroller_->Initialize(*cell_, [self = keep(this)](UI_GrowthGift_Cell& cell, int index) {
            cell.Init(*self->giftCells_.at(static_cast<size_t>(index)));
        });
        ReLoadUI();
    }

    // Sorts by day, upwards, and hands over the list's size, which keeps the indexes that come
    // back within giftCells_. Only pointers move, not the rows of the table.
    void ReLoadUI() {
        std::ranges::sort(giftCells_, {}, &g_growth_gift_item::day);
        recycleScroller_->Reload(static_cast<int>(giftCells_.size()));
    }

    /// Before the last day the gift is still growing, so the player is asked first.
    void OnClick() {
        if (gift().timer().isTimeout()) return claim();
        UIDlgMgr::messageBoxYN(
            [self = keep(this)](bool yes) {
                // The answer comes later, when the window may be gone, so self is tested first. A
                // "no" leaves the gift as it is.
                if (yes && self) self->claim();
            },
            "ui_growth_gift_not_top_gain");
    }

    // Closing comes first, so closeUntilSelf works on the window stack as it was before the
    // rewards are shown. Only that step needs the window: if it has gone while the request ran,
    // the rewards are still shown and the event is still raised.
    void claim() {
        gift().GetGrowthGiftReward(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            if (self) self->closeSelf();
            RwdUtil::LootRwds(rewards, true, false);
            PlayerState::current().feature<LevelBattlePassState>().trueChargeGrowthPackUnlockEvent.raise();
        })));
    }

    // Clears what lies above this window, then closes it only if it is now on top. Without the
    // test, close() could take another window once this one has left the stack.
    void closeSelf() {
        UIWindowMgr::closeUntilSelf(node());
        if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
    }

    Ref<RecycleScroller> recycleScroller_;
    Ref<UI_GrowthGift_Cell> cell_;
    std::vector<const g_growth_gift_item*> giftCells_;
};
LEGIONS_COMPONENT(UI_GrowthGift);

}  // namespace
}  // namespace legions
