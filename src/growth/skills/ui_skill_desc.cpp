// The popups that describe one skill from its rows: a passive one with its numbers at every level, an active one.
#include <array>

#include "core/text/string_util.h"
#include "growth/skills/skill_windows_data.h"
#include "growth/tower/tower_windows_data.h"
#include "growth/tower/ui_skill_tower_formula_cell.h"
#include "heroes/card_hooks.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "heroes/skills/skill_tower.h"
#include "heroes/views/skill_views.h"
#include "player/items/item_hooks.h"
#include "player/state/player_state.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// The bound lists of headings and of values in a row need at least this many entries, since they
// are read with at() for each column.
constexpr size_t kColumns = 3;

/// Which of a level row's numbers, 0 to 2, the column shows; any other value shows none.
uint8_t attributeOf(const g_hero_skill& skill, size_t column) {
    // The index is not checked, so the column must be below kColumns.
    return std::array{skill.attribute_0_data, skill.attribute_1_data, skill.attribute_2_data}[column];
}

/// The heading of a column: the name of the attribute that it shows, or empty.
std::string headerOf(const g_hero_skill& skill, size_t column) {
    // A column picks its attribute by number and not by its own position: if attribute_1_data is
    // 2, column 1 is headed by skill_attribute_2 and shows n3.
    const std::array names{&skill.skill_attribute_0, &skill.skill_attribute_1, &skill.skill_attribute_2};
    const uint8_t attribute = attributeOf(skill, column);
    return attribute < kColumns ? *names[attribute] : std::string();
}

/// The level from which the improved numbers count, read from the constant that the row names; 0 for none.
int improvedFrom(const g_hero_skill& skill) {
    const std::array constants{skill.c1, skill.c2, skill.c3, skill.c4, skill.c5};
    const uint8_t which = skill.level_unlock_c_number;
    // The row counts its constants from 1, so 3 reads c3, while 0 or 6 gives 0. Any fraction of
    // the constant is dropped.
    return which >= 1 && which <= constants.size() ? static_cast<int>(constants[which - 1]) : 0;
}

/// Whether the column's number is one that only counts from a higher level on.
bool notYetImproved(const g_hero_skill& skill, size_t column, uint8_t level) {
    // The level itself already counts as improved: with a constant of 5, level 4 can be held back
    // and level 5 cannot. A constant number out of range makes improvedFrom 0, which holds nothing
    // back.
    if (skill.level_unlock_c_number == 0 || level >= improvedFrom(skill)) return false;
    // The improvement flags belong to n2 and n3, so the test goes by the attribute on show and not
    // by the column. Attribute 0, which is n1, is never held back.
    const uint8_t attribute = attributeOf(skill, column);
    return (attribute == 1 && skill.level_unlock_is_n2_improved) ||
           (attribute == 2 && skill.level_unlock_is_n3_improved);
}

// Uses the same attribute numbers as headerOf, so heading and number stay in step. An attribute
// outside 0 to 2 gives a formatted zero.
std::string numberOf(const g_hero_skill& skill, const g_hero_skill_level& row, size_t column) {
    switch (attributeOf(skill, column)) {
        case 0: return HeroUtil::GetProperty(row.n1, skill.n1_percent);
        case 1: return HeroUtil::GetProperty(row.n2, skill.n2_percent);
        case 2: return HeroUtil::GetProperty(row.n3, skill.n3_percent);
        default: return HeroUtil::GetProperty(0, 0);
    }
}

/// One level of a skill and its numbers.
class UI_HeroPassivelySkillDescCell1 final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Level", level_);
        f.field("Deses", values_);
    }

    // The two flags come from the headings that showLevels found in use, so that a row hides the
    // same second and third columns as the heading line. Hidden columns still get their text.
    void Init(const g_hero_skill& skill, uint8_t level, bool secondColumn, bool thirdColumn) {
        values_.at(1)->setActive(secondColumn);
        values_.at(2)->setActive(thirdColumn);
        level_->setText(fmt::format("ui_skillgrade_{}", level));
        const g_hero_skill_level& row = HeroUtil::GetSkillState(skill, level);
        for (size_t column = 0; column < kColumns; ++column) {
            // The first column always shows its number, whichever attribute it picks.
            const bool hidden = column > 0 && notYetImproved(skill, column, level);
            values_.at(column)->setText(hidden ? StringUtil::ToLocal("ui_skill_desczero")
                                               : numberOf(skill, row, column));
        }
    }

