/*
 * Shows the invitations window with its two pages and the rows of the inviter's tiers. Opening it
 * draws everything from the held InviteState, and switching to the inviter's page asks the server
 * again and redraws the numbers and tiers. Collecting a tier redraws that row alone, while
 * entering a code or collecting the invited player's reward redraws the code page. The callbacks
 * rely on InviteState and InviteRewards having changed their own state before they answer.
 */
#include <algorithm>

#include "core/config/setting_util.h"
#include "core/text/string_util.h"
#include "engine/object/node.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/layout/ui_rect.h"
#include "platform/sdk/for_sdk.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/pay/price_text.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "social/invites/invite_hint.h"
#include "social/invites/invite_state.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/hint_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/tabs/ui_func_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CanGet = InviteRewards::E_CanGetRewards;
using CanInvited = InviteState::E_CanInvited;

InviteState& invites() {
    return PlayerState::current().feature<InviteState>();
}

/// The invitations open once their numbers have come.
void openInvitations() {
    invites().GetInfo(whileWaiting(onSuccess([] { UIWindowMgr::open("UI_FriendInvite"); })));
}
const FunctionRoute route(E_g_function::friendinvite, &openInvitations);

/// Over whatever loot is shown already.
void showGiven(const cs_rewards& rewards) {
    RwdUtil::LootRwds(rewards, true, false);
}

/// One tier of the inviter's rewards: what it asks, what it gives, and how often it may still be collected.
class UI_Friend_AwardCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("FrienCount", FrienCount);
        f.field("Frienlevel", Frienlevel);
        f.field("ItemCellRect", ItemCellRect);
        f.field("ItemCell", ItemCell);
        f.field("Get", Get);
        f.field("GetLabel", GetLabel);
        f.field("GetNumber", GetNumber);
        f.field("Hint", Hint);
        f.method("OnGet", &UI_Friend_AwardCell::OnGet);
    }

    // May be called again for the same row, as each answer to GetInfo passes through here. The
    // texts and the button are then brought up to date, but the reward items stay.
    void init(std::shared_ptr<InviteRewards> tier) {
        tier_ = std::move(tier);
        const bool count = tier_->type() == E_g_invite_rewards_type::count;
        // The prefab has a text for each kind of tier, and just one of them is shown and filled.
        FrienCount->node().setActive(count);
        Frienlevel->node().setActive(!count);
        describe(count ? *FrienCount : *Frienlevel);
        refresh();
        // Items are added, not replaced, so without this flag every redraw would append the same
        // rewards once more.
        if (filled_) return;
        filled_ = true;
        for (const ListingRwd& entry : RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(tier_->rewardsId()), true, true))
            addCell(*ItemCellRect, *ItemCell).InitByReward(entry);
    }

    // Needs a tier, so init has to come first. Label, place, button and red dot all follow from
    // the tier's state, so one call after a change is enough.
    void refresh() {
        const CanGet can = tier_->CanGetRewards();
        const char* label = can == CanGet::OK         ? "ui_friendinvite_get"
                            : can == CanGet::MaxTimes ? "ui_friendinvite_achieve"
                                                      : "ui_friendinvite_notget";
        GetLabel->setTranslateText(label);
        // Rows to collect go to the top and finished ones to the bottom, while the others are not
        // moved. This moves the nodes only: the window's cells_ keeps the order of the tiers.
        if (can == CanGet::OK) node().moveToFirst();
        if (can == CanGet::MaxTimes) node().moveToLast();
        Get->setInteractable(can == CanGet::OK);
        // Lighter than the design's, which cannot be read on this theme's dark rows.
        const std::string colour = can == CanGet::MaxTimes ? "#ff6b6b" : "#7ddc5a";
        Hint->setActive(tier_->getStatus() == InviteRewards::GetStatus::Can);
        // Shows the collections left: a limit of 5 with 2 collected gives 3. If the table's limit
        // is lowered to 1 after 2 were collected, the difference is -1 and 0 is shown.
        GetNumber->format("ui_friendinvite_getnumber", colour,
                          std::max(static_cast<int>(tier_->maxTimes()) - tier_->curTimes(), 0));
    }

