// "UI_Skill_Tower_Import_Export": the tower learns a skill from a hero, raises it with one, or passes it on to one.
//
// The hero's side shows one page of its passive slots. The window keeps the chosen slot as its place on that page and
// turns it into the hero's position, page × slots a page + place, wherever a slot is named to the model.

#include <array>
#include <map>

#include "base/text/number_format.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "growth/tower/tower_windows_data.h"
#include "growth/tower/ui_skill_tower_ie_clear_cell.h"
#include "heroes/cards/ui_hero_card.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/growth/hero_training.h"
#include "heroes/skills/hero_passive_skills.h"
#include "heroes/skills/hero_skill.h"
#include "heroes/skills/skill_tower.h"
#include "heroes/views/ui_hero_passively_cell.h"
#include "player/items/item_hooks.h"
#include "player/items/items.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_player_state.h"
#include "recruit/picker/select_false_card.h"
#include "resources/caches/ui_awake_load.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using tower_windows::IEType;
using Side = std::map<uint8_t, Ref<UI_HeroPassivelyCell>>;

// Bounds both the page toggles that are wired and the pages searched when a hero is tested for
// holding the skill already.
constexpr int kPages = HeroSkill::kPages;

// Looked up through the current player at each call, so a level read after an attempt comes from
// the tower's present state and not from a copy.
SkillTower& tower() {
    return PlayerState::current().feature<SkillTower>();
}

/// The page that shows a hero's position.
int pageOf(uint8_t position) {
    // Positions count from 1, so 1 comes off before the division. With three positions a page,
    // position 3 gives 2 / 3 = page 0 and position 4 gives 3 / 3 = page 1.
    return (position - 1) / HeroPassiveSkills::positionsOnPage();
}

/// The dust of a skill's rarity as the window asks for it; none for a rarity without one.
std::optional<E_g_res_type> dustOf(uint8_t rarity) {
    // Rarities 5 and 6 share one dust. Callers must test the result: with an empty one the
    // resource bar gets no dust and InitDefault leaves the cost field as it was.
    if (rarity == 3) return E_g_res_type::blue_dust;
    if (rarity == 4) return E_g_res_type::purple_dust;
    if (rarity == 5 || rarity == 6) return E_g_res_type::orange_dust;
    return std::nullopt;
}

// Takes a figure already in percent, not a fraction. Callers multiply the tables' probabilities by
// 100 first, so 0.25 must arrive here as 25.
std::string percent(float value) {
    return formatFloat(value) + "%";
}

/// The elements of one side of the window; the hero stands on the source side unless the tower gives.
struct SideParts {
    // cardPne, towerImg and towerBg depend on the mode alone, replaceBtn and card on whether a
    // hero is chosen, and pne on both.
    Ref<Node> cardPne, pne, replaceBtn, towerImg, towerBg, toggles;
    Ref<UIAwakeLoad> card;
    Ref<Node> skillContainer;
    std::vector<Ref<UIToggle>> pageToggles;

    /// The names of a side's elements begin with "source" or "target".
    template <size_t N>
    void describe(Fields& f, const std::array<const char*, N>& names) {
        // The order of the names is the contract: nine are read by index, so a name moved within
        // the array binds to another element, and an array of fewer than nine would be read past
        // its end.
        f.field(names[0], cardPne);
        f.field(names[1], card);
        f.field(names[2], skillContainer);
        f.field(names[3], pne);
        f.field(names[4], replaceBtn);
        f.field(names[5], towerImg);
        f.field(names[6], towerBg);
        f.field(names[7], toggles);
        f.field(names[8], pageToggles);
    }
};

// OnOpen stores the mode and the tower's skill and lays the window out without a hero. AddHero
// opens the picker, whose answer reaches OnSelectDone, which settles page, slot, details and
// lines. FCBtnClick pays in dust and BJBtnClick in diamonds; both lead to send, and the reply
// passes through answered to the handler of the mode. _type decides which side belongs to the
// hero, so it must be set before any layout method runs.
class UI_Skill_Tower_Import_Export final : public Component {
public:
    void describe(Fields& f) override {
        source_.describe(
            f, std::array{"sourceCardPne", "sourceCard", "sourceSkillContainer", "sourcePne", "sourceReplaceBtn",
                          "sourceTowerImg", "sourceTowerBg", "sourceToggles", "sourceToggle"});
        target_.describe(
            f, std::array{"targetCardPne", "targetCard", "targetSkillContainer", "targetPne", "targetReplaceBtn",
                          "targetTowerImg", "targetTowerBg", "targetToggles", "targetToggle"});
        f.field("brokenLine", brokenLine_);
        f.field("straightLine", straightLine_);
        f.field("clear", clear_);
        f.field("m_skillCell", skillCell_);
        f.field("Resource", resource_);
        f.field("Extra", extra_);
        f.field("SkillName", skillName_);
        f.field("detailsTitle", detailsTitle_);
        f.field("advanceTitle", advanceTitle_);
        f.field("buttonTitle", buttonTitle_);
        f.field("advanceDes", advanceDes_);
        f.field("advancePercent", advancePercent_);
        f.field("advancePercentPrex", advancePercentPrex_);
        f.field("Desc1", desc1_);
        f.field("Desc2", desc2_);
        f.field("pencentObj", pencentObj_);
        f.field("guaranteeObj", guaranteeObj_);
        f.field("guarenteeText", guarenteeText_);
        f.field("guarenteeProgress", guarenteeProgress_);
        f.field("addStoneBtn", addStoneBtn_);
        f.field("fcNumber", fcNumber_);
        // AddHero, OnClickAddItem, FCBtnClick and BJBtnClick are reached through these names and
        // not by calls inside the class, so renaming a string cuts the handler off without a
        // compile error.
        f.method("OnOpen", &UI_Skill_Tower_Import_Export::OnOpen);
        f.method("AddHero", &UI_Skill_Tower_Import_Export::AddHero);
        f.method("OnClickAddItem", &UI_Skill_Tower_Import_Export::OnClickAddItem);
        f.method("FCBtnClick", &UI_Skill_Tower_Import_Export::FCBtnClick);
        f.method("BJBtnClick", &UI_Skill_Tower_Import_Export::BJBtnClick);
    }

private:
    // State.

