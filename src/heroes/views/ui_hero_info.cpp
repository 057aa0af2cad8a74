/*
 * Fills in a hero's summary from whichever parts the node offers. `Initialize` stores the hero and
 * the look, then writes what it treats as fixed: name, faction, cost, and experience or power.
 * `OnHeroUpdate` writes what can change, such as level, stage and line-up, and runs again on the
 * hero's update event if the look asks to listen.
 */
#include "heroes/views/ui_hero_info.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/cards/card_art.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_state.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/util/ui_tools.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroInfo);

using ObjectUtil::SetActiveIfNotNull;

// Parts bound with `optional` may be absent, so each use has to go through `SetActiveIfNotNull` or
// a test of its own.
void UI_HeroInfo::describe(Fields& f) {
    f.optional("HeroFaction", heroFaction_);
    f.optional("SoldierType", soldierType_);
    f.optional("HeroName", heroName_);
    f.optional("HeroLevel", heroLevel_);
    f.optional("HeroBreach", heroBreach_);
    f.optional("CharacterDesc", characterDesc_);
    f.optional("ExpNum", expNum_);
    f.optional("ExpNumUnit", expNumUnit_);
    f.optional("CostNum", costNum_);
    f.optional("HeroAtkType", heroAtkType_);
    f.optional("LevelPanel", levelPanel_);
    f.optional("BreachPanel", breachPanel_);
    f.optional("ExpPanel", expPanel_);
    f.optional("PowerBackdrop", powerBackdrop_);
    f.optional("CostPne", costPne_);
    f.optional("OnLegion", onLegion_);
    f.optional("InBattleArrayText", inBattleArrayText_);
    f.optional("InArenaBattleArrayText", inArenaBattleArrayText_);
    f.optional("LockState", lockState_);
    f.optional("AttrPanel", attrPanel_);
    f.optional("GiftHero", giftHero_);
    f.optional("HeroPower", heroPower_);
    f.field("AttrText", attrText_);
    f.field("AttrProgress", attrProgress_);
    f.field("powerType", powerType_);
}

void UI_HeroInfo::Initialize(HeroPtr heroState, HeroInfoLook look) {
    TryClear();
    MarkBeReady();
    hero_ = std::move(heroState);
    look_ = look;
    showIdentity();
    showExpOrPower();
    SetActiveIfNotNull(attrPanel_, look.showAttrPanel);
    if (look.showAttrPanel) CardArt::showNatures(*hero_, attrText_, attrProgress_);
    // Without this flag the gift mark is left as it stands, whereas the attribute panel above is
    // switched either way.
    if (look.showGifthero) SetActiveIfNotNull(giftHero_, hero_->isLock());
    // A hero that is not owned is drawn at once from here; an owned one is drawn in `Appear`,
    // which can also subscribe to its changes.
    hero_->haveOwned() ? TryListen() : OnHeroUpdate();
}

void UI_HeroInfo::Initialize(const g_hero& row) {
    Initialize(std::make_shared<HeroState>(row), {.listen = true});
}

void UI_HeroInfo::Appear() {
    EventBehaviour::Appear();
    OnHeroUpdate();
    if (look_.listen) listen(hero_->eventUpdate, &UI_HeroInfo::OnHeroUpdate);
}

void UI_HeroInfo::showIdentity() {
    if (heroName_) heroName_->setText(hero_->name());
    if (heroFaction_) CardArt::showFaction(*heroFaction_, *hero_);
    if (characterDesc_) characterDesc_->setText(hero_->aptitudeStat().character_desc);
    if (heroAtkType_) heroAtkType_->setText("ui_hero_stat_AtkType_" + enumName(hero_->atkType()));
    SetActiveIfNotNull(costPne_, look_.showCostNum && hero_->isNormal());
    if (costNum_) costNum_->setText(int{hero_->cost()});
}

void UI_HeroInfo::showExpOrPower() {
    SetActiveIfNotNull(expPanel_, look_.showExp);
    // The backdrop serves both experience and power, so either one brings it up. Power itself
    // gives way to experience: with `showExp` set, a normal hero has the backdrop and the
    // experience panel but no power.
    SetActiveIfNotNull(powerBackdrop_, look_.showExp || hero_->isNormal());
    if (!heroPower_) return;
    heroPower_->setActive(!look_.showExp && hero_->isNormal());
    const auto type = static_cast<UI_PowerShow::DescType>(powerType_);
    // This power is handed over once as a number; the ordinary one below is asked for again
    // through a callback tied to the power event.
    if (look_.isRichManPK) return heroPower_->Initialize(hero_->RichManPKPower, type);
    // The callback holds a plain pointer and relies on `hero_` to keep the hero alive.
    heroPower_->follow(hero_->eventUpdatePropertyPower, [hero = hero_.get()] { return hero->power(); }, type);
}

void UI_HeroInfo::OnHeroUpdate() {
    const HeroState& hero = *hero_;
    SetActiveIfNotNull(levelPanel_, hero.isNormal());
    if (heroLevel_) heroLevel_->setText(int{hero.level()});
    // Stage 0 has no breach to tell, so the panel is hidden and the text left alone; stage 3 reads
    // `+3`.
    SetActiveIfNotNull(breachPanel_, hero.isNormal() && hero.stage() > 0);
    if (heroBreach_ && hero.stage() > 0) heroBreach_->setText(fmt::format("+{}", hero.stage()));
    SetActiveIfNotNull(onLegion_, look_.showOnLegion && (hero.InBattleArray() || hero.InArenaBattleArray()));
    SetActiveIfNotNull(inBattleArrayText_, hero.InBattleArray());
    // The two line-up texts exclude each other: a hero in both arrays gets only the battle one.
    SetActiveIfNotNull(inArenaBattleArrayText_, hero.InArenaBattleArray() && !hero.InBattleArray());
    SetActiveIfNotNull(lockState_, hero.isProtect());
    if (soldierType_) CardArt::showSoldierType(*soldierType_, hero);
    if (look_.showExp && expNum_ && expNumUnit_)
        UITools::convertResourceCnt(*expNum_, *expNumUnit_, hero.growth<HeroTraining>().GetHeroExp());
}

}  // namespace legions