private:
    Ref<UIText> level_;
    std::vector<Ref<UIText>> values_;
};
LEGIONS_COMPONENT(UI_HeroPassivelySkillDescCell1);

/// The name, icon, condition and description of a passive skill at one level, and a table of its numbers.
class PassiveSkillPopup : public Component {
protected:
    // Kept apart from describe so that each window built on this class can bind the shared parts
    // and then add its own fields and handlers.
    void describeParts(Fields& f) {
        f.field("load", icon_);
        f.field("SkillName", name_);
        f.field("SkillLimt", limit_);
        f.field("SkillDesc", desc_);
        f.field("Info", info_);
        f.field("skillDescList", list_);
        f.field("cell", cell_);
        f.field("skillName", headers_);
        f.field("i", kind_);
    }

    // Fills the whole popup and can be called again for a new level. It sets the bare name, so a
    // window that wants a longer title must write it afterwards.
    void show(const g_hero_skill& skill, uint8_t level) {
        name_->setText(skill.name);
        desc_->setText(HeroUtil::GetSkillDesc(0, skill, HeroUtil::GetSkillState(skill, level), false));
        icon_->Init(skill.id, false, level);
        const std::string limit = HeroUtil::skillLimint(skill);
        limit_->setText(limit);
        // A skill without a condition gives an empty text, and its line is then hidden.
        limit_->setActive(!limit.empty());
        showLevels(skill);
        // The value comes from the field bound as "i"; 3 hides the info node and any other value,
        // the default 0 included, shows it.
        info_->setActive(kind_ != 3);
    }

    // Open to derived classes because the tower window replaces the name with one that includes
    // the level.
    Ref<UIText> name_;

private:
    // Headings come first, because they decide which columns the rows show. Then one row is added
    // for each level from 1 to the highest: a maximum of 5 gives five rows, and a maximum of 0
    // gives none.
    void showLevels(const g_hero_skill& skill) {
        std::array<bool, kColumns> used{};
        for (size_t column = 0; column < kColumns; ++column) {
            const std::string header = headerOf(skill, column);
            used[column] = !header.empty();
            headers_.at(column)->setText(header);
            headers_.at(column)->setActive(used[column]);
        }
        // The tower window runs this again on its return to the foreground, and without the
        // clearing the levels would be listed twice.
        clearCells(*list_, cell_->node());
        const uint8_t top = HeroUtil::GetSkillMaxLevel(skill.id);
        for (uint8_t level = 1; level <= top; ++level) addCell(*list_, *cell_).Init(skill, level, used[1], used[2]);
    }

    Ref<UIHeroSkill> icon_;
    Ref<UIText> limit_, desc_;
    Ref<Node> info_, list_;
    Ref<UI_HeroPassivelySkillDescCell1> cell_;
    std::vector<Ref<UIText>> headers_;
    int kind_ = 0;
};

class UI_HeroPassivelySkillDescWindow final : public PassiveSkillPopup {
public:
    void describe(Fields& f) override {
        describeParts(f);
        f.method("OnOpen", &UI_HeroPassivelySkillDescWindow::OnOpen);
    }

private:
    // Hero_Skill must point to a row. The level is used as given, openSkillDesc having raised a 0
    // to 1.
    void OnOpen(const UI_HeroPassivelySkillDesc::SkillDescData& data) { show(*data.Hero_Skill, data.Level); }
};
const ComponentName passiveName("UI_HeroPassivelySkillDesc", &componentTypeOf<UI_HeroPassivelySkillDescWindow>);

