// Copies a passive skill of a material hero into a slot of the hero, for money or diamonds; the server rolls.
#include <map>

#include "base/math/rounding.h"
#include "base/text/number_format.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/ui_rect.h"
#include "growth/growth_targets.h"
#include "growth/skills/skill_attempt.h"
#include "growth/skills/skill_texts.h"
#include "growth/skills/skill_windows_data.h"
#include "growth/skills/ui_hero_passively_skill_animation.h"
#include "heroes/cards/ui_hero_small_card.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_state.h"
#include "heroes/skills/hero_passive_skills.h"
#include "heroes/views/ui_hero_passively_cell.h"
#include "player/activities/ui_double.h"
#include "player/cells/ui_item.h"
#include "player/items/item_hooks.h"
#include "player/items/item_needs.h"
#include "player/state/player_state.h"
#include "player/widgets/ui_com_res.h"
#include "recruit/picker/select_false_card.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/se_result.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Consume = E_g_hero_skill_consume_type;
using Check = E_CanReplacePassivelySkill;

constexpr uint8_t kPages = 3;
/// The rows of the guarantee list; a page with more records shows the first ones.
constexpr size_t kGuaranteeRows = 8;
/// The hero whom the guide lends as a material.
constexpr uint16_t kPracticeHero = 11008;

/// Checks the page's toggle, which runs its action; on a toggle that is checked already the action runs again.
void checkPage(UIToggleContainer& toggles, uint8_t page, const std::function<void()>& again) {
    // Compared before SetChecked, since afterwards the wanted toggle would be the current one in
    // either case and the action would run twice.
    const bool already = toggles.CurrentCheckedToggle && toggles.CurrentCheckedToggle == toggles.GetOne(page);
    toggles.SetChecked(page, true);
    if (already) again();
}

// Narrows the variable to 16 bits, the width of itemID in the stones record.
uint16_t itemVar(E_g_global_var id) {
    return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(id));
}

/// One guarantee record of the hero: a skill, its level, and how far its points have come.
class UI_HeroSkillState final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Name", name_);
        f.field("Value", value_);
    }

    void init(const cs_hero_skill_guarantee& record) {
        const g_hero_skill* skill = g_hero_skill_k.find(record.skill_id);
        const uint32_t needed = HeroSkill::getSkillGuaranteeValueMaxReplace(record.skill_id);
        // Comes before the early return, so that a reused row is hidden when its skill has no row
        // in the table, and also when the record holds no points.
        setActive(skill && record.guarantee_value != 0);
        if (!skill) return;
        name_->setText(StringUtil::ToLocal(skill->name) + "(" +
                       StringUtil::ToLocal("ui_skilllevel", record.skill_level) + ")");
        // With nothing needed the share counts as complete and reads 100%; otherwise 30 points of
        // 120 read 25%, and a surplus is cut at 100%.
        const float share = needed == 0 ? 1 : static_cast<float>(record.guarantee_value) / static_cast<float>(needed);
        value_->setText(formatFloat(std::min(share * 100, 100.0f)) + "%");
    }

private:
    Ref<UIText> name_, value_;
};
LEGIONS_COMPONENT(UI_HeroSkillState);

// Keeps two choices, a place on the target's page and a place on the material's page, and redraws
// whatever depends on them. Checking a page toggle rebuilds that side's cells and chooses a place
// again; choosing a place updates the preview, the arrow, the prices and the chances. The buttons
// check the choice, then pack it into a SkillAttempt, whose callbacks lead back to succeeded or
// failed. The cell maps and the chosen places count within a page, while the hero's records and
// the requests go by slots across the pages.
class UI_HeroPassivelySkillWindow final : public Component {
public:
    void describe(Fields& f) override {
        f.field("TargetCard", targetCard_);
        f.field("SourceCard", sourceCard_);
        f.field("targetToggleContainer", targetToggles_);
        f.field("sourceToggleContainer", sourceToggles_);
        f.field("SourceTogglesObj", sourceTogglesObj_);
        f.field("TargetSkillContainer", targetContainer_);
        f.field("SourceSkillContainer", sourceContainer_);
        f.field("SkillCell", cellTemplate_);
        f.field("Clear", clear_);
        f.field("ClearIcon", clearIcon_);
        f.field("ChoiceSourceCardTips", choiceTips_);
        f.field("AddIcon", addIcon_);
        f.field("CardPne", cardPne_);
        f.field("LockDesc", lockDesc_);
        f.field("Check", amulet_);
        f.field("Item", item_);
        f.field("Green", bent_);
        f.field("Vertical", straight_);
        f.field("Option", option_);
        f.field("List", list_);
        f.field("SklilListTf", guaranteeList_);
        f.field("SkillState", guaranteeRow_);
        f.field("Double", double_);
        f.field("light", light_);
        f.field("SkillExp", skillExp_);
        f.field("LuckDesc", luckDesc_);
        f.field("ProbNumYb", probDiamonds_);
        f.field("ProbNumTb", probMoney_);
        f.field("Extra", extra_);
        f.field("Ybnumber", costDiamonds_);
        f.field("Tbnumber", costMoney_);
        f.field("Archive", archive_);
        f.field("PracticeSkills", practice_);
        f.field("Insight", insight_);
        f.field("Animation", animation_);
        f.method("OnOpen", &UI_HeroPassivelySkillWindow::OnOpen);
        f.method("OnButtonChoice", &UI_HeroPassivelySkillWindow::OnButtonChoice);
        f.method("OnButtonOk", &UI_HeroPassivelySkillWindow::OnButtonOk);
        f.method("OnBtnTb", &UI_HeroPassivelySkillWindow::OnBtnTb);
        f.method("OnClickAddItem", &UI_HeroPassivelySkillWindow::OnClickAddItem);
        f.method("Arcgive", &UI_HeroPassivelySkillWindow::Arcgive);
    }

private:
    // Opening, and again after a failed attempt.

