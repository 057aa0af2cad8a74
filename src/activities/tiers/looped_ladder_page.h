#pragma once

#include <memory>
#include <string>

#include "activities/tiers/looped_words.h"
#include "activities/tiers/tier_page.h"
#include "core/text/string_util.h"
#include "player/rewards/loots.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {

/// A tier of a looped ladder as its page's list shows it.
template <class Ladder>
class LoopedClaimableTier final : public ClaimableTier {
public:
    using Tier = typename Ladder::Tier;

    LoopedClaimableTier(std::shared_ptr<Tier> tier, const Ladder& ladder) : tier_(std::move(tier)), ladder_(ladder) {}

    uint32_t id() const override { return tier_->Id(); }
    std::string text() const override { return StringUtil::ToLocal(tier_->Desc(), need()); }
    cs_rewards rewards() const override { return tier_->Reward(); }
    uint32_t need() const override { return tier_->NeedValue(); }
    uint32_t value() const override { return ladder_.ActivityResidueNumber(); }
    bool canGet() const override { return tier_->CanGet(); }
    bool isGet() const override { return tier_->IsGet(); }
    cs_error refusal() const override {
        if (const cs_error error = tier_->error(); error != cs_error::ok) return error;
        return canGet() ? cs_error::ok : Ladder::Kind::notReached;
    }

private:
    void send(VerdictWith<cs_rewards> answered) const override { tier_->GetReward(std::move(answered)); }

    std::shared_ptr<Tier> tier_;
    const Ladder& ladder_;
};

/// The events' page of a looped ladder: the rounds done and the time left, the current group's tiers and a claim of
/// all. The page's own component names the ladder: `class UI_CyclePayActivite final : public
/// LoopedLadderPage<ActivityLoopAccumulatePay> {};`.
template <class Ladder>
class LoopedLadderPage : public TierPage {
public:
    void describe(Fields& f) override {
        TierPage::describe(f);
        f.method("AkeyGet", &LoopedLadderPage::AkeyGet);
    }

private:
    static Ladder& ladder() { return ps().feature<Ladder>(); }

    void onStart() override {
        follow(Ladder::Kind::type);
        ladder().eventNextGroupReward.subscribe(this, &LoopedLadderPage::fill);
        ladder().eventStart.subscribe(this, &LoopedLadderPage::fill);
        ladder().eventUpdate.subscribe(this, &LoopedLadderPage::showDescription);
    }

    std::string description() const override { return StringUtil::ToLocal(ladder().Desc(), ladder().Number()); }
    const std::optional<ServerTimer>& endTimer() const override { return ladder().EndTimer(); }
    bool isOpen() const override { return ladder().IsOpen(); }
    RefusalWords words() const override { return loopedWords; }
    UI_ClaimableTierList::Tiers tiers() const override {
        UI_ClaimableTierList::Tiers tiers;
        for (const auto& tier : ladder().Rewards())
            tiers.push_back(std::make_shared<LoopedClaimableTier<Ladder>>(tier, ladder()));
        return tiers;
    }

    // A closed run claims nothing: its page is on its way out.
    void AkeyGet() {
        if (!ladder().IsOpen()) return;
        ladder().RequestGetAllRewards(whileWaiting(
            onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, true, false); }, loopedWords)));
    }
};

}  // namespace legions
