// The skill card picker: a variant of "UI_HeroSelect" chosen by its record, `SelectFalseCard`.

#include "heroes/cards/hero_smriti_card.h"
#include "heroes/cards/ui_herolist_cell_card.h"
#include "heroes/heroes_targets.h"
#include "heroes/picker/ui_hero_select.h"
#include "recruit/picker/select_false_card.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Kind = HeroRSListCellType;

/// Negative when x comes first: smaller skill, higher level, more power, smaller guid. Unsigned throughout.
int compareBySkill(const HeroState& x, const HeroState& y) {
    const cs_hero_passively_skill& a = x.getHeroPassivelySkill(1);
    const cs_hero_passively_skill& b = y.getHeroPassivelySkill(1);
    if (a.skill_id == 0 || b.skill_id == 0) return 0;
    if (a.skill_id != b.skill_id) return a.skill_id < b.skill_id ? -1 : 1;
    if (a.skill_level != b.skill_level) return a.skill_level > b.skill_level ? -1 : 1;
    if (x.power() != y.power()) return x.power() > y.power() ? -1 : 1;
    if (x.hero_guid() != y.hero_guid()) return x.hero_guid() < y.hero_guid() ? -1 : 1;
    return 0;
}

class UI_SkillFalseCardSelect final : public UI_HeroSelect {
public:
    void describe(Fields& f) override {
        describeParts(f);
        f.method("OnOpen", &UI_SkillFalseCardSelect::open);
    }

private:
    void open(const SelectFalseCard& record) {
        record_ = record;
        SelectOptions single(SeMode::SingleSelect);
        single.SelectedCallback = record.SelectedCallback;
        OnOpen(single);
    }

    bool onNormalPage() const { return curPageType == PageType::NormalCardList; }

    bool IsCountValid(const HeroSeRSData& data) override {
        return data.Type == Kind::Skill || data.Type == Kind::SkillFalse;
    }

    // Monster cards do not count among the cards, but they are there to be chosen.
    bool showsNothing() override {
        return std::ranges::all_of(datas, [](const Record& entry) { return entry->Type == Kind::Empty; });
    }

    bool FilterPredicate(const HeroPtr& hero) override {
        if (onNormalPage() && record_.Filter && !record_.Filter(hero)) return false;
        return UI_HeroSeRSList::FilterPredicate(hero);
    }

    Record CreateItemData(const HeroPtr& hero) override {
        if (!onNormalPage()) {
            if (!getState(hero->hero_id())) return nullptr;
            Record entry = UI_HeroSelect::CreateItemData(hero);
            entry->showOnLegion = false;
            return entry;
        }
        if (hero->IsMonsterCard()) return std::make_shared<HeroSeRSData>(hero, Kind::Monster);
        return std::make_shared<HeroSeRSData>(hero, hero->haveOwned() ? Kind::Skill : Kind::SkillFalse);
    }

    // Templates are offered only while no owned card fits; they pass no filter, for none of them is owned.
    std::vector<Record> GenerateDatas() override {
        std::vector<Record> entries = UI_HeroSelect::GenerateDatas();
        if (!onNormalPage() || !record_.Skill || !entries.empty()) return entries;
        for (const g_hero& row : g_hero_k) {
            if (row.passively_skill == record_.Skill->skill_id && row.isNPC == 0)
                entries.push_back(CreateItemData(std::make_shared<HeroState>(row)));
        }
        return entries;
    }

    int SortComparison(const HeroSeRSData& x, const HeroSeRSData& y) override {
        if (!onNormalPage()) return UI_HeroSelect::SortComparison(x, y);
        if (x.Type != y.Type) return x.Type < y.Type ? -1 : 1;
        if (x.Type == Kind::Empty) return 0;
        return compareBySkill(*x.State, *y.State);
    }

    // A skill card is named as a hero card is, for the guides that point at one.
    void OnListItemInit(Node& cell, int index) override {
        UI_HeroSelect::OnListItemInit(cell, index);
        if (!hasIndex(index)) return;
        const HeroSeRSData& entry = *datas[static_cast<size_t>(index)];
        if (entry.Type == Kind::Skill || entry.Type == Kind::SkillFalse || entry.Type == Kind::Monster)
            cell.get<UI_HerolistCellCard>().HeroSkillCard().node().setName(
                forceGuide::getName_HeroSelect_Hero(entry.State->hero_id()));
    }

    bool CanClick(const HeroSeRSData& data) override {
        if (!onNormalPage()) return UI_HeroSelect::CanClick(data);
        return data.Type != Kind::Empty && data.State->haveOwned();
    }

    SelectFalseCard record_;
};
LEGIONS_COMPONENT(UI_SkillFalseCardSelect);

}  // namespace
}  // namespace legions