    void OnOpen(const UI_HeroPassivelySkill::skilldata& data) {
        // Set before anything else, because the toggles, the cells and the chances below all read
        // the target hero.
        h_ = data.state;
        double_->Initialized(E_g_activity_type::hero_skill_replace_double_activity);
        // It hides itself while the activity does not run.
        double_->setActive(true);
        targetCard_->Initialize(h_);
        // Before Refresh and the choice of a slot: targetPage sets the page and fills the target's
        // cells, which a choice needs for its highlight.
        showPageToggles(data.page);
        Refresh();
        // With slot 0 the place chosen earlier stays, which is place 1 in a new window.
        if (data.slot != 0) ChoiceTargetSlot(data.slot);
        // Without a material OnSelectDone checks no source page, so this call is what removes the
        // old material's cells and puts the placeholders in after a failure.
        InitSourcetSkillList();
        item_->InitByItem(amuletNeed());
        // OnOpen runs again after a failure, hence replace: with a second handler beside the
        // first, one tap would run amuletTurnedOn twice.
        amulet_->onValueChanged.replace(this, [this](bool on) {
            if (on) amuletTurnedOn();
        });
    }

    void showPageToggles(uint8_t page) {
        std::vector<UIToggleContainer::Tab> sources, targets;
        for (uint8_t index = 0; index < kPages; ++index) {
            const std::string key = fmt::format("ui_hero_skill_suit_{}", index + 1);
            // The index is captured by value, since the loop variable has moved on by the time a
            // toggle is tapped.
            sources.push_back({key, nullptr, whileAlive(this, [this, index] { sourcePage(index); })});
            targets.push_back({key, nullptr, whileAlive(this, [this, index] { targetPage(index); })});
        }
        sourceToggles_->showTabs(sources, selectSourcePage_);
        targetToggles_->showTabs(targets, page);
    }

    void Refresh() {
        showCostLabels();
        probDiamonds_->setText("");
        probMoney_->setText("");
        skillExp_->setText("");
        luckDesc_->setText("");
        // This is where the amulet keeps the material: with its toggle on the same hero is chosen
        // again, otherwise the choice is emptied. The toggle must therefore still stand as it did
        // for the attempt when Refresh runs.
        OnSelectDone(amulet_->isOn() ? curSourceHero_ : nullptr);
        // A first state only. Later in OnOpen, choosing a place of the material leads to
        // showArrow, which settles both arrows anew.
        bent_->setActive(curSourceHero_ != nullptr);
        straight_->setActive(false);
        cardPne_->setName(forceGuide::getName_SkillAdd());
        archive_->setName(forceGuide::getName_SkillArchive());
        practice_->setName(forceGuide::getName_SkillInheritDesc());
        insight_->setName(forceGuide::getName_SkillInsight());
        extra_->setActive(false);
        OptionShow();
    }

    void showCostLabels() {
        // The prices hide while a source place is set without a material. A new window is in that
        // state, as its source place starts at 1.
        const bool shown = curSourceHero_ || curSelectSourceSlot_ == 0;
        costDiamonds_->setActive(shown);
        costMoney_->setActive(shown);
    }

    // Display slots and the target's page.

    uint8_t targetSlot() const { return HeroPassiveSkills::displaySlot(selectTargetPage_, curSelectTargetSlot_); }
    uint8_t sourceSlot() const { return HeroPassiveSkills::displaySlot(selectSourcePage_, curSelectSourceSlot_); }
    HeroPassiveSkills skills() const { return h_->growth<HeroPassiveSkills>(); }

    void targetPage(uint8_t page) {
        selectTargetPage_ = page;
        InitTargetSkillList();
        // The place carries over to the new page: place 2 stays place 2, now for another slot. If
        // that slot is locked, the player gets the message and the cell no highlight.
        if (curSelectTargetSlot_ != 0) ChoiceTargetSlot(curSelectTargetSlot_);
        OptionShow();
        luck();
    }

