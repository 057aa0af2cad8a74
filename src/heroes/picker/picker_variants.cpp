// The pickers that differ from the plain one only in order and decoration.

#include "heroes/cards/ui_herolist_cell_card.h"
#include "heroes/picker/ui_hero_select.h"

namespace legions {
namespace {

// Asked before State is read, since special cells may have no hero. It is true for the type Hero
// alone: a Skill cell fails it even though it has one.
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
        // The index is tested first, so Data is read only for a cell that stands for an entry of
        // the list.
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
        // Stored before OnOpen, so that entries made and sorted from then on already find the
        // wished ids.
        heroIds_ = options.heroids;
        OnOpen(options.BaseOptions);
    }

    bool isWished(const HeroSeRSData& entry) const {
        // The type is tested first because a cell without a hero has no State to ask for an id.
        return isHero(entry) && std::ranges::count(heroIds_, entry.State->hero_id()) != 0;
    }

    Record CreateItemData(const HeroPtr& hero) override {
        const Record entry = UI_HeroSelect::CreateItemData(hero);
        entry->isShowYuanFen = isWished(*entry);
        // The mark takes the place of the cost: a wished hero never shows both.
        if (entry->isShowYuanFen) entry->showCost = false;
        return entry;
    }

    int SortComparison(const HeroSeRSData& x, const HeroSeRSData& y) override {
        // With wished ids, heroes go before all special cells, against the order of the cell
        // types. For the ids {7}, hero 7 comes first, then hero 3, then a LeaveLegion cell. With
        // no ids, both tests here fall through to the usual order.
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
        // The record is const, so the skills are switched on in a copy.
        SelectOptions options = data.BaseOptions;
        options.ShowSkill = true;
        OnOpen(options);
    }

    /// The cards show the heroes' skills, and no shadow over the chosen ones when several are chosen.
    Record CreateItemData(const HeroPtr& hero) override {
        const Record entry = UI_HeroSelect::CreateItemData(hero);
        // Special cells keep their type; only a hero's cell becomes a Skill cell.
        if (!isHero(*entry)) return entry;
        entry->Type = HeroRSListCellType::Skill;
        entry->hideSelectShadow = true;
        return entry;
    }
};
LEGIONS_COMPONENT(UI_EditorialTeamSelect);

class UI_HeroSelectPVP final : public UI_HeroSelect {
public:
    void describe(Fields& f) override {
        describeParts(f);
        f.method("OnOpen", &UI_HeroSelectPVP::open);
    }

private:
    void open(const PVPSelectOptions& options) {
        heroes_ = options.poolHeros;
        // The order of joining matters, as placeOf() reads the sorting place straight from this
        // list. All four fields are filled before OnOpen hands over to the base picker.
        heroes_.insert(heroes_.end(), options.publicHeros.begin(), options.publicHeros.end());
        banned_ = options.PVPBannedHerosId;
        selected_ = options.PVPSelectedHerosId;
        OnOpen(options.BaseOptions);
    }

    bool ShowCardBook() const override { return false; }
    bool offersSorting() const override { return false; }
    std::vector<HeroPtr> GetSourceStates() override { return heroes_; }

    /// The pool's order stands, and the public heroes follow it.
    int SortComparison(const HeroSeRSData& x, const HeroSeRSData& y) override {
        if (x.Type != y.Type) return x.Type < y.Type ? -1 : 1;
        // Two special cells of one type are equal, and placeOf() is not asked about them.
        if (!isHero(x)) return 0;
        // With pool heroes A and B and public hero C, the places are 0, 1 and 2; comparing A with
        // C gives -2, so A comes first. The casts come before the subtraction because unsigned
        // places would wrap instead of going below zero.
        return static_cast<int>(placeOf(x.State)) - static_cast<int>(placeOf(y.State));
    }

    void OnListItemInit(Node& cell, int index) override {
        UI_HeroSelect::OnListItemInit(cell, index);
        auto& item = cell.get<UI_HerolistCellCard>();
        if (!hasIndex(index) || !isHero(*item.Data)) return;
        const uint16_t id = item.Data->State->hero_id();
        // Both marks are set to true or false each time, so a cell used again for another hero
        // does not keep the old ones.
        item.SetPVPBanned(std::ranges::count(banned_, id) != 0);
        item.SetPVPSelected(std::ranges::count(selected_, id) != 0);
    }

    size_t placeOf(const HeroPtr& hero) const {
        // Compares pointers, not ids. A hero in the list twice gets his first place, and one who
        // is missing gets the list's size, behind all others.
        return static_cast<size_t>(std::ranges::find(heroes_, hero) - heroes_.begin());
    }

    std::vector<HeroPtr> heroes_;
    TemplateIds banned_;
    TemplateIds selected_;
};
LEGIONS_COMPONENT(UI_HeroSelectPVP);

}  // namespace
}  // namespace legions
