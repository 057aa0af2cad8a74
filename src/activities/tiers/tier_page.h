#pragma once

#include <optional>
#include <string>

#include "activities/tiers/claimable_tier_list.h"
#include "core/refusals/refusal.h"
#include "core/time/server_timer.h"
#include "player/state/util_behaviour.h"

namespace legions {

class UIText;

/// A page of the events' hub that shows one activity's ladder: its description, the time left of its run and its
/// tiers in a `UI_ClaimableTierList`. The template names the three `Desc`, `Time` and `TierList`; a page says where
/// its tiers come from, calls `follow` once with its type, and `fill` whenever its state gives it other tiers.
class TierPage : public UtilBehaviour {
public:
    void describe(Fields& f) override;

protected:
    virtual std::string description() const = 0;
    virtual UI_ClaimableTierList::Tiers tiers() const = 0;
    virtual const std::optional<ServerTimer>& endTimer() const = 0;
    /// While false the page hides itself: the hub drops the tab of an activity that has closed.
    virtual bool isOpen() const { return true; }
    /// The words in which the list tells a refusal.
    virtual RefusalWords words() const { return serverWords; }

    /// Fills the page now and again at each new run of the type, whose state has made its tiers anew by then.
    void follow(E_g_activity_type type);
    /// Shows the description and builds the list afresh.
    void fill();
    void showDescription();
    void update() override;

private:
    Ref<UIText> time_, desc_;
    Ref<UI_ClaimableTierList> list_;
    E_g_activity_type type_{};
};

}  // namespace legions
