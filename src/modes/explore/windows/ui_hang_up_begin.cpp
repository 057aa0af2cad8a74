// The start of an exploration: five heroes, up to three buff items, and one of the two ways to set out.
#include "base/containers/sort.h"
#include "base/math/random.h"
#include "battle/line_up/ui_lineup_cell.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "heroes/picker/select_options.h"
#include "modes/explore/explore_hooks.h"
#include "modes/explore/explore_state.h"
#include "modes/explore/windows/hang_up_data.h"
#include "modes/explore/windows/ui_hang_up_base.h"
#include "player/cells/ui_item.h"
#include "player/items/items.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/se_result.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// The order carries five hero fields and three item fields, so changing either number also means
// changing InitCsRequest.
constexpr size_t kHeroes = 5;
constexpr size_t kItems = 3;

/// One buff-item place, with its delete mark.
class UI_HangUp_Begin_ItemBox final : public Component {
public:
    void describe(Fields& f) override {
        f.field("item", item_);
        f.field("deleteImg", deleteImg_);
        f.field("plusImg", plusImg_);
        f.method("OnPointerClick", &UI_HangUp_Begin_ItemBox::OnPointerClick);
        f.method("deleteBtnClick", &UI_HangUp_Begin_ItemBox::deleteBtnClick);
    }

    // Item 0 stands for an empty place, which shows the plus in place of the item and its delete
    // mark. showItems calls this again after each change, and the new callbacks replace the old
    // ones.
    void init(uint16_t item, std::function<void()> clicked, std::function<void()> deleted) {
        clicked_ = std::move(clicked);
        deleted_ = std::move(deleted);
        item_->setActive(item != 0);
        deleteImg_->setActive(item != 0);
        plusImg_->setActive(item == 0);
        if (item != 0) item_->InitByItem(item);
        // An empty place leads somewhere only when a picker is hooked in; a filled one counts in
        // any case, since its item can still be deleted.
        showIfItLeads(node(), static_cast<bool>(ExploreHooks::pickItem) || item != 0);
    }

private:
    void OnPointerClick() {
        // Calling an empty std::function throws, so a box clicked before init must be caught here.
        if (clicked_) clicked_();
    }
    void deleteBtnClick() {
        if (deleted_) deleted_();
    }

    Ref<UIItem> item_;
    Ref<Node> deleteImg_, plusImg_;
    std::function<void()> clicked_, deleted_;
};
LEGIONS_COMPONENT(UI_HangUp_Begin_ItemBox);

// OnOpen builds the party from the saved line-up, the picker and the item boxes change it, and the
// two buttons turn it into one order. Changes go to heroes_ or items_ first, and showHeroes or
// showItems then redraws from them, so the cells hold no choice of their own.
class UI_HangUp_Begin final : public UI_HangUp_Base {
public:
    void describe(Fields& f) override {
        UI_HangUp_Base::describe(f);
        f.field("Container", container_);
        f.field("lineUpCell", lineUpCell_);
        f.field("itemContainer", itemContainer_);
        f.field("itemBox", itemBox_);
        f.field("gotime1", gotime1_);
        f.field("gotime2", gotime2_);
        f.field("CostRes1", cost1_);
        f.field("CostRes2", cost2_);
        f.field("baseAttr", baseAttr_);
        f.field("power", power_);
        f.method("OnOpen", &UI_HangUp_Begin::OnOpen);
        f.method("CoinBtnClick", &UI_HangUp_Begin::CoinBtnClick);
        f.method("GoldBtnClick", &UI_HangUp_Begin::GoldBtnClick);
    }

private:
    void OnOpen(const HangUpQueueData& data) {
        Init();
        index_ = data.type;
        const HeroRoster& roster = PlayerState::current().feature<HeroRoster>();
        // at throws when the queue type has no saved line-up, so the state must hold one for each
        // type this window is opened with.
        for (const uint64_t guid : ExploreState::current().all_save_ba().at(index_).GetHeroGuids()) {
            // A saved hero that the roster no longer knows is skipped, and the others keep their
            // order.
            if (HeroPtr hero = roster.find(guid)) heroes_.push_back(std::move(hero));
        }
        fillFreePlaces();
        // Set-out type 1 belongs to CoinBtnClick and 2 to GoldBtnClick; each pair of label and
        // price is filled from the row of its type.
        for (const auto& [label, setOut, cost] : {std::tuple{gotime1_, 1, cost1_}, std::tuple{gotime2_, 2, cost2_}}) {
            const g_explore_set_out_type& row = g_explore_set_out_type_k.at(setOut);
            // The row holds seconds and the label shows hours: 7200 gives 2.
            label->format("ui_hangup_begin_gotime", row.time / 3600);
            cost->InitByRes(E_g_res_type(row.need_res_type), row.need_res_sum);
        }
        showHeroes();
        showItems();
    }

