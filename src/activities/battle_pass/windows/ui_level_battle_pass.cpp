// The level battle pass's page of the benefits: each level with its free and its paid rewards and one button, and the
// dialog that lists all that the pass unlocks and sells it.
#include <algorithm>

#include "activities/battle_pass/level_battle_pass_state.h"
#include "activities/growth_gift/growth_gift_state.h"
#include "activities/hub/hub_page.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const HubPage page(Hub::benefit, E_g_activity_type::level_battle_pass, "UI_LevelBattlePass");

using CellPtr = std::shared_ptr<LevelBattlePassStateCell>;
using CanGet = LevelBattlePassStateCell::canGetrwds;

/// A claimed side is faded; any fainter and the counts on its rewards no longer read.
constexpr float kClaimedOpacity = 0.75f;

// Looks the state up from the current player on each call, so no reference to it is kept in this
// file.
LevelBattlePassState& pass() {
    return PlayerState::current().feature<LevelBattlePassState>();
}

void openPurchase() {
    UIWindowMgr::open("UI_LevelBattlePassPurchased");
}

/// A paid reward, under its lock while the pass is not bought.
class UI_LevelBattlePass_ItemCell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("itemCell", itemCell_);
        f.field("mask", mask_);
    }

    // The mask is set either way, so a cell filled again after the purchase loses the lock it had
    // before.
    void Init(const ListingRwd& reward, bool locked) {
        itemCell_->InitByReward(reward);
        mask_->setActive(locked);
    }

private:
    Ref<UIItem> itemCell_;
    Ref<Node> mask_;
};
LEGIONS_COMPONENT(UI_LevelBattlePass_ItemCell);

/// One level: its rewards and the button that claims them, asks for the pass, or leads to where levels are earned.
class UI_LevelBattlePass_Cell final : public UtilBehaviour {
public:
    // The strings are given apart from the member names, `ItemCellWhthMask` for
    // `itemCellWhthMask_` among them, so renaming a member leaves its string as it was.
    void describe(Fields& f) override {
        f.field("freeRewardList", freeRewardList_);
        f.field("paidRewardList", paidRewardList_);
        f.field("freeGroup", freeGroup_);
        f.field("paidGroup", paidGroup_);
        f.field("ItemCell", itemCell_);
        f.field("ItemCellWhthMask", itemCellWhthMask_);
        f.field("DescText", descText_);
        f.field("ButtonText", buttonText_);
        f.field("Button", button_);
        f.field("TrueChargeGrowthPack", trueChargeGrowthPack_);
        f.field("GotoButtonImage", gotoButtonImage_);
        f.field("GetButtonImage", getButtonImage_);
        f.field("AlreadyButtonImage", alreadyButtonImage_);
        f.method("OnClick", &UI_LevelBattlePass_Cell::OnClick);
    }

    // The list reuses its cells, so one cell is given different levels in turn. Everything a level
    // may change is therefore set again here, and nothing may be left over from the level shown
    // before.
    void Init(CellPtr cell, std::function<void()> refresh) {
        lbpsCell_ = std::move(cell);
        refreshAction_ = std::move(refresh);
        const g_level_battle_pass_rewards& row = lbpsCell_->gData();
        node().setName("pass_level_" + std::to_string(row.id));
        descText_->format("ui_activity_level_battle_pass_cell_desc", row.id);
        // Without the clearing, the rewards of the level shown earlier would stay and the new ones
        // would be added after them. The growth pack goes in ahead of the loop and so heads the
        // free rewards.
        clearCells(*freeRewardList_, *trueChargeGrowthPack_);
        if (lbpsCell_->TrueChargeGrowthPackUnlock()) addCell(*freeRewardList_, *trueChargeGrowthPack_);
        for (const ListingRwd& reward : RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(row.free_rewards), true, true))
            addCell(*freeRewardList_, *itemCell_).InitByReward(reward);
        // Read once for the whole row and captured by value, so all paid rewards of a level show
        // the same lock.
        const bool locked = !pass().IsPurchased();
        fillCells(*paidRewardList_, *itemCellWhthMask_,
                  RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(row.paid_rewards), true, true),
                  [locked](UI_LevelBattlePass_ItemCell& cell, const ListingRwd& reward) { cell.Init(reward, locked); });
        const cs_level_battle_pass_reward& record = lbpsCell_->csData();
        // The full opacity is written out as well: a reused cell that last showed a claimed level
        // would otherwise stay faded.
        AlphaGroup::of(*freeGroup_).setAlpha(record.free_reward ? kClaimedOpacity : 1);
        AlphaGroup::of(*paidGroup_).setAlpha(record.paid_reward ? kClaimedOpacity : 1);
        showButton();
    }