/// A skill of the tower at the player's level of it, with the buttons that raise it and pass it on, or with the
/// formula that unlocks it.
class UI_HeroPassivelySkill_SkillTower_DescWindow final : public PassiveSkillPopup {
public:
    void describe(Fields& f) override {
        describeParts(f);
        f.field("skillTowerLevelUpBtn", levelUpBtn_);
        f.field("skillTowerExportBtn", exportBtn_);
        f.field("BtnCanvas", buttons_);
        f.field("FormulaCanvas", formula_);
        f.field("formulaCell", formulaCell_);
        f.method("OnOpen", &UI_HeroPassivelySkill_SkillTower_DescWindow::OnOpen);
        f.method("OnForeground", &UI_HeroPassivelySkill_SkillTower_DescWindow::OnForeground);
        f.method("SkillTowerExportBtnClick", &UI_HeroPassivelySkill_SkillTower_DescWindow::SkillTowerExportBtnClick);
        f.method("SkillTowerLevelBtnClick", &UI_HeroPassivelySkill_SkillTower_DescWindow::SkillTowerLevelBtnClick);
    }

private:
    void OnOpen(const UI_HeroPassivelySkill_SkillTower_Desc::SkillTowerDescData& data) {
        // Must be set before anything below, since the level helpers, the title and the formula
        // all read skill_.
        skill_ = data.Hero_Skill;
        showButtons_ = data.ShowSkillTowerBtn;
        show(*skill_, shownLevel());
        // Has to follow show, which would otherwise overwrite the title with the bare name.
        showTitle();
        buttons_->setActive(showButtons_);
        levelUpBtn_->setActive(showButtons_ && !atTop(shownLevel()));
        formula_->setActive(data.ShowSkillTowerFormula);
        if (data.ShowSkillTowerFormula) showFormula();
    }

    /// Back from the transfer window, which may have raised the skill: the words follow its new level with the title.
    void OnForeground() {
        // Relies on the skill that OnOpen stored. The formula and the button canvas are left as
        // OnOpen set them, as only the level can make the texts and the level-up button stale.
        show(*skill_, shownLevel());
        levelUpBtn_->setActive(showButtons_ && !atTop(towerLevel()));
        showTitle();
    }

    uint8_t towerLevel() const {
        const SkillTower& tower = PlayerState::current().feature<SkillTower>();
        // Membership is tested first, so the level is asked only for a skill the player has; 0
        // stands for one not learned.
        return tower.SkillDic().contains(skill_->id) ? tower.GetSkillLevel(skill_->id) : 0;
    }
    /// A skill not yet learned is described at its first level.
    uint8_t shownLevel() const { return std::max<uint8_t>(towerLevel(), 1); }
    // The top is found by the missing row of the next level: if level 6 has no row, level 5 is the
    // top.
    bool atTop(uint8_t level) const { return HeroState::heroSkillLevelStat(skill_->id, level + 1) == nullptr; }

    void showTitle() {
        // Name and level are translated one by one before they are joined, because the joined text
        // is not a key that could be looked up.
        name_->setText(StringUtil::ToLocal(skill_->name) + "(" +
                       StringUtil::ToLocal(fmt::format("ui_skillgrade_{}", shownLevel())) + ")");
    }

    void showFormula() {
        // Takes the first unlock row that has the skill as its fourth to seventh id; other columns
        // are not compared.
        const auto row = std::ranges::find_if(g_skill_tower_unlock_k, [id = skill_->id](const g_skill_tower_unlock& r) {
            return r.skill_id4 == id || r.skill_id5 == id || r.skill_id6 == id || r.skill_id7 == id;
        });
        // Without a matching row the cell is hidden, and the end iterator is never dereferenced.
        formulaCell_->node().setActive(row != g_skill_tower_unlock_k.end());
        if (row != g_skill_tower_unlock_k.end()) formulaCell_->Initializ(*row);
    }

    // Export and level-up share one window, and the type tells it which of the two was asked for.
    void openTransfer(tower_windows::IEType type) {
        tower_windows::TransferData data;
        data._iEType = type;
        data.towerSkillID = skill_->id;
        UIWindowMgr::open("UI_Skill_Tower_Import_Export", std::move(data));
    }

