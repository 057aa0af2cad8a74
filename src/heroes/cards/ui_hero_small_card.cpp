/*
 * Draws a hero as a small card and redraws the whole of it whenever he reports an update.
 * Initialize stores hero, action and look, and the drawing steps then read those fields. Portrait
 * and kind are drawn for any hero, while growth and line-up marks depend on whether he has a state
 * of his own to tell of. Each step sets its nodes both on and off, since one card may show many
 * heroes in turn.
 */
#include "heroes/cards/ui_hero_small_card.h"

#include "core/text/color_util.h"
#include "core/text/display_names.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/cards/card_art.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_state.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroSmallCard);

namespace {

constexpr int smallFont = 14;

// The five card ids are read from the global table at each call, and one match is enough. Such
// cards are drawn with the same flag that the large card sets for monsters.
bool isTowerCard(uint16_t heroId) {
    using enum E_g_global_var;
    constexpr std::array cards{skill_tower_qinglong_card_id, skill_tower_baihu_card_id, skill_tower_zhuque_card_id,
                               skill_tower_xuanwu_card_id, skill_tower_common_card_id};
    return std::ranges::any_of(cards, [&](E_g_global_var card) { return TableUtil::GetGlobalVarInt(card) == heroId; });
}

}  // namespace

void UI_HeroSmallCard::describe(Fields& f) {
    f.field("HeroName", heroName_);
    f.field("RarityBackdrop", rarityBackdrop_);
    f.field("HeroIcon", heroIcon_);
    f.field("SkillIcon", skillIcon_);
    f.field("LevelText", levelText_);
    f.field("StageBg", stageBg_);
    f.field("StageText", stageText_);
    f.field("SoldierType", soldierType_);
    f.field("FactionIcon", factionIcon_);
    f.field("LockedIcon", lockedIcon_);
    f.field("BottomBg", bottomBg_);
    f.field("PowerText", powerText_);
    f.field("ExpText", expText_);
    f.field("Shadow", shadow_);
    f.field("PickIcon", pickIcon_);
    f.field("NormalBorder", normalBorder_);
    f.field("OnLegionPanel", onLegionPanel_);
    f.field("InBattleArrayIcon", inBattleArrayIcon_);
    f.field("InArenaBattleArrayIcon", inArenaBattleArrayIcon_);
    f.field("InRealTimeFightArrayIcon", inRealTimeFightArrayIcon_);
    f.field("HasHeroWishYuanFenPanel", wishMark_);
    f.field("CostIcon", costIcon_);
    f.field("CostNumText", costNumText_);
    f.method("OnClick", &UI_HeroSmallCard::OnClick);
}

void UI_HeroSmallCard::Initialize(HeroPtr hero, HeroAction click, SmallCardLook look) {
    // Clearing comes before the fields change and listening after, since Appear reads hero_
    // without a check for null.
    TryClear();
    hero_ = std::move(hero);
    clickCb_ = std::move(click);
    look_ = look;
    MarkBeReady();
    TryListen();
}

void UI_HeroSmallCard::Appear() {
    EventBehaviour::Appear();
    // Draws once for the present state; the listener below covers later changes.
    SetInfo();
    listen(hero_->eventUpdate, &UI_HeroSmallCard::SetInfo);
}

void UI_HeroSmallCard::SetInfo() {
    // The card book holds only untouched heroes, about whose growth there is nothing to tell.
    const bool hasOwnState = hero_->isNormal() && !look_.isInCardBook;
    showPortrait();
    showKind();
    showGrowth(hasOwnState);
    showLineUps(hasOwnState);
}