    /// The five places in order: the chosen heroes' cards first, then empty places that open the picker.
    void showHeroes() {
        for (size_t place = 0; place < kHeroes; ++place) {
            UI_LineupCell& cell = lineupCell(place);
            if (place < heroes_.size()) {
                cell.Initialize(heroes_[place], static_cast<int>(place), LineupType::Mine, false, true);
            } else {
                cell.InitEmpty(false, LineupType::Mine, static_cast<int>(place));
            }
        }
        // The order must match that of the labels in baseAttr_, as the two are paired by index
        // alone.
        const std::array<float (HeroState::*)() const, 5> attributes{
            &HeroState::heroForce, &HeroState::heroIntelligence, &HeroState::heroMorality, &HeroState::heroLead,
            &HeroState::heroLuck};
        uint32_t power = 0;
        for (const HeroPtr& hero : heroes_) power += hero->power();
        for (size_t index = 0; index < attributes.size() && index < baseAttr_.size(); ++index) {
            // Each attribute shows the best hero's value, not the sum, and the cast drops the
            // fraction: 80, 95.5 and 60 show 95. Without heroes it shows 0. The power above, by
            // contrast, is added up over the party.
            float best = 0;
            for (const HeroPtr& hero : heroes_) best = std::max(best, ((*hero).*attributes[index])());
            baseAttr_[index]->setPlainText(std::to_string(static_cast<int>(best)));
        }
        power_->Initialize(power, UI_PowerShow::DescType::FullPower);
    }

    /// Made on first use; an empty place adds a hero, a card's button replaces or removes its own.
    UI_LineupCell& lineupCell(size_t place) {
        // Cells are added until the asked place exists and are reused after that, so the handlers
        // are set once per cell. They must therefore read heroes_ at the click and not keep what
        // it held when the cell was made.
        while (lineupCells_.size() <= place) {
            UI_LineupCell& cell = addCell(*container_, *lineUpCell_);
            // The size of heroes_ is the next free place, whichever empty card was clicked. With
            // two heroes chosen, a click on the fifth card picks for place 2.
            cell.OnAddHero = [self = keep(this)] { self->pickHero(self->heroes_.size()); };
            cell.OnReplaceHero = [self = keep(this)](const HeroPtr& hero) {
                const auto found = std::ranges::find(self->heroes_, hero);
                self->pickHero(found == self->heroes_.end() ? 0 : static_cast<size_t>(found - self->heroes_.begin()));
            };
            lineupCells_.emplace_back(&cell);
        }
        return *lineupCells_[place];
    }

    /// A hero may go when no chosen hero is the same character, it is an ordinary hero and it is on no exploration.
    bool accepts(uint64_t guid, size_t place) const {
        // An unknown guid finds no hero and is refused.
        const HeroPtr hero = PlayerState::current().feature<HeroRoster>().find(guid);
        if (!hero || !hero->isNormal()) return false;
        for (size_t other = 0; other < heroes_.size(); ++other) {
            // The hero at the place itself is left out of the comparison, because he would be
            // replaced: for place 2, only places 0, 1, 3 and 4 count. A place equal to the size of
            // heroes_ leaves out nobody, which is what adding a hero needs.
            if (other != place && heroes_[other]->unique_id() == hero->unique_id()) return false;
        }
        const auto& queues = ExploreState::current().AllQueue();
        // Queues that have ended but still wait to be claimed are in this map too, so they are
        // asked like the running ones.
        return std::ranges::none_of(queues, [guid](const auto& entry) { return entry.second->is_have(guid); });
    }

