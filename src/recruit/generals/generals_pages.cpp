// The three pages of "UI_Generals": the heroes, their pieces and the card book.

#include "base/log.h"
#include "core/text/string_util.h"
#include "goods/backpack/windows/knapsack_util.h"
#include "heroes/card_hooks.h"
#include "heroes/cards/card_art.h"
#include "heroes/collections/card_book.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/growth/hero_destiny.h"
#include "heroes/picker/ui_hero_se_rs_list.h"
#include "player/cells/item_se_rs_list.h"
#include "player/cells/ui_tips_item.h"
#include "player/functions/function_state.h"
#include "player/items/item_state.h"
#include "player/items/items.h"
#include "player/rewards/loots.h"
#include "ui/dialogs/dlg_type_with_ignore.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/inputs/ui_combo_box.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

PlayerState& ps() {
    return PlayerState::current();
}

/// The same on the heroes page and in the card book.
void OnButtonCombineSpecialCard() {
    // The tap itself sends nothing: the request sits in the callback given to the dialog, and the
    // rewards are shown only when the answer is a success.
    UIDlgMgr::messageBoxWithIgnore(
        [] {
            HeroDestiny::CombineSpecialCard(
                whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards); })));
        },
        DlgTypeWithIgnore::combineSpeicalHeros, "ui_warningTips_combineHero");
}

/// Whether a tap on the hero opens anything yet.
bool canShow(const HeroPtr& hero) {
    // The two hooks are filled from elsewhere, so a hero whose window has no hook yet must not be
    // clickable. The tip for the other types needs no hook.
    switch (hero->type()) {
        case E_g_hero_type::normal: return CardHooks::openHeroDetails.filled();
        case E_g_hero_type::skill: return CardHooks::openSkillDesc.filled();
        default: return true;
    }
}

/// A hero of the player opens its details; a skill card what its skill does; any other card a tip.
void showHero(const HeroPtr& hero, Vec3 at) {
    // Calls the hooks without testing them, so canShow must have agreed before. On the heroes page
    // CanClick sees to that.
    switch (hero->type()) {
        case E_g_hero_type::normal: return CardHooks::openHeroDetails(hero);
        case E_g_hero_type::skill: return CardHooks::openSkillDesc(hero->passivelySkillId(), 1, false);
        default:
            UIWindowMgr::showTips("UITips_Item", at,
                                  std::make_shared<TipsItemData>(E_g_reward_type::hero, hero->hero_id()));
    }
}

// The player's own heroes, with the count over the capacity beside them. The base class builds the
// list; this class adds an entry with actions for the whole collection and decides what a tap
// opens.
class UI_Generals_Heros final : public UI_HeroSeRSList {
public:
    void describe(Fields& f) override {
        UI_HeroSeRSList::describe(f);
        f.field("CardNum", cardNum_);
        f.method("OnButtonExpansionknapsack", &UI_Generals_Heros::OnButtonExpansionknapsack);
    }

private:
    void onStart() override {
        Initialize();
        RefreshList();
    }

    int RowNum() const override { return 3; }
    int ColNum() const override { return 10; }
    legions::SeMode SeMode() const override { return SeMode::SingleSelect; }

    std::vector<Record> GenerateDatas() override {
        std::vector<Record> entries = UI_HeroSeRSList::GenerateDatas();
        // While the function is closed the list holds only what the base class generated, so
        // neither combining nor putting cards in the book is offered through it.
        if (!FuncIsOpen(ps(), E_g_function::hero_decompose)) return entries;
        auto actions = std::make_shared<HeroSeRSData>(HeroRSListCellType::ExplodeHero);
        actions->OnButtonCompound = OnButtonCombineSpecialCard;
        // The entry may be tapped long after this call, so the callback holds what keep(this)
        // returns and not the bare pointer.
        actions->OnPutInCardsBook = [self = keep(this)] { self->OnPutInCardsBook(); };
        // Added after the base class has finished its entries, so that it comes last whatever they
        // are.
        entries.push_back(actions);
        return entries;
    }

    Record CreateItemData(const HeroPtr& hero) override {
        auto entry = std::make_shared<HeroSeRSData>(hero, HeroRSListCellType::Hero);
        entry->showOnLegion = entry->showCost = entry->showMortgate = entry->hideSelectShadow = true;
        return entry;
    }

    bool CanClick(const HeroSeRSData& data) override {
        // Only hero entries depend on the hooks; the base class decides for the others, such as
        // the one with the actions.
        if (data.Type == HeroRSListCellType::Hero) return canShow(data.State);
        return UI_HeroSeRSList::CanClick(data);
    }

