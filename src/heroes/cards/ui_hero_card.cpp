/*
 * Draws the large card for one hero in a single pass: summary, animated effect, portrait, rarity
 * frame and title. A skill hero takes a second route, in which a frame for his rarity replaces his
 * portrait and his passive skill's icon is switched on. The code also fills a reward hook as the
 * program loads, so that rewards can show a hero of whom they know just the id.
 */
#include "heroes/cards/ui_hero_card.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/cards/card_art.h"
#include "heroes/cards/card_effects.h"
#include "heroes/model/hero_state.h"
#include "heroes/views/ui_hero_info.h"
#include "player/rewards/reward_hooks.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroCard);

namespace {

const auto asReward = RewardHooks::showHeroCard.fill([](Node& card, uint16_t heroId) {
    card.findDown<UI_HeroCard>()->Initialize(CardArt::displayHero(heroId), true, true, false);
});

}  // namespace

void UI_HeroCard::describe(Fields& f) {
    f.field("HeroInfo", heroInfo_);
    f.field("CardEffect", cardEffect_);
    f.field("CardMaskEffect", cardMaskEffect_);
    f.field("backdrop", backdrop_);
    f.field("icon", icon_);
    f.field("border", border_);
    f.field("SkillIcon", skillIcon_);
    f.field("TitleNamePanel", titleNamePanel_);
    f.field("TitleName", titleName_);
}

void UI_HeroCard::Initialize(const HeroPtr& hero, bool listen, bool showEffect, bool showGift) {
    heroInfo_->Initialize(hero, {.listen = listen, .showCostNum = true, .showGifthero = showGift});
    const bool monster = hero->IsMonsterCard();
    // At most one of the two effects runs. Each line turns its effect off when it isn't wanted, so
    // a card given another hero keeps nothing from the last.
    showEffect&& monster ? cardMaskEffect_->Initialize() : cardMaskEffect_->HideEffect();
    showEffect && !monster ? cardEffect_->Initialize(hero) : cardEffect_->RemoveListen();

    const g_hero& row = hero->heroStat();
    const bool teaches = hero->type() == E_g_hero_type::skill;
    skillIcon_->setActive(teaches);
    if (teaches) skillIcon_->setSprite(Sprite::named(HeroState::heroSkillStat(hero->passivelySkillId()).icon));
    // A skill hero of rarity 4 loads "UI/HeroPortrait_7201013/skill_hole_4"; others load the icon
    // in their own row.
    const std::string portrait = teaches ? fmt::format("skill_hole_{}", hero->rarity()) : row.icon;
    icon_->setSprite(Sprite::loadAsset("UI/HeroPortrait_7201013/" + portrait));
    CardArt::showRarity(*backdrop_, "small_card_", *hero, monster);
    CardArt::showRarity(*border_, "general_cardframe_", *hero, monster);

    titleNamePanel_->setActive(!row.title_name.empty());
    titleName_->setText(row.title_name);
}

void UI_HeroCard::OnBeforeWindowClose() {
    cardEffect_->RemoveListen();
}

}  // namespace legions
