/*
 * Reveals the heroes of a loot one card at a time. `init` stores the loot and hides everything,
 * `show` starts the first card, and each reveal runs as a routine that waits, shows the card,
 * offers a skip and ends in `loopCard`. A skip either cuts the running reveal short or moves on to
 * the next card, depending on `curCardIsShowEnd_`. Only the last card marks the page as ended and
 * offers to continue.
 */
#include "engine/animation/animator.h"
#include "heroes/cards/card_art.h"
#include "heroes/cards/ui_hero_card.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "player/rewards/loot/loot_type_base.h"
#include "player/rewards/loots.h"
#include "player/rewards/reward_hooks.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr float showChengTitleTime = 0.8f;
constexpr float showZiWaitTime = 0.1f;
constexpr float HeroCardShowAnimDuration = 0.7f;

/// The page that reveals heroes, one card after another.
class UI_LootType_GetHero final : public LootTypeBase {
public:
    void describe(Fields& f) override {
        f.field("m_heroCard", heroCard_);
        f.field("loopEffect", loopEffect_);
        f.field("m_Share", share_);
        f.field("HirePurple", hirePurple_);
        f.field("HireGold", hireGold_);
        f.method("Share", &UI_LootType_GetHero::Share);
    }

    void init(Rewards_Loot& loot) override {
        loot_ = &loot;
        next_ = 0;
        hideCard();
    }

    void show() override { showNextCard(); }

    void skip(bool) override {
        if (curCardIsShowEnd_) return showNextCard();
        // The routine must stop first, or it would wake after its wait and run `loopCard` a second
        // time for this card.
        stopRoutines();
        animator().play("HeroCard-01", 1);
        loopCard();
    }

    void close() override {
        loot_->isShowedHeros = true;
        LootTypeBase::close();
    }

private:
    Animator& animator() const { return heroCard_->node().get<Animator>(); }
    // `next_` counts the cards already started, so the card on show is one behind it: with three
    // heroes and `next_` at 2, this reads index 1. It needs at least one `showNextCard` after
    // `init`.
    const g_hero& current() const { return g_hero_k.at(loot_->heros.at(next_ - 1)); }
    bool isLast() const { return next_ == loot_->heros.size(); }

    void hideCard() {
        for (Node* part : {&heroCard_->node(), &*loopEffect_, &*share_, &*hirePurple_, &*hireGold_})
            part->setActive(false);
    }

    void showNextCard() {
        if (isLast()) return;
        ++next_;
        start(revealCard());
    }

    Routine revealCard() {
        const g_hero& hero = current();
        const bool isGold = hero.init_rarity == E_g_hero_rarity::gold;
        curCardIsShowEnd_ = false;
        hideCard();
        hirePurple_->setActive(hero.init_rarity == E_g_hero_rarity::purple);
        hireGold_->setActive(isGold);
        const HeroState speaker(hero);
        HeroUtil::HeroSound(&speaker, false);
        controls().HideSkipHandleAndContinueTips();
        heroCard_->Initialize(CardArt::displayHero(hero.id), false, true, false);
        co_await seconds(isGold ? showChengTitleTime : showZiWaitTime);

        heroCard_->setActive(true);
        animator().play("HeroCard-01");
        // Offered only once the card is active, because `skip` finishes the animation without
        // activating the card itself.
        offerSkip();
        co_await seconds(HeroCardShowAnimDuration);
        loopCard();
    }

    void loopCard() {
        share_->setActive(RewardHooks::canShare());
        // The loop effect depends on the number of rarity rows: with five rows, only a rarity of 5
        // or more gets it.
        if (current().init_rarity >= g_hero_rarity_k.size()) {
            loopEffect_->setActive(true);
            animator().play("HeroCard-02");
        }
        curCardIsShowEnd_ = true;
        if (!isLast()) return;
        isShowEnd = true;
        offerContinue();
    }

    void Share() { RewardHooks::shareHero(current().id); }

    Ref<UI_HeroCard> heroCard_;
    Ref<Node> loopEffect_, share_, hirePurple_, hireGold_;
    Rewards_Loot* loot_ = nullptr;
    size_t next_ = 0;
    bool curCardIsShowEnd_ = false;
};
LEGIONS_COMPONENT(UI_LootType_GetHero);

}  // namespace
}  // namespace legions