    void InitTargetSkillList() {
        clearCells(*targetContainer_, cellTemplate_->node());
        // Both are emptied with the cells, because the map would otherwise point at cells of the
        // old page and the list would name its skills.
        targetSkills_.clear();
        targetSkillList_.clear();
        count_ = h_->rarityStat().passively_skill_cnt;
        for (uint8_t place = 1; place <= count_; ++place) {
            UI_HeroPassivelyCell& cell = addCell(*targetContainer_, *cellTemplate_);
            const uint8_t slot = HeroPassiveSkills::displaySlot(selectTargetPage_, place);
            cell.Initialize(
                h_, slot,
                {.clickcallback = whileAlive(this, [this, place] { ChoiceTargetSlot(place); }), .shadow = true});
            // The map is keyed by place, from 1, while the list beside it counts from 0; hence the
            // place - 1 wherever the list is read.
            targetSkills_[place] = &cell;
            targetSkillList_.push_back(h_->getHeroPassivelySkill(slot).skill_id);
            if (place == 1) cell.node().setName(forceGuide::getName_InheritHeroPassivelyCell());
        }
        // The cells are new and carry no marks yet, so those that the chosen skill may not replace
        // are marked again.
        sameTemplateCheck();
    }

    // The material.

    void sourcePage(uint8_t page) {
        selectSourcePage_ = page;
        InitSourcetSkillList();
        // If the new page has no usable skill, the rebuild chooses nothing. Choosing the old place
        // again then reads the new page's record, and an empty slot there clears the skill and
        // prices left from the page before.
        if (curSourceHero_ && curSelectSourceSlot_ != 0) ChoiceSourceSlot(curSelectSourceSlot_);
    }

    uint8_t firstSourcePage() const {
        if (!curSourceHero_) return 0;
        // Goes through the slots of all pages to the first one that holds a skill. If a page had 4
        // positions, a first skill in slot 6 would give (6 - 1) / 4, which is page 1.
        for (uint8_t slot = 1; slot <= HeroSkill::kSlots; ++slot) {
            if (curSourceHero_->getHeroPassivelySkill(slot).skill_id != 0)
                return static_cast<uint8_t>((slot - 1) / HeroPassiveSkills::positionsOnPage());
        }
        return 0;
    }

    void InitSourcetSkillList() {
        // The placeholder's template stays; the slot cells come from the window's own.
        clearCells(*sourceContainer_, *clear_);
        sourceSkills_.clear();
        clearIcon_->setSprite(Sprite::named("general_icon_none"));
        choiceTips_->setActive(!curSourceHero_);
        addIcon_->setActive(!curSourceHero_);
        if (!curSourceHero_) {
            // Without a material a full page of placeholders is shown, whatever the rarity of the
            // hero chosen before.
            for (int place = 0; place < HeroPassiveSkills::positionsOnPage(); ++place)
                addCell(*sourceContainer_, *clear_);
            return;
        }
        sourceSkillList_.clear();
        for (uint8_t place = 1; place <= sourceCells(); ++place) {
            const uint8_t slot = HeroPassiveSkills::displaySlot(selectSourcePage_, place);
            const uint32_t skillId = curSourceHero_->getHeroPassivelySkill(slot).skill_id;
            UI_HeroPassivelyCell& cell = addCell(*sourceContainer_, *cellTemplate_);
            cell.Initialize(curSourceHero_, slot,
                            {.clickcallback = whileAlive(this, [this, place] { ChoiceSourceSlot(place); }),
                             .shadow = true,
                             .isguide = isguide_,
                             .materials = true});
            // Two separate marks: a monster skill is shown as one that cannot be selected, and an
            // empty slot takes no clicks at all.
            cell.CantSelectInHero(HeroState::isMonsterSkill(skillId));
            cell.CanClick(skillId != 0);
            sourceSkills_[place] = &cell;
            sourceSkillList_.push_back(skillId);
            if (slot == 1) cell.node().setName(forceGuide::getName_HeroPassivelyCell1());
        }
        // A second loop, since ChoiceSourceSlot looks cells up in the map and all of them must be
        // there first. It stops at the first usable place: with place 1 empty and places 2 and 3
        // usable, 2 is chosen.
        for (uint8_t place = 1; place <= sourceCells(); ++place) {
            if (usableAt(place)) {
                ChoiceSourceSlot(place);
                break;
            }
        }
        OptionShow();
    }

    /// A skill card brings only the slots that hold a skill.
    uint8_t sourceCells() const {
        // The count becomes places 1 to that number, so three skills give places 1, 2 and 3. This
        // relies on a card's skills lying in its first slots.
        if (curSourceHero_->type() != E_g_hero_type::skill) return curSourceHero_->rarityStat().passively_skill_cnt;
        const auto skills = curSourceHero_->PassiveSkills();
        return static_cast<uint8_t>(
            std::ranges::count_if(skills, [](const cs_hero_passively_skill& slot) { return slot.skill_id != 0; }));
    }

