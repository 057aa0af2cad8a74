/*
 * Fills a hero grid from the roster, with boxes for the order, the profession and the faction. A
 * choice in a box is stored in curSort, curFilter or curFaction, which SortComparison() and
 * FilterPredicate() read, and then RefreshList() is called. The two page toggles work likewise
 * through curPageType. When the roster loses a hero, his entries are blanked at once, but the
 * reload waits for CheckReload().
 */
#include "heroes/picker/ui_hero_se_rs_list.h"

#include "core/text/display_names.h"
#include "engine/graphics/sprite.h"
#include "heroes/collections/card_book.h"
#include "heroes/collections/hero_roster.h"
#include "resources/caches/go_cacher.h"
#include "tables/rows.h"
#include "ui/widgets/inputs/ui_combo_box.h"
#include "ui/widgets/toggles/ui_toggle.h"

namespace legions {
namespace {

using Kind = HeroRSListCellType;

HeroRoster& roster() {
    return PlayerState::current().feature<HeroRoster>();
}

/// Starts a box of table rows with its entry for all of them, which chooses null.
template <class Row>
void startFilter(UIComboBox& box, std::function<void(const Row*)> chosen) {
    // An entry without a value means no filter. The others must be added as exactly a pointer to
    // const Row, or the any_cast throws.
    box.Initialize(
        [chosen](const std::any& row) { chosen(row.has_value() ? std::any_cast<const Row*>(row) : nullptr); });
    box.AddItem("ui_comfilter_all");
}

}  // namespace

void UI_HeroSeRSList::describe(Fields& f) {
    UI_SeRSList::describe(f);
    f.optional("FilterComboBox", FilterComboBox);
    f.optional("SortComboBox", SortComboBox);
    f.optional("FactionComboBox", FactionComboBox);
    f.optional("CardBookTog", CardBookTog);
    f.optional("NormamTog", NormamTog);
    f.method("OnForeground", &UI_HeroSeRSList::OnForeground);
}

void UI_HeroSeRSList::Initialize() {
    UI_SeRSList::Initialize();
    InitComboBoxes();
    roster().eventNewHero.subscribe(this, [this] { NewHero(); });
    roster().eventDeleteHero.subscribe(this, [this](const HeroPtr& hero) { DelHero(hero); });
}

void UI_HeroSeRSList::InitComboBoxes() {
    // A list that keeps its own order hides the menu with its label.
    if (SortComboBox && !offersSorting()) SortComboBox->node().parent()->setActive(false);
    if (SortComboBox && offersSorting()) InitSortComboBox();
    if (FilterComboBox) InitFilterComboBox();
    if (FactionComboBox) InitFactionComboBox();
}

void UI_HeroSeRSList::InitializeScroller() {
    // Without the cacher the base class sets up the scroller; with it, the cells are drawn from
    // the cache's hero card type.
    if (!GOCacher::Instance()) return UI_SeRSList::InitializeScroller();
    Scroller->Initialize([this](Node& cell, int index) { OnListItemInit(cell, index); }, *ListItem,
                         GOCacheType::HeroListCellCard);
}

// Null when the card book has no card for this template.
std::shared_ptr<CardState> UI_HeroSeRSList::getState(uint16_t templateId) {
    for (const auto& [id, card] : PlayerState::current().feature<CardBook>().cardStates()) {
        if (id == templateId) return card;
    }
    return nullptr;
}

std::vector<HeroPtr> UI_HeroSeRSList::GetSourceStates() {
    return roster().heroStates().Values();
}

bool UI_HeroSeRSList::IsCountValid(const HeroSeRSData& data) {
    // Special cells stay out of the count, and so do SkillFalse and Monster cells.
    return data.Type == Kind::Hero || data.Type == Kind::Expedition || data.Type == Kind::Skill;
}

bool UI_HeroSeRSList::FilterPredicate(const HeroPtr& hero) {
    // While a filter is set, a hero that is not normal never passes. Both filters must agree: with
    // profession 2 and faction 1 chosen, a hero of profession 2 and faction 3 is left out.
    if (curFilter && !(hero->isNormal() && hero->heroStat().prof == curFilter->id)) return false;
    return !curFaction || (hero->isNormal() && hero->heroStat().faction == curFaction->id);
}

int UI_HeroSeRSList::SortComparison(const HeroSeRSData& x, const HeroSeRSData& y) {
    // The declaration order of the cell types decides first, so LeaveLegion stands before the
    // heroes and Empty stands last.
    if (x.Type != y.Type) return x.Type < y.Type ? -1 : 1;
    // Only Hero cells follow the chosen order; two cells of any other type, Skill included,
    // compare as equal.
    if (x.Type != Kind::Hero) return 0;
    return SortUtil::SortComparison(x.State.get(), y.State.get(), SortOrder::Descending,
                                    HeroState::GetSortParamTypes(curSort));
}

std::vector<HeroSortType> UI_HeroSeRSList::sortTypes() const {
    return {HeroSortType::rarity, HeroSortType::level, HeroSortType::breach};
}

void UI_HeroSeRSList::InitSortComboBox() {
    // The first type is the order that the list starts with, so an override of sortTypes() must
    // never return an empty list.
    curSort = sortTypes().front();
    SortComboBox->Initialize([this](const std::any& order) { OnSort(std::any_cast<HeroSortType>(order)); });
    // The label's key is built from the enumerator's name, as "ui_hero_attr_level" for level, so a
    // new or renamed type needs a text under that key.
    for (const HeroSortType order : sortTypes()) SortComboBox->AddItem("ui_hero_attr_" + enumName(order), order);
    SortComboBox->ApplayState();
}

void UI_HeroSeRSList::InitFilterComboBox() {
    startFilter<g_profession>(*FilterComboBox, [this](const g_profession* row) { OnFilter(row); });
    // Must loop by reference: the box keeps the address of each row and hands it back when chosen,
    // and the address of a copy would dangle.
    for (const g_profession& row : g_profession_k) {
        if (row.stunt0_id != 0)
            FilterComboBox->AddItem(Sprite::named(row.icon), StringUtil::GetSoldierName(static_cast<uint8_t>(row.id)),
                                    &row);
    }
    FilterComboBox->ApplayState();
}

void UI_HeroSeRSList::InitFactionComboBox() {
    startFilter<g_faction>(*FactionComboBox, [this](const g_faction* row) { OnFilterFaction(row); });
    for (const g_faction& row : g_faction_k) {
        // Disabled factions get no entry, so they cannot be chosen as a filter.
        if (!row.disable) FactionComboBox->AddItem(Sprite::named(row.icon), &row, Vec3(0, 0, 45));
    }
    FactionComboBox->ApplayState();
}

void UI_HeroSeRSList::OnSort(HeroSortType order) {
    curSort = order;
    RefreshList();
}

void UI_HeroSeRSList::OnFilter(const g_profession* profession) {
    curFilter = profession;
    RefreshList();
}

void UI_HeroSeRSList::OnFilterFaction(const g_faction* faction) {
    curFaction = faction;
    RefreshList();
}

// Needs both toggles, although describe() takes them as optional; showPage() does too.
void UI_HeroSeRSList::bindPageToggles() {
    NormamTog->SetBelongContainer(true);
    CardBookTog->SetBelongContainer(true);
    NormamTog->ForceChangeCheckState(true, false);
    CardBookTog->ForceChangeCheckState(false, false);
    // Subscribed only after the starting states are set, so that setting them cannot call
    // showPage() through these handlers.
    NormamTog->EventCheckedStateChanged.subscribe(this, &UI_HeroSeRSList::OnNormalCardToggle);
    CardBookTog->EventCheckedStateChanged.subscribe(this, &UI_HeroSeRSList::OnCardBookToggle);
}

void UI_HeroSeRSList::OnCardBookToggle(bool on) {
    // Being switched off is ignored, so a change of page is handled once, by the toggle that goes
    // on.
    if (on) showPage(PageType::CardBook);
}

void UI_HeroSeRSList::OnNormalCardToggle(bool on) {
    if (on) showPage(PageType::NormalCardList);
}

void UI_HeroSeRSList::showPage(PageType page) {
    // Stored before the refresh, so that the list is rebuilt for the new page.
    curPageType = page;
    (page == PageType::CardBook ? CardBookTog : NormamTog)->ForceChangeCheckState(true, false);
    (page == PageType::CardBook ? NormamTog : CardBookTog)->ForceChangeCheckState(false, false);
    RefreshList();
}

void UI_HeroSeRSList::DelHero(const HeroPtr& hero) {
    const auto isGone = [&](const Record& data) {
        // Compares guids, so a different pointer to the same hero matches too; cells without a
        // hero are passed over.
        return data->State && data->State->hero_guid() == hero->hero_guid();
    };
    // Done before the blanking below: an entry shared by both lists would have lost its State by
    // then and would stay selected.
    std::erase_if(selectedDatas, isGone);
    // The scroller keeps its count until the reload, so the place is emptied rather than removed.
    for (Record& data : datas) {
        // Overwrites the entry itself, so whoever holds this record now sees an Empty cell.
        if (isGone(data)) *data = HeroSeRSData();
    }
    RefreshSelectedNum();
    shouldReload = true;
}

void UI_HeroSeRSList::CheckReload() {
    // The flag is cleared as it is read, so several deletions between two checks cost one reload.
    if (std::exchange(shouldReload, false)) RefreshList();
}

}  // namespace legions
