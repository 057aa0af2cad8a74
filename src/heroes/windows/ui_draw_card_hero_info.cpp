/*
 * Presents one hero: card, attack type, aptitude, active skill and four passive slots. Windows
 * that hold a hero open it by name with their own record, while code that knows just an id goes
 * through ItemHooks::openHeroInfo, which is filled at the end and fetches a display hero first.
 * OnOpen stores the hero before anything else, because the skill setup and the button handlers all
 * read it from there.
 */
#include "heroes/card_hooks.h"
#include "heroes/cards/card_art.h"
#include "heroes/cards/ui_hero_card.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "heroes/skills/hero_passive_skills.h"
#include "heroes/views/skill_views.h"
#include "heroes/views/ui_hero_aptitude.h"
#include "heroes/views/ui_hero_passively_cell.h"
#include "heroes/windows/hero_show_data.h"
#include "player/items/item_hooks.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr int passiveCells = 4;

class UI_DrawCard_Hero_Skill final : public Component {
public:
    void Init(const HeroState& hero, uint32_t skillId, bool isActive) {
        const g_hero_skill& skill = HeroState::heroSkillStat(skillId);
        name_->setText(skill.name);
        // Icon and description are both fixed at level 1, whatever level the hero's own skill has;
        // change the two together or they will disagree.
        icon_->Init(skillId, isActive, 1);
        desc_->setText(HeroUtil::GetSkillDesc(hero.hero_id(), skill, HeroUtil::GetSkillState(skill, 1), isActive));
    }

    void describe(Fields& f) override {
        f.field("SkillIcon", icon_);
        f.field("SkillName", name_);
        f.field("SkillDesc", desc_);
    }

private:
    Ref<UIHeroSkill> icon_;
    Ref<UIText> name_, desc_;
};
LEGIONS_COMPONENT(UI_DrawCard_Hero_Skill);

class UI_DrawCardHeroInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Card", card_);
        f.field("SkillCell", skillCell_);
        f.field("Character", character_);
        f.field("heroBaseAttr", aptitude_);
        f.field("TarceText", traceDoor_);
        f.field("HeroDetailsBtn", detailsDoor_);
        f.field("HeroComment", commentDoor_);
        f.field("m_HeroPassivelySkillCell", passiveCell_);
        f.field("PassivelySkillGrid", passiveGrid_);
        f.method("OnOpen", &UI_DrawCardHeroInfo::OnOpen);
        f.method("OnButtonTrace", &UI_DrawCardHeroInfo::OnButtonTrace);
        f.method("OnButtonHeroDetails", &UI_DrawCardHeroInfo::OnButtonHeroDetails);
        f.method("OnButtonHeroComment", &UI_DrawCardHeroInfo::OnButtonHeroComment);
    }

private:
    void OnOpen(const DrawCardHeroInfoParam& param) {
        hero_ = param.hs;
        // The card tells the name and the cost.
        card_->Initialize(hero_);
        // The text key is built from the enumerator's name, so renaming an attack type also needs
        // a new text row.
        character_->setText("ui_hero_stat_AtkType_" + enumName(hero_->atkType()));
        aptitude_->Initialize(hero_->heroStat());
        InitHeroSkill();
        traceDoor_->setActive(param.showTrace);
        // The handlers of these two doors call their hooks without a test, so a door counts as
        // leading somewhere only if its hook is filled and the opener asked for the doors.
        showIfItLeads(*detailsDoor_, param.showTrace && CardHooks::openHeroDetails);
        showIfItLeads(*commentDoor_, param.showTrace && CardHooks::openHeroComment);
    }

    void InitHeroSkill() {
        // An id of 0 means that the hero has no active skill: the cell is hidden and Init is
        // skipped, so 0 is not looked up in the skill table.
        skillCell_->setActive(hero_->activelySkillId() != 0);
        if (hero_->activelySkillId() != 0) skillCell_->Init(*hero_, hero_->activelySkillId(), true);

        for (uint8_t place = 1; place <= passiveCells; ++place) {
            // Takes the page the hero itself is on, so these are the slots of that page and not
            // always slots 1 to 4. The cells get default settings and therefore only display.
            const uint8_t slot = HeroPassiveSkills::displaySlot(hero_->passivelyCurrentPage(), place);
            addCell(*passiveGrid_, *passiveCell_).Initialize(hero_, slot);
        }
    }

    void OnButtonTrace() { ItemHooks::openSourceTrace(E_g_trace_type::hero_special, hero_->hero_id()); }
    // Passes on the display hero for the id, not the hero held here, which may be a different
    // object when the opener supplied its own.
    void OnButtonHeroDetails() { CardHooks::openHeroDetails(CardArt::displayHero(hero_->hero_id())); }
    void OnButtonHeroComment() { CardHooks::openHeroComment(hero_->hero_id()); }

    Ref<UI_HeroCard> card_;
    Ref<UI_DrawCard_Hero_Skill> skillCell_;
    Ref<UIText> character_;
    Ref<UI_HeroAptitude> aptitude_;
    Ref<Node> traceDoor_, detailsDoor_, commentDoor_, passiveGrid_;
    Ref<UI_HeroPassivelyCell> passiveCell_;
    HeroPtr hero_;
};
LEGIONS_COMPONENT(UI_DrawCardHeroInfo);

// Kept at namespace scope so that the hook is filled during static initialisation, with no call
// needed from elsewhere.
const auto opening = ItemHooks::openHeroInfo.fill([](uint16_t heroId, bool showTrace) {
    UIWindowMgr::open("UI_DrawCardHeroInfo", DrawCardHeroInfoParam(CardArt::displayHero(heroId), showTrace));
});

}  // namespace
}  // namespace legions
