/*
 * Decides whether a tier's claim may go out, orders a ladder's tiers and colours their progress. A
 * claim passes through check, which rests on refusal by default, and reaches the tier's own send
 * only when nothing is refused.
 */
#include "activities/tiers/claimable_tier.h"

#include <fmt/format.h>

#include "base/containers/sort.h"

namespace legions {

std::string ClaimableTier::progress() const {
    return valueAgainstNeed(value(), need());
}

cs_error ClaimableTier::refusal() const {
    if (canGet()) return cs_error::ok;
    return isGet() ? cs_error::activity_already_get : cs_error::activity_accumulate_pay_enough;
}

void ClaimableTier::claim(VerdictWith<cs_rewards> answered, RefusalWords words) const {
    if (const Verdict verdict = check(words); verdict.refused()) return answered(verdict, {});
    send(std::move(answered));
}

void sortTiers(std::vector<std::shared_ptr<const ClaimableTier>>& tiers, TierOrder order) {
    if (order == TierOrder::asGiven) return;
    // The flags are read once: a tier's answers may change between two reads while a push comes in.
    struct Keys {
        std::shared_ptr<const ClaimableTier> tier;
        bool canGet;
        bool isGet;
        uint32_t order;
    };
    std::vector<Keys> keyed;
    keyed.reserve(tiers.size());
    for (auto& tier : tiers) keyed.push_back({tier, tier->canGet(), tier->isGet(), tier->order()});
    // Take A claimed with order 1, B claimable with 3 and C not reached with 2: claimableFirst
    // gives B, C, A, while unclaimedFirst ignores canGet and gives C, B, A.
    stableSort(keyed, [order](const Keys& a, const Keys& b) {
        if (order == TierOrder::claimableFirst && a.canGet != b.canGet) return a.canGet;
        if (a.isGet != b.isGet) return !a.isGet;
        return a.order < b.order;
    });
    for (size_t i = 0; i < keyed.size(); ++i) tiers[i] = std::move(keyed[i].tier);
}

std::string valueAgainstNeed(uint32_t value, uint32_t need) {
    return fmt::format("<color={}>{}</color>", value < need ? "#ED4E3E" : "#000000", value);
}

}  // namespace legions