private:
    // Text and icon follow from `CanClaim`, the same question that `OnClick` asks, so a new answer
    // needs a case in both switches. The text is set in any case, while the icon changes only if
    // both the sprite and the button's icon are there.
    void showButton() {
        const auto show = [this](const char* key, const std::shared_ptr<Sprite>& sprite) {
            buttonText_->setText(key);
            if (sprite && button_->Icon()) button_->Icon()->setSprite(sprite);
        };
        switch (lbpsCell_->CanClaim()) {
            case CanGet::ok: return show("ui_com_btn_get", getButtonImage_);
            case CanGet::continue_get: return show("ui_com_btn_continue_get", getButtonImage_);
            case CanGet::notEnoughlevel: return show("ui_com_goto", gotoButtonImage_);
            case CanGet::alreadyget: return show("ui_com_btn_get_ok", alreadyButtonImage_);
        }
    }

    void OnClick() {
        // The step is asked again at the click instead of relying on what the button showed, since
        // the state may have changed after the cell was drawn.
        switch (lbpsCell_->CanClaim()) {
            // No claim is sent from here. A yes leads to the purchase dialog, and a no leaves
            // everything as it is.
            case CanGet::continue_get:
                return UIDlgMgr::messageBoxYN(
                    [](bool yes) {
                        if (yes) openPurchase();
                    },
                    "ui_activity_level_battle_pass_not_purchased");
            case CanGet::ok: return claim();
            case CanGet::notEnoughlevel: return FuncUtil::OpenWindowByFunctionType(E_g_function::worldMap);
            case CanGet::alreadyget: return;
        }
    }

    void claim() {
        // The callback takes a copy of the refresh function, not the cell, because by the time the
        // answer comes the cell may already show another level. The step's flags have changed by
        // then, so the refresh draws it as claimed and can move on to the next open one.
        lbpsCell_->GetReward(whileWaiting(onSuccess([refresh = refreshAction_](const cs_rewards& rewards) {
            RwdUtil::LootRwds(rewards, true, false);
            if (refresh) refresh();
        })));
    }

    Ref<Node> freeRewardList_, paidRewardList_, freeGroup_, paidGroup_, trueChargeGrowthPack_;
    Ref<UIItem> itemCell_;
    Ref<UI_LevelBattlePass_ItemCell> itemCellWhthMask_;
    Ref<UIText> descText_, buttonText_;
    Ref<UIComButton> button_;
    std::shared_ptr<Sprite> gotoButtonImage_, getButtonImage_, alreadyButtonImage_;
    CellPtr lbpsCell_;
    std::function<void()> refreshAction_;
};
LEGIONS_COMPONENT(UI_LevelBattlePass_Cell);

// The page itself: it holds the steps in a list that reuses its cells, and redraws that list after
// a claim and whenever the pass state raises its refresh event.
class UI_LevelBattlePass final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("recycleScroller", recycleScroller_);
        f.field("cell", cell_);
        f.field("BuyText", buyText_);
        f.method("OnBuyClick", &UI_LevelBattlePass::OnBuyClick);
    }

