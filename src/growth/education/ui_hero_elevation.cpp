/*
 * Drives the page on which a hero breaks through to its next stage. RefreshInfo draws the stages,
 * the cost and the attributes from heroState, while RefreshExp draws the experience pool with what
 * the chosen heroes would add. Choosing or removing heroes changes only selectedHeros and runs
 * RefreshExp; nothing is spent until OnButtonBreach has passed its checks and questions and breach
 * sends the guids. The answer, good or bad, empties the selection.
 */
#include <algorithm>

#include "base/log.h"
#include "base/math/capped_sum.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "growth/details/hero_tab_page.h"
#include "growth/details/ui_hero_details_base.h"
#include "growth/education/hero_feeding.h"
#include "growth/education/ui_add_exp_card.h"
#include "growth/growth_targets.h"
#include "heroes/attrs/ui_educate_battle_attr.h"
#include "heroes/feedback/growth_step.h"
#include "heroes/growth/hero_breakthrough.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_state.h"
#include "heroes/skills/hero_passive_skills.h"
#include "heroes/views/genius_details_data.h"
#include "heroes/views/ui_hero_genius_cell.h"
#include "player/cells/ui_item.h"
#include "player/items/item_needs.h"
#include "tables/rows.h"
#include "tables/rules/hero_rules.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/warning_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Prop = E_g_battle_prop;

const HeroTabPage page(HeroPageHost::educate, E_g_function::hero_break);

const std::vector<Prop> displayAttr{Prop::hp_max, Prop::atk, Prop::dfn, Prop::s_dfn};
const SortUtil::SortTypes sortTypes{CommonInfoType::rarity, CommonInfoType::isNormal, CommonInfoType::id,
                                    CommonInfoType::guid};
// showSkillTip looks at the slots from 1 up to and including this one.
constexpr uint8_t kSkillSlotsOpenedByBreaks = 3;

/// A share of a need; a need of nothing is no share, rather than a division by zero.
float shareOf(uint32_t exp, uint32_t need) {
    // Examples: 50 of 200 gives 0.25, and 300 of 200 is held at 1 so that the bar does not
    // overfill. The casts matter, as whole-number division would give 0 for an unfinished pool.
    return need == 0 ? 0.0f : std::min(1.0f, static_cast<float>(exp) / static_cast<float>(need));
}

/// A hero's breakthrough to its next stage: the item, the level, and the pool of experience that other heroes fill.
class UI_HeroElevation final : public UI_HeroDetails_Base {
public:
    void describe(Fields& f) override {
        f.field("CurStage", curStage_);
        f.field("NextStage", nextStage_);
        f.field("Attrs", attrs_);
        f.field("BtnBreach", btnBreach_);
        f.field("WarningText", warningText_);
        f.field("NormalText", normalText_);
        f.field("NeedItem", needItem_);
        f.field("ExpPanel", expPanel_);
        f.field("ExpText", expText_);
        f.field("ExpFill", expFill_);
        f.field("ExpFillProjected", expFillProjected_);
        f.field("BottomPne", bottomPne_);
        f.field("List", list_);
        f.field("Card", card_);
        f.field("GeniusCell", geniusCell_);
        f.field("SkillTip", skillTip_);
        f.method("OnButtonChoiceHeroNeed", &UI_HeroElevation::OnButtonChoiceHeroNeed);
        f.method("OnButtonBreach", &UI_HeroElevation::OnButtonBreach);
        f.method("OnButtonGenius", &UI_HeroElevation::OnButtonGenius);
    }

private:
    void onCreate() override {
        btnBreach_->node().setName(forceGuide::getName_HeroUpgrade_UpgradeBtn());
        // The list's cards report a removal to RemoveCell, which changes the selection and shows
        // the list again.
        feeding_.bind(*list_, *card_, [this](const HeroPtr& hero) { RemoveCell(hero); });
    }

    void onEnable() override {
        UI_HeroDetails_Base::onEnable();
        // Redraws a page that is enabled again; an enabling before it has appeared is left to
        // Appear.
        if (appeared()) RefreshInfo();
    }

    void Appear() override {
        for (const Prop property : displayAttr) (*attrs_)[property].Initialize(property, heroState->atkType(), 0);
        // Cleared before the base class appears, so that heroes chosen in an earlier showing are
        // not offered for this one.
        selectedHeros.clear();
        UI_HeroDetails_Base::Appear();
    }

    void OnUpdate() override { RefreshInfo(); }

    HeroBreakthrough breakthrough() const { return heroState->growth<HeroBreakthrough>(); }

    /// The experience that the current stage needs; nothing at a stage without a condition.
    uint32_t needExp() const {
        const g_hero_stage_condition* condition = g_hero_stage_condition_k.find(heroState->stage());
        return condition ? condition->need_exp : 0;
    }