    void OnListItemClick(RSListItem<HeroSeRSData>& cell) override {
        // Other entries do nothing here: the action entry brings its own callbacks. The cell's
        // position is where a tip would appear.
        if (cell.Data->Type == HeroRSListCellType::Hero) showHero(cell.Data->State, cell.node().position());
    }

    // The count is written again after each refresh, so code that changes the roster and calls
    // RefreshList need not call RefreshNum too.
    void OnListRefreshed() override { RefreshNum(); }

    void RefreshNum() {
        const auto& roster = ps().feature<HeroRoster>();
        // With 42 heroes and room for 100 this reads 42, a slash and 100.
        cardNum_->setText(
            fmt::format("{}{}{}", roster.heroStates().Count(), StringUtil::Slash(18), roster.capacity_hero()));
    }

    void OnPutInCardsBook() {
        // The list is rebuilt only on success, as the heroes that went into the book are then no
        // longer to be shown here.
        ps().feature<CardBook>().request_put_in_allAvailable(whileWaiting(onSuccess([self = keep(this)] {
            UIDlgMgr::showMessage("ui_generals_cardbook_PutIn_OK");
            self->RefreshList();
        })));
    }

    void OnButtonExpansionknapsack() {
        // An expansion changes the capacity but no hero, so the number is rewritten and the list
        // left as it is.
        KnapsackUtil::Expansionknapsack(E_g_knapsack_expansion::hero, [self = keep(this)] { self->RefreshNum(); });
    }

    Ref<UIText> cardNum_;
};
LEGIONS_COMPONENT(UI_Generals_Heros);

// The hero pieces among the player's items. Item events only mark the list as outdated; it is
// rebuilt when the page is enabled or comes to the foreground, so many changes in a row cost one
// rebuild.
class UI_Generals_HeroPieces final : public UI_ItemSeRSList {
private:
    void onStart() override {
        Initialize();
        RefreshList();
        auto& items = ps().feature<Items>();
        items.eventAddItem.subscribe(this, [this](const ItemPtr&) { shouldReload_ = true; });
        items.eventRemoveItem.subscribe(this, [this](const ItemPtr& item) {
            // The entry goes at once, without waiting for the rebuild, so that the data no longer
            // refers to an item that the player has lost.
            std::erase_if(datas, [&](const Record& entry) { return entry->State == item; });
            shouldReload_ = true;
        });
    }

    void describe(Fields& f) override {
        UI_ItemSeRSList::describe(f);
        f.method("OnForeground", &UI_Generals_HeroPieces::OnForeground);
    }

    void OnForeground() {
        // The flag is cleared before the refresh, so a change that arrives during it is kept for
        // the next time. When both onEnable and OnForeground run, the second finds nothing to do.
        if (std::exchange(shouldReload_, false)) RefreshList();
    }
    void onEnable() override { OnForeground(); }

    int RowNum() const override { return 3; }
    int ColNum() const override { return 8; }
    legions::SeMode SeMode() const override { return SeMode::SingleSelect; }

    std::vector<ThingPtr> GetSourceStates() override {
        std::vector<ThingPtr> pieces;
        for (const auto& [id, item] : ps().feature<Items>().itemStates()) {
            // An item can have a state without being owned, so the type alone is not enough.
            if (item->IsHave() && item->type() == E_g_item_type::hero_piece) pieces.push_back(item);
        }
        return pieces;
    }

    int SortComparison(const ItemSeRSData& a, const ItemSeRSData& b) override {
        return ItemSeRSData::SortComparison(a, b);
    }

    // Starts false because onStart fills the list itself.
    bool shouldReload_ = false;
};
LEGIONS_COMPONENT(UI_Generals_HeroPieces);

/// One entry for each hero that lies in the card book, filtered by type and rarity.
class UI_Generals_CardBook final : public UI_HeroSeRSList {
public:
    void describe(Fields& f) override {
        UI_HeroSeRSList::describe(f);
        f.field("CardTypeComboBox", cardTypeComboBox_);
        f.field("CardRarityComboBox", cardRarityComboBox_);
        f.method("OnButtonCombineSpecialCard", &UI_Generals_CardBook::combine);
        f.method("OnButtonExpansionknapsack", &UI_Generals_CardBook::OnButtonExpansionknapsack);
    }

private:
    void onStart() override {
        Initialize();
        // The first fill runs with both filters at 0, so neither of them holds back a hero.
        RefreshList();
        initFilters();
        auto& book = ps().feature<CardBook>();
        book.eventCardNew.subscribe(this, [this](const CardBook::Card&) { reload_ = true; });
        book.eventCardDelete.subscribe(this, [this](const CardBook::Card& card) {
            std::erase_if(datas, [&](const Record& entry) {
                // Entries without a hero have no State, hence the test before it is read. The card
                // is matched by its template id, since the entries hold display heroes and not
                // cards.
                return entry->State && entry->State->hero_id() == card->template_id();
            });
            reload_ = true;
        });
    }

