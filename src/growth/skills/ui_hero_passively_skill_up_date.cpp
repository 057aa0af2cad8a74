// Raises the passive skill of one slot by using up a hero that has the same skill.
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/services/preferences.h"
#include "engine/ui/canvas/image.h"
#include "growth/growth_targets.h"
#include "growth/skills/skill_attempt.h"
#include "growth/skills/skill_texts.h"
#include "growth/skills/skill_windows_data.h"
#include "growth/skills/ui_hero_passively_skill_animation.h"
#include "heroes/card_hooks.h"
#include "heroes/cards/ui_hero_small_card.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_state.h"
#include "heroes/skills/hero_passive_skills.h"
#include "heroes/views/ui_hero_passively_cell.h"
#include "player/activities/ui_double.h"
#include "player/functions/func_util.h"
#include "player/state/player_state.h"
#include "player/widgets/ui_com_res.h"
#include "recruit/picker/select_false_card.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/se_result.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Consume = E_g_hero_skill_consume_type;
using Check = E_CanPassivelySkillLevelup;

// The player id is part of the key, so players sharing a device each have their own first visit:
// player 42 gets SkillUpDate42.
std::string firstVisitKey() {
    return fmt::format("SkillUpDate{}", PlayerState::current().playerId());
}

// hero_ and index_ name the slot to raise and are set on opening; source_ is the hero to be used
// up and is null until one is chosen. Add opens the picker, OnSelectDone takes the choice, and the
// two pay buttons go through Apply, Decide and CB to a SkillAttempt. Either outcome comes back to
// afterwards, which drops source_ and reads the slot anew. level_ and sourceSlot_ mean something
// only while source_ is set.
class UI_HeroPassivelySkillUpDateWindow final : public Component {
public:
    void describe(Fields& f) override {
        f.field("TargetCard", targetCard_);
        f.field("SourceCard", sourceCard_);
        f.field("SourceHero", sourceHero_);
        f.field("SkillCell", cellTemplate_);
        f.field("CellTf", cellPlace_);
        f.field("SkillName", skillName_);
        f.field("Percentum", percentum_);
        f.field("light", light_);
        f.field("LockDesc", lockDesc_);
        f.field("Money", money_);
        f.field("Dimand", diamonds_);
        f.field("MoneyProb", moneyChance_);
        f.field("DimandProb", diamondChance_);
        f.field("Double", double_);
        f.field("Animation", animation_);
        f.field("AddGameObject", add_);
        f.field("Archive", archive_);
        // The keys look alike but differ: Diamond and Moeny are the button nodes, while Dimand and
        // Money above are the prices.
        f.field("Diamond", diamondBtn_);
        f.field("Moeny", moneyBtn_);
        f.method("OnOpen", &UI_HeroPassivelySkillUpDateWindow::OnOpen);
        f.method("Add", &UI_HeroPassivelySkillUpDateWindow::Add);
        f.method("TbBut", &UI_HeroPassivelySkillUpDateWindow::TbBut);
        f.method("YbBtn", &UI_HeroPassivelySkillUpDateWindow::YbBtn);
        f.method("OpenFile", &UI_HeroPassivelySkillUpDateWindow::OpenFile);
    }

private:
    void OnOpen(const UI_HeroPassivelySkillUpDate::SkillUpDate& data) {
        double_->Initialized(E_g_activity_type::hero_skill_levelup_double_activity);
        // It hides itself while the activity does not run.
        double_->setActive(true);
        add_->setName(forceGuide::getName_SkillAdd());
        archive_->setName(forceGuide::getName_SkillArchive());
        diamondBtn_->setName(forceGuide::getName_SkillInheritDesc());
        moneyBtn_->setName(forceGuide::getName_SkillInsight());
        if (!Preferences::has(firstVisitKey())) {
            // The flag is written before the guide opens, so the guide starts on the first visit
            // only.
            Preferences::setInt(firstVisitKey(), 1);
            UIWindowMgr::forceGuide("SkillUpgradeTwo");
        }
        hero_ = data.heroState;
        index_ = data.solt;
        // Needs hero_ and index_, and fills skillInfo_, which the price lookup further down reads.
        UpdateSkillExp();
        cell_ = &addCell(*cellPlace_, *cellTemplate_);
        cell_->Initialize(hero_, index_);
        cell_->node().setLocalScale(Vec3(0.92f));
        targetCard_->Initialize(hero_);
        sourceHero_->setActive(false);
        // A slot of no skill, as a hero's own passive skill of none leaves it, has nothing to raise and no price.
        const g_hero_skill_rarity* prices = HeroSkill::getSkillRarityStat(skillInfo_.skill_id);
        // prices is null for a slot without a skill, and both prices then show 0.
        money_->InitByRes(E_g_res_type::money, prices ? prices->levelup_consume_type1_value : 0);
        diamonds_->InitByRes(E_g_res_type::diamond, prices ? prices->levelup_consume_type2_value : 0);
    }

    HeroPassiveSkills skills() const { return hero_->growth<HeroPassiveSkills>(); }

