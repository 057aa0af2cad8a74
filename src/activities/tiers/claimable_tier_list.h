#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/tiers/claimable_tier.h"
#include "core/refusals/refusal.h"
#include "engine/object/component.h"

// The shared list of a ladder of claimable tiers, as the accumulated-pay, loop-pay and once-pay pages and the event
// activities' tier pages show them. The seven days' tasks, which also lead to where they are done, have cells of
// their own.
//
// The template holds a container with `UI_ClaimableTierList` and an inactive cell with `UI_ClaimableTierCell` in it
// (the block `ClaimableTierList` of tiers.blocks.xml lays out both); the page hands it its tiers:
//
//     class TotalPayTier final : public ClaimableTier { ... };      // wraps one tier of the state
//     list_->show(tiersOf(state));
//
// Each cell shows the tier's text, need, progress and rewards, and refreshes its button every frame: the claim label
// and look while the tier can be claimed, else the claimed or the plain label, greyed, or switched off where the
// list's `switchOff` says so. A tap asks the tier's `refusal` first and shows it without sending; otherwise it claims
// with the waiting screen up, shows the loot and moves the cell to the end of the list. Claimed flags change by the
// state's pushes, which the cells read each frame: the list is sorted only when it is shown.
namespace legions {

class Node;
class UIComButton;
class UIItem;
class UIText;
class UI_ClaimableTierList;

/// When a claimed cell moves to the end of the list, if ever.
LEGIONS_ENUM(TierMove, int, onAnswer, onSend, never);

/// One tier's row, named "tier_" and the tier's id.
class UI_ClaimableTierCell final : public Component {
public:
    void describe(Fields& f) override;

    void show(std::shared_ptr<const ClaimableTier> tier, UI_ClaimableTierList& list);

private:
    void update() override;
    void refresh();
    void onClaim();

    Ref<UIText> text_, need_, progress_, btnDesc_;
    Ref<UIComButton> btn_;
    Ref<Node> itemRect_, dot_;
    Ref<UIItem> itemCell_;
    Ref<UI_ClaimableTierList> list_;
    std::shared_ptr<const ClaimableTier> tier_;
};

class UI_ClaimableTierList final : public Component {
public:
    using Tiers = std::vector<std::shared_ptr<const ClaimableTier>>;

    void describe(Fields& f) override;

    /// Replaces the cells by one for each tier, in the list's order. A refusal is told in these words.
    void show(Tiers tiers, RefusalWords words = serverWords);

    const Tiers& shown() const { return tiers_; }
    RefusalWords refusalWords() const { return words_; }
    TierMove move() const { return move_; }
    const std::string& claimKey() const { return claimKey_; }
    const std::string& claimedKey() const { return claimedKey_; }
    /// Whether a tier that cannot be claimed has its button switched off, rather than only drawn so.
    bool switchesOff() const { return switchOff_; }

private:
    Ref<UI_ClaimableTierCell> cell_;
    TierOrder order_ = TierOrder::claimableFirst;
    TierMove move_ = TierMove::onAnswer;
    std::string claimKey_ = "login_activite_get_btn";
    std::string claimedKey_ = "login_activite_already_get_btn";
    bool switchOff_ = false;
    RefusalWords words_ = serverWords;
    Tiers tiers_;
};

}  // namespace legions