    /// A saved line-up that lost a hero (sent elsewhere, or given up) would leave the party short of what it needs:
    /// the strongest of the heroes that may go take the free places, so that a player who has five sets out at once.
    void fillFreePlaces() {
        // The sort works on a local list, so the roster keeps its own order.
        std::vector<HeroPtr> others = PlayerState::current().feature<HeroRoster>().heroStates().Values();
        stableSort(others, [](const HeroPtr& a, const HeroPtr& b) { return a->power() > b->power(); });
        for (const HeroPtr& hero : others) {
            if (heroes_.size() >= kHeroes) return;
            // heroes_ grows during the loop, so each candidate is also checked against those just
            // added. Of two heroes with the same character, the stronger comes first and the
            // weaker is then refused.
            if (std::ranges::find(heroes_, hero) == heroes_.end() && accepts(hero->hero_guid(), heroes_.size()))
                heroes_.push_back(hero);
        }
    }

    /// The picker offers the heroes that may go; a filled place may also be left empty.
    void pickHero(size_t place) {
        // A place below the size of heroes_ holds a hero to replace; any other place means adding
        // one. This also decides whether the picker marks a current hero and offers to remove him.
        const bool replaces = place < heroes_.size();
        auto options = std::make_shared<HandupSelectOptions>();
        SelectOptions& base = options->BaseOptions;
        // The window may be gone when the picker answers, hence the check of self. No hero is
        // passed on as guid 0, which placeHero takes as a wish to empty the place.
        base.SelectedCallback = SeResultSingle<HeroPtr>([self = keep(this), place](HeroPtr hero) {
            if (self) self->placeHero(place, hero ? hero->hero_guid() : 0);
        });
        // The filter gets the same place as the callback, so another hero with the character now
        // standing there can still be offered.
        base.Filter = [self = keep(this), place](const HeroPtr& hero) {
            return hero && self && self->accepts(hero->hero_guid(), place);
        };
        if (replaces) base.SetSelectedHeros({heroes_[place]});
        base.ShowMortgate = true;
        base.ShowLeaveLegion = replaces;
        base.TraceHeroes();
        UIWindowMgr::open("UI_HeroSelect", options);
    }

    /// The heroes close up in the order chosen; a picked none empties the place.
    void placeHero(size_t place, uint64_t guid) {
        const HeroPtr hero = PlayerState::current().feature<HeroRoster>().find(guid);
        if (place < heroes_.size()) {
            if (hero) {
                heroes_[place] = hero;
            } else {
                heroes_.erase(heroes_.begin() + static_cast<ptrdiff_t>(place));
            }
        } else if (hero && heroes_.size() < kHeroes) {
            heroes_.push_back(hero);
        }
        showHeroes();
    }

    /// How many of the item are held and not yet placed; the player's own counts are left alone.
    uint32_t left(uint16_t item) const {
        const uint32_t held = PlayerState::current().feature<Items>().count(item);
        const auto placed = static_cast<uint32_t>(std::ranges::count(items_, item));
        // The comparison keeps the unsigned subtraction from wrapping when the held count has
        // dropped below what is placed. With 3 held and 2 placed, 1 is left; with 1 held and 2
        // placed, 0.
        return held > placed ? held - placed : 0;
    }

    void showItems() {
        std::vector<size_t> places(kItems);
        for (size_t place = 0; place < kItems; ++place) places[place] = place;
        // Each box is given its index, as its callbacks need the place and not the item that stood
        // there.
        fillCells(*itemContainer_, *itemBox_, places, [this](UI_HangUp_Begin_ItemBox& box, size_t place) {
            box.init(
                items_[place], [self = keep(this), place] { self->pickItem(place); },
                [self = keep(this), place] {
                    // Unlike the heroes, the items do not close up: deleting the first of 5, 7, 0
                    // leaves 0, 7, 0.
                    self->items_[place] = 0;
                    self->showItems();
                });
        });
    }

