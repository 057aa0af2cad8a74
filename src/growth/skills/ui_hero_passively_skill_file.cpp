// The archive of the heroes' innate passive skills, by rarity, with the heroes that bring each.
#include "base/text/enum_names.h"
#include "core/text/color_util.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "heroes/views/skill_views.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::heroSkillList, "UI_HeropassivelySkillFile");

/// The entries of the drop-down: every skill, then the rarities green, blue, purple and golden.
constexpr int kChoices = 5;

// Shuts out heroes without an innate skill, whose id is 0, and also NPCs and monsters.
bool listed(const g_hero& hero) {
    return hero.passively_skill != 0 && hero.isNPC == 0 && E_g_hero_type{hero.type} != E_g_hero_type::monster;
}

/// Each innate skill once, the rarest first, and in the order of the heroes within a rarity.
std::vector<uint32_t> innateSkills() {
    std::vector<const g_hero_skill*> found;
    for (const g_hero& hero : g_hero_k) {
        const g_hero_skill* skill = listed(hero) ? g_hero_skill_k.find(hero.passively_skill) : nullptr;
        // A skill id without a row is passed over. Duplicates are recognised by the address of the
        // row, so two heroes with one skill add it once.
        if (skill && std::ranges::find(found, skill) == found.end()) found.push_back(skill);
    }
    // The order of rarities comes from the rows of g_hero_rarity_k, highest value first: rows 1,
    // 3, 2 give 3, 2, 1. A skill whose rarity has no row there is left out of the archive.
    std::vector<uint8_t> rarities;
    for (const g_hero_rarity& row : g_hero_rarity_k) rarities.push_back(row.rarity);
    std::ranges::sort(rarities, std::greater{});
    std::vector<uint32_t> ordered;
    for (const uint8_t rarity : rarities) {
        for (const g_hero_skill* skill : found) {
            if (skill->rarity == rarity) ordered.push_back(skill->id);
        }
    }
    return ordered;
}

std::string choiceKey(int index) {
    if (index == 0) return "ui_sKillFilefull";
    // Entry 0 stands for all skills, so the entries after it are shifted by one: entry 1 is rarity
    // 2 and entry 4 is rarity 5. select makes the same shift when it filters, and the two must
    // agree.
    return fmt::format("skill_rarity_{}_name", enumName(E_g_hero_skill_rarity{static_cast<uint8_t>(index + 1)}));
}

class UI_SkillFileChooseCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("BackGround", chosen_);
        f.field("Name", name_);
        f.method("OnClick", &UI_SkillFileChooseCell::OnClick);
    }

    void Init(const std::string& key, std::function<void()> action) {
        name_->setText(key);
        action_ = std::move(action);
        // Entries start unmarked; select marks one once the whole row of entries exists.
        chosen_->setActive(false);
    }
    void setChosen(bool chosen) { chosen_->setActive(chosen); }

private:
    void OnClick() {
        if (action_) action_();
    }

    Ref<Node> chosen_;
    Ref<UIText> name_;
    std::function<void()> action_;
};
LEGIONS_COMPONENT(UI_SkillFileChooseCell);

class UI_HeroPassivelySkillFileCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("HeroSkill", icon_);
        f.field("Name", name_);
        f.field("HighLight", highlight_);
        f.method("OnClick", &UI_HeroPassivelySkillFileCell::OnClick);
    }

    void Init(uint32_t skillId, std::function<void()> action) {
        icon_->Init(skillId, false, 1);
        // The lookup needs an existing row. The ids come from innateSkills, which takes them from
        // rows it has found.
        name_->setText(g_hero_skill_k.at(skillId).name);
        action_ = std::move(action);
    }
    void setHighlight(bool on) { highlight_->setActive(on); }

private:
    void OnClick() {
        if (action_) action_();
    }

    Ref<UIHeroSkill> icon_;
    Ref<UIText> name_;
    Ref<Node> highlight_;
    std::function<void()> action_;
};
LEGIONS_COMPONENT(UI_HeroPassivelySkillFileCell);

class UI_heroPassivelySkillFileHeroCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Hero", item_);
        f.field("Name", name_);
    }

    void Init(uint16_t heroId) {
        item_->InitByHero(heroId);
        const g_hero& hero = g_hero_k.at(heroId);
        name_->setText(ColorUtil::FillStrColor(StringUtil::GetHeroFullName(heroId),
                                               ColorUtil::GetColorInfo(hero.init_rarity).ColorCode));
    }

private:
    Ref<UIItem> item_;
    Ref<UIText> name_;
};
LEGIONS_COMPONENT(UI_heroPassivelySkillFileHeroCell);

// skills_ keeps the full ordered list while the window is open, and a choice in the drop-down only
// changes which of its skills the cells show. Each choice ends in pick, which moves the highlight
// and refills the heroes, or clears the heroes if the rarity has no skill. Skill and hero cells
// are made on demand and hidden rather than destroyed, so a cell's index says nothing lasting
// about its content.
class UI_HeroPassivelySkillFile final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Place", place_);
        f.field("Cell", cell_);
        f.field("HeroLocation", heroLocation_);
        f.field("Hero", hero_);
        f.field("OptionSite", optionSite_);
        f.field("Option", option_);
        f.field("Pitch", pitch_);
        f.field("FlushDesc", flushDesc_);
        f.method("OnOpen", &UI_HeroPassivelySkillFile::OnOpen);
        f.method("OnClick", &UI_HeroPassivelySkillFile::OnClick);
        f.method("OnMask", &UI_HeroPassivelySkillFile::OnMask);
    }

