/*
 * Lets the player pick heroes from a filtered, sorted grid and hands the choice to the callback
 * given in the opening options. OnOpen stores the options before anything else, because the
 * overrides that build, filter, sort and select entries read them, along with the page in view:
 * heroes or card book. A tap goes to the base list's multiple selection, ends the picker with one
 * entry, or takes a card out of the book. Taking out spans two calls: takeOut notes the heroes
 * held, and OnForeground compares them with the roster once the window is in front again.
 */
#include "heroes/picker/ui_hero_select.h"

#include <algorithm>

#include "engine/ui/controls/control.h"
#include "heroes/card_hooks.h"
#include "heroes/cards/card_art.h"
#include "heroes/cards/ui_hero_small_card.h"
#include "heroes/cards/ui_herolist_cell_card.h"
#include "heroes/collections/card_book.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_targets.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/toggles/ui_toggle.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroSelect);

void UI_HeroSelect::describe(Fields& f) {
    describeParts(f);
    f.method("OnOpen", &UI_HeroSelect::OnOpen);
}

void UI_HeroSelect::describeParts(Fields& f) {
    UI_HeroSeRSList::describe(f);
    f.field("BtnOK", btnOK_);
    f.field("BtnGoTrace", btnGoTrace_);
    f.field("EmptyTips", emptyTips_);
}

void UI_HeroSelect::OnOpen(const SelectOptions& options) {
    options_ = options;
    Initialize();
    // Null heroes are passed over. The entries are made ahead of RefreshList, so that the list is
    // drawn with them already chosen.
    for (const HeroPtr& hero : options.AlreadySelectedHeros) {
        if (hero) selectedDatas.push_back(CreateItemData(hero));
    }
    RefreshSelectedNum();
    RefreshList();
    // Looks through `datas`, so it comes after the list has been refreshed.
    scrollToHero();
    setUpControls();
}

// The buttons are bound here and not in the template, which cannot know which of its variants will be opened.
void UI_HeroSelect::setUpControls() {
    btnOK_->setActive(options_.Mode == SeMode::MultipleSelect);
    btnOK_->onClick.replace(this, &UI_HeroSelect::OnButtonOk);
    btnOK_->node().setName(forceGuide::getName_HeroSelect_Close());
    btnGoTrace_->setActive(options_.ClickTraceAction != nullptr);
    btnGoTrace_->onClick.replace(this, &UI_HeroSelect::OnButtonGoTrace);

    CardBookTog->node().parent()->setActive(ShowCardBook());
    CardBookTog->node().setName(forceGuide::getName_HeroSelect_CardBook());
    if (ShowCardBook()) bindPageToggles();
}

void UI_HeroSelect::OnButtonOk() {
    finish(GenerateSelectedResult());
}

void UI_HeroSelect::OnButtonGoTrace() {
    if (options_.ClickTraceAction) options_.ClickTraceAction();
}

void UI_HeroSelect::scrollToHero() {
    // The type is tested first because other entries, such as LeaveLegion, are made without a hero
    // to ask for an id. Without a match the grid stays where it is; a match at the third entry
    // scrolls to index 2.
    const auto found = std::ranges::find_if(datas, [this](const Record& data) {
        return data->Type == HeroRSListCellType::Hero && data->State->hero_id() == options_.LocationHeroId;
    });
    if (found != datas.end()) Scroller->Location(static_cast<int>(found - datas.begin()));
}

std::vector<UI_HeroSelect::Record> UI_HeroSelect::GenerateDatas() {
    std::vector<Record> entries = UI_HeroSeRSList::GenerateDatas();
    // Put behind the base list's entries, so it comes last of what is returned, however those are
    // sorted.
    if (options_.ShowLeaveLegion && !showsCardBook())
        entries.push_back(std::make_shared<HeroSeRSData>(HeroRSListCellType::LeaveLegion));
    return entries;
}

std::vector<HeroPtr> UI_HeroSelect::GetSourceStates() {
    if (!showsCardBook()) return UI_HeroSeRSList::GetSourceStates();
    std::vector<HeroPtr> heroes;
    // The loop goes by template, so a card held three times still gives one entry, and a card with
    // a count of zero gives none.
    for (const auto& [id, card] : PlayerState::current().feature<CardBook>().cardStates()) {
        if (card->count() > 0) heroes.push_back(CardArt::displayHero(id));
    }
    return heroes;
}

UI_HeroSelect::Record UI_HeroSelect::CreateItemData(const HeroPtr& hero) {
    auto entry = std::make_shared<HeroSeRSData>(hero, HeroRSListCellType::Hero);
    // A card book entry leaves early, so none of the options below apply to it. Its `state` is the
    // card's, from getState, and not the hero in `State`.
    if (showsCardBook()) {
        entry->showCost = entry->showMortgate = entry->hideSelectShadow = entry->IsInCardBook = true;
        entry->state = getState(hero->hero_id());
        return entry;
    }
    entry->showMortgate = options_.ShowMortgate;
    entry->showCost = options_.ShowCost;
    entry->isEmbattleSelect = options_.IsEmbattleSelect;
    entry->isExpedition = options_.IsExpedition;
    // An expedition's card shows what the hero has left of it.
    if (options_.IsExpedition) entry->Type = HeroRSListCellType::Expedition;
    entry->showExp = options_.ShowExp;
    entry->showOnLegion = options_.ShowOnLegion;
    entry->showSkill = options_.ShowSkill;
    entry->power = options_.PowerOf;
    entry->hideSelectShadow = options_.Mode == SeMode::SingleSelect;
    return entry;
}

