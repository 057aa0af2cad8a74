// The skill tab of the hero details window: the active skill, and the passive slots of one of the three pages.
#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "growth/details/hero_tab_page.h"
#include "growth/details/ui_hero_details_base.h"
#include "growth/growth_targets.h"
#include "growth/skills/skill_windows_data.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "heroes/skills/hero_passive_skills.h"
#include "heroes/views/skill_views.h"
#include "heroes/views/ui_hero_passively_cell.h"
#include "player/functions/func_util.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr uint8_t kPages = 3;
/// The skill's name before its description; gold, where the dark theme needs a light colour.
constexpr const char* kNameColour = "#e0b457";

const HeroTabPage page(HeroPageHost::details, E_g_function::hero_details_tab_skill);

/// The hero's active skill, with its description.
class UI_HeroSkillCell final : public UI_HeroDetails_BaseWithoutEvent {
public:
    void describe(Fields& f) override {
        f.field("SkillIcon", icon_);
        f.field("SkillDesc", desc_);
        f.field("DescScroll", scroller_);
        f.field("NoSkill", noSkill_);
    }

protected:
    void Appear() override {
        UI_HeroDetails_BaseWithoutEvent::Appear();
        const g_hero_skill* skill = g_hero_skill_k.find(heroState->activelySkillId());
        // The icon is initialised even for a hero without an active skill, with id 0, so that it
        // does not keep the skill of the hero shown before.
        icon_->Init(skill ? skill->id : 0, true, 1);
        noSkill_->setActive(!skill);
        scroller_->setActive(skill != nullptr);
        if (!skill) return;
        const std::string name = ColorUtil::FillStrColor(StringUtil::ToLocal(skill->name), kNameColour);
        // The name comes from the skill's row, but the description is looked up by the hero's id,
        // at level 1.
        desc_->setText(name + "[NBS]" + HeroUtil::GetHeroActivelySkillDesc(heroState->hero_id(), 1));
    }

private:
    Ref<UIHeroSkill> icon_;
    Ref<UIText> desc_;
    Ref<Node> scroller_, noSkill_;
};
LEGIONS_COMPONENT(UI_HeroSkillCell);

// Shows one page of passive slots at a time. A page toggle leads to onToggle, which asks the
// server to change the page of an owned hero and fills the slots without waiting for the answer.
class UI_HeroDetails_Skill final : public UI_HeroDetails_Base {
public:
    void describe(Fields& f) override {
        f.field("SkillCell", activeSkill_);
        f.field("PassivelySkillCell", cell_);
        f.field("PassivelySkillGrid", grid_);
        f.field("PassivelySkillArea", passiveArea_);
        f.field("MultiSelect", multiSelect_);
        f.field("PageToggles", pages_);
        f.field("ReplaceBtn", replace_);
        f.method("OnButtonReplace", &UI_HeroDetails_Skill::OnButtonReplace);
    }

protected:
    void Appear() override {
        UI_HeroDetails_Base::Appear();
        activeSkill_->Initialize(heroState);
        multiSelect_->setActive(false);
        replace_->setName(forceGuide::getName_HeroSkillAttend());
        selectPage_ = heroState->passivelyCurrentPage();
        // A hero that is not owned, or whose rarity has no passive slots, gets no passive area.
        passiveArea_->setActive(heroState->haveOwned() && slotsOnPage() > 0);
        // Comes last because the slots are filled from onToggle alone, which reads the hero and
        // the page set above.
        showPageToggles();
    }

private:
    uint8_t slotsOnPage() const { return heroState->rarityStat().passively_skill_cnt; }

    void showPageToggles() {
        std::vector<UIToggleContainer::Tab> tabs;
        for (uint8_t index = 0; index < kPages; ++index) {
            // The pages count from 0 in the code and from 1 in the text keys, so page 0 is
            // labelled by ui_hero_skill_suit_1.
            tabs.push_back({fmt::format("ui_hero_skill_suit_{}", index + 1), nullptr,
                            whileAlive(this, [this, index] { onToggle(index); })});
        }
        pages_->showTabs(tabs, heroState->passivelyCurrentPage());
    }

    void onToggle(uint8_t chosen) {
        // Checking the page that the hero already uses sends nothing. This covers the first
        // display as well as the return to the old page after a refusal, which would otherwise
        // send another request.
        if (heroState->haveOwned() && chosen != heroState->passivelyCurrentPage()) changePage(chosen);
        // Set before showSlots, which works out its slots from this page.
        selectPage_ = chosen;
        showSlots();
    }

    /// Only an accepted change says so; a refused one goes back to the page that the hero keeps.
    void changePage(uint8_t chosen) {
        // Cached before the request, while the hero still has the old page, so that Show after an
        // accepted change has the earlier power to compare with.
        PowerCacher::Cache();
        heroState->growth<HeroPassiveSkills>().RequestChangeSkillPage(
            chosen, whileWaiting([self = keep(this), hero = heroState](const Verdict& verdict) {
                if (allowed(verdict)) {
                    UIDlgMgr::showMessage("ui_hero_skill_change_skill_page");
                    PowerCacher::Show();
                } else if (self && self->heroState == hero) {
                    self->pages_->SetChecked(hero->passivelyCurrentPage(), true);
                }
            }));
    }

    void showSlots() {
        clearCells(*grid_, cell_->node());
        for (uint8_t place = 1; place <= slotsOnPage(); ++place) {
            // The place counts within the page, the slot across all pages; the hero's records and
            // the cells go by slot.
            const uint8_t slot = HeroPassiveSkills::displaySlot(selectPage_, place);
            UI_HeroPassivelyCell& cell = addCell(*grid_, *cell_);
            // The guide looks for one cell by name, so the name goes to slot 1 and not to the
            // first cell of every page.
            if (slot == 1) cell.node().setName(forceGuide::getName_HeroPassivelyCell1());
            // A monster skill gets no update button. The eye button goes to a slot whose number
            // divides evenly by the positions on a page.
            const uint32_t skillId = heroState->getHeroPassivelySkill(slot).skill_id;
            // The slots only show; skills are put into them by the replace button.
            cell.Initialize(heroState, slot,
                            {.isUpdateBtn = !HeroState::isMonsterSkill(skillId),
                             .isShowEyeBtn = slot % HeroPassiveSkills::positionsOnPage() == 0});
        }
    }

    /// The replacing window on the hero's page, with no slot chosen.
    void OnButtonReplace() {
        // While the function is locked the player sees why, and no window opens.
        if (!FuncUtil::GetFuncUnlocked(E_g_function::hero_skill_passively_replace))
            return FuncUtil::FunctionIsCloseTip(E_g_function::hero_skill_passively_replace, true);
        UIWindowMgr::open("UI_HeroPassivelySkill",
                          UI_HeroPassivelySkill::skilldata(heroState, 0, heroState->passivelyCurrentPage()));
    }

    Ref<UI_HeroSkillCell> activeSkill_;
    Ref<UI_HeroPassivelyCell> cell_;
    Ref<Node> grid_, passiveArea_, multiSelect_, replace_;
    Ref<UIToggleContainer> pages_;
    // The page on show. It differs from the hero's current page while a change awaits its answer,
    // and when the player looks through the pages of a hero not owned.
    uint8_t selectPage_ = 0;
};
LEGIONS_COMPONENT(UI_HeroDetails_Skill);

}  // namespace
}  // namespace legions