    // Fields::method is given member functions, so the shared free function needs this wrapper.
    void combine() { OnButtonCombineSpecialCard(); }

    /// Every kind of card but monsters, and every rarity but the radiant one; the first entry is all.
    void initFilters() {
        cardTypeComboBox_->Initialize([this](const std::any& type) {
            // The values must be added as int, as the casts below do: std::any_cast throws when
            // the stored type is another, even an enumeration with the same number.
            curCardType_ = std::any_cast<int>(type);
            RefreshList();
        });
        cardTypeComboBox_->AddItem("ui_comfilter_all", 0);
        for (const E_g_hero_type type : enumValues<E_g_hero_type>()) {
            // The label's key is built from the member's name: skill gives "ui_cardType_skill". A
            // renamed member therefore needs a renamed text.
            if (type != E_g_hero_type::monster)
                cardTypeComboBox_->AddItem("ui_cardType_" + std::string(enumName(type)), static_cast<int>(type));
        }
        cardTypeComboBox_->ApplayState();
        cardRarityComboBox_->Initialize([this](const std::any& rarity) {
            curCardRarity_ = std::any_cast<int>(rarity);
            RefreshList();
        });
        cardRarityComboBox_->AddItem("ui_comfilter_all", 0);
        for (const E_g_hero_rarity rarity : enumValues<E_g_hero_rarity>()) {
            if (rarity != E_g_hero_rarity::colorful)
                cardRarityComboBox_->AddItem("ui_colour_" + std::string(enumName(rarity)), static_cast<int>(rarity));
        }
        cardRarityComboBox_->ApplayState();
    }

    bool FilterPredicate(const HeroPtr& hero) override {
        if (!UI_HeroSeRSList::FilterPredicate(hero)) return false;
        // 0 lets everything pass; otherwise type and rarity must both match, on top of what the
        // base class demands.
        if (curCardType_ != 0 && static_cast<int>(hero->type()) != curCardType_) return false;
        return curCardRarity_ == 0 || hero->rarity() == curCardRarity_;
    }

    int RowNum() const override { return 3; }
    int ColNum() const override { return 10; }
    legions::SeMode SeMode() const override { return SeMode::SingleSelect; }

    std::vector<HeroPtr> GetSourceStates() override {
        std::vector<HeroPtr> heroes;
        for (const auto& [id, card] : ps().feature<CardBook>().cardStates()) {
            // The list works on heroes, so each card is turned into one for display. Five copies
            // of a card still make one entry, and a card with none left makes no entry.
            if (card->count() > 0) heroes.push_back(CardArt::displayHero(id));
        }
        return heroes;
    }

    Record CreateItemData(const HeroPtr& hero) override {
        auto entry = std::make_shared<HeroSeRSData>(hero, HeroRSListCellType::Hero);
        entry->showCost = entry->showMortgate = entry->hideSelectShadow = entry->IsInCardBook = true;
        entry->state = getState(hero->hero_id());
        return entry;
    }

    bool CanClick(const HeroSeRSData& data) override {
        // Heroes can be tapped whatever their type: the tap opens the takeout window and not the
        // details, so canShow has no say here.
        return data.Type == HeroRSListCellType::Hero || UI_HeroSeRSList::CanClick(data);
    }

    void OnListItemClick(RSListItem<HeroSeRSData>& cell) override {
        // An empty cell must leave before its State is read below.
        if (cell.Data->Type == HeroRSListCellType::Empty) return;
        const uint16_t heroId = cell.Data->State->hero_id();
        // The card is looked up again at the tap, because its count may have dropped since the
        // list was built. If none is left, the list is refreshed instead of opening the window.
        if (const auto card = getState(heroId); card && card->count() > 0)
            return CardHooks::openCardBookTakeout(heroId);
        logInfo("该武将不存在");
        RefreshList();
    }

    void OnForeground() override {
        // Rebuilds an outdated list before the base class does its own foreground work; clearing
        // the flag first keeps a change that arrives meanwhile.
        if (std::exchange(reload_, false)) RefreshList();
        UI_HeroSeRSList::OnForeground();
    }
    void onEnable() override { OnForeground(); }

    void OnButtonExpansionknapsack() {
        KnapsackUtil::Expansionknapsack(E_g_knapsack_expansion::hero, [self = keep(this)] { self->RefreshList(); });
    }

    Ref<UIComboBox> cardTypeComboBox_, cardRarityComboBox_;
    // This and the rarity hold the number of the chosen enumeration member, or 0 for all.
    int curCardType_ = 0;
    int curCardRarity_ = 0;
    bool reload_ = false;
};
LEGIONS_COMPONENT(UI_Generals_CardBook);

}  // namespace
}  // namespace legions