    void pickItem(size_t place) {
        // Without a hooked picker the click does nothing.
        if (!ExploreHooks::pickItem) return;
        ExploreHooks::pickItem(
            items_[place], [self = keep(this)](uint16_t item) { return self->left(item); },
            [self = keep(this), place](uint16_t item) {
                // Only items with a row in the exploration's item table are taken; any other
                // answer leaves the places as they were.
                if (!g_explore_item_k.contains(item)) return;
                auto& items = self->items_;
                // A filled place takes the new item itself, while an empty one passes it to the
                // first free place. With 7, 0, 0 and a click on the last box, item 9 makes 7, 9,
                // 0.
                const auto free = std::ranges::find(items, uint16_t{0});
                if (items[place] != 0) {
                    items[place] = item;
                } else if (free != items.end()) {
                    *free = item;
                }
                self->showItems();
            });
    }

    // Places without a hero or an item are sent as 0. The map is drawn anew at each call, so an
    // order has to be built once and then handed on unchanged.
    cs_request_explore InitCsRequest(uint8_t setOut) const {
        std::array<uint64_t, kHeroes> guids{};
        for (size_t place = 0; place < heroes_.size(); ++place) guids[place] = heroes_[place]->hero_guid();
        return {.queue_type = index_,
                .type = setOut,
                .hero01_guid = guids[0],
                .hero02_guid = guids[1],
                .hero03_guid = guids[2],
                .hero04_guid = guids[3],
                .hero05_guid = guids[4],
                .item01_id = items_[0],
                .item02_id = items_[1],
                .item03_id = items_[2],
                .map = static_cast<uint8_t>(Random::shared().range(1, 4))};
    }

    void CoinBtnClick() { begin(1); }
    void GoldBtnClick() { begin(2); }

    void begin(uint8_t setOut) {
        if (heroes_.size() < kHeroes) return UIDlgMgr::showMessage("ui_hangup_begin_error_hero_unenough");
        ExploreState& state = ExploreState::current();
        const cs_request_explore order = InitCsRequest(setOut);
        // Only the lack of explorations is answered here; the other verdicts are left to the
        // request.
        if (state.is_can_start(order) == ExploreState::can_start::not_times)
            return UIDlgMgr::showMessage("ui_hangup_main_not_times_tips");
        // On horseback the price may be met with real diamonds, which the player is asked for first.
        const g_explore_set_out_type& row = g_explore_set_out_type_k.at(setOut);
        const auto type = E_g_res_type(row.need_res_type);
        // Type 1 goes straight to the request without a look at the balance here. Type 2 does so
        // only when the resource covers the price.
        if (setOut == 1 || PlayerState::current().isEnoughResource(type, row.need_res_sum)) return start(order);
        UITools::TryCostByDiamondReal(
            [self = keep(this), order] {
                if (self) self->start(order);
            },
            DlgTypeWithIgnore::explore_go, type, row.need_res_sum);
    }

    void start(const cs_request_explore& order) {
        // The window closes only on success, so a refused order leaves the chosen party in place
        // for another try. It may also have been closed before the answer comes, hence the check
        // of self.
        ExploreState::current().request_start(order, whileWaiting(onSuccess([self = keep(this)] {
                                                  if (self) closeHangUpWindow(self->node());
                                              })));
    }

    Ref<Node> container_, itemContainer_;
    Ref<UI_LineupCell> lineUpCell_;
    std::vector<Ref<UI_LineupCell>> lineupCells_;
    Ref<UI_HangUp_Begin_ItemBox> itemBox_;
    Ref<UIText> gotime1_, gotime2_;
    Ref<UI_ComRes> cost1_, cost2_;
    std::vector<Ref<UIText>> baseAttr_;
    Ref<UI_PowerShow> power_;
    uint8_t index_ = 1;
    // Holds no gaps and at most five heroes; the index is the place on screen and in the order.
    std::vector<HeroPtr> heroes_;
    // Always three places, where 0 is an empty one and may stand between filled ones.
    std::array<uint16_t, kItems> items_{};
};
LEGIONS_COMPONENT(UI_HangUp_Begin);

}  // namespace
}  // namespace legions