void UI_HeroSmallCard::showPortrait() {
    const bool colorful = isTowerCard(hero_->hero_id());
    CardArt::showRarity(*rarityBackdrop_, "small_card_", *hero_, colorful);
    CardArt::showRarity(*normalBorder_, "propframe_", *hero_, colorful);
    heroName_->setText(StringUtil::GetHeroFullName(hero_->hero_id()));

    const bool teaches = hero_->type() == E_g_hero_type::skill;
    skillIcon_->setActive(teaches);
    // An ordinary hero is finished here. A skill hero gets two layers instead: the skill's icon,
    // and a frame chosen by the rarity of the skill's row, so rarity 3 gives "skill_hole_3".
    if (!teaches) return heroIcon_->setSprite(Sprite::named(hero_->heroStat().icon));
    const g_hero_skill& skill = HeroState::heroSkillStat(hero_->passivelySkillId());
    skillIcon_->setSprite(Sprite::named(skill.icon));
    heroIcon_->setSprite(Sprite::named(fmt::format("skill_hole_{}", skill.rarity)));
}

void UI_HeroSmallCard::showKind() {
    CardArt::showFaction(*factionIcon_, *hero_);
    CardArt::showSoldierType(*soldierType_, *hero_);
    // The cost number is written even when its icon is off; the icon needs both a normal hero and
    // a look that asks for it.
    costIcon_->setActive(hero_->isNormal() && look_.showCostNum);
    costNumText_->setText(int{hero_->cost()});
}

void UI_HeroSmallCard::showGrowth(bool shown) {
    levelText_->setActive(shown);
    // Stage 0 has no badge; stage 2 reads "+2".
    stageBg_->setActive(shown && hero_->stage() > 0);
    bottomBg_->setActive(shown);
    // Power and food value exclude each other, by the same flag.
    powerText_->setActive(shown && !look_.showExp);
    expText_->setActive(shown && look_.showExp);
    lockedIcon_->setActive(shown && hero_->isProtect());
    wishMark_->setActive(shown && look_.isShowYuanFen);
    // Texts of hidden parts keep their old values, which are written afresh when the parts are
    // next shown.
    if (!shown) return;

    const std::string level = StringUtil::ToLocal("ui_common_level") + std::to_string(hero_->level());
    levelText_->setText(StringUtil::ToSize(StringUtil::ToColor(level, "#ffffff"), smallFont));
    stageText_->setText(fmt::format("+{}", hero_->stage()));
    if (look_.showExp)
        return expText_->format("ui_herosmallcard_exp",
                                StringUtil::ToUnit(hero_->growth<HeroTraining>().GetHeroExp(), smallFont));
    // Power has an event of its own, so it is followed apart from the redraw in SetInfo. The
    // getter prefers the look's function and falls back to the hero's power when none was given.
    // It holds a copy of that function but only a raw pointer to the hero.
    powerText_->follow(
        hero_->eventUpdatePropertyPower,
        [hero = hero_.get(), power = look_.power] { return power ? power(*hero) : hero->power(); },
        UI_PowerShow::DescType::None);
}

void UI_HeroSmallCard::showLineUps(bool shown) {
    // The marks are ranked. A hero in both the battle and the arena line-up shows the battle icon
    // alone, and the real-time icon appears only for an owned hero who is in neither. The legion
    // panel takes the place of the normal border.
    const bool fielded = shown && (hero_->InBattleArray() || hero_->InArenaBattleArray());
    onLegionPanel_->setActive(fielded);
    normalBorder_->setActive(!fielded);
    inBattleArrayIcon_->setActive(fielded && hero_->InBattleArray());
    inArenaBattleArrayIcon_->setActive(fielded && !hero_->InBattleArray());
    inRealTimeFightArrayIcon_->setActive(shown && !fielded && hero_->haveOwned() && hero_->InRealTimeFightArray());
}

void UI_HeroSmallCard::SetSelect(bool chosen, bool hideShadow) {
    pickIcon_->setActive(chosen);
    // The shadow lies on cards that are not chosen, unless the caller wants none: (false, false)
    // shows it, while (true, false) and (false, true) do not.
    ShowShadow(!hideShadow && !chosen);
}

// Does nothing without an action or while PreventEvent is on.
void UI_HeroSmallCard::OnClick() {
    // Copies, as the action may give this card another hero.
    if (const HeroAction click = clickCb_; click && !prevent_) click(HeroPtr(hero_));
}

}  // namespace legions