    void RefreshInfo() {
        if (!heroState) return;
        const uint8_t stage = heroState->stage();
        const uint8_t next = stage + 1;
        curStage_->setText("+" + std::to_string(stage));
        nextStage_->setText("+" + std::to_string(next));
        // No next stage means that the hero is at its last. The texts above are set regardless,
        // but the next stage's node is hidden then, so its number is not seen.
        const bool hasNext = breakthrough().nextStageStat() != nullptr;
        bottomPne_->setActive(hasNext);
        nextStage_->node().setActive(hasNext);
        // Runs before the early return, so the chosen heroes and the pool are refreshed at the
        // last stage too.
        RefreshExp();
        if (!hasNext) return showTheLastStage();

        showGenius(next);
        showSkillTip(next);
        const uint32_t need = needExp();
        expPanel_->setActive(need != 0);
        // This bar shows the pool alone; the projected bar, filled in RefreshExp, adds what the
        // chosen heroes would give.
        if (need != 0) expFill_->setFillAmount(shareOf(heroState->stageExp(), need));
        // Asked for only after the check for a next stage, as the condition and cost describe the
        // step up to it.
        const auto [condition, consumption] = breakthrough().stageConditionStat();
        needItem_->InitByItem(ItemNeed(heroState->owner(), consumption.need_item_id,
                                       HeroUtil::RarityConsumeValue(heroState->rarity(), consumption.need_value)));
        // A level equal to the need is enough: at a need of 40, level 39 is too low and 40 passes.
        const bool tooLow = heroState->level() < condition.need_hero_level;
        warningText_->node().setActive(tooLow);
        normalText_->node().setActive(!tooLow);
        if (tooLow) warningText_->format("ui_herobreach_herolevelwarningtips", int{condition.need_hero_level});
        // The look of the button follows the level alone. Missing items or experience are dealt
        // with when it is pressed, where the player can be told about them.
        btnBreach_->ChangeState(!tooLow);
        // Both stages are read in full so each attribute can show its value now beside the one
        // after the breakthrough; a property absent from a stage counts as 0.
        const PropertyMap now = heroState->heroPropertyStage(stage), then = heroState->heroPropertyStage(next);
        for (const Prop property : displayAttr) {
            (*attrs_)[property].Initialize(property, heroState->atkType(), 0, now.valueOr0(property),
                                           then.valueOr0(property));
        }
    }

    void showTheLastStage() {
        geniusCell_->node().setActive(false);
        skillTip_->node().setActive(false);
        // There is no later stage to compare with, so the attributes take their closing form with
        // the current values only.
        const PropertyMap now = heroState->heroPropertyStage(heroState->stage());
        for (const Prop property : displayAttr) {
            (*attrs_)[property].InitMax(property, heroState->atkType(), 0, now.valueOr0(property));
        }
    }

    void showGenius(uint8_t next) {
        const auto& geniuses = heroState->HeroGenius();
        const auto found = std::ranges::find_if(geniuses, [&](const HeroState::Genius& genius) {
            // The list may hold entries of other heroes or stages, so both must match. When none
            // does, the cell is hidden and not filled.
            return genius.HeroGenius->hero_id == heroState->hero_id() && genius.HeroGenius->stage == next;
        });
        geniusCell_->node().setActive(found != geniuses.end());
        if (found != geniuses.end()) geniusCell_->Initialize(*heroState, *found);
    }

    void showSkillTip(uint8_t next) {
        skillTip_->node().setActive(false);
        for (uint8_t slot = 1; slot <= kSkillSlotsOpenedByBreaks; ++slot) {
            // The first slot opened by exactly the next stage gives the tip, and the loop stops
            // there, so at most one slot is named.
            if (HeroPassiveSkills::GetPassivelySkillUnlockStage(slot) != next) continue;
            skillTip_->node().setActive(true);
            skillTip_->format("ui_herobreach_nextunlockskill_tips", int{slot});
            return;
        }
    }

    uint32_t gain() const {
        uint32_t sum = 0;
        // Summed with cappedSum because many heroes together could pass what 32 bits hold, and a
        // wrapped total would look like a small gain.
        for (const HeroPtr& hero : selectedHeros) sum = cappedSum(sum, breakthrough().AffordStageExp(*hero));
        return sum;
    }

    void RefreshExp() {
        // Sorts the selection itself, not a copy, so the list and the guids sent later follow this
        // order.
        SortUtil::SortTemp(selectedHeros, SortOrder::Descending, sortTypes);
        const uint32_t pool = heroState->stageExp();
        const uint32_t added = gain();
        const uint32_t need = needExp();
        expFillProjected_->setFillAmount(shareOf(pool + added, need));
        // The gain is shown apart from the pool: 120 with 30 to come reads "120+30", and just
        // "120" when nothing is added.
        const std::string have = std::to_string(pool) + (added != 0 ? "+" + std::to_string(added) : std::string());
        expText_->format("ui_heroelevation_expTips", have, need);
        feeding_.show(selectedHeros);
    }