    bool IsImportOrLevelUp() const { return _type != IEType::Export; }
    // The skill needs an entry in the tower's dictionary in every mode, Import included, because
    // the name, the rarity and the cost are read through it before anything is learned.
    const TowerHeroSkill& TowerSkill() const { return *tower().SkillDic().at(_towerSkillID); }
    uint8_t SkillLevel() const { return TowerSkill().Level(); }
    const g_hero_skill& gHeroSkill() const { return TowerSkill().hero_skill(); }
    bool IsMonsterSkill() const { return HeroState::isMonsterSkill(_towerSkillID); }
    // Place 0 gives the position just before the page's first, so base + place names a slot. With
    // three positions a page, page 1 has base 3 and its place 2 is position 5.
    uint8_t pageOffset() const { return HeroPassiveSkills::displaySlot(_selectPage, 0); }
    /// The hero's position of the chosen slot; 0 while none is chosen.
    uint8_t position() const { return _selectSlot == 0 ? 0 : HeroPassiveSkills::displaySlot(_selectPage, _selectSlot); }
    // heroSide and towerContainer must stay opposite choices. Export puts the tower on the source
    // side and the hero on the target side; Import and LevelUp do the reverse.
    SideParts& heroSide() { return IsImportOrLevelUp() ? source_ : target_; }
    Node& towerContainer() { return *(IsImportOrLevelUp() ? target_ : source_).skillContainer; }
    // Compares the id alone, whatever level the hero's copy has.
    bool holdsTowerSkill(uint8_t at) const {
        return _selectHeroState->getHeroPassivelySkill(at).skill_id == _towerSkillID;
    }

    // Opening and layout.

    void OnOpen(const tower_windows::TransferData& data) {
        _type = data._iEType;
        _towerSkillID = data.towerSkillID;
        _defultToggleIndex = data._defultToggleIndex;
        _cellCancelItemGray = data._cancelItemGray;
        // Indexed by the numeric value of _type, so the entries must keep the enum's order. The
        // same holds for the text tables in InitDesc, BJBtnClick and answered.
        static const char* const titles[] = {"ui_functionName_skill_tower_import", "ui_functionName_skill_tower_export",
                                             "ui_functionName_skill_tower_levelup"};
        if (const Ref<UI_FullScreenWindow> window = node().findUp<UI_FullScreenWindow>())
            window->SetTitle(titles[static_cast<int>(_type)], true);
        // This runs before InitTowerSkill has made _towerCell. It works because, with no hero
        // chosen, onTogglePage returns before RefreshLine, which uses that cell.
        InitToggle();
        // For Export this is the call that fills the hero's side, since InitToggle turns no page
        // in that mode.
        ResfesSkillList();
        InitTowerSkill();
        InitHeroSelect();
        hideLines();
        InitSourceTowercanvas();
        RefreshSkillDetails();
        showResources();
    }

    void showResources() {
        UI_PlayerState& bar = *resource_;
        // The bar shows only the dust of this skill's rarity, the one an attempt or a resolve
        // would concern, ahead of the diamonds and money shown for every skill.
        if (const auto dust = dustOf(gHeroSkill().rarity)) bar.Add(*dust, false);
        bar.Add(E_g_res_type::diamond, false);
        bar.Add(E_g_res_type::diamond_real, true);
        bar.Add(E_g_res_type::money, true);
        bar.Show();
    }

    void InitToggle() {
        // Pages are offered only for a normal hero. The null test comes first, since this also
        // runs on opening and after a hero is cleared.
        const bool shown = _selectHeroState && _selectHeroState->isNormal();
        source_.toggles->setActive(shown && IsImportOrLevelUp());
        target_.toggles->setActive(shown && !IsImportOrLevelUp());
        SideParts& side = heroSide();
        // Bounded by both the page count and the toggles actually bound, so a layout with fewer
        // toggles is not indexed past its end.
        for (int k = 0; k < kPages && k < static_cast<int>(side.pageToggles.size()); ++k) {
            UIToggle& toggle = *side.pageToggles[k];
            toggle.ForceChangeCheckState(k == static_cast<int>(_defultToggleIndex), false);
            // InitToggle runs again whenever a hero is chosen or cleared, so the handler is
            // replaced under this owner instead of being added once more.
            toggle.EventCheckedStateChanged.replace(this, [this, k](bool on) { onTogglePage(on, k); });
            if (const Ref<Node> lock = toggle.node().findChild("Lock")) lock->setActive(false);
        }
        // Export turns no page here. Its callers make up for it: OnOpen and clearHero call
        // ResfesSkillList themselves, and OnSelectDone goes on to CheckTargetSkillInPage.
        if (IsImportOrLevelUp()) onTogglePage(true, static_cast<int>(_defultToggleIndex));
    }

