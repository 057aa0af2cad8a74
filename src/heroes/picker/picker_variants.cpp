// The pickers that differ from the plain one only in order and decoration.

#include "heroes/cards/ui_herolist_cell_card.h"
#include "heroes/picker/ui_hero_select.h"

namespace legions {
namespace {

bool isHero(const HeroSeRSData& entry) {
    return entry.Type == HeroRSListCellType::Hero;
}

class UI_HeroSelectHandup final : public UI_HeroSelect {
public:
    void describe(Fields& f) override {
        describeParts(f);
        f.method("OnOpen", &UI_HeroSelectHandup::open);
    }

private:
    void open(const HandupSelectOptions& options) { OnOpen(options.BaseOptions); }

    std::vector<HeroSortType> sortTypes() const override {
        using enum HeroSortType;
        return {power, force, intelligence, morality, lead, luck};
    }

    void OnListItemInit(Node& cell, int index) override {
        UI_HeroSelect::OnListItemInit(cell, index);
        auto& item = cell.get<UI_HerolistCellCard>();
        if (hasIndex(index) && isHero(*item.Data)) item.SetAttrPanelShow(true);
    }
};
LEGIONS_COMPONENT(UI_HeroSelectHandup);

class UI_HeroSelect_HeroWish final : public UI_HeroSelect {
public:
    void describe(Fields& f) override {
        describeParts(f);
        f.method("OnOpen", &UI_HeroSelect_HeroWish::open);
    }

private:
    void open(const HeroWishSelectOptions& options) {
        heroIds_ = options.heroids;
        OnOpen(options.BaseOptions);
    }

    bool isWished(const HeroSeRSData& entry) const {
        return isHero(entry) && std::ranges::count(heroIds_, entry.State->hero_id()) != 0;
    }

    Record CreateItemData(const HeroPtr& hero) override {
        const Record entry = UI_HeroSelect::CreateItemData(hero);
        entry->isShowYuanFen = isWished(*entry);
        if (entry->isShowYuanFen) entry->showCost = false;
        return entry;
    }

    int SortComparison(const HeroSeRSData& x, const HeroSeRSData& y) override {
        if (!heroIds_.empty() && isHero(x) != isHero(y)) return isHero(x) ? -1 : 1;
        if (isWished(x) != isWished(y)) return isWished(x) ? -1 : 1;
        return UI_HeroSelect::SortComparison(x, y);
    }

    TemplateIds heroIds_;
};
LEGIONS_COMPONENT(UI_HeroSelect_HeroWish);

class UI_EditorialTeamSelect final : public UI_HeroSelect {
public:
    void describe(Fields& f) override {
        describeParts(f);
        f.method("OnOpen", &UI_EditorialTeamSelect::open);
    }

private:
    void open(const EditoriaTeamData& data) {
        SelectOptions options = data.BaseOptions;
        options.ShowSkill = true;
        OnOpen(options);
    }

    /// The cards show the heroes' skills, and no shadow over the chosen ones when several are chosen.
    Record CreateItemData(const HeroPtr& hero) override {
        const Record entry = UI_HeroSelect::CreateItemData(hero);
        if (!isHero(*entry)) return entry;
        entry->Type = HeroRSListCellType::Skill;
        entry->hideSelectShadow = true;
        return entry;
    }
};
LEGIONS_COMPONENT(UI_EditorialTeamSelect);

}  // namespace
}  // namespace legions