    void SkillTowerExportBtnClick() {
        // A skill that does not count as taught makes the tap do nothing, without a message.
        if (PlayerState::current().feature<SkillTower>().SkillIsTaught(skill_->id))
            openTransfer(tower_windows::IEType::Export);
    }

    void SkillTowerLevelBtnClick() {
        // The level is read anew at the tap, so the answer does not depend on how the button was
        // last drawn.
        if (atTop(shownLevel())) return UIDlgMgr::showMessage("ui_skill_tower_error_msg_CanNotLevelup");
        openTransfer(tower_windows::IEType::LevelUp);
    }

    Ref<Node> levelUpBtn_, exportBtn_, buttons_, formula_;
    Ref<UI_Skill_Tower_Formula_Cell> formulaCell_;
    // Not owned: the row must outlive the window, which reads it again on every return to the
    // foreground and on taps.
    const g_hero_skill* skill_ = nullptr;
    // Kept from OnOpen so that OnForeground does not bring up the level-up button where the opener
    // wanted none.
    bool showButtons_ = false;
};
const ComponentName towerName("UI_HeroPassivelySkill_SkillTower_Desc",
                              &componentTypeOf<UI_HeroPassivelySkill_SkillTower_DescWindow>);

/// The name, condition and description of an active skill.
class UI_HeroPassivelySkillDesc1Window final : public Component {
public:
    void describe(Fields& f) override {
        f.field("SkillName", name_);
        f.field("SkillLimt", limit_);
        f.field("SkillDesc", desc_);
        f.method("OnOpen", &UI_HeroPassivelySkillDesc1Window::OnOpen);
    }

private:
    // Sets the same texts as the passive popup but lists no levels, so it needs only the row of
    // the level it is given.
    void OnOpen(const UI_HeroPassivelySkillDesc1::SkillDescData& data) {
        const g_hero_skill& skill = *data.Hero_Skill;
        name_->setText(skill.name);
        desc_->setText(HeroUtil::GetSkillDesc(0, skill, HeroUtil::GetSkillState(skill, data.Level), false));
        const std::string limit = HeroUtil::skillLimint(skill);
        limit_->setText(limit);
        limit_->setActive(!limit.empty());
    }

    Ref<UIText> name_, limit_, desc_;
};
const ComponentName activeName("UI_HeroPassivelySkillDesc1", &componentTypeOf<UI_HeroPassivelySkillDesc1Window>);

void openSkillDesc(uint32_t skillId, uint8_t level, bool isActive) {
    const g_hero_skill& skill = g_hero_skill_k.at(skillId);
    // A level of 0, for a skill not yet learned, is shown as level 1.
    const uint8_t shown = std::max<uint8_t>(level, 1);
    if (isActive) {
        UIWindowMgr::open("UI_HeroPassivelySkillDesc1", UI_HeroPassivelySkillDesc1::SkillDescData(skill, shown));
    } else {
        UIWindowMgr::open("UI_HeroPassivelySkillDesc", UI_HeroPassivelySkillDesc::SkillDescData(skill, shown));
    }
}

// The constants exist for their initialisers, which put these functions into the hooks, so that
// other code can open the popups without knowing this file.
const auto skillDesc = CardHooks::openSkillDesc.fill(&openSkillDesc);
const auto towerSkillDesc =
    tower_windows::openTowerSkillDesc.fill([](const g_hero_skill& skill, bool showButtons, bool showFormula) {
        UIWindowMgr::open("UI_HeroPassivelySkill_SkillTower_Desc",
                          UI_HeroPassivelySkill_SkillTower_Desc::SkillTowerDescData(skill, showButtons, showFormula));
    });
// An item supplies only the skill's id, so the popup always opens as passive and at level 1.
const auto passiveSkill = ItemHooks::openPassiveSkill.fill([](uint32_t skillId) { openSkillDesc(skillId, 1, false); });

}  // namespace
}  // namespace legions