private:
    void OnOpen() {
        // The list comes first, since both Flush and select read it.
        skills_ = innateSkills();
        Flush();
        for (int index = 0; index < kChoices; ++index) {
            UI_SkillFileChooseCell& entry = addCell(*optionSite_, *option_);
            entry.Init(choiceKey(index), whileAlive(this, [this, index] { select(index); }));
            choices_.emplace_back(&entry);
        }
        // Needs the entries made above, as it marks one of them through choices_.
        select(0);
        // select ends by toggling the drop-down, so its state is set outright here to have the
        // window start with it closed.
        pitch_->setActive(false);
    }

    /// Every skill; the first is picked.
    void Flush() {
        for (size_t k = 0; k < skills_.size(); ++k) {
            // Here cell k shows skills_[k], so the index alone is enough for the click. showRarity
            // cannot rely on that.
            cellAt(k).Init(skills_[k], whileAlive(this, [this, k] { option(k); }));
        }
        hideFrom(skills_.size());
        if (!skills_.empty()) option(0);
    }

    void select(int index) {
        // The old mark goes before the new one is set, so choosing the same entry twice leaves it
        // marked. On the first call chooseSlot_ is -1 and there is nothing to unmark.
        if (chooseSlot_ >= 0) choices_.at(static_cast<size_t>(chooseSlot_))->setChosen(false);
        chooseSlot_ = index;
        choices_.at(static_cast<size_t>(index))->setChosen(true);
        flushDesc_->setText(choiceKey(index));
        if (index == 0) {
            Flush();
        } else {
            showRarity(static_cast<uint8_t>(index + 1));
        }
        // An entry is clicked while the drop-down is open, so this toggle closes it.
        OnClick();
    }

    void showRarity(uint8_t rarity) {
        size_t shown = 0;
        for (const uint32_t skillId : skills_) {
            if (g_hero_skill_k.at(skillId).rarity != rarity) continue;
            // The cell's place differs from the skill's place in skills_, so the click carries
            // both the id and the cell. If skills_ has rarities 5, 5, 4, 3, choosing rarity 4 puts
            // skills_[2] into cell 0.
            const size_t at = shown++;
            cellAt(at).Init(skillId, whileAlive(this, [this, skillId, at] { pick(skillId, at); }));
        }
        hideFrom(shown);
        if (shown > 0) {
            pick(firstOfRarity(rarity), 0);
        } else {
            // With no skill to pick, the heroes of the previous pick would otherwise stay on
            // screen.
            for (const Ref<UI_heroPassivelySkillFileHeroCell>& hero : heroes_) hero->setActive(false);
        }
    }

    uint32_t firstOfRarity(uint8_t rarity) const {
        // The result is dereferenced unchecked, so at least one skill of this rarity must exist;
        // showRarity makes sure by testing shown first.
        return *std::ranges::find_if(skills_, [rarity](uint32_t id) { return g_hero_skill_k.at(id).rarity == rarity; });
    }

    void option(size_t k) { pick(skills_.at(k), k); }

    /// Highlights the cell and lists the heroes whose innate skill it is.
    void pick(uint32_t skillId, size_t cell) {
        // slot_ may name no cell yet, hence the bounds test. Clearing before setting keeps the
        // highlight when the same cell is picked again.
        if (slot_ < fileCells_.size()) fileCells_[slot_]->setHighlight(false);
        slot_ = cell;
        fileCells_.at(cell)->setHighlight(true);
        for (const Ref<UI_heroPassivelySkillFileHeroCell>& hero : heroes_) hero->setActive(false);
        size_t shown = 0;
        for (const g_hero& hero : g_hero_k) {
            if (hero.passively_skill != skillId || hero.isNPC != 0) continue;
            // Cells are reused from the front and added only when they run out. With 3 cells made,
            // a skill of 5 heroes adds 2 more, and a later skill of 1 hero leaves 4 hidden.
            if (shown == heroes_.size()) {
                heroes_.emplace_back(&addCell(*heroLocation_, *hero_));
            }
            heroes_[shown]->setActive(true);
            heroes_[shown++]->Init(hero.id);
        }
    }

    // Makes all cells up to the index that are still lacking, and hands the cell back visible and
    // without highlight, since a reused cell may carry both states from an earlier list.
    UI_HeroPassivelySkillFileCell& cellAt(size_t index) {
        while (fileCells_.size() <= index) fileCells_.emplace_back(&addCell(*place_, *cell_));
        fileCells_[index]->setActive(true);
        fileCells_[index]->setHighlight(false);
        return *fileCells_[index];
    }

    // Ends each refill: cells past the new list still hold the skills of a longer one before it.
    // Passing 0 hides them all.
    void hideFrom(size_t index) {
        for (size_t k = index; k < fileCells_.size(); ++k) fileCells_[k]->setActive(false);
    }

    /// Opens the drop-down when it is closed, and closes it when it is open.
    void OnClick() { pitch_->setActive(!pitch_->activeSelf()); }
    void OnMask() { pitch_->setActive(false); }

    Ref<Node> place_, heroLocation_, optionSite_, pitch_;
    Ref<UI_HeroPassivelySkillFileCell> cell_;
    Ref<UI_heroPassivelySkillFileHeroCell> hero_;
    Ref<UI_SkillFileChooseCell> option_;
    Ref<UIText> flushDesc_;
    std::vector<uint32_t> skills_;
    std::vector<Ref<UI_HeroPassivelySkillFileCell>> fileCells_;
    std::vector<Ref<UI_SkillFileChooseCell>> choices_;
    std::vector<Ref<UI_heroPassivelySkillFileHeroCell>> heroes_;
    // Matches no cell, so the first pick has no highlight to take away.
    size_t slot_ = SIZE_MAX;
    int chooseSlot_ = -1;
};
LEGIONS_COMPONENT(UI_HeroPassivelySkillFile);

}  // namespace
}  // namespace legions