    void UpdateSkillExp() {
        // skillInfo_ is a copy, so it goes stale when the slot changes. This method has to run
        // again after each attempt, before anything compares levels or looks up prices.
        skillInfo_ = hero_->getHeroPassivelySkill(index_);
        skillName_->setText(skillTexts::nameWithLevel(skillInfo_.skill_id, skillInfo_.skill_level));
        // Both chances depend on source_ as well as on the slot, so a change of material also
        // calls for this method.
        moneyChance_->setText(chanceText(Consume::money));
        diamondChance_->setText(chanceText(Consume::diamond_real));
        const uint32_t gathered = skills().getSkillGuaranteeValueCurrenLevelup(skillInfo_.skill_id, index_);
        const uint32_t needed = HeroSkill::getSkillGuaranteeValueMaxLevelup(skillInfo_.skill_id);
        skillTexts::showGuarantee(*percentum_, *light_, gathered, needed);
    }

    std::string chanceText(Consume consume) const {
        // Without a material there is no chance to compute, and source_ could not be dereferenced
        // below.
        if (!source_) return "0%";
        return skillTexts::percentText(skills().getSkillLevelupProb(consume, *source_, index_));
    }

    void Add() {
        if (!cell_->skillmax()) return UIDlgMgr::showMessage("ui_skill_maxlevel");
        SelectFalseCard picker;
        picker.Skill = skillInfo_;
        // The filter holds its own hero pointer and skill id, so it does not reach into the window
        // while the picker is open.
        picker.Filter = [hero = hero_, skillId = skillInfo_.skill_id](const HeroPtr& candidate) {
            return offered(*hero, skillId, candidate);
        };
        picker.SelectedCallback =
            SeResultSingle<HeroPtr>(whileAlive(this, [this](HeroPtr chosen) { OnSelectDone(std::move(chosen)); }));
        UIWindowMgr::open("UI_HeroSelect", std::move(picker));
    }

    /// A hero that has the skill in one of its slots, and may be used up for it.
    static bool offered(const HeroState& hero, uint32_t skillId, const HeroPtr& candidate) {
        const auto skills = candidate->PassiveSkills();
        const bool has = std::ranges::any_of(skills, [skillId](const cs_hero_passively_skill& slot) {
            // Empty slots have id 0. Without the first test, a target slot of id 0 would match
            // every hero that has an empty slot.
            return slot.skill_id != 0 && slot.skill_id == skillId;
        });
        // Having the skill is not enough: the hero being raised must be in its normal state, and
        // the candidate must be another hero, unprotected and free to be destroyed.
        return has && hero.isNormal() && candidate->hero_guid() != hero.hero_guid() && !candidate->isProtect() &&
               candidate->growth<HeroTraining>().CanBeDestroy();
    }

    void OnSelectDone(HeroPtr chosen) {
        source_ = std::move(chosen);
        sourceHero_->setActive(source_ != nullptr);
        if (!source_) return;
        cell_->SetUpdateSkill(true);
        // The card lies over the button that chose it, and chooses again.
        sourceCard_->Initialize(source_, whileAlive(this, [this](const HeroPtr&) { Add(); }));
        // Reset for each material, or a strong copy on the previous one would hide a weaker copy
        // on this one.
        level_ = 0;
        sourceSlot_ = 0;
        const HeroPassiveSkills offered = source_->growth<HeroPassiveSkills>();
        // Slots count from 1, which leaves 0 in sourceSlot_ free to mean that no copy was found.
        for (uint8_t slot = 1; slot <= HeroSkill::kSlots; ++slot) {
            const cs_hero_passively_skill& skill = source_->getHeroPassivelySkill(slot);
            if (skill.skill_id != skillInfo_.skill_id || !offered.isHavePassivelySlot(slot)) continue;
            // Keeps the highest copy, and the lower slot on a tie. Levels 2 and 4 in slots 1 and 2
            // give level_ 4 and sourceSlot_ 2; levels 3 and 3 give slot 1.
            if (skill.skill_level > level_) {
                level_ = skill.skill_level;
                sourceSlot_ = slot;
            }
        }
        // Looks only at the slot found above; a locked slot elsewhere on the material does not
        // bring up the notice.
        lockDesc_->setActive(sourceSlot_ != 0 && !source_->isUnlockPassivelySlot(sourceSlot_));
        // Comes last because the chances are computed from the new source_.
        UpdateSkillExp();
    }

    void TbBut() { Apply(Consume::money); }
    void YbBtn() { Apply(Consume::diamond_real); }

