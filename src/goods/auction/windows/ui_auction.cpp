/*
 * Shows the auction house with a buying tab, which lists heroes that other players sell, and a
 * selling tab, which can be locked. The colour tabs, the sort and filter boxes, the arrows and the
 * search window write into one shared query, searchData_, and then send it through RequestList.
 * The answer does not return to the caller: AuctionState replaces its page and raises
 * OnSellListUpdate, and OnSearchDone draws the cells, the page number and the arrows from that
 * state. The subscription in onStart is therefore what makes an answer visible.
 */
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "engine/ui/controls/scroll_view.h"
#include "goods/auction/auction_open_data.h"
#include "goods/auction/auction_state.h"
#include "goods/auction/windows/ui_auction_cell.h"
#include "player/functions/func_util.h"
#include "player/pay/pay_records.h"
#include "player/state/util_behaviour.h"
#include "resources/caches/sprite_database.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/hint_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/inputs/ui_combo_box.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using HeroColor = cs_auction_hero_color;
using HeroFilter = cs_auction_hero_filter;
using StringUtil::ToLocal;

// Both functions lead to the same window: the selling route has none of its own, as selling is a
// tab of UI_Auction.
const FunctionRoute route(E_g_function::auction, "UI_Auction");
const FunctionRoute sellRoute(E_g_function::auction_sell, "UI_Auction");

// Index of the selling tab in the list that onStart gives to showTabs, where buying is 0. If that
// list is reordered, this has to follow, or the lock falls on the wrong tab.
constexpr int kSellTab = 1;

// The value behind an entry of the sort box. OnSort casts back to exactly this type, since
// std::any_cast throws on a different one; a default one stands for the unsorted entry.
struct AuctionSortStruct {
    cs_auction_sort Type{};
    bool Reverse = false;
};

/// In the order of the enumerators.
const Color kColors[] = {{0, 0, 0, 1},
                         {184 / 255.f, 95 / 255.f, 37 / 255.f, 1},
                         {144 / 255.f, 39 / 255.f, 147 / 255.f, 1},
                         {104 / 255.f, 104 / 255.f, 104 / 255.f, 1}};

class UI_Auction final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Scroller", scroller_);
        f.field("SaleContainer", cells_);
        f.field("SaleContent", saleContent_);
        f.field("NoSale", noSale_);
        f.field("FilterToggleContainer", colorTabs_);
        f.field("SortBox", sortBox_);
        f.field("FilterBox", filterBox_);
        f.field("DBSoldierType", soldierIcons_);
        f.field("LeftArrow", leftArrow_);
        f.field("RightArrow", rightArrow_);
        f.field("PageDesc", pageDesc_);
        f.field("toggleContainer", tabs_);
        f.field("salePanel", salePanel_);
        f.field("mineSalePanel", mineSalePanel_);
        f.method("PriorPage", &UI_Auction::PriorPage);
        f.method("NextPage", &UI_Auction::NextPage);
        f.method("OpenSearch", &UI_Auction::OpenSearch);
    }