    bool usableAt(uint8_t place) const {
        const uint32_t skillId =
            curSourceHero_->getHeroPassivelySkill(HeroPassiveSkills::displaySlot(selectSourcePage_, place)).skill_id;
        if (skillId == 0) return false;
        const g_hero_skill* row = g_hero_skill_k.find(skillId);
        // A skill without a row counts as usable, and so does a monster skill, which
        // ChoiceSourceSlot then treats as no choice.
        return !row || row->replace_condition_type != idOf(E_g_hero_skill_replace_condition_type::not_) ||
               HeroState::isMonsterSkill(skillId);
    }

    // Takes the skill at this place as the one to copy, or clears the choice if there is none to
    // take, then brings the target side in line. It needs a material, which the callers make sure
    // of.
    void ChoiceSourceSlot(uint8_t place) {
        // Removes the marks that the skill chosen before left on the target's cells;
        // sameTemplateCheck sets new ones further down.
        for (auto& [key, cell] : targetSkills_) cell->SetDefaultState();
        if (UI_HeroPassivelyCell* target = targetCell()) target->SetHighlight(true, nullptr, true);
        haveSameTmp_ = false;

        const uint8_t slot = HeroPassiveSkills::displaySlot(selectSourcePage_, place);
        const cs_hero_passively_skill& record = curSourceHero_->getHeroPassivelySkill(slot);
        const bool chosen = record.skill_id != 0 && !HeroState::isMonsterSkill(record.skill_id);
        lockDesc_->setActive(!curSourceHero_->isUnlockPassivelySlot(slot));

        // Done while curSelectSourceSlot_ still holds the old place, which is the key to the cell
        // that loses its highlight.
        if (const auto previous = sourceSkills_.find(curSelectSourceSlot_); previous != sourceSkills_.end())
            previous->second->SetHighlight(false, nullptr, false);
        // Zero stands for no skill chosen: clicking a monster skill at place 3 stores 0 and not 3,
        // and the chances then read 0%.
        curSelectSourceSlot_ = chosen ? place : 0;
        if (const auto cell = sourceSkills_.find(place); cell != sourceSkills_.end())
            cell->second->SetHighlight(true, nullptr, false);
        // A copy of the record, so the preview does not depend on the material's own list.
        data_ = chosen ? std::optional(record) : std::nullopt;

        if (data_) {
            // The preview needs a target cell, so without one the first place is taken.
            if (curSelectTargetSlot_ == 0) curSelectTargetSlot_ = 1;
            const g_hero_skill_rarity& prices = *HeroSkill::getSkillRarityStat(data_->skill_id);
            if (UI_HeroPassivelyCell* target = targetCell()) target->SetHighlight(true, &*data_, true);
            costDiamonds_->InitByRes(E_g_res_type::diamond, prices.replace_consume_type2_value);
            costMoney_->InitByRes(E_g_res_type::money, prices.replace_consume_type1_value);
        } else {
            costDiamonds_->InitByRes(E_g_res_type::diamond, 0);
            costMoney_->InitByRes(E_g_res_type::money, 0);
        }
        // The order matters. The target may first move to the place with a skill of the same kind;
        // then the other places are blocked, the arrow is drawn to the final place, and the
        // chances are read for it.
        automaticTarget();
        sameTemplateCheck();
        showArrow();
        showCostLabels();
        luck();
    }

    // Null when no place is chosen or the page has no cell for it, so the callers test the result.
    UI_HeroPassivelyCell* targetCell() {
        const auto found = targetSkills_.find(curSelectTargetSlot_);
        return found == targetSkills_.end() ? nullptr : &*found->second;
    }

    void ChoiceTargetSlot(uint8_t place) {
        // A locked slot leaves the earlier choice and its highlight as they were.
        if (!h_->isUnlockPassivelySlot(HeroPassiveSkills::displaySlot(selectTargetPage_, place)))
            return UIDlgMgr::showMessage("ui_notSlotIsLock");
        // The cell with the skill of the same kind keeps its highlight, because automaticTarget
        // below goes back to it anyway.
        if (UI_HeroPassivelyCell* previous = targetCell();
            previous && !(haveSameTmp_ && sameTmpIDSlot_ == curSelectTargetSlot_))
            previous->SetHighlight(false, nullptr, false);
        curSelectTargetSlot_ = place;
        // After a failure without the amulet the material is gone while the record of its skill is
        // still held; dropping it here stops the preview and the chances from showing it.
        if (!curSourceHero_) data_.reset();
        // May overrule the place just set: with a skill of the same kind at place 1, a click on
        // place 3 ends at place 1.
        automaticTarget();
        if (UI_HeroPassivelyCell* target = targetCell()) target->SetHighlight(true, data_ ? &*data_ : nullptr, true);
        if (data_) showArrow();
        luck();
    }

    uint32_t templateOf(uint32_t skillId) const {
        const g_hero_skill* row = g_hero_skill_k.find(skillId);
        // Zero stands for no kind. The callers test for it, so that two skills without a row do
        // not pass for the same kind.
        return row ? row->template_id : 0;
    }