private:
    /// What the tier asks: of its count, or of each invited player, a level, a number of payments or a sum paid.
    void describe(UIText& text) const {
        const uint32_t need = tier_->needValue();
        switch (tier_->type()) {
            case E_g_invite_rewards_type::count: return text.format("ui_friendinvite_desc1", need);
            case E_g_invite_rewards_type::level: return text.format("ui_friendinvite_desc", need);
            case E_g_invite_rewards_type::pay_count:
                return text.format(need == 1 ? "ui_friendinvite_desc_pay_count_1" : "ui_friendinvite_desc_pay_count",
                                   need);
            case E_g_invite_rewards_type::pay_acc: {
                // The currency symbol is that of the table's first package, or none when the table
                // is empty. The need is scaled by 100 for priceText, so a need of 5 is passed as
                // 500.
                const auto package = g_pay_diamond_real_k.begin();
                const std::string symbol = package == g_pay_diamond_real_k.end() ? "" : package->currency_symbol;
                return text.format("ui_friendinvite_desc_pay_acc", priceText(symbol, need * 100));
            }
        }
    }

    void OnGet() {
        if (!tier_) return;
        // The row may be destroyed before the answer comes, hence whileAlive around the use of
        // this. By then the tier has counted the collection, so with a limit of 1 the refresh
        // turns the row to finished and moves it to the bottom.
        tier_->GetRewards(whileWaiting(onSuccess(whileAlive(this, [this](const cs_rewards& rewards) {
            showGiven(rewards);
            refresh();
        }))));
    }

    Ref<UIText> FrienCount;
    Ref<UIText> Frienlevel;
    Ref<Node> ItemCellRect;
    Ref<UIItem> ItemCell;
    Ref<Control> Get;
    Ref<UIText> GetLabel;
    Ref<UIText> GetNumber;
    Ref<Node> Hint;
    std::shared_ptr<InviteRewards> tier_;
    bool filled_ = false;
};
LEGIONS_COMPONENT(UI_Friend_AwardCell);

/// Invitations: a page to enter the code of whoever invited the player, and the inviter's page with his own code to
/// copy and the tiers of what his invited players bring.
class UI_Friend final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Reddot", Reddot);
        f.field("tabs", tabs_);
        f.field("InviteRewardsRect", InviteRewardsRect);
        f.field("InvitationCodeRect", InvitationCodeRect);
        f.field("InviteNumber", InviteNumber);
        f.field("InviteCode", InviteCode);
        f.field("Grid_AwardCell", Grid_AwardCell);
        f.field("Cell", Cell);
        f.field("Grid_Item", Grid_Item);
        f.field("Item", Item);
        f.field("inviter", inviter);
        f.field("input", input);
        f.field("GetBtn", GetBtn);
        f.field("GetLabel", GetLabel);
        f.field("isOrGetDesc", isOrGetDesc);
        f.method("OnOpen", &UI_Friend::OnOpen);
        f.method("OnCopy", &UI_Friend::OnCopy);
        f.method("OnGet", &UI_Friend::OnGet);
    }

