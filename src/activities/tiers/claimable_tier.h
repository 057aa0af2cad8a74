#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/text/enum_names.h"
#include "core/refusals/refusal.h"
#include "player/state/outcome.h"
#include "protocol/messages/rewards.h"

namespace legions {

/// One tier of a ladder of rewards: the player's value reaches its need, and it is claimed once. A page of an activity
/// wraps each tier of its state in one of these and hands them to `UI_ClaimableTierList`, which shows them.
class ClaimableTier {
public:
    virtual ~ClaimableTier() = default;

    /// Names its cell, "tier_" and the id: the row's id where the tier has a row.
    virtual uint32_t id() const = 0;
    /// The tier's line as shown: its row's text, formatted with the need.
    virtual std::string text() const = 0;
    /// Read afresh at each call: the list shows them once, when the cell is made.
    virtual cs_rewards rewards() const = 0;
    virtual uint32_t need() const = 0;
    /// How far the player has come toward `need`.
    virtual uint32_t value() const = 0;
    virtual bool canGet() const = 0;
    virtual bool isGet() const = 0;

    /// What the progress label shows. By default the value, red while it is below the need.
    virtual std::string progress() const;

    /// Why a claim would be refused before anything is sent: `ok` when it may be sent. By default a tier that cannot be
    /// claimed is refused as already claimed or else as not reached, with the codes of the accumulated pay.
    virtual cs_error refusal() const;
    /// The same as a verdict in the list's words; a tier whose checks have an enumeration of their own tells by it.
    virtual Verdict check(RefusalWords words) const { return Verdict::of(refusal(), words); }

    /// Orders tiers that are alike in their claims: by need unless the tier says otherwise.
    virtual uint32_t order() const { return need(); }

    /// Checks, and sends the claim unless the check refuses: answers once, the check's refusal in these words or the
    /// server's answer.
    void claim(VerdictWith<cs_rewards> answered, RefusalWords words) const;

protected:
    /// Sends the claim, which the check has allowed; the state's answer is passed on.
    virtual void send(VerdictWith<cs_rewards> answered) const = 0;
};

/// The order of a ladder's tiers on its page: `claimableFirst` puts the claimable first, then the unclaimed, then sorts
/// by `order`; `unclaimedFirst` the unclaimed first, then by `order`; `asGiven` keeps the state's order.
LEGIONS_ENUM(TierOrder, int, claimableFirst, unclaimedFirst, asGiven);

/// Sorts stably, so tiers equal in every key keep the order that the state gave them.
void sortTiers(std::vector<std::shared_ptr<const ClaimableTier>>& tiers, TierOrder order);

/// The value as a ladder's pages show it: red while below the need, black once reached.
std::string valueAgainstNeed(uint32_t value, uint32_t need);

}  // namespace legions