    /// A skill can only take the place of its own kind, where the page has one.
    void automaticTarget() {
        if (!curSourceHero_ || !data_) return;
        const uint32_t kind = templateOf(data_->skill_id);
        // The first match wins: with kinds 4, 7 and 7 on the page and a skill of kind 7 to copy,
        // place 2 is taken. Without a match the player's own choice stays.
        for (uint8_t place = 1; place <= targetSkillList_.size(); ++place) {
            if (kind != 0 && templateOf(targetSkillList_[place - 1]) == kind) {
                curSelectTargetSlot_ = place;
                return;
            }
        }
    }

    void sameTemplateCheck() {
        // Cleared before the early return, so that without a chosen skill no match from an earlier
        // one lingers.
        haveSameTmp_ = false;
        if (!data_) return;
        const uint32_t kind = templateOf(data_->skill_id);
        for (uint8_t place = 1; place <= targetSkillList_.size(); ++place) {
            if (kind == 0 || templateOf(targetSkillList_[place - 1]) != kind) continue;
            haveSameTmp_ = true;
            sameTmpIDSlot_ = place;
            break;
        }
        if (!haveSameTmp_) return;
        // With a match every other place is blocked. Without one the function has returned above,
        // and the cells keep the state in which they were built or reset.
        for (auto& [place, cell] : targetSkills_) cell->SetCantSelect(place != sameTmpIDSlot_);
    }

    /// Straight up when the places match, else bent towards the target's side; placed once the cells are laid out.
    void showArrow() {
        straight_->setActive(false);
        bent_->setActive(false);
        if (!data_ || curSelectSourceSlot_ == 0) return;
        const bool same = curSelectSourceSlot_ == curSelectTargetSlot_;
        (same ? straight_ : bent_)->setActive(true);
        // A negative scale mirrors the arrow: from place 1 to place 3 it is 1, from place 3 to
        // place 1 it is -1.
        if (!same) bent_->setLocalScale(Vec3(curSelectTargetSlot_ > curSelectSourceSlot_ ? 1.0f : -1.0f, 1, 1));
        // A quick second choice may come before the first arrow is placed; stopping the earlier
        // routine leaves one placement, for the latest choice.
        arrowPlacing_.stop();
        arrowPlacing_ = start(placeArrow());
    }

    Routine placeArrow() {
        co_await nextFrame();
        // Both cells are looked up after the wait and not before it, because a page change in
        // between replaces them.
        const auto source = sourceSkills_.find(curSelectSourceSlot_);
        UI_HeroPassivelyCell* target = targetCell();
        if (source == sourceSkills_.end() || !target) co_return;
        Node& row = *straight_->parent();
        // Both cells are measured in the space of the arrows' parent, as they lie in different
        // containers and their own coordinates could not be compared.
        const float from = row.toLocal(source->second->node().position()).x;
        const float to = row.toLocal(target->node().position()).x;
        UiRect::of(*straight_).setAnchoredPosition(AxisX, to);
        // The bent arrow is centred between the cells: from 100 to 300 it stands at 200 and is 200
        // wide. From 100 to 120 the distance is 20, and the width is raised to 36.
        UiRect::of(*bent_).setAnchoredPosition(AxisX, (from + to) / 2);
        UiRect::of(*bent_).setWidth(std::max(std::abs(to - from), 36.0f));
    }

    // The panels, chances and guarantee.

    void OptionShow() {
        // The two panels exclude each other: the options with a material, the guarantee list
        // without one.
        option_->setActive(curSourceHero_ != nullptr);
        list_->setActive(!curSourceHero_);
        // The rows are added once and then reused, so later calls find all eight and add none.
        while (guaranteeRows_.size() < kGuaranteeRows)
            guaranteeRows_.emplace_back(&addCell(*guaranteeList_, *guaranteeRow_));
        // All rows are hidden first, because the page before may have filled more of them than
        // this one does.
        for (const Ref<UI_HeroSkillState>& row : guaranteeRows_) row->setActive(false);
        size_t filled = 0;
        for (const cs_hero_skill_guarantee& record : h_->passivelySkillsGuaranteeReplace()) {
            // The records of all pages come in one list, and both page numbers are compared as
            // they are, without an offset.
            if (record.page != selectTargetPage_) continue;
            if (filled == kGuaranteeRows) break;
            guaranteeRows_[filled++]->init(record);
        }
    }

    void luck() {
        if (data_) {
            // The points depend on the skill and on the target slot together, so luck() has to run
            // after a change of either.
            luckBf_ = skills().getSkillGuaranteeValueCurrenReplace(data_->skill_id, targetSlot());
            luckQb_ = HeroSkill::getSkillGuaranteeValueMaxReplace(data_->skill_id);
            skillExp_->setText(skillTexts::nameWithLevel(data_->skill_id, data_->skill_level));
            skillTexts::showGuarantee(*luckDesc_, *light_, luckBf_, luckQb_);
            probDiamonds_->setText(chanceText(Consume::diamond_real));
            probMoney_->setText(chanceText(Consume::money));
        } else {
            skillExp_->setText("");
            // The limit of the skill chosen last stays in the count, so after a limit of 50 it
            // reads 0/50.
            skillTexts::showGuarantee(*luckDesc_, *light_, 0, luckQb_);
            probDiamonds_->setText("0%");
            probMoney_->setText("0%");
        }
    }