private:
    void OnOpen() {
        Buttons();
        updateInvite();
        initinviteAwrd();
        initCodeAward();
        updateCode();
    }

    // Sets the window's red dot and the tabs. The first visit with the inviter's page unlocked
    // lights the dot and stores the mark that PlayerFriendInvites::Check reads; from then on the
    // dot follows the hint system. While the page is locked nothing is stored, so the first visit
    // after the unlocking still counts as the first.
    void Buttons() {
        const bool seen = SettingUtil::GetInt(PlayerFriendInvites::key(), 0) == 1;
        if (!seen && FuncUtil::GetFuncUnlocked(E_g_function::friendinvite_small)) {
            Reddot->setActive(true);
            SettingUtil::SetInt(PlayerFriendInvites::key(), 1);
        } else {
            const auto node =
                HintMgr::Instance() ? HintMgr::Instance()->GetHintSystem(E_g_function::friendinvite) : nullptr;
            Reddot->setActive(node && node->IsHint);
        }
        tabs_->Initialize([this](E_g_function tab) { EventAfterSwitch(tab); }, E_g_function::friendinvitecode,
                          {E_g_function::friendinvitecode, E_g_function::friendinvite_small});
    }

    void EventAfterSwitch(E_g_function tab) {
        const bool inviter = tab == E_g_function::friendinvite_small;
        InviteRewardsRect->setActive(inviter);
        InvitationCodeRect->setActive(!inviter);
        // The code page needs no request, as it is drawn from the codes already held.
        if (!inviter) return;
        invites().GetInfo(whileWaiting(onSuccess(whileAlive(this, [this] {
            updateInvite();
            initinviteAwrd();
        }))));
    }

    void updateInvite() {
        InviteNumber->setText(std::to_string(invites().invitedNum()));
        InviteCode->setPlainText(invites().inviteCode());
    }

    void initinviteAwrd() {
        const auto& tiers = invites().invites();
        for (std::size_t index = 0; index < tiers.size(); ++index) {
            // Cells are made once and reused by later calls. The index rises by one at a time, so
            // it can equal the size but never pass it.
            if (index == cells_.size()) cells_.emplace_back(&addCell(*Grid_AwardCell, *Cell));
            cells_[index]->init(tiers[index]);
        }
    }

    void initCodeAward() {
        for (const ListingRwd& entry : RwdUtil::ToListingRwd(invites().rewards(), true, true))
            addCell(*Grid_Item, *Item).InitByReward(entry);
    }

    void updateCode() {
        const bool entered = !invites().invitedCode().empty();
        // The empty code is a probe: the level is tested before the text, so LevelTooHigh tells
        // that the level is past, and any other result that it is not.
        const bool pastLevel = invites().CanInvited("") == CanInvited::LevelTooHigh;
        inviter->setPlainText(invites().invitedCode());
        inviter->node().parent()->setActive(entered);
        GetBtn->setActive(!entered);
        input->node().setActive(!entered);
        isOrGetDesc->setTranslateText(entered ? "ui_friendinvite_isgetdesc" : "ui_friendinvite_inputcodedesc");
        isOrGetDesc->node().setActive(!pastLevel);
        // Past the level of codes, the button collects the reward of the invited.
        GetLabel->setTranslateText(pastLevel ? "ui_friendinvite_get" : "ui_friendinvite_enter");
        // Must follow the general settings above, since it overrides them. Past the level with no
        // code entered, the field goes away and the button stays only until the reward is
        // collected.
        if (!entered && pastLevel) {
            GetBtn->setActive(!invites().IsGetRewards());
            input->node().setActive(false);
        }
    }

    void OnCopy() {
        ForSDK::copyTextToClipboard(invites().inviteCode());
        UIDlgMgr::showMessage("ui_frindeinvite_copysucceed");
    }

    /// Past the level of codes, the button collects the reward of the invited.
    void OnGet() {
        const std::string code = input->text();
        const auto entered = whileWaiting(onSuccess(whileAlive(this, [this](const cs_rewards& rewards) {
            showGiven(rewards);
            updateCode();
        })));
        // Past the level the typed text plays no part, and the press collects the reward. Both
        // ways share one callback: either the code or the collected flag is set by then, so
        // updateCode hides the button.
        if (invites().CanInvited(code) == CanInvited::LevelTooHigh) return invites().GetReward(entered);
        invites().Invited({code}, entered);
    }

    Ref<Node> Reddot;
    Ref<UIFuncToggleContainer> tabs_;
    Ref<Node> InviteRewardsRect;
    Ref<Node> InvitationCodeRect;
    Ref<UIText> InviteNumber;
    Ref<UIText> InviteCode;
    Ref<Node> Grid_AwardCell;
    Ref<UI_Friend_AwardCell> Cell;
    Ref<Node> Grid_Item;
    Ref<UIItem> Item;
    Ref<UIText> inviter;
    Ref<TextField> input;
    Ref<Node> GetBtn;
    Ref<UIText> GetLabel;
    Ref<UIText> isOrGetDesc;
    // Cell i belongs to tier i, wherever its node stands in the grid.
    std::vector<Ref<UI_Friend_AwardCell>> cells_;
};
LEGIONS_COMPONENT(UI_Friend);

}  // namespace
}  // namespace legions