    void onTogglePage(bool on, int page) {
        // The toggle that goes off is ignored; the one that goes on unchecks the others and does
        // the work, so a change of page is handled once.
        if (!on) return;
        const auto& toggles = heroSide().pageToggles;
        for (int k = 0; k < static_cast<int>(toggles.size()); ++k) {
            if (k != page) toggles[k]->ForceChangeCheckState(false, false);
        }
        // findSameTemplate sets these two but does not clear them. Without the reset, a find on
        // the page just left would keep barring slots on the new one.
        if (!IsImportOrLevelUp()) {
            _haveSameTempID = false;
            _sameTempSlot = 0;
        }
        _selectPage = static_cast<uint8_t>(page);
        // Must precede AutoChoiceSlot, which needs the slot count and the same-kind find that this
        // works out for the new page.
        ResfesSkillList();
        if (!_selectHeroState) return;
        AutoChoiceSlot();
        RefreshLine();
    }

    void ResfesSkillList() {
        Node& container = *heroSide().skillContainer;
        // The container holds copies of clear_ while no hero is chosen and of skillCell_
        // afterwards, so both kinds are removed whichever state came before.
        clearCells(container, skillCell_->node());
        clearCells(container, clear_->node());
        // The maps refer to the cells just removed, so they are emptied along with the container.
        _sourceSkills.clear();
        _targetSkills.clear();
        if (!_selectHeroState) {
            for (int i = 0; i < 3; ++i) addCell(container, *clear_).Initializ(0, 0);
            return;
        }
        const HeroState& hero = *_selectHeroState;
        // A monster card shows a single slot; other heroes show as many as their rarity row
        // grants. AutoChoiceSlot reads this count later.
        skillSoltNum = hero.IsMonsterCard() ? 1 : hero.rarityStat().passively_skill_cnt;
        const uint8_t base = pageOffset();
        // Has to run before the loop, because each cell is told while it is built whether another
        // slot has claimed the page.
        if (!IsImportOrLevelUp()) findSameTemplate(base);
        for (uint8_t place = 1; place <= skillSoltNum; ++place) {
            auto& cell = addCell(container, *skillCell_);
            UI_HeroPassivelyCell::Settings settings{.shadow = true};
            if (IsImportOrLevelUp()) {
                if (TowerSkill().IsMonsterCard()) settings.targetSkillID = _towerSkillID;
            } else {
                // Slots answer clicks only in Export, where the player picks the slot to fill. In
                // the other modes AutoChoiceSlot finds the slot.
                settings.clickcallback = [self = keep(this), place] { self->SelectTargetSlot(place); };
            }
            cell.Initialize(_selectHeroState, static_cast<uint8_t>(base + place), settings);
            if (!IsImportOrLevelUp()) {
                cell.CanClick(true);
                // With a same-kind skill at position 5, for example, every cell but the one for
                // position 5 is marked as not selectable.
                if (_haveSameTempID) cell.SetCantSelect(base + place != _sameTempSlot);
            }
            (IsImportOrLevelUp() ? _sourceSkills : _targetSkills).emplace(place, cell);
        }
    }

    /// On a page that holds another skill of the tower skill's kind, only that slot may take it.
    void findSameTemplate(uint8_t base) {
        // The search stops at the first empty position, so it relies on a page being filled from
        // its first slot without gaps.
        for (uint8_t at = base + 1; at <= base + skillSoltNum; ++at) {
            const uint32_t held = _selectHeroState->getHeroPassivelySkill(at).skill_id;
            if (held == 0) break;
            // The very same skill does not count as another of its kind; only a different id with
            // the same template_id claims the page.
            if (held != _towerSkillID && HeroState::heroSkillStat(held).template_id == gHeroSkill().template_id) {
                _haveSameTempID = true;
                _sameTempSlot = at;
                break;
            }
        }
    }

    void InitTowerSkill() {
        clearCells(towerContainer(), clear_->node());
        _towerCell = Ref<UI_Skill_Tower_IE_Clear_Cell>(addCell(towerContainer(), *clear_));
        // Level 0 makes the cell show its empty pane, as the tower has yet to learn the skill in
        // Import.
        _towerCell->Initializ(_towerSkillID, _type == IEType::Import ? 0 : SkillLevel());
        // Must follow Initializ, which has just set the gray state from whether the skill's row
        // exists and would undo this.
        _towerCell->SetGray(_type == IEType::Import);
    }

    void InitHeroSelect() {
        source_.cardPne->setActive(IsImportOrLevelUp());
        target_.cardPne->setActive(!IsImportOrLevelUp());
        RefreshReplaceBtnState();
    }

    void RefreshReplaceBtnState() {
        const bool chosen = _selectHeroState != nullptr;
        // Buttons and cards are switched on both sides alike, while pne appears only on the hero's
        // side and only until a hero is chosen. The card is filled on the hero's side alone.
        source_.replaceBtn->setActive(chosen);
        target_.replaceBtn->setActive(chosen);
        source_.pne->setActive(!chosen && IsImportOrLevelUp());
        target_.pne->setActive(!chosen && !IsImportOrLevelUp());
        source_.card->setActive(chosen);
        target_.card->setActive(chosen);
        if (chosen) heroSide().card->Get<UI_HeroCard>()->Initialize(_selectHeroState);
    }