    std::string chanceText(Consume consume) const {
        // Tested first because the call below dereferences the material and needs a real place for
        // its slot.
        if (!curSourceHero_ || curSelectSourceSlot_ == 0) return "0%";
        const float chance = skills().getSkillReplaceProb(consume, *curSourceHero_, sourceSlot(), targetSlot());
        return formatFloat(chance * 100) + "%";
    }

    // Choosing the material.

    void OnButtonChoice() {
        if (forceGuide::SkillMethodsPractice) {
            isguide_ = true;
            // The flag is used up by the first tap, so the next one opens the normal selection.
            // The lent hero is built from the table and is not one that the player owns.
            forceGuide::SkillMethodsPractice = false;
            return OnSelectDone(std::make_shared<HeroState>(g_hero_k.at(kPracticeHero)));
        }
        SelectFalseCard picker;
        picker.Filter = whileAliveFilter();
        // The selection may outlast this window, so the result is bound to the window's life.
        picker.SelectedCallback =
            SeResultSingle<HeroPtr>(whileAlive(this, [this](HeroPtr chosen) { OnSelectDone(std::move(chosen)); }));
        UIWindowMgr::open("UI_HeroSelect", std::move(picker));
    }

    std::function<bool(const HeroPtr&)> whileAliveFilter() {
        // Captures the hero and a copy of the page's skills instead of the window, so the filter
        // works for as long as the selection holds it.
        return
            [hero = h_, page = targetSkillList_](const HeroPtr& candidate) { return offered(*hero, page, *candidate); };
    }

    /// The first of the candidate's skills that the target could take decides.
    static bool offered(const HeroState& target, const std::vector<uint32_t>& page, const HeroState& candidate) {
        for (uint8_t slot = 1; slot <= HeroSkill::kSlots; ++slot) {
            const uint32_t skillId = candidate.getHeroPassivelySkill(slot).skill_id;
            // A skill that the page already has gives the candidate nothing to offer. An empty
            // page skips every slot, so no candidate passes.
            if (skillId == 0 || page.empty() || std::ranges::find(page, skillId) != page.end()) continue;
            if (!HeroPassiveSkills::conformSkillReplaceCondition(skillId, target.hero_id(), target.heroPropertyDict()))
                continue;
            // None of these tests depends on the slot, so one fitting skill is enough, and going
            // on to the next would give the same answer.
            return (target.isNormal() || target.type() == E_g_hero_type::skill) && !candidate.IsMonsterCard() &&
                   candidate.hero_guid() != target.hero_guid() && !candidate.isProtect() &&
                   candidate.growth<HeroTraining>().CanBeDestroy();
        }
        return false;
    }

    void OnSelectDone(HeroPtr chosen) {
        // Null empties the choice: the card hides, the guarantee list comes back, and the source
        // page is not touched.
        curSourceHero_ = std::move(chosen);
        sourceCard_->node().setActive(curSourceHero_ != nullptr);
        if (curSourceHero_) {
            // The card lies over the button that chose it, and chooses again.
            sourceCard_->Initialize(curSourceHero_, whileAlive(this, [this](const HeroPtr&) { OnButtonChoice(); }));
            // Goes back to the first place before the page is checked, so that the new material
            // does not inherit the place chosen on the old one.
            curSelectSourceSlot_ = 1;
        }
        sourceTogglesObj_->setActive(curSourceHero_ && curSourceHero_->isNormal());
        if (curSourceHero_) {
            const uint8_t first = firstSourcePage();
            // The new material may start on the page that is already checked. Its cells must be
            // built even so, which the repeated action takes care of.
            checkPage(*sourceToggles_, first, [this, first] { sourcePage(first); });
        }
        // A skill card cannot be kept by the amulet, so the toggle goes off, silently, without
        // running its handler.
        if (curSourceHero_ && curSourceHero_->type() == E_g_hero_type::skill) amulet_->setOnSilently(false);
        OptionShow();
    }

    // The amulet keeps the material after a failure.

    uint16_t amuletId() const { return itemVar(E_g_global_var::skill_replace_Amulet_item_id); }
    // Built anew at each call, so it goes by the player's items at that moment, also after an
    // attempt has used one.
    ItemNeed amuletNeed() const { return ItemNeed(PlayerState::current(), amuletId(), 1); }