private:
    void onStart() override {
        // A claim made on this page can unlock the growth gift, so the page listens for a new gift
        // and opens its window.
        ps().feature<GrowthGiftState>().EventNewGrowthGift.subscribe(
            this, [] { FuncUtil::OpenWindowByFunctionType(E_g_function::growthgift); });
        pass().refreshEvent.subscribe(this, &UI_LevelBattlePass::Refresh);
        // The steps are collected once and shared with the pass state. A later `Refresh` sees
        // changes made inside these steps, but not steps added to the state's map.
        for (const auto& [id, cell] : pass().RewardCells()) datas_.push_back(cell);
        // This has to come before the first `Refresh`, which reloads the scroller. The index
        // handed to the callback is a position in `datas_`, not a level, and `at` throws if it
        // lies outside the list.
        recycleScroller_->Initialize(*cell_, [self = keep(this)](UI_LevelBattlePass_Cell& cell, int index) {
            cell.Init(self->datas_.at(static_cast<size_t>(index)), [self] { self->Refresh(); });
        });
        Refresh();
    }

    void Refresh() {
        // The projection is applied through the shared pointers, so the steps are ordered by their
        // ids.
        std::ranges::sort(datas_, {}, &LevelBattlePassStateCell::id);
        recycleScroller_->Reload(static_cast<int>(datas_.size()));
        // Only steps that can be claimed at once count, not those that wait for the pass. With
        // level 1 claimed and levels 2 and 3 open, the first match is at position 1, and the list
        // goes to level 2.
        const auto first =
            std::ranges::find_if(datas_, [](const CellPtr& cell) { return cell->CanClaim() == CanGet::ok; });
        // With nothing to claim the list stays where it is.
        if (first != datas_.end()) recycleScroller_->Location(static_cast<int>(first - datas_.begin()));
        buyText_->setText(pass().IsPurchased() ? "ui_activity_level_battle_pass_purchased"
                                               : "ui_activity_level_battle_pass_buy");
    }

    void OnBuyClick() {
        if (pass().IsPurchased()) return UIDlgMgr::showMessage("ui_activity_level_battle_pass_alreadyget_purchased");
        openPurchase();
    }

    Ref<RecycleScroller> recycleScroller_;
    Ref<UI_LevelBattlePass_Cell> cell_;
    Ref<UIText> buyText_;
    std::vector<CellPtr> datas_;
};
LEGIONS_COMPONENT(UI_LevelBattlePass);

/// Lists every paid reward of the pass and sells it; it closes once the pass is bought.
class UI_LevelBattlePassPurchased final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("RewardParent", rewardParent_);
        f.field("ItemCell", itemCell_);
        f.field("ButtonText", buttonText_);
        f.method("OnOpen", &UI_LevelBattlePassPurchased::OnOpen);
        f.method("OnBuyClick", &UI_LevelBattlePassPurchased::OnBuyClick);
    }

private:
    void OnOpen() {
        // The button text is a finished price and not a text key, so translation is switched off
        // before it is set.
        buttonText_->setTranslate(false);
        buttonText_->setText(LevelBattlePassState::buttontext());
        fillCells(*rewardParent_, *itemCell_, pass().PaidRwds(),
                  [](UIItem& cell, const ListingRwd& reward) { cell.InitByReward(reward); });
        pass().refreshEvent.subscribe(this, &UI_LevelBattlePassPurchased::closeOnceBought);
    }

    // The refresh event does not by itself mean a purchase, so the flag is checked first. Windows
    // above this one are closed before it, and the last `close` runs only if this dialog is then
    // on top, so that it does not close another window.
    void closeOnceBought() {
        if (!pass().IsPurchased()) return;
        UIWindowMgr::closeUntilSelf(node());
        if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
    }

    /// The platform's payment follows an order; the dialog stays until the pass is bought.
    void OnBuyClick() {
        // Success needs no action here because it only answers the order. The dialog closes
        // through `closeOnceBought`, when the state reports the pass as bought.
        LevelBattlePassState::Buy(whileWaiting(onSuccess([] {})));
    }

    Ref<Node> rewardParent_;
    Ref<UIItem> itemCell_;
    Ref<UIText> buttonText_;
};
LEGIONS_COMPONENT(UI_LevelBattlePassPurchased);

}  // namespace
}  // namespace legions
