/*
 * Fills a small hero card in a list, with its skills, and passes clicks on. Initialized settles
 * owned_ first, because the buttons, the power, the skill rows and OnClick depend on it. Cards
 * that do not count as owned offer the way to the hero's sources instead of the click action.
 */
#include "heroes/cards/hero_smriti_card.h"

#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/cards/card_art.h"
#include "heroes/model/hero_state.h"
#include "player/items/item_hooks.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

// One skill line of the card: the name with a gem when unlocked, or with a lock otherwise.
class HeroSmritiCardInfo final : public Component {
public:
    void Init(const cs_hero_passively_skill& record, bool unlocked) {
        const g_hero_skill& skill = HeroState::heroSkillStat(record.skill_id);
        name_->setText(skill.name);
        lock_->setActive(!unlocked);
        icon_->setActive(unlocked);
        // Monster skills share one gem; the others take theirs from the skill's rarity.
        const bool monster = HeroState::isMonsterSkill(record.skill_id);
        icon_->setSprite(Sprite::named(monster ? "diamond_monster" : fmt::format("diamond_{}", skill.rarity)));
    }

    void describe(Fields& f) override {
        f.field("SkillName", name_);
        f.field("Gem", icon_);
        f.field("Lock", lock_);
    }

private:
    Ref<UIText> name_;
    Ref<Image> icon_;
    Ref<Node> lock_;
};

LEGIONS_COMPONENT(HeroSmritiCardInfo);
LEGIONS_COMPONENT(HeroSmritiCard);

void HeroSmritiCard::describe(Fields& f) {
    f.field("Name", name_);
    f.field("Level", level_);
    f.field("CardInfo", cardInfo_);
    f.field("power", power_);
    f.field("Tf", rows_);
    f.field("Shadow", shadow_);
    f.field("Tick", tick_);
    f.field("hang", hang_);
    f.field("GoGet", goGet_);
    f.field("Portrait", icon_);
    f.field("Background", background_);
    f.field("Prof", prof_);
    f.method("OnClick", &HeroSmritiCard::OnClick);
    f.method("showSources", &HeroSmritiCard::showSources);
}

void HeroSmritiCard::Initialized(HeroPtr hero, HeroAction click, HeroRSListCellType type, bool shadow) {
    hero_ = std::move(hero);
    click_ = std::move(click);
    // A monster template that nobody owns is offered like any other card to go and get.
    owned_ = (type == HeroRSListCellType::Skill || type == HeroRSListCellType::Monster) && hero_->haveOwned();
    // owned_ holds only in the skill and monster lists. In a list of another type even a hero the
    // player has gets the go-and-get button and ignores OnClick.
    shadow_->setActive(shadow);
    tick_->setActive(false);
    hang_->setActive(owned_);
    goGet_->setActive(!owned_);
    name_->setText(hero_->name());
    level_->format("ui_materialsskilllevel", int{hero_->level()});
    icon_->setSprite(Sprite::named(hero_->heroStat().icon));
    CardArt::showRarity(*background_, "small_card_", *hero_, hero_->IsMonsterCard());
    showSkills();

    // Skill cards have no power or soldier type to show, even when owned.
    const bool fights = owned_ && !hero_->isSkillCard();
    power_->setActive(fights);
    power_->Initialize(hero_->power(), UI_PowerShow::DescType::None);
    prof_->setActive(fights);
    // Called after the switch above because it sets visibility too: an owned hero that is not
    // normal has the icon hidden again.
    if (fights) CardArt::showSoldierType(*prof_, *hero_);
}

void HeroSmritiCard::showSkills() {
    // Rows of an earlier hero are removed first, otherwise a reused card would list both heroes'
    // skills.
    clearCells(*rows_, cardInfo_->node());
    // Slots count from 1 up to and including the rarity's number. Empty slots are skipped, so four
    // slots with the second empty give three rows.
    for (uint8_t slot = 1; slot <= hero_->rarityStat().passively_skill_cnt; ++slot) {
        const cs_hero_passively_skill& record = hero_->getHeroPassivelySkill(slot);
        if (record.skill_id == 0) continue;
        // Only reports; the row is still added below.
        if (owned_ && slot != 1 && hero_->isSkillCard()) reportStraySkill(record.skill_id);
        addCell(*rows_, *cardInfo_).Init(record, hero_->isUnlockPassivelySlot(slot));
    }
}

// A card that teaches a skill holds it in its first slot only; what stands elsewhere is a fault of the server's.
void HeroSmritiCard::reportStraySkill(uint32_t skillId) {
    if (!isDebugBuild()) return;
    logError("不该出现的特技卡特技id：{}", skillId);
    logError("不该出现的特技卡特技name：{}", StringUtil::ToLocal(HeroState::heroSkillStat(skillId).name));
}

void HeroSmritiCard::showSources() {
    ItemHooks::openSourceTrace(E_g_trace_type::hero_special, hero_->hero_id());
}

// The shadow and the tick are opposites here. Initialized resets both, so a selection has to be
// set after it.
void HeroSmritiCard::SetSelect(bool chosen) {
    shadow_->setActive(!chosen);
    tick_->setActive(chosen);
}

void HeroSmritiCard::OnClick() {
    // The action is copied before the call, because it may set this card up again and so replace
    // click_ while it is still running. The hero is passed as its own pointer for the same reason.
    // An empty action does nothing.
    if (const HeroAction click = click_; click && owned_) click(HeroPtr(hero_));
}

}  // namespace legions