    void amuletTurnedOn() {
        // The toggle has already changed when the handler runs, so each refusal here sets it back.
        // The tests go from no material to no amulet to a skill card, and the first that applies
        // ends the matter.
        if (!curSourceHero_) return amulet_->setOnSilently(false);
        if (!amuletNeed().meet()) {
            ItemHooks::openSourceTrace(E_g_trace_type::item, amuletId());
            return amulet_->setOnSilently(false);
        }
        if (curSourceHero_->type() == E_g_hero_type::skill) {
            amulet_->setOnSilently(false);
            UIDlgMgr::showMessage("ui_tigerdesc");
        }
    }

    // Stones add to the chance.

    void OnClickAddItem() {
        if (!curSourceHero_) return;
        const uint16_t stoneId = itemVar(E_g_global_var::skill_replace_stone_item_id);
        // Without a single stone the player is shown where to get them instead of a window to
        // choose a count.
        if (!ItemNeed(PlayerState::current(), stoneId, 1).meet())
            return ItemHooks::openSourceTrace(E_g_trace_type::item, stoneId);
        UI_HeroPassivelyStone::Data record;
        record.Num = whileAlive(this, [this](uint32_t count, float bonus) { stonesChosen(count, bonus); });
        record.Count = stone_;
        record.itemID = stoneId;
        // The most stones that may be used depends on both slots, so without a source place the
        // limit is 0.
        record.UseMax =
            curSelectSourceSlot_ == 0 ? 0 : skills().useStoneMaxNum(*curSourceHero_, sourceSlot(), targetSlot());
        UIWindowMgr::open("UI_HeroPassivelyStone", std::move(record));
    }

    void stonesChosen(uint32_t count, float bonus) {
        stone_ = count;
        SB_ = bonus;
        // The label rounds to whole percents, so a bonus of 2.4 reads (+2%); the count goes into
        // the request, the bonus does not.
        extra_->setText(fmt::format("(+{}%)", roundToInt(SB_)));
        extra_->setActive(SB_ > 0);
    }

    // The attempt.

    void OnBtnTb() {
        // Set just before the shared check, which reads it and resets it.
        type_ = Consume::money;
        OnButtonOk();
    }

    void OnButtonOk() {
        // Reads the payment and puts diamonds back in one step, so a press on the money button
        // does not decide how the next press pays.
        const Consume consume = std::exchange(type_, Consume::diamond_real);
        if (!curSourceHero_) return UIDlgMgr::showMessage("ui_heropassivelyreplace_nochoicesource");
        const Check can =
            skills().canReplacePassivelySkill(targetSlot(), curSourceHero_->hero_guid(), sourceSlot(), consume,
                                              amulet_->isOn(), static_cast<uint16_t>(stone_), false);
        // Each refusal has its own message, and a result not named here ends the press without
        // one. Of the two payments, only missing diamonds lead on to an offer; missing money ends
        // with a hint.
        switch (can) {
            case Check::OK: return Replace(consume, std::nullopt);
            case Check::NotOpen: return UIDlgMgr::showMessage("ui_Skill_nolock");
            case Check::SlotIsLock: return UIDlgMgr::showMessage("ui_notSlotIsLock");
            case Check::NotAllowSameSkillId: return UIDlgMgr::showMessage("ui_battleResult_noinheritSkill");
            case Check::NotEnoughCondition: return UIDlgMgr::showMessage("ui_skill_NotEnoughCondition");
            case Check::IsProtect: return UIDlgMgr::showMessage("ui_skill_IsProtect");
            case Check::SourceNotHaveThieSkill: return UIDlgMgr::showMessage("ui_SourceNotHaveThieSkill");
            case Check::IsMonsterSkill: return UIDlgMgr::showMessage("ui_isMonsterSkill");
            case Check::SameTemplateId: return UIDlgMgr::showMessage("ui_skill_tower_error_msg_SameTemplateId");
            case Check::NotEnoughRes:
                if (consume == Consume::money) return UITools::NotEnoughTipsRes(E_g_res_type::money);
                return Replace(consume, SkillAttempt::RealDiamondOffer{
                                            HeroSkill::getSkillRarityStat(data_->skill_id)->replace_consume_type2_value,
                                            DlgTypeWithIgnore::passivelySkillReplace_diamondReal});
            default: return;
        }
    }

    /// The player confirms what the slot loses, and the price unless real diamonds were just agreed to.
    void Replace(Consume consume, std::optional<SkillAttempt::RealDiamondOffer> offer) {
        // The choice is fixed before any dialog opens, so the request carries what the player saw
        // when pressing the button.
        SkillAttempt attempt = Apply(consume);
        attempt.offer = offer;
        // The question names the skill that would be lost, so an empty slot does not raise it. It
        // comes before the question about the price, because the list is asked in order.
        if (const uint32_t replaced = h_->getHeroPassivelySkill(targetSlot()).skill_id; replaced != 0) {
            attempt.questions.push_back(
                {"ui_skillnewoldreplace", {StringUtil::ToLocal(g_hero_skill_k.at(replaced).name)}});
        }
        if (!offer) {
            attempt.questions.push_back(
                {"ui_messageBox_costDiamondReal_4", {}, DlgTypeWithIgnore::passivelySkillReplace_replace});
        }
        attempt.run();
    }