private:
    void onStart() override {
        AuctionState::current().OnSellListUpdate.subscribe(this, [this] { OnSearchDone(); });
        // What the player has paid counts in mayTrade, so the lock is worked out again when VIP
        // experience changes while the window is open.
        ps().feature<PayRecords>().eventVipExpUpdate.subscribe(this, [this](uint32_t) { UpdateSellOpen(); });
        buildColorTabs();
        tabs_->showTabs({{"ui_com_btn_buy", salePanel_, {}}, {"ui_com_btn_sell", mineSalePanel_, {}}});
        sellToggle().EventPointerClick.subscribe(this, [this] { explainLock(); });
        UpdateSellOpen();
        UIUtil::HS_ListenHint(sellToggle().node().child("Promote"),
                              HintMgr::Instance()->GetHintSystem(E_g_function::auction));
    }

    UIToggle& sellToggle() const { return *tabs_->GetOne(kSellTab); }

    // Selling needs both the unlocked function and the right to trade. The result is kept in the
    // toggle's interactable flag, which explainLock reads back.
    void UpdateSellOpen() {
        const bool open = FuncUtil::GetFuncUnlocked(E_g_function::auction_sell) && AuctionState::current().mayTrade();
        sellToggle().interactable = open;
        sellToggle().node().child("LockIcon").setActive(!open);
    }

    void explainLock() const {
        if (sellToggle().interactable) return;
        // The right to trade is there, so the closed function must be what locks the tab;
        // otherwise the box below tells of the missing right.
        if (AuctionState::current().mayTrade()) return FuncUtil::FunctionIsCloseTip(E_g_function::auction_sell);
        UIDlgMgr::messageBox({}, "ui_failTips_auction_not_lock");
    }

    void buildColorTabs() {
        std::vector<UIToggleContainer::Tab> tabs;
        for (const HeroColor color : {HeroColor::all, HeroColor::gold, HeroColor::purple, HeroColor::other}) {
            tabs.push_back({"ui_auction_toggle_hero_color_" + std::string(enumName(color)), nullptr,
                            [this, color] { OnLv2Toggle(color); }});
        }
        colorTabs_->showTabs(tabs);
        // Tabs and colours are matched by position, so a colour added to the list above needs an
        // entry at the same place in kColors.
        for (int i = 0; i < std::ssize(tabs); ++i) colorTabs_->GetOne(i)->SetTextColor(kColors[i]);
    }

    // Builds both boxes from nothing, as it runs again at each change of the colour tab; without
    // ClearItems the entries would pile up.
    void InitFilterAndSort() {
        sortBox_->ClearItems();
        sortBox_->Initialize([this](const std::any& sort) { OnSort(std::any_cast<AuctionSortStruct>(sort)); });
        sortBox_->AddItem(ToLocal("ui_auction_sort_none"), AuctionSortStruct{});
        for (const auto sort : {cs_auction_sort::single_price, cs_auction_sort::level, cs_auction_sort::breach}) {
            const std::string name = ToLocal("ui_auction_sort_" + std::string(enumName(sort)));
            sortBox_->AddItem(name + ToLocal("ui_auction_sort_ascending_order"), AuctionSortStruct{sort, false});
            sortBox_->AddItem(name + ToLocal("ui_auction_sort_descending_order"), AuctionSortStruct{sort, true});
        }
        sortBox_->ApplayState();

        filterBox_->ClearItems();
        filterBox_->Initialize([this](const std::any& filter) { OnFilter(filter); });
        filterBox_->AddItem("ui_comfilter_all", HeroFilter::all);
        filterBox_->AddItem("ui_auction_filter_expcard", HeroFilter::exp_card);
        for (const g_profession& row : g_profession_k) {
            // A profession without a stunt0_id gets no filter entry.
            if (row.stunt0_id == 0) continue;
            filterBox_->AddItem(soldierIcons_->find(row.icon), StringUtil::GetSoldierName(static_cast<uint8_t>(row.id)),
                                &row);
        }
        filterBox_->ApplayState();
    }

    // A new colour starts at page 1, because the page reached under the former colour need not
    // exist in the new list.
    void OnLv2Toggle(HeroColor color) {
        searchData_.search_hero_color = color;
        searchData_.search_page_num = 1;
        InitFilterAndSort();
        browse();
    }

    // Changes the order alone and keeps the page number, unlike a new colour or filter.
    void OnSort(AuctionSortStruct sort) {
        searchData_.search_sort = sort.Type;
        searchData_.search_sort_reverse = sort.Reverse;
        browse();
    }

    void OnFilter(const std::any& choice) {
        // The box mixes two kinds of values: table rows for the soldier types and plain
        // enumerators for the rest. The pointer form of any_cast gives null on a mismatch instead
        // of throwing, so it serves as the test.
        if (const auto* profession = std::any_cast<const g_profession*>(&choice)) {
            searchData_.search_hero_filter = HeroFilter::soldier_type;
            searchData_.search_soldier_type = (*profession)->id;
        } else {
            searchData_.search_hero_filter = std::any_cast<HeroFilter>(choice);
        }
        searchData_.search_page_num = 1;
        browse();
    }

    /// Asks for the list without what was searched for by name.
    void browse() {
        // Zero stands for no search by name. Turning pages skips this step and calls RequestList
        // directly, so a search by hero or skill holds across its pages until a colour, sort or
        // filter is chosen.
        searchData_.search_hero_id = 0;
        searchData_.search_hero_skill_id = 0;
        RequestList();
    }

    // The arrows go by the page on show, which a refusal or a shorter list can make differ from the one asked for.
    void PriorPage() { turnTo(AuctionState::current().CurPageNum() - 1); }
    void NextPage() { turnTo(AuctionState::current().CurPageNum() + 1); }

    // With page 3 of 5 on show, the arrows ask for 2 and 4. There is no range check here:
    // OnSearchDone hides the arrow that would lead below 1 or past the last page.
    void turnTo(int page) {
        searchData_.search_page_num = static_cast<uint16_t>(page);
        RequestList();
    }

    void OpenSearch() {
        VagueSearchData data;
        // The id arrives later, from another window, so the callback is tied to the life of this
        // one. Colour, sort, filter and page stay as they were.
        data.SearchHeroCallback = whileAlive(this, [this](uint16_t id) {
            searchData_.search_hero_id = id;
            RequestList();
        });
        data.SearchSkillCallback = whileAlive(this, [this](uint32_t id) {
            searchData_.search_hero_skill_id = id;
            RequestList();
        });
        UIWindowMgr::open("UI_VagueSearch", data);
    }

    void RequestList() {
        // Success needs no work here, because the event that AuctionState raises already leads to
        // OnSearchDone.
        AuctionState::current().SearchPage(whileWaiting(onSuccess([] {})), searchData_);
    }

    void OnSearchDone() {
        const AuctionState& auction = AuctionState::current();
        std::vector<AuctionCellData> slots;
        for (const auto& [guid, sale] : auction.CurPageSells()) {
            // The player's own sales are left out of the buying list, so a page of 6 with 2 own
            // ones shows 4 cells, and a page of nothing but own ones shows the empty sign.
            if (!sale->IsMineSell()) slots.emplace_back(sale);
        }
        saleContent_->setActive(!slots.empty());
        noSale_->setActive(slots.empty());
        // Only reload is given, so fillSlot stays empty and the cells offer no free slot to fill.
        UI_AuctionCell::fill(*cells_, slots, {whileAlive(this, &UI_Auction::RequestList)});
        pageDesc_->setText(ToLocal("ui_auction_pageDesc", auction.CurPageNum()));
        leftArrow_->setActive(auction.CurPageNum() > 1);
        rightArrow_->setActive(auction.CurPageNum() < auction.CurPageCount());
        scroller_->setVerticalNormalizedPosition(1);
    }

    // Lives as long as the window and carries each choice over to the next request. Nothing here
    // changes search_type, so the buying tab asks for heroes alone.
    cs_auction_search searchData_{.search_type = cs_auction_sell_type::hero, .search_page_num = 1};
    Ref<ScrollView> scroller_;
    Ref<UIListContainer> cells_;
    Ref<UIToggleContainer> colorTabs_, tabs_;
    Ref<UIComboBox> sortBox_, filterBox_;
    std::shared_ptr<SpriteDatabase> soldierIcons_;
    Ref<UIText> pageDesc_;
    Ref<Node> saleContent_, noSale_, leftArrow_, rightArrow_, salePanel_, mineSalePanel_;
};
LEGIONS_COMPONENT(UI_Auction);

}  // namespace
}  // namespace legions