bool UI_HeroSelect::FilterPredicate(const HeroPtr& hero) {
    return (!options_.Filter || options_.Filter(hero)) && UI_HeroSeRSList::FilterPredicate(hero);
}

// A comparison from the options replaces the list's own order; it does not merely break its ties.
int UI_HeroSelect::SortComparison(const HeroSeRSData& x, const HeroSeRSData& y) {
    return options_.SortComparison ? options_.SortComparison(x, y) : UI_HeroSeRSList::SortComparison(x, y);
}

// An Empty entry is refused before the caller's check runs. A LeaveLegion entry passes CanClick,
// so a CheckCanSelected is asked about its State too, although that entry was made from its type
// alone.
bool UI_HeroSelect::CanSelect(const HeroSeRSData& data) {
    return CanClick(data) && (!options_.CheckCanSelected || options_.CheckCanSelected(data.State));
}

void UI_HeroSelect::OnListItemInit(Node& cell, int index) {
    UI_HeroSeRSList::OnListItemInit(cell, index);
    // Stops before `item.Data` is read for an index that has no entry.
    if (!hasIndex(index)) return;
    const auto& item = cell.get<UI_HerolistCellCard>();
    // A card of the card book is taken out by a tap, and only shown while there is nothing to take it out with.
    const bool leads = !showsCardBook() || CardHooks::openCardBookTakeout;
    tapIfItLeads(cell, leads);
    if (UI_HeroSmallCard* card = item.HeroCard()) {
        card->node().setName(forceGuide::getName_HeroSelect_Hero(item.Data->State->hero_id()));
        tapIfItLeads(card->node(), leads);
    }
}

void UI_HeroSelect::OnListItemClick(RSListItem<HeroSeRSData>& cell) {
    if (!showsCardBook() && options_.Mode == SeMode::MultipleSelect) return UI_HeroSeRSList::OnListItemClick(cell);
    // Held by value, so that the entry lasts while the steps below close the window or refresh the
    // list.
    const Record entry = cell.Data;
    if (!CanSelect(*entry)) return;
    showsCardBook() ? takeOut(entry->State->hero_id()) : finish({entry->State});
}

// The count is looked at again because the book may have changed since the grid was drawn; if the
// card is gone, the grid is only refreshed. The guids are noted before the takeout opens, or a new
// hero would pass for one already held.
void UI_HeroSelect::takeOut(uint16_t templateId) {
    if (const auto card = getState(templateId); card && card->count() > 0) {
        takenOut_ = templateId;
        heldBeforeTakingOut_.clear();
        for (const HeroPtr& hero : PlayerState::current().feature<HeroRoster>().heroStates().Values())
            heldBeforeTakingOut_.insert(hero->hero_guid());
        return CardHooks::openCardBookTakeout(templateId);
    }
    logInfo("该武将不存在");
    RefreshList();
}

void UI_HeroSelect::OnForeground() {
    if (takenOut_ != 0) showWhatWasTakenOut();
    UI_HeroSeRSList::OnForeground();
}

/// The heroes that a card taken out became are shown among the heroes, rather than left behind an emptied card book
/// that reads as if there were nothing to choose. Choosing them stays the player's, or the page's Auto Choose.
void UI_HeroSelect::showWhatWasTakenOut() {
    // Resetting to 0 makes the comparison happen once for a card taken out, and not at each later
    // return to the front.
    const uint16_t templateId = std::exchange(takenOut_, 0);
    const bool arrived = std::ranges::any_of(
        PlayerState::current().feature<HeroRoster>().heroStates().Values(), [&](const HeroPtr& hero) {
            // With guids 5 and 8 noted and 5, 8 and 12 of this template in the roster now, 12 is
            // the arrival. If nothing was taken out, no guid is new and the page stays as it is.
            return hero->hero_id() == templateId && !heldBeforeTakingOut_.contains(hero->hero_guid());
        });
    heldBeforeTakingOut_.clear();
    if (arrived) showPage(PageType::NormalCardList);
}

void UI_HeroSelect::OnListRefreshed() {
    emptyTips_->setActive(showsNothing());
}

void UI_HeroSelect::finish(const std::vector<HeroPtr>& chosen) {
    // Copied first, because closing may destroy this picker and `options_` with it. After the next
    // line no member may be read, so the callback runs from the copy.
    const SeResultCallback<HeroPtr> callback = options_.SelectedCallback;
    UIWindowMgr::inst() ? UIWindowMgr::close() : node().destroy();
    if (callback) callback(chosen);
}

}  // namespace legions
