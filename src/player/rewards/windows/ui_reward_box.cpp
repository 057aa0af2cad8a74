/*
 * Fills two views of rewards: a box with a button, and a plain strip of cells. UI_RewardBox keeps
 * the parameter from OnOpen, and both the look of the button and the effect of a click are worked
 * out from it. UI_RwdItems keeps no bundle and clears its grid before each filling, so it can be
 * initialized again.
 */
#include "player/rewards/windows/ui_reward_box.h"

#include "player/cells/ui_item.h"
#include "player/player_targets.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/rs_list.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

LEGIONS_COMPONENT(UI_RewardBox);
LEGIONS_COMPONENT(UI_RwdItems);

void UI_RewardBox::describe(Fields& f) {
    f.field("items", items_);
    f.field("itemcell", itemcell_);
    f.field("EmptyCell", emptyCell_);
    f.field("button", button_);
    f.field("buttonText", buttonText_);
    f.optional("TitleText", titleText_);
    f.field("isNewWindows", isNewWindows_);
    f.method("OnOpen", &UI_RewardBox::OnOpen);
    f.method("OnClick", &UI_RewardBox::OnClick);
}

void UI_RewardBox::OnOpen(const RewardBoxParam& param) {
    param_ = param;
    if (titleText_ && !param.Title.empty()) titleText_->setText(param.Title);
    const int filled = static_cast<int>(fillRewardCells(*items_, *itemcell_, param.rs).size());
    // Filler cells go in after the rewards; a result of zero or less adds none.
    for (int left = RSListBase::CalcEmptyCellNum(filled, 2, 3); left > 0; --left) addCell(*items_, *emptyCell_);
    showButton();
}

// Call it after OnOpen, which decides the button's visibility anew through showButton.
void UI_RewardBox::HideButton() {
    button_->node().setActive(false);
}

void UI_RewardBox::showButton() {
    button_->node().setName(forceGuide::getName_GuideBoxBtnBtn());
    const bool byState = param_.btnName.empty();
    const bool claimed = param_.state == RewardBoxState::AlreadyRwd;
    // A box not yet earned has nothing to claim: it shows what it holds, and no button.
    button_->node().setActive(!byState || param_.state != RewardBoxState::Close);
    // A given btnName frees the button from the state, leaving only IsDarkBtn to switch it off.
    // Without a name, AlreadyRwd shows the button switched off with the "already_get" label, and
    // Open shows it switched on.
    button_->ChangeState(!param_.IsDarkBtn && (!byState || param_.state == RewardBoxState::Open));
    buttonText_->setText(!byState  ? param_.btnName
                         : claimed ? "ui_reward_box_btn_already_get"
                                   : "ui_reward_box_btn_can_get");
}

void UI_RewardBox::OnClick() {
    isNewWindows_ ? UIWindowMgr::close() : setActive(false);
    // Only an Open box claims; in other states a click just closes or hides the view. The callback
    // is copied first, so it stays whole even if it leads to a new OnOpen that replaces param_.
    if (const auto claim = param_.getRwd; claim && param_.state == RewardBoxState::Open) claim();
}

void UI_RwdItems::describe(Fields& f) {
    f.field("Grid", grid_);
    f.field("ItemCell", itemCell_);
}

void UI_RwdItems::Initialize(const cs_rewards& rewards) {
    clearCells(*grid_, itemCell_->node());
    const auto add = [this]() -> UIItem& { return addCell(*grid_, *itemCell_); };
    for (const auto& equip : rewards.equipments) add().InitByReward(E_g_reward_type::player_equipment, equip.equip_id);
    for (const cs_item& item : rewards.items) add().InitByItem(item);
    for (const cs_resource& resource : rewards.resources) add().InitByRes(resource);
    for (const cs_hero& hero : rewards.heros) add().InitByHero(hero.id);
}

}  // namespace legions
