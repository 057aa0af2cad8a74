/*
 * Asks how many of one item to use, then uses them as boxes or as VIP experience. OnOpen looks up
 * the item and sets the counter's range; Sumbit closes the dialog and passes the chosen count on
 * by the item's type. The two free functions above the class show the outcome from a callback that
 * captures none of the dialog's fields.
 */
#include "base/log.h"
#include "player/cells/ui_item.h"
#include "player/items/items.h"
#include "player/rewards/box_contents.h"
#include "player/rewards/loots.h"
#include "player/rewards/reward_hooks.h"
#include "player/rewards/windows/reward_popups.h"
#include "player/widgets/ui_com_num_chg.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr uint32_t kMostBoxes = 99;
constexpr uint32_t kMostVipItems = 5000;

void useVipItems(const ItemState& item, uint32_t count) {
    if (const auto check = item.CanAddVipExp(count); check != ItemState::E_CanAddVipExp::OK)
        return logError("item {} cannot be used: {}", item.id(), enumName(check));
    const uint32_t exp = count * g_item_vip_k.at(item.id()).vip_exp;
    // The level is copied before the request goes out, since the player's state may have moved on
    // when the answer comes. Three items worth 10 each give an exp of 30.
    item.AddVipExp(count, whileWaiting([exp, levelBefore = PlayerState::current().vip()](const Verdict& verdict) {
                       Loots loots;
                       if (allowed(verdict)) loots.InitByVIPExp(exp, levelBefore);
                       // After a refusal loots is left blank, so nothing is found and no window
                       // opens.
                       if (loots.Find(LootType::VIPEXP)) UIWindowMgr::open("UI_Loot", std::move(loots));
                   }));
}

void openBoxes(const ItemState& item, uint32_t count) {
    const g_itembox* box = item.itemboxStat();
    if (!box) return;
    // A choice box sends no request here: the window it opens gets the item's id and the count.
    if (box->type == E_g_itembox_type::choice)
        return UIWindowMgr::open("UI_SevenDayActivities_ShowFinal", ChooseRewardData(item.id(), count));
    if (!isRandomBox(*box) && box->type != E_g_itembox_type::fix) return;

    // Five random boxes go to the hook, if one is filled; a single random box, or any number of
    // fixed ones, is shown as one combined bundle.
    const bool oneByOne = isRandomBox(*box) && count > 1;
    const auto show = [oneByOne](const cs_rewards_sweep& opened) {
        if (oneByOne && RewardHooks::showOpenedBoxes) return RewardHooks::showOpenedBoxes(opened);
        RwdUtil::LootRwds(RwdUtil::CombineCSRewards(opened.rewards_l));
    };
    item.openBox(whileWaiting(onSuccess(show)), 0, count);
}

/// Asks how many boxes or VIP items to use, and uses them.
class UI_Obtp final : public Component {
public:
    void describe(Fields& f) override {
        f.field("item", cell_);
        f.field("CountChg", countChg_);
        f.field("ButonText", buttonText_);
        f.method("OnOpen", &UI_Obtp::OnOpen);
        f.method("Sumbit", &UI_Obtp::Sumbit);
    }

private:
    void OnOpen(const Obtpdata& data) {
        item_ = PlayerState::current().feature<Items>().at(data.id);
        cell_->InitByItem(*item_);
        buttonText_->setText(data.ButonText);
        // VIP items may be used up to the whole stock, boxes up to kMostBoxes: if 250 could be
        // opened, max_ is 99.
        max_ = isVipItem() ? item_->count() : std::min(item_->OpenBoxCntMax(0), kMostBoxes);
        countChg_->Initialize(1, 1, std::min(max_, kMostVipItems), 1);
        countChg_->OnNumChange = [this] { change(); };
        countChg_->BtnMax->EventPointerDown.subscribe(this, [this] { maxButtonPressed_ = true; });
    }

    bool isVipItem() const { return item_->type() == E_g_item_type::vip_exp; }

    /// Whoever has asked for the maximum need not be told that this is it.
    void change() {
        // The exchange comes first in the condition, so each change uses up the flag even when the
        // count is not the maximum.
        if (!std::exchange(maxButtonPressed_, false) && countChg_->CurNum() == max_)
            UIDlgMgr::showMessage("itemLoot_type_OnekeyMax");
    }

    void Sumbit() {
        // Closing comes first, so that close() does not hit the window that openBoxes may open for
        // a choice box.
        UIWindowMgr::close();
        isVipItem() ? useVipItems(*item_, countChg_->CurNum()) : openBoxes(*item_, countChg_->CurNum());
    }

    Ref<UIItem> cell_;
    Ref<UIComNumChg> countChg_;
    Ref<UIText> buttonText_;
    ItemPtr item_;
    uint32_t max_ = 0;
    bool maxButtonPressed_ = false;
};
LEGIONS_COMPONENT(UI_Obtp);

}  // namespace
}  // namespace legions
