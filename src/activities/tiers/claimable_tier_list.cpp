/*
 * Turns a page's tiers into rows and keeps each row's button in step with its tier. The list sorts
 * the tiers, then copies its template cell once per tier and hands each copy the tier and itself.
 * From then on a cell polls its tier every frame and reads labels, button mode and move rule back
 * from the list. A tap sends the claim through the tier, and the answer shows the loot.
 */
#include "activities/tiers/claimable_tier_list.h"

#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

void UI_ClaimableTierList::describe(Fields& f) {
    f.field("Cell", cell_);
    f.field("order", order_);
    f.field("move", move_);
    f.field("claimKey", claimKey_);
    f.field("claimedKey", claimedKey_);
    f.field("switchOff", switchOff_);
}

void UI_ClaimableTierList::show(Tiers tiers, RefusalWords words) {
    words_ = words;
    tiers_ = std::move(tiers);
    sortTiers(tiers_, order_);
    clearCells(node(), cell_->node());
    for (const auto& tier : tiers_) {
        UI_ClaimableTierCell& cell = addCell(node(), *cell_);
        cell.node().setName("tier_" + std::to_string(tier->id()));
        cell.show(tier, *this);
    }
}

void UI_ClaimableTierCell::describe(Fields& f) {
    f.field("Desc", text_);
    f.optional("Need", need_);
    f.optional("PayNumber", progress_);
    f.field("Btn", btn_);
    f.field("BtnDesc", btnDesc_);
    f.field("ItemRect", itemRect_);
    f.field("ItemCell", itemCell_);
    f.optional("Dot", dot_);
    f.method("OnClaim", &UI_ClaimableTierCell::onClaim);
}

void UI_ClaimableTierCell::show(std::shared_ptr<const ClaimableTier> tier, UI_ClaimableTierList& list) {
    tier_ = std::move(tier);
    list_ = &list;
    text_->setText(tier_->text());
    if (need_) need_->setText(tier_->need());
    // Text, need and rewards are written once, here; whatever can change while the row is in view
    // belongs in refresh.
    fillCells(*itemRect_, *itemCell_, RwdUtil::ToListingRwd(tier_->rewards(), true, true),
              [](UIItem& item, const ListingRwd& reward) { item.InitByReward(reward); });
    refresh();
}

void UI_ClaimableTierCell::update() {
    // A cell has no tier until show has run, and refresh dereferences tier_ and list_ unchecked.
    if (tier_) refresh();
}

void UI_ClaimableTierCell::refresh() {
    const bool claimable = tier_->canGet();
    // A claimable tier keeps the claim label whatever isGet says, and so does one not yet reached;
    // only a claimed one changes it.
    btnDesc_->setTranslateText(!claimable && tier_->isGet() ? list_->claimedKey() : list_->claimKey());
    if (list_->switchesOff()) {
        btn_->SetEnabled(claimable);
    } else {
        btn_->ChangeState(claimable);
    }
    if (dot_) dot_->setActive(claimable);
    if (progress_) progress_->setText(tier_->progress());
}

void UI_ClaimableTierCell::onClaim() {
    if (!tier_ || !list_) return;
    const TierMove move = list_->move();
    // A refusal of the tier's check answers before the claim returns: then nothing was sent.
    const auto answered = std::make_shared<bool>(false);
    // The callback may run after this method has returned, so it captures the move rule by value,
    // shares the flag, and tests self before touching the row. The loot is shown even if the row
    // is gone.
    tier_->claim(whileWaiting([self = keep(this), move, answered](const Verdict& verdict, const cs_rewards& rewards) {
                     *answered = true;
                     if (!allowed(verdict)) return;
                     RwdUtil::LootRwds(rewards, true, false);
                     if (self && move == TierMove::onAnswer) self->node().moveToLast();
                 }),
                 list_->refusalWords());
    // With onSend the row moves without waiting for the server; a refusal given at once has
    // already set the flag, so that row stays in place.
    if (move == TierMove::onSend && !*answered) node().moveToLast();
}

LEGIONS_COMPONENT(UI_ClaimableTierList);
LEGIONS_COMPONENT(UI_ClaimableTierCell);

}  // namespace legions