    void InitSourceTowercanvas() {
        // towerImg goes to the side where the tower stands and towerBg to the opposite one: in
        // Export that is source and target, otherwise target and source.
        source_.towerImg->setActive(!IsImportOrLevelUp());
        target_.towerBg->setActive(!IsImportOrLevelUp());
        target_.towerImg->setActive(IsImportOrLevelUp());
        source_.towerBg->setActive(IsImportOrLevelUp());
    }

    // Choosing the hero.

    bool isChosen(const HeroState& hero) const {
        // Compared by guid, so a second hero with the same hero_id stays selectable. The filters
        // use this to keep the present choice out of the picker.
        return _selectHeroState && hero.hero_guid() == _selectHeroState->hero_guid();
    }

    // For Import, and for LevelUp unless the tower's skill is a monster one: the hero must hold
    // the skill at any level, be unprotected and pass CanBeDestroy.
    bool sourceFilter(const HeroState& hero) const {
        const std::vector<cs_hero_passively_skill> skills = hero.PassiveSkills();
        const bool holds = std::ranges::any_of(skills, [this](const cs_hero_passively_skill& held) {
            return held.skill_id != 0 && held.skill_id == _towerSkillID;
        });
        return holds && !isChosen(hero) && !hero.isProtect() && hero.growth<HeroTraining>().CanBeDestroy();
    }

    bool targetFilter(const HeroState& hero) const {
        if (!HeroPassiveSkills::conformSkillReplaceCondition(_towerSkillID, hero.hero_id(), hero.heroPropertyDict()))
            return false;
        // One open slot anywhere on the hero is enough, even if the page shown first has none.
        bool anyOpen = false;
        for (uint8_t at = 1; at <= hero.PassiveSkills().size(); ++at) anyOpen |= hero.isUnlockPassivelySlot(at);
        return !ChecktargetContainSkill(hero) && anyOpen && !isChosen(hero) && !hero.isProtect() && hero.isNormal();
    }

    /// Every page already holds the skill at the tower's level or above.
    bool ChecktargetContainSkill(const HeroState& hero) const {
        for (int page = 0; page < kPages; ++page) {
            bool holds = false;
            for (uint8_t place = 1; place <= HeroPassiveSkills::positionsOnPage(); ++place) {
                const cs_hero_passively_skill& held =
                    hero.getHeroPassivelySkill(HeroPassiveSkills::displaySlot(static_cast<uint8_t>(page), place));
                holds |= held.skill_id == _towerSkillID && held.skill_level >= SkillLevel();
            }
            if (!holds) return false;
        }
        return true;
    }