    void OnButtonChoiceHeroNeed() {
        HeroFeeding::pick({
            .chosen = selectedHeros,
            .filter =
                [broken = heroState](const HeroPtr& hero) {
                    return hero != broken && hero->rarity() >= idOf(E_g_hero_rarity::blue) &&
                           hero->growth<HeroTraining>().CanBeUpgrade();
                },
            .done =
                [self = keep(this)](const std::vector<HeroPtr>& chosen) {
                    // The answer replaces the selection instead of adding to it; the picker was
                    // given the earlier choice to start from.
                    self->selectedHeros = chosen;
                    self->RefreshExp();
                },
        });
    }

    void RemoveCell(const HeroPtr& hero) {
        std::erase(selectedHeros, hero);
        RefreshExp();
    }

    void OnButtonGenius() { UIWindowMgr::open("UI_GeniusDetails", UI_HeroGeniusDetails::Data(heroState)); }

    void OnButtonBreach() {
        // An empty choice is refused only where the breakthrough asks for cards; elsewhere it goes
        // on with no guids.
        if (breakthrough().UpgradeNeedCards() && selectedHeros.empty()) {
            return UIDlgMgr::showMessage("ui_failTips_herotrain_havenochoice");
        }
        Guids guids;
        for (const HeroPtr& hero : selectedHeros) guids.push_back(hero->hero_guid());
        // The questions come only before a breakthrough that may be made; lacking the item, the player is shown where
        // it comes from.
        using Can = HeroBreakthrough::E_CanUpgradeStage;
        const Can check = breakthrough().canStageUpgrade(guids);
        if (check == Can::notEnoughItem) {
            return UITools::NotEnoughTipsItem(breakthrough().stageConditionStat().second.need_item_id);
        }
        if (!allowed(check, Can::OK, breakthroughWords)) return;

        // Too little experience is a warning and not a refusal. With 100 in the pool, 50 from the
        // heroes and a need of 200 the player is asked; a stage that needs nothing is never short.
        const bool shortOfExp = cappedSum(heroState->stageExp(), breakthrough().HerosAffordStageExp(guids)) < needExp();
        // The heroes and their guids are copied, so what the player confirms is what is sent, even
        // if the selection changes while a question is open.
        const auto used = selectedHeros;
        // Runs after the warning: HeroFeeding::confirm asks about the heroes to be used up, and
        // its go-ahead leads to breach.
        const auto go = [self = keep(this), used, guids] {
            HeroFeeding::confirm(used, DlgTypeWithIgnore::hero_elevation_precious,
                                 DlgTypeWithIgnore::hero_elevation_educated, [self, guids] { self->breach(guids); });
        };
        WarningUtil::DestroyWarning(go, {{shortOfExp, "ui_warningTips_heroelevationcanNotLevelup",
                                          DlgTypeWithIgnore::hero_elevation_cannotLevelup}});
    }

    void breach(const Guids& guids) {
        // The hero is held apart from heroState, so the step and its request stay with the hero
        // they began for if the page moves on to another.
        const HeroPtr hero = heroState;
        GrowthSteps::breakthrough(hero, [self = keep(this), hero, guids](Answer answered) {
            hero->growth<HeroBreakthrough>().upgradeStage(
                [self, answered](const Verdict& verdict) {
                    // The heroes chosen are gone or refused either way.
                    self->selectedHeros.clear();
                    self->RefreshExp();
                    // Passed on last, so whatever the growth step does with the verdict finds the
                    // selection already empty.
                    answered(verdict);
                },
                guids);
        }).run();
    }

    // The heroes chosen to be used up, kept in the order in which RefreshExp sorted them. Every
    // change to it has to be followed by RefreshExp, or the list, the text and the bar fall
    // behind.
    std::vector<HeroPtr> selectedHeros;
    HeroFeeding feeding_;

    Ref<UIText> curStage_, nextStage_, warningText_, normalText_, expText_, skillTip_;
    Ref<UI_EducateBattleAttrContainer> attrs_;
    Ref<UIComButton> btnBreach_;
    Ref<UIItem> needItem_;
    Ref<Node> expPanel_, bottomPne_;
    Ref<Image> expFill_, expFillProjected_;
    Ref<RecycleScroller> list_;
    Ref<UI_AddExp_Card> card_;
    Ref<UI_HeroGeniusCell> geniusCell_;
};
LEGIONS_COMPONENT(UI_HeroElevation);

}  // namespace
}  // namespace legions