    SkillAttempt Apply(Consume consume) {
        // The request captures these locals and not the window, so it can still go out, with the
        // values of this moment, if the window has closed. The callbacks for the outcome do need
        // the window and are bound to its life.
        const HeroPtr hero = h_;
        const uint8_t slot = targetSlot(), used = sourceSlot();
        const uint64_t material = curSourceHero_->hero_guid();
        const bool withAmulet = amulet_->isOn();
        const auto stones = static_cast<uint16_t>(stone_);
        return {.hero = h_,
                .other = curSourceHero_,
                .slot = slot,
                .isOrReplace = true,
                .request =
                    [hero, slot, material, used, consume, withAmulet, stones](VerdictWith<cs_bool> answered) {
                        hero->growth<HeroPassiveSkills>().passivelySkillReplace(
                            slot, material, used, consume, withAmulet, stones, std::move(answered));
                    },
                .animation = animation_,
                .paidInDiamonds = consume != Consume::money,
                .succeeded = whileAlive(this, [this] { succeeded(); }),
                .failed = whileAlive(this, [this] { failed(); })};
    }

    void succeeded() {
        // Choosing the same place again recomputes the chances and points with the hero as it is
        // after the replacement. The window is not opened anew, since closeOnSuccess keeps its
        // default and the animation closes it.
        ChoiceTargetSlot(curSelectTargetSlot_);
        afterEither();
    }

    /// The window starts again on the same slot; the material stays only with the amulet.
    void failed() {
        // Must come before afterEither: OnOpen reads the amulet's toggle to decide whether the
        // material stays, and afterEither turns it off.
        OnOpen(UI_HeroPassivelySkill::skilldata(h_, curSelectTargetSlot_, selectTargetPage_));
        afterEither();
    }

    void afterEither() {
        // The amulet and the stones have to be chosen again for every attempt; the item cell is
        // redrawn because its count may have changed.
        amulet_->setOnSilently(false);
        item_->InitByItem(amuletNeed());
        stonesChosen(0, 0);
    }

    void Arcgive() { UIWindowMgr::open("UI_HeropassivelySkillFile"); }

    Ref<UI_HeroSmallCard> targetCard_, sourceCard_;
    Ref<UIToggleContainer> targetToggles_, sourceToggles_;
    Ref<Node> sourceTogglesObj_, targetContainer_, sourceContainer_, clear_, choiceTips_, addIcon_, cardPne_, lockDesc_,
        bent_, straight_, option_, list_, guaranteeList_, archive_, practice_, insight_;
    Ref<UI_HeroPassivelyCell> cellTemplate_;
    Ref<Image> clearIcon_, light_;
    Ref<Toggle> amulet_;
    Ref<UIItem> item_;
    Ref<UI_HeroSkillState> guaranteeRow_;
    Ref<UIDouble> double_;
    Ref<UIText> skillExp_, luckDesc_, probDiamonds_, probMoney_, extra_;
    Ref<UI_ComRes> costDiamonds_, costMoney_;
    Ref<UI_HeroPassivelySkillAnimation> animation_;

    // The hero that gains the skill, and the material, which is null until one is chosen and again
    // after a failure without the amulet.
    HeroPtr h_, curSourceHero_;
    uint8_t selectTargetPage_ = 0, selectSourcePage_ = 0;
    // Places within the shown page, from 1, with 0 for none; targetSlot() and sourceSlot() turn
    // them into slots.
    uint8_t curSelectTargetSlot_ = 1, curSelectSourceSlot_ = 1;
    uint8_t count_ = 0;
    // The skill to copy, as it was when its place was chosen; empty when that place offers none.
    std::optional<cs_hero_passively_skill> data_;
    // How the next press pays: diamonds, unless the money button has just set it otherwise.
    Consume type_ = Consume::diamond_real;
    uint32_t stone_ = 0;
    float SB_ = 0;
    uint32_t luckBf_ = 0, luckQb_ = 0;
    // Set once the guide lends its hero and not reset after that; the material's cells get it when
    // they are built.
    bool isguide_ = false;
    bool haveSameTmp_ = false;
    // Means something only while haveSameTmp_ is set; otherwise it may hold the place of an
    // earlier match.
    uint8_t sameTmpIDSlot_ = 0;
    // The cells of the two pages on show, by place; rebuilt with the cells, so they must be
    // cleared together.
    std::map<uint8_t, Ref<UI_HeroPassivelyCell>> targetSkills_, sourceSkills_;
    std::vector<uint32_t> targetSkillList_, sourceSkillList_;
    // Grows to kGuaranteeRows on the first display and keeps its rows from then on.
    std::vector<Ref<UI_HeroSkillState>> guaranteeRows_;
    RoutineHandle arrowPlacing_;
};
const ComponentName windowName("UI_HeroPassivelySkill", &componentTypeOf<UI_HeroPassivelySkillWindow>);

}  // namespace
}  // namespace legions