    void Apply(Consume consume) {
        // CB reads the currency from here, so it must be set before Decide is reached.
        genre_ = consume;
        // The check below takes the material's guid, so a missing material has to be turned away
        // first.
        if (!source_) return UIDlgMgr::showMessage("ui_heropassivelyreplace_nochoicesource");
        const Check check = skills().canPassivelySkillLevelup(index_, source_->hero_guid(), consume, false);
        switch (check) {
            case Check::OK: return Decide(std::nullopt);
            case Check::NotOpen: return FuncUtil::FunctionIsCloseTip(E_g_function::hero_skill_passively_levelup, true);
            case Check::SlotIsLock: return UIDlgMgr::showMessage("ui_notSlotIsLock");
            case Check::NotSameSkillId: return UIDlgMgr::showMessage("ui_notSameSkillId");
            case Check::WasEmpty: return UIDlgMgr::showMessage("ui_WasEmpty");
            case Check::NotHaveSlot: return UIDlgMgr::showMessage("ui_skill_nothaveslot");
            case Check::CanNotLevelup: return UIDlgMgr::showMessage("ui_skill_maxlevel");
            case Check::IsProtect: return UIDlgMgr::showMessage("ui_skill_IsProtect");
            case Check::NotEnoughRes:
                // The two currencies part ways here. Too little money ends the attempt with a tip,
                // whereas too few diamonds still goes on to Decide, with an offer that carries the
                // diamond price.
                if (consume == Consume::money) return UITools::NotEnoughTipsRes(E_g_res_type::money);
                return Decide(SkillAttempt::RealDiamondOffer{
                    HeroSkill::getSkillRarityStat(skillInfo_.skill_id)->levelup_consume_type2_value,
                    DlgTypeWithIgnore::passivelySkilllevel_diamondReal});
            case Check::NotHaveHero:
            case Check::IsMonsterSkill: return logError("passive skill level-up refused: {}", enumName(check));
        }
    }

    /// A better copy of the skill on the material is worth more than the level that it brings: ask first.
    void Decide(std::optional<SkillAttempt::RealDiamondOffer> offer) {
        SkillAttempt attempt = CB();
        attempt.offer = offer;
        // Equal levels ask nothing: a slot at level 2 with a material at level 5 asks, one at 5
        // with a material at 5 does not. The question has to be added before run starts the
        // attempt.
        if (skillInfo_.skill_level < level_) attempt.questions.push_back({"ui_update_hintdesc"});
        attempt.run();
    }

    SkillAttempt CB() {
        // The request may be sent after the window's fields have changed, so it works on these
        // copies, the hero pointer among them, and not on the members.
        const uint8_t slot = index_;
        const uint64_t material = source_->hero_guid();
        const Consume consume = genre_;
        const HeroPtr hero = hero_;
        return {.hero = hero_,
                .other = source_,
                .slot = index_,
                .isOrReplace = false,
                .request =
                    [hero, slot, material, consume](VerdictWith<cs_bool> answered) {
                        hero->growth<HeroPassiveSkills>().passivelySkillLevelup(slot, material, consume,
                                                                                std::move(answered));
                    },
                .animation = animation_,
                .paidInDiamonds = consume != Consume::money,
                .succeeded = whileAlive(this, [this] { afterwards(); }),
                .failed = whileAlive(this, [this] { afterwards(); })};
    }

    /// After either outcome the material is gone.
    void afterwards() {
        // Cleared before UpdateSkillExp, so that both chances fall back to 0%. It also makes Apply
        // refuse until another hero is chosen.
        source_ = nullptr;
        sourceHero_->setActive(false);
        lockDesc_->setActive(false);
        cell_->SetUpdateSkill(false);
        // Reads the slot again, which brings in a raised level after a success and the guarantee
        // points after a failure.
        UpdateSkillExp();
    }

    void OpenFile() { UIWindowMgr::open("UI_HeropassivelySkillFile"); }

    Ref<UI_HeroSmallCard> targetCard_, sourceCard_;
    Ref<UI_HeroPassivelyCell> cellTemplate_;
    Ref<Node> sourceHero_, cellPlace_, lockDesc_, add_, archive_, diamondBtn_, moneyBtn_;
    Ref<UIText> skillName_, percentum_, moneyChance_, diamondChance_;
    Ref<Image> light_;
    Ref<UI_ComRes> money_, diamonds_;
    Ref<UIDouble> double_;
    Ref<UI_HeroPassivelySkillAnimation> animation_;
    Ref<UI_HeroPassivelyCell> cell_;
    // hero_ is the one raised and source_ the one used up; most of the window's steps test source_
    // before they go on.
    HeroPtr hero_, source_;
    uint8_t index_ = 0;
    cs_hero_passively_skill skillInfo_;
    uint8_t level_ = 0, sourceSlot_ = 0;
    // Apply overwrites this before CB reads it, so the starting value never decides what is paid.
    Consume genre_ = Consume::diamond_real;
};
// The window is registered under a name other than its class name, because
// UI_HeroPassivelySkillUpDate already names the scope of the opening data. The string must equal
// the one opened below.
const ComponentName windowName("UI_HeroPassivelySkillUpDate", &componentTypeOf<UI_HeroPassivelySkillUpDateWindow>);

// Fills the hook through which hero cards open this window. The hero and slot travel in a
// SkillUpDate, which OnOpen unpacks into hero_ and index_.
const auto levelUp = CardHooks::openSkillLevelUp.fill([](HeroPtr hero, uint8_t slot) {
    UIWindowMgr::open("UI_HeroPassivelySkillUpDate", UI_HeroPassivelySkillUpDate::SkillUpDate(std::move(hero), slot));
});

}  // namespace
}  // namespace legions