    // Accepts two cards: the one that belongs to the skill's classification and the common one
    // that serves for all of them.
    bool monsterFilter(const HeroState& hero) const {
        const auto common = TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_common_card_id);
        const bool card =
            hero.hero_id() == tower_windows::monsterCardId(gHeroSkill().skill_classify) || hero.hero_id() == common;
        return card && !isChosen(hero) && hero.type() == E_g_hero_type::monster;
    }

    void AddHero() {
        SelectFalseCard record(SeMode::SingleSelect);
        // Keeps the window object alive while the picker is open. A null hero is ignored, so the
        // earlier choice stands.
        record.SelectedCallback = SeResultSingle<HeroPtr>([self = keep(this)](const HeroPtr& hero) {
            if (hero) self->OnSelectDone(hero);
        });
        record.Filter = [self = keep(this)](const HeroPtr& hero) {
            // The monster case must be tested first, since LevelUp would otherwise fall through to
            // sourceFilter and its different conditions.
            if (self->_type == IEType::LevelUp && self->TowerSkill().IsMonsterCard()) return self->monsterFilter(*hero);
            return self->_type == IEType::Export ? self->targetFilter(*hero) : self->sourceFilter(*hero);
        };
        UIWindowMgr::open("UI_HeroSelect", record);
    }

    void OnSelectDone(const HeroPtr& hero) {
        _selectHeroState = hero;
        _sourceSkills.clear();
        _targetSkills.clear();
        // InitToggle first shows the page toggles for the new hero; CheckTargetSkillInPage then
        // moves to the page that matters and chooses a slot there.
        InitToggle();
        CheckTargetSkillInPage();
        InitHeroSelect();
        // RefreshSkillDetails reads _selectSlot, already set for this hero by the page turn above,
        // but it also hides extra_. AutoChoiceSlot therefore runs again afterwards to bring extra_
        // back where it applies.
        RefreshSkillDetails();
        AutoChoiceSlot();
        RefreshLine();
    }

    /// Import and level-up open on the page of the last slot that holds the skill below the tower's level.
    void CheckTargetSkillInPage() {
        int page = 0;
        if (IsImportOrLevelUp()) {
            // Starting from 1 means a hero without such a slot opens on page 0. The loop does not
            // stop at a match, so with matches at positions 2 and 5 the later one wins.
            uint8_t found = 1;
            for (uint8_t at = 1; at <= _selectHeroState->PassiveSkills().size(); ++at) {
                const cs_hero_passively_skill& held = _selectHeroState->getHeroPassivelySkill(at);
                if (held.skill_id == _towerSkillID && held.skill_level < SkillLevel()) found = at;
            }
            page = pageOf(found);
        }
        onTogglePage(true, page);
    }

    // Needs a chosen hero and a list already built by ResfesSkillList. When it ends with slot 0,
    // RefreshLine hides the lines and both pay buttons answer with the "slot0" message.
    void AutoChoiceSlot() {
        const uint8_t base = pageOffset();
        const uint8_t last = std::min<uint8_t>(HeroPassiveSkills::positionsOnPage(), skillSoltNum);
        if (IsImportOrLevelUp()) {
            for (uint8_t place = 1; place <= last; ++place) {
                // A monster card has its one slot taken without looking at what it holds. Other
                // heroes get the first place on the page that holds the tower's skill, or 0 if
                // none does.
                if (_selectHeroState->IsMonsterCard()) {
                    _selectSlot = 1;
                } else if (holdsTowerSkill(static_cast<uint8_t>(base + place))) {
                    _selectSlot = place;
                    break;
                } else {
                    _selectSlot = 0;
                }
            }
        } else if (_haveSameTempID) {
            // Turns the hero's position back into a place on the page: position 5 with base 3 is
            // place 2.
            _selectSlot = static_cast<uint8_t>(_sameTempSlot - base);
        } else {
            _selectSlot = 0;
            for (uint8_t place = 1; place <= last; ++place) {
                const auto at = static_cast<uint8_t>(base + place);
                // Otherwise Export takes the first slot that is unlocked and does not hold this
                // skill yet.
                if (_selectHeroState->isUnlockPassivelySlot(at) && !holdsTowerSkill(at)) {
                    _selectSlot = place;
                    break;
                }
            }
        }
        // extra_ belongs to the case where the skill to be given sits in a locked slot, the same
        // condition that halves the chance in RefreshSkillDetails. The test for slot 0 comes first
        // because position() would then be 0.
        extra_->setActive(_type == IEType::LevelUp && _selectSlot != 0 &&
                          !_selectHeroState->isUnlockPassivelySlot(position()) && holdsTowerSkill(position()));
    }

    void SelectTargetSlot(uint8_t place) {
        if (_selectSlot == 0) _selectSlot = 1;
        // The old cell must be unlit before _selectSlot changes, as RefreshLine lights the new
        // cell and leaves the others alone.
        if (const auto found = _targetSkills.find(_selectSlot); found != _targetSkills.end() && found->second)
            found->second->SetHighlight(false, nullptr, false);
        _selectSlot = place;
        extra_->setActive(false);
        RefreshLine();
    }

    void hideLines() {
        brokenLine_->setActive(false);
        straightLine_->setActive(false);
    }

    void RefreshLine() {
        // Slot 0 is handled before the hero is looked at. In Import and LevelUp the tower's cell
        // also loses its marks, as there is nothing to gain from this page.
        if (_selectSlot == 0) {
            hideLines();
            if (IsImportOrLevelUp()) _towerCell->HideState(true);
            return;
        }
        // clearHero leaves _selectSlot as it was, so a slot can be set while no hero is; the lines
        // are hidden then too.
        if (!_selectHeroState) return hideLines();
        // The first place is joined by the straight line, any other by the broken one.
        brokenLine_->setActive(_selectSlot != 1);
        straightLine_->setActive(_selectSlot == 1);
        // Only the chosen cell is touched: a highlight clears a cell's can't-select mark, which the other slots of a
        // page beside another grade of the skill keep. A new choice has rebuilt the cells or unlit the old one.
        const Side& cells = IsImportOrLevelUp() ? _sourceSkills : _targetSkills;
        // The tower gains only in these modes: a plus when it learns the skill, a grade mark when
        // it raises it.
        if (IsImportOrLevelUp()) _towerCell->ShowAdd(true, _type == IEType::Import);
        if (const auto found = cells.find(_selectSlot); found != cells.end() && found->second)
            found->second->SetHighlight(true, &_selectHeroState->getHeroPassivelySkill(position()),
                                        !IsImportOrLevelUp());
    }

    // The details.

    void RefreshSkillDetails() {
        showIfItLeads(*addStoneBtn_, _type == IEType::Export && tower_windows::openStones.filled());
        // LevelUp writes its chance into advanceDes_ instead, so the separate percent element is
        // hidden there.
        pencentObj_->setActive(_type != IEType::LevelUp);
        InitGuarantDetail();
        InitDesc();
        InitSkillName();
        // Resets the figures before the test for a hero, so with none chosen the window shows 0%
        // and hides the stone prefix.
        InitDefault();
        if (!_selectHeroState) return;
        // InitDefault has just hidden the prefix. Stones still set aside bring it back with the
        // text that showStonePrefix last wrote.
        advancePercentPrex_->setActive(stone > 0);
        switch (_type) {
            case IEType::Import: {
                advancePercent_->setText(percent(100));
                showCost(ownCost());
                break;
            }
            case IEType::Export: {
                const g_skill_tower_export* row = SkillTower::get_skill_export(_towerSkillID, SkillLevel());
                // A skill and level without an export row show 0%. The bonus from stones is not
                // added in; it stands in the prefix beside this figure.
                advancePercent_->setText(percent(row ? (row->prob + row->probextra) * 100 : 0));
                showCost(ownCost());
                break;
            }
            case IEType::LevelUp: {
                const g_skill_tower_levelup* row = SkillTower::get_skill_level_up(_towerSkillID, SkillLevel());
                float chance = row ? (row->prob + row->probextra) * 100 : 0;
                // A locked slot counts for half: a row worth 60 percent shows 30.
                if (_selectSlot != 0 && !_selectHeroState->isUnlockPassivelySlot(position())) chance /= 2;
                const auto guarantee = static_cast<float>(TowerSkill().GuaranteeValue());
                // The guarantee is not added to the figure shown, only weighed with it against
                // 100. A chance of 30 with a guarantee of 70 still shows 30%, while with 71 it
                // shows 100%.
                advanceDes_->setText(StringUtil::ToLocal("ui_skill_tower_advance_des_1") + " " +
                                     percent(chance + guarantee <= 100 ? chance : 100));
                showCost(ownCost());
                break;
            }
        }
    }

    void InitGuarantDetail() {
        guaranteeObj_->setActive(_type == IEType::LevelUp);
        if (_type != IEType::LevelUp) return;
        const uint32_t reached = TowerSkill().GuaranteeValue();
        const g_hero_skill_rarity* rarity = g_hero_skill_rarity_k.find(gHeroSkill().rarity);
        const uint16_t needed = rarity ? rarity->levelup_guarantee_value_need : 0;
        guarenteeText_->setText(fmt::format("{}{}{}", reached, StringUtil::Slash(20), needed));
        // A missing row or a need of 0 gives an empty bar and avoids dividing by zero. Otherwise
        // 30 reached of 120 needed fills 0.25.
        guarenteeProgress_->setFillAmount(needed == 0 ? 0 : static_cast<float>(reached) / static_cast<float>(needed));
    }

    void InitDesc() {
        desc1_->setActive(true);
        desc2_->setActive(_type == IEType::Import);
        // Hidden at each refresh of the details; AutoChoiceSlot is what shows it again.
        extra_->setActive(false);
        static const char* const first[] = {"ui_skill_tower_details_import_des_1",
                                            "ui_skill_tower_details_export_des_1",
                                            "ui_skill_tower_details_levelup_des_1"};
        desc1_->findDown<UIText>()->setText(first[static_cast<int>(_type)]);
        if (_type == IEType::Import) desc2_->findDown<UIText>()->setText("ui_skill_tower_details_import_des_2");
    }

    void InitSkillName() {
        std::string name = "【" + StringUtil::ToLocal(gHeroSkill().name) + "】";
        // Level 0 has no grade, so the name stands alone until the skill has been learned.
        if (SkillLevel() != 0) name += StringUtil::ToLocal("ui_skillgrade_" + std::to_string(SkillLevel()));
        skillName_->setText(name);
    }

    void InitDefault() {
        advancePercent_->setText("0%");
        advancePercentPrex_->setActive(false);
        // The cost starts at 0 of the right dust and is replaced by showCost once a hero is
        // chosen.
        if (const auto dust = dustOf(gHeroSkill().rarity)) fcNumber_->InitByRes(*dust, 0);
        const int kind = _type == IEType::LevelUp ? 1 : 0;
        detailsTitle_->setText(fmt::format("ui_skill_tower_details_title_{}", kind));
        advanceTitle_->setText(fmt::format("ui_skill_tower_advance_title_{}", kind));
        // The cost beside the buttons is named as a cost in every mode.
        buttonTitle_->setText("ui_skill_tower_cost");
        advanceDes_->setText(StringUtil::ToLocal(fmt::format("ui_skill_tower_advance_des_{}", kind)));
    }

    /// What the mode's own row asks, in dust or in diamonds.
    std::optional<cs_resource> ownCost(bool inDiamonds = false) const {
        using Import = TowerHeroSkill::Import;
        using Export = TowerHeroSkill::Export;
        using Levelup = TowerHeroSkill::Levelup;
        // The payment kinds are separate enums, one for each mode, so the flag has to be
        // translated case by case, as check and send do too.
        switch (_type) {
            case IEType::Import: return TowerSkill().getImportConsume(inDiamonds ? Import::diamond : Import::dust);
            case IEType::Export: return TowerSkill().getExportConsume(inDiamonds ? Export::diamond : Export::dust);
            case IEType::LevelUp: return TowerSkill().getLevelUpConsume(inDiamonds ? Levelup::diamond : Levelup::dust);
        }
        return std::nullopt;
    }

    void showCost(const std::optional<cs_resource>& cost) {
        // An empty cost leaves the field as InitDefault set it.
        if (cost) fcNumber_->InitByRes(cost->type, cost->value);
    }

    // Stones.

    uint16_t stoneItem() const {
        // Classifications 2 to 5 each have a stone of their own; every other value uses the common
        // replacement stone.
        switch (gHeroSkill().skill_classify) {
            case 2:
                return static_cast<uint16_t>(
                    TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_monster_xuanwu_stone_item_id));
            case 3:
                return static_cast<uint16_t>(
                    TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_monster_zhuque_stone_item_id));
            case 4:
                return static_cast<uint16_t>(
                    TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_monster_baihu_stone_item_id));
            case 5:
                return static_cast<uint16_t>(
                    TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_monster_qinglong_stone_item_id));
            default:
                return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_replace_stone_item_id));
        }
    }

    void OnClickAddItem() {
        if (!_selectHeroState) return;
        const uint16_t item = stoneItem();
        // With none of the stone owned, the player is shown where to get it instead of an empty
        // chooser.
        if (PlayerState::current().feature<Items>().count(item) == 0)
            return ItemHooks::openSourceTrace(E_g_trace_type::item, item);
        // The current count is passed in, so the chooser can start from it, together with the
        // limit for this skill and level.
        tower_windows::openStones(stone, TowerHeroSkill::useStoneMaxNumber(_towerSkillID, SkillLevel()), item,
                                  [self = keep(this)](uint32_t count, float bonus) { self->initStone(count, bonus); });
    }

    /// The count is kept within what the attempt may take.
    void initStone(uint32_t count, float bonus) {
        const uint16_t most = TowerHeroSkill::useStoneMaxNumber(_towerSkillID, SkillLevel());
        // A count of 5 against a limit of 3 gives 3. A count of 0 also drops the bonus, which
        // makes showStonePrefix hide the prefix.
        stone = static_cast<uint8_t>(std::min<uint32_t>(count, most));
        SB = stone == 0 ? 0 : bonus;
        showStonePrefix();
    }

    /// The stones that the prefix tells of are those the next attempt spends: hiding it lets them go.
    void showStonePrefix() {
        advancePercentPrex_->setActive(SB > 0);
        if (SB > 0) return advancePercentPrex_->setText("(+" + percent(SB) + ")");
        stone = 0;
        SB = 0;
    }

    // Clearing SB is enough: showStonePrefix takes the branch without a bonus and resets the count
    // too.
    void hideStonePrefix() {
        SB = 0;
        showStonePrefix();
    }

    // Paying.

    void FCBtnClick() {
        if (!_selectHeroState) return;
        // Refused here because position() would be 0, which names no slot.
        if (_selectSlot == 0) return tell(Refusal(skillTowerWords, std::string("slot0")));
        const std::optional<cs_resource> cost = ownCost();
        // The purse is tested before the rules of the skill. Too little dust, or no cost at all,
        // leads to the resolve window with the chosen hero passed along.
        if (!cost ||
            !PlayerState::current().isEnoughResource(static_cast<E_g_res_type>(cost->type), cost->value, false)) {
            tell(Refusal(skillTowerWords, std::string("NotEnoughRes")));
            tower_windows::ResolveOption option;
            option.selectHS = _selectHeroState;
            return UIWindowMgr::open("UI_Skill_Tower_Resolve", option);
        }
        // Asked before sending, so a refusal is told at once and no request goes out.
        if (const SkillError refused = check(false); refused != SkillError::OK) return HandleErrorMsg(refused);
        send(false);
    }

    // Needs a chosen hero, since LevelUp dereferences it. LevelUp is judged by the hero alone,
    // while Import and Export also depend on the slot, and Export on the stones.
    SkillError check(bool inDiamonds) const {
        const HeroState* hero = _selectHeroState.get();
        switch (_type) {
            case IEType::Import:
                return TowerSkill().canPassivelySkillImport(
                    hero, position(), inDiamonds ? TowerHeroSkill::Import::diamond : TowerHeroSkill::Import::dust);
            case IEType::Export:
                return TowerSkill().canPassivelySkillExport(
                    hero, position(), stone,
                    inDiamonds ? TowerHeroSkill::Export::diamond : TowerHeroSkill::Export::dust);
            case IEType::LevelUp:
                return TowerSkill().canPassivelySkillLevelup(
                    hero->hero_guid(), inDiamonds ? TowerHeroSkill::Levelup::diamond : TowerHeroSkill::Levelup::dust);
        }
        return SkillError::OK;
    }

    void HandleErrorMsg(SkillError error) { tell(Refusal(skillTowerWords, error)); }

    void BJBtnClick() {
        if (!_selectHeroState) return;
        if (_selectSlot == 0) return tell(Refusal(skillTowerWords, std::string("slot0")));
        const std::optional<cs_resource> cost = ownCost(true);
        const uint32_t amount = cost ? cost->value : 0;
        // Held as a callable because it either runs at once or is handed to the dialog, which may
        // outlast this call; hence the kept self.
        const auto go = [self = keep(this)] { self->send(true); };
        // Enough diamonds means no question is asked. Otherwise TryCostByDiamondReal takes over,
        // with a dialog type for each mode.
        if (PlayerState::current().isEnoughResource(E_g_res_type::diamond, amount, false)) return go();
        static const DlgTypeWithIgnore questions[] = {DlgTypeWithIgnore::skill_tower_import,
                                                      DlgTypeWithIgnore::skill_tower_export,
                                                      DlgTypeWithIgnore::skill_tower_levelup};
        UITools::TryCostByDiamondReal(go, questions[static_cast<int>(_type)], E_g_res_type::diamond, amount);
    }

    void send(bool inDiamonds) {
        const TowerHeroSkill& skill = TowerSkill();
        const uint64_t guid = _selectHeroState->hero_guid();
        // A successful reply means the attempt was made, not that it worked: roll.b carries the
        // outcome. The kept self lets the reply arrive after the window has been let go elsewhere.
        auto answered = whileWaiting(
            onSuccess([self = keep(this), inDiamonds](const cs_bool& roll) { self->answered(roll.b, inDiamonds); }));
        switch (_type) {
            case IEType::Import:
                return skill.RequestImport(inDiamonds ? TowerHeroSkill::Import::diamond : TowerHeroSkill::Import::dust,
                                           guid, position(), inDiamonds ? stone : 0, answered);
            case IEType::Export:
                return skill.RequestExport(inDiamonds ? TowerHeroSkill::Export::diamond : TowerHeroSkill::Export::dust,
                                           guid, position(), stone, answered);
            case IEType::LevelUp:
                return skill.RequestLevelUp(
                    inDiamonds ? TowerHeroSkill::Levelup::diamond : TowerHeroSkill::Levelup::dust, guid, position(),
                    answered);
        }
    }

    /// After an attempt that the check and the server let through; a refusal has been told.
    void answered(bool succeeded, bool inDiamonds) {
        static const char* const outcomes[] = {"ui_skill_tower_import_", "ui_skill_tower_export_",
                                               "ui_skill_tower_levelup_"};
        UIDlgMgr::showMessage(std::string(outcomes[static_cast<int>(_type)]) + (succeeded ? "success" : "fail"));
        switch (_type) {
            case IEType::Import: return ImportHandle(succeeded);
            case IEType::Export:
                // Must come before ExportHandle. A failed dust attempt lets the stones go, so the
                // next request carries none unless the player chooses again.
                if (!succeeded && !inDiamonds) hideStonePrefix();
                return ExportHandle(succeeded);
            case IEType::LevelUp: return LevelUpHandle(succeeded, inDiamonds);
        }
    }

    void ImportHandle(bool succeeded) {
        if (succeeded) {
            // Draws the cell anew at the learned level, which also lifts the gray and the plus
            // that InitTowerSkill and RefreshLine gave it.
            _towerCell->Initializ(_towerSkillID, SkillLevel());
            if (_cellCancelItemGray) _cellCancelItemGray();
            hideLines();
        }
        // OnPlay hands the chosen hero to the outcome display, so it must run before clearHero
        // drops it. The other two handlers keep the same order.
        OnPlay(succeeded, false);
        clearHero();
    }

    void ExportHandle(bool succeeded) {
        OnPlay(succeeded, false);
        // A failed export keeps the hero and the slot, so the player can try again at once; a
        // success lets both go.
        if (succeeded) {
            // Cleared here because clearHero turns no page in Export, and onTogglePage is the
            // other place that resets it.
            _haveSameTempID = false;
            clearHero();
            hideLines();
        }
        advancePercentPrex_->setActive(false);
    }

    void LevelUpHandle(bool succeeded, bool inDiamonds) {
        if (succeeded) {
            _towerCell->Initializ(_towerSkillID, SkillLevel());
            InitSkillName();
            tower().unlockItem.raise();
        }
        // Read again on either outcome, so the bar follows whatever the attempt did to the
        // guarantee.
        InitGuarantDetail();
        // The guarantee form is asked for only after a failed attempt that was paid in dust.
        OnPlay(succeeded, !succeeded && !inDiamonds);
        clearHero();
        hideLines();
    }

    void clearHero() {
        // Must be first: each call below looks at the hero to decide between the filled and the
        // empty layout.
        _selectHeroState = nullptr;
        advancePercentPrex_->setActive(false);
        InitToggle();
        InitHeroSelect();
        // Needed for Export, where InitToggle does not rebuild the list and the old hero's slots
        // would stay on show.
        ResfesSkillList();
        RefreshSkillDetails();
    }

    /// The outcome over the window, the card that receives the skill beside the one that gives it. A success closes
    /// the window when it ends, back to the tower's grid.
    void OnPlay(bool pass, bool guaranteeForm) {
        // The tower's skill is presented as a hero, so that both cards of the outcome are of one
        // kind. The receiving card is passed first: the tower's in Import and LevelUp, the hero's
        // in Export.
        const HeroPtr towerHS = tower_windows::towerAsHero(_towerSkillID);
        const bool towerReceives = IsImportOrLevelUp();
        tower_windows::playOutcome(node(), pass, pass, guaranteeForm, towerReceives ? towerHS : _selectHeroState,
                                   towerReceives ? _selectHeroState : towerHS);
    }

    SideParts source_, target_;
    Ref<Node> brokenLine_, straightLine_, extra_, desc1_, desc2_, pencentObj_, guaranteeObj_, addStoneBtn_;
    Ref<UI_Skill_Tower_IE_Clear_Cell> clear_;
    Ref<UI_HeroPassivelyCell> skillCell_;
    Ref<UI_PlayerState> resource_;
    Ref<UIText> skillName_, detailsTitle_, advanceTitle_, buttonTitle_, advanceDes_, advancePercent_,
        advancePercentPrex_, guarenteeText_;
    Ref<Image> guarenteeProgress_;
    Ref<UI_ComRes> fcNumber_;

    IEType _type = IEType::Import;
    uint32_t _towerSkillID = 0;
    uint32_t _defultToggleIndex = 0;
    // Called after a successful import only, and may be empty, so it is tested before the call.
    std::function<void()> _cellCancelItemGray;
    Ref<UI_Skill_Tower_IE_Clear_Cell> _towerCell;
    HeroPtr _selectHeroState;
    // Counts from 0, unlike places and positions, which count from 1.
    uint8_t _selectPage = 0;
    /// The place on the page, from 1; 0 for none.
    uint8_t _selectSlot = 1;
    // Slots shown on a page for the present hero. It is set in ResfesSkillList and keeps its old
    // value while no hero is chosen.
    uint8_t skillSoltNum = 0;
    bool _haveSameTempID = false;
    /// The hero's position of that other skill.
    uint8_t _sameTempSlot = 0;
    // Keyed by place on the page, not by the hero's position. Only the map of the hero's side is
    // filled in a given mode.
    Side _targetSkills, _sourceSkills;
    // Goes to zero together with SB in showStonePrefix, so a count should not be set without its
    // bonus.
    uint8_t stone = 0;
    /// The chance that the stones add, in percent.
    float SB = 0;
};
LEGIONS_COMPONENT(UI_Skill_Tower_Import_Export);

}  // namespace
}  // namespace legions
