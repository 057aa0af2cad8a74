// The boss-loot auction: the alliance's lots or the world's, a page at a time, filtered by kind on the server and
// sorted here; each lot with its countdown, its buy-out and its bid.
#include <functional>
#include <vector>

#include "alliance/activities/auction/windows/auction_open_data.h"
#include "alliance/state/alliance_home.h"
#include "base/containers/sort.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_player_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Type = cs_alliance_boss_auction_type;
using BuyType = cs_alliance_boss_auction_buy_type;
using Kind = cs_alliance_auction_goods_type;
using Goods = AllianceBossAuctionState::Goods;

// The scroll bar appears from the sixth lot on.
constexpr int kCellsWithoutScrollBar = 5;
const Vec3 openWorildScale{1, 1, 1};
// While the world's auction is closed, its label shrinks to three quarters and moves aside;
// watchWorld switches between the two looks.
const Vec3 closeWorildScale{0.75f, 0.75f, 0.75f};
const Vec3 openWorildPos{0, 0, 0};
const Vec3 closeWorildPos{15, 0.5f, 0};

AllianceBossAuctionState& auctionState() {
    return PlayerState::current().feature<AllianceBossAuctionState>();
}

/// The orders of the sort selector.
LEGIONS_ENUM(AuctionSort, int, all, rarity, price);

/// Asks for more diamonds with the offer to pay.
void askToPay() {
    UIDlgMgr::messageBoxYN(
        [](bool yes) {
            if (yes) UIWindowMgr::open("UI_Pay");
        },
        "ui_zajinzhu_diamondNotEnough_tips");
}

/// One choice of a drop-down selector.
class AuctionChoiceCell : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_DescText", descText_);
        f.field("HightlightImg", highlight_);
        f.field("TextStyleOn", styleOn_);
        f.field("TextStyleOff", styleOff_);
        f.method("OnClick", &AuctionChoiceCell::OnClick);
    }

    // Chosen is called with this cell on each click; the selector that made the cell decides what
    // the choice means.
    void Init(int value, const std::string& key, std::function<void(AuctionChoiceCell&)> chosen) {
        t_ = value;
        cb_ = std::move(chosen);
        descText_->setText(key);
        node().setName("choice_" + std::to_string(value));
    }
    int value() const { return t_; }
    std::string text() const { return descText_->text(); }

    void mark(bool chosen) {
        highlight_->setActive(chosen);
        descText_->setColor(chosen ? styleOn_ : styleOff_);
    }

private:
    void OnClick() {
        if (cb_) cb_(*this);
    }

    Ref<UIText> descText_;
    Ref<Node> highlight_;
    Color styleOn_{0.96f, 0.82f, 0.45f, 1}, styleOff_{0.93f, 0.89f, 0.8f, 1};
    int t_ = 0;
    std::function<void(AuctionChoiceCell&)> cb_;
};

// Adds nothing to the base: it only gives this selector's cells a component name of their own, as
// the next class does for the sort.
class UI_AllianceAction_Select_Cell final : public AuctionChoiceCell {};
LEGIONS_COMPONENT(UI_AllianceAction_Select_Cell);
class UI_AllianceAction_Sort_Cell final : public AuctionChoiceCell {};
LEGIONS_COMPONENT(UI_AllianceAction_Sort_Cell);

/// A drop-down of values: its label shows the chosen one, and opening it closes the other's list.
class AuctionChoice : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Other", other_);
        f.field("m_selectName", selectName_);
        f.field("m_cell", cell_);
        f.field("m_Grid", grid_);
        f.field("m_Box", box_);
        f.field("m_FilterBlock", filterBlock_);
        f.method("OnClick", &AuctionChoice::OnClick);
        f.method("Close", &AuctionChoice::Close);
    }

    // Set it before the first choice is made if that choice is to be reported; build already makes
    // one.
    void setCallback(std::function<void(int)> chosen) { cb_ = std::move(chosen); }
    // Gives 0 until build has made its first choice.
    int chosen() const { return m_current ? m_current->value() : 0; }
    void Close() {
        box_->setActive(false);
        filterBlock_->setActive(false);
    }

protected:
    /// The values in their order, each with its text's key.
    void build(const std::vector<std::pair<int, std::string>>& values) {
        // The template is hidden and serves only as the model for the cells added below.
        cell_->node().setActive(false);
        Close();
        for (const auto& [value, key] : values) {
            AuctionChoiceCell& cell = addCell(*grid_, *cell_);
            // The handle from keep is tested before use, as the click may outlive the selector.
            cell.Init(value, key, [self = keep(this)](AuctionChoiceCell& chosen) {
                if (self) self->choose(chosen);
            });
            cells_.emplace_back(&cell);
        }
        // The first value is chosen at once, so the label is never left blank. This also runs the
        // callback; the window ignores it, because its selectType_ and sortType_ start at the same
        // first values.
        if (!cells_.empty()) choose(*cells_.front());
    }

private:
    void choose(AuctionChoiceCell& cell) {
        // Must come before the callback at the end: the window's OnSelect leads to GetData, which
        // reads chosen(), and would otherwise ask the server for the previous kind.
        m_current = &cell;
        selectName_->setText(cell.text());
        Close();
        // Marks the chosen cell and clears the mark of the others in one pass, by comparing
        // addresses.
        for (const Ref<AuctionChoiceCell>& each : cells_) each->mark(each.get() == &cell);
        if (cb_) cb_(cell.value());
    }

    void OnClick() {
        // Only one of the two lists may be open, so the other selector's is closed first.
        if (other_) other_->Close();
        filterBlock_->setActive(true);
        box_->setActive(true);
        // The list is a canvas of its own, which comes in front of the whole window.
        if (const Ref<Canvas> window = node().findUp<Canvas>())
            for (const Ref<Canvas>& layer : node().findAllDown<Canvas>(Among::All))
                layer->setSortingOrder(window->root().sortingOrder() + 1);
    }

    Ref<AuctionChoice> other_;
    Ref<AuctionChoiceCell> m_current, cell_;
    Ref<UIText> selectName_;
    Ref<Node> grid_, box_, filterBlock_;
    // The cells in the order of their values; the first is the default choice.
    std::vector<Ref<AuctionChoiceCell>> cells_;
    std::function<void(int)> cb_;
};

/// The kinds of lots, which the server filters by.
class UI_AllianceAction_Select final : public AuctionChoice {
private:
    void onStart() override {
        std::vector<std::pair<int, std::string>> values;
        // The text key is built from the enumerator's name: Kind::hero_piece gives
        // "ui_alliace_auction_select_desc_hero_piece". Renaming an enumerator therefore changes
        // the key that is looked up. Kind::all must stay first, as build chooses the first value.
        for (const Kind kind :
             {Kind::all, Kind::hero_piece, Kind::mount_piece, Kind::riding_upgrade, Kind::hero_magic_weapon_piece})
            values.emplace_back(static_cast<int>(kind),
                                "ui_alliace_auction_select_desc_" + std::string(enumName(kind)));
        build(values);
    }
};
LEGIONS_COMPONENT(UI_AllianceAction_Select);

// The orders of the lots, which the window applies to the cells on hand without asking the server.
class UI_AllianceAction_Sort final : public AuctionChoice {
private:
    void onStart() override {
        std::vector<std::pair<int, std::string>> values;
        // These keys too follow the enumerators' names, and AuctionSort::all must stay first to
        // match the window's initial sortType_.
        for (const AuctionSort order : {AuctionSort::all, AuctionSort::rarity, AuctionSort::price})
            values.emplace_back(static_cast<int>(order),
                                "ui_alliace_auction_sore_desc_" + std::string(enumName(order)));
        build(values);
    }
};
LEGIONS_COMPONENT(UI_AllianceAction_Sort);

/// One lot: its reward, the highest bid and the buy-out price, its countdown, and the two buttons.
class UI_AllianceAuction_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Strengthen_button_y", buttonBright_);
        f.field("m_Strengthen_button_dark", buttonDark_);
        f.field("m_NotBid", notBid_);
        f.field("m_BidImage", bidImage_);
        f.field("m_BidText", bidText_);
        f.field("m_Item", item_);
        f.field("m_currentRes", currentRes);
        f.field("m_currentResPaarent", currentResParent_);
        f.field("m_priceRes", priceRes);
        f.field("m_ItemNameText", itemName_);
        f.field("m_timerText", timerText_);
        f.field("m_TimerBar", timerBar_);
        f.method("OnButttonAuction", &UI_AllianceAuction_Cell::OnButttonAuction);
        f.method("OnButtonPrice", &UI_AllianceAuction_Cell::OnButtonPrice);
    }

    // Refresh fetches the page again after a purchase; remove takes the cell out of the window
    // when its time is up. Both may be empty and are tested before each call.
    void Init(Goods goods, std::function<void()> refresh, std::function<void(UI_AllianceAuction_Cell&)> remove) {
        g_ = std::move(goods);
        refreshAction_ = std::move(refresh);
        removeAction_ = std::move(remove);
        isDestroy_ = false;
        node().setName("lot_" + std::to_string(g_->id()));
        item_->InitByReward(g_->rewardType(), g_->rewardId(), g_->rewardNum());
        itemName_->setText(RwdUtil::GetName(g_->rewardType(), g_->rewardId()));
        currentRes->InitByRes(E_g_res_type::diamond_real, g_->bidPrice());
        priceRes->InitByRes(E_g_res_type::diamond_real, g_->fixPrice());
        timerText_->setText(g_->timer().remainStr());
        const bool mine = g_->isMineBidMax();
        bidImage_->setSprite(Sprite::named(mine ? buttonDark_ : buttonBright_));
        bidText_->setText(mine ? "UI_AllianceAuction_BidButton_ok" : "UI_AllianceAuction_BidButton");
        // The bid button shows if the next bid would still be below the buy-out price and the
        // server allows bidding. With a share of 0.25 and a highest bid of 100, the next bid is
        // 125: a buy-out price of 200 leaves room for it, one of 120 does not. A lot on which the
        // player leads keeps the button in any case, in its dark form.
        const bool offered = (nextBid(g_->bidPrice()) < g_->fixPrice() && g_->canBid()) || mine;
        notBid_->setActive(!offered);
        bidImage_->node().setActive(offered);
        currentResParent_->setActive(offered);
    }

    const Goods& goods() const { return g_; }

    /// The bid a step above: the table's share more, at least one.
    static uint32_t nextBid(uint32_t bid) {
        const float scale = TableUtil::GetGlobalVarFloat(E_g_global_var::alliance_auction_scale);
        // The conversion cuts off the fraction, so a small bid may not grow at all. With a share
        // of 0.25, 100 becomes 125, but 2 becomes 2.5 and then 2 again; the next line lifts it to
        // 3. A lot without a bid goes from 0 to 1 in the same way.
        const auto next = static_cast<uint32_t>((1 + scale) * static_cast<float>(bid));
        return next == bid ? bid + 1 : next;
    }

private:
    void update() override {
        // Nothing to count down before Init has set a lot, or once the cell has asked to be
        // removed.
        if (!g_ || isDestroy_) return;
        const ServerTimer& timer = g_->timer();
        timerText_->setText(StringUtil::TimeDurHourStr(timer.remain()));
        // The share of time left, 0.25 for 900 of 3600; a timer without a duration gives 0 and
        // avoids dividing by zero.
        const float share = timer.duration() > 0 ? static_cast<float>(timer.remain()) / timer.duration() : 0;
        timerBar_->setFillAmount(share);
        if (timer.remain() == 0) {
            // Set before the call, so the removal is asked for once even if the cell is updated
            // again. The call comes last, since it destroys this cell's node.
            isDestroy_ = true;
            if (removeAction_) removeAction_(*this);
        }
    }

    void OnButttonAuction() {
        // The button stays visible to the leading bidder but does nothing, as there is no one to
        // outbid.
        if (g_->isMineBidMax() || !g_->canBid()) return;
        UI_AllianceAuction_BidData data;
        data.g = g_;
        data.type = BuyType::bid;
        data.refreshAction = refreshAction_;
        UIWindowMgr::open("UI_AllianceAuction_Bid", data);
    }

    void OnButtonPrice() {
        // Tested here, ahead of the same test in canBuy, because buy would only give a general
        // refusal, while here the player is offered the way to more diamonds.
        if (ps().diamondReal() < g_->fixPrice()) return askToPay();
        // The price is 0 because buying outright ignores it. The refresh function is copied into
        // the answer and the cell itself is not, as the cell may be gone when the reply comes.
        g_->buy(BuyType::fix, 0,
                whileWaiting(onSuccess([refresh = refreshAction_](const cs_alliance_boss_auction_buy_resp& reply) {
                    if (!RwdUtil::IsEmpty(reply.rewards)) RwdUtil::LootRwds(reply.rewards, true, false);
                    // The server pushes no auction changes, so the page has to be fetched again to
                    // show the lot as sold.
                    if (refresh) refresh();
                })));
    }

    std::string buttonBright_ = "button_jade", buttonDark_ = "button_dark";
    Ref<Node> notBid_, currentResParent_;
    /// Filled by the share of the lot's time that is left.
    Ref<Image> timerBar_;
    Ref<Image> bidImage_;
    Ref<UIText> bidText_, itemName_, timerText_;
    Ref<UIItem> item_;
    Ref<UI_ComRes> currentRes, priceRes;
    // Shared with the auction state, so the lot stays usable here even after a newer page has
    // replaced it there.
    Goods g_;
    std::function<void()> refreshAction_;
    std::function<void(UI_AllianceAuction_Cell&)> removeAction_;
    // True once the countdown has reached 0 and the removal has been asked for.
    bool isDestroy_ = false;
};
LEGIONS_COMPONENT(UI_AllianceAuction_Cell);

/// A lot's rarity for the sort: that of its item; a lot of another kind, such as a hero, ranks after every item.
int rarityOf(const AllianceBossAuctionGoods& goods) {
    if (goods.rewardType() != E_g_reward_type::item) return -1;
    const g_item* item = g_item_k.find(static_cast<uint16_t>(goods.rewardId()));
    // An item without a table row gets -1 as well and is sorted with the lots that are not items.
    return item ? static_cast<int>(item->rarity) : -1;
}

// The auction window. Tabs, page buttons, the kind selector and a cell's refresh all go through
// GetData, which asks AllianceBossAuctionState for a page; only on success does showTab take over
// the new tab and rebuild the cells from the state's list. The opening is the exception: the page
// is already there, so OnOpen goes straight to showTab. The sort alone works without the server,
// reordering the existing cells.
class UI_AllianceAuction final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("ResourcesState", resources_);
        f.field("m_Cell", cell_);
        f.field("m_Grid", grid_);
        f.field("m_ScrollBar", scrollBar_);
        f.field("m_LocalBtn", localMark_);
        f.field("m_WorldBtn", worldMark_);
        f.field("m_LockWorldBtn", lockWorldBtn_);
        f.field("m_WorldDescText", worldDescText_);
        f.field("m_Select", select_);
        f.field("m_Sort", sort_);
        f.field("m_PageDesc", pageDesc_);
        f.field("m_BtnPrior", btnPrior_);
        f.field("m_BtnNext", btnNext_);
        f.field("m_Empty", empty_);
        f.method("OnOpen", &UI_AllianceAuction::OnOpen);
        f.method("OnButtonAuction", &UI_AllianceAuction::OnButtonAuction);
        f.method("OnButtonWorldAuction", &UI_AllianceAuction::OnButtonWorldAuction);
        f.method("OnButtonLockWorldMessage", &UI_AllianceAuction::OnButtonLockWorldMessage);
        f.method("OnButtonPrior", &UI_AllianceAuction::OnButtonPrior);
        f.method("OnButtonNext", &UI_AllianceAuction::OnButtonNext);
    }

private:
    void onCreate() override {
        cell_->node().setActive(false);
        select_->setCallback([this](int kind) { OnSelect(static_cast<Kind>(kind)); });
        sort_->setCallback([this](int order) { OnSort(static_cast<AuctionSort>(order)); });
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
        // The page label receives text that is already localized, with the page number in it.
        pageDesc_->setTranslate(false);
        // The world's auction opens and closes by the hour while the window may stay open, so its
        // lock is checked once a second, starting at once.
        start([this]() -> Routine {
            while (true) {
                watchWorld();
                co_await seconds(1);
            }
        });
    }

    void watchWorld() {
        // The clock decides, not the tab shown, so the world's button is kept right while the
        // alliance's lots are on view too.
        const bool open = auctionState().isOpenWorld();
        lockWorldBtn_->setActive(!open);
        worldDescText_->node().setLocalScale(open ? openWorildScale : closeWorildScale);
        worldDescText_->node().setLocalPosition(open ? openWorildPos : closeWorildPos);
    }

    void OnOpen(const UI_AllianceAuctionData& data) { showTab(data); }

    void showTab(const UI_AllianceAuctionData& data) {
        // Kept first, because refreshing, paging and choosing a kind ask for data_ again and so
        // stay on this tab.
        data_ = data;
        // Remembers the tab shown, so that the tab buttons can ignore a press on it.
        func_ = data.t == Type::world ? E_g_function::world_auction : E_g_function::alliance_auction;
        if (const Ref<UI_FullScreenWindow> window = node().find<UI_FullScreenWindow>()) window->SetTitle(func_);
        localMark_->setActive(data.t == Type::alliance);
        worldMark_->setActive(data.t == Type::world);
        rebuild();
    }

    void rebuild() {
        // The references are dropped before their nodes are cleared from the grid, so cells_ never
        // holds cleared cells. The template is handed over so that it can be kept.
        cells_.clear();
        clearCells(*grid_, cell_->node());
        for (const Goods& goods : auctionState().goodsL()) {
            UI_AllianceAuction_Cell& cell = addCell(*grid_, *cell_);
            cell.Init(
                goods,
                [self = keep(this)] {
                    // The tab and page are read when the refresh runs, not when the cell was made,
                    // so it fetches what is on view at that time.
                    if (self) self->GetData(self->data_, self->page_);
                },
                [self = keep(this)](UI_AllianceAuction_Cell& gone) {
                    if (self) self->remove(gone);
                });
            cells_.emplace_back(&cell);
            scrollBar_->setActive(static_cast<int>(cells_.size()) > kCellsWithoutScrollBar);
        }
        empty_->setActive(cells_.empty());
        // Taken from the server's reply and not from the number asked for, so the label and the
        // page buttons match the lots shown.
        page_ = static_cast<int>(auctionState().CurPageNum());
        pageDesc_->setText(StringUtil::ToLocal("ui_auction_pageDesc", page_));
        btnPrior_->setActive(page_ > 1);
        // On page 1 of 3 only the next button shows, on page 3 of 3 only the prior one, and with a
        // single page neither.
        btnNext_->setActive(page_ < static_cast<int>(auctionState().PageCnt()));
    }

    void remove(UI_AllianceAuction_Cell& gone) {
        // Taken out of the list before the node is destroyed, so a later sort does not reach a
        // cell that is gone.
        std::erase_if(cells_, [&](const Ref<UI_AllianceAuction_Cell>& cell) { return cell.get() == &gone; });
        gone.node().destroy();
    }

    /// A page that could not be had leaves the tab, its page and its lots as they were, and says why.
    void GetData(const UI_AllianceAuctionData& data, int page) {
        // The kind comes from the selector at the time of asking, so paging and refreshing keep
        // the filter. The tab travels in the captured data and reaches data_ only through showTab,
        // once the page has come.
        auctionState().get(data.t, static_cast<uint32_t>(page),
                           whileWaiting([self = keep(this), data](const Verdict& verdict) {
                               // The window may have been closed while the request was under way.
                               if (!self) return;
                               if (verdict.refused()) logWarning("No page of the {} auction came", enumName(data.t));
                               if (allowed(verdict)) self->showTab(data);
                           }),
                           static_cast<Kind>(select_->chosen()));
    }

    void OnButtonAuction() {
        if (func_ == E_g_function::alliance_auction) return;
        // A player without an alliance has no alliance auction, and is told so without a request.
        // The world's tab needs no such check.
        if (!allianceOf(ps())) return UIDlgMgr::showMessage("ui_groupchat_nouniontips");
        switchTo(Type::alliance);
    }

    void OnButtonWorldAuction() {
        if (func_ == E_g_function::world_auction) return;
        switchTo(Type::world);
    }

    void switchTo(Type type) {
        // Builds new data and leaves data_ alone, so a refused switch, such as to the world's
        // auction outside its hours, stays on the present tab.
        UI_AllianceAuctionData data;
        data.t = type;
        GetData(data, 1);
    }

    void OnButtonLockWorldMessage() {
        // Names the next opening hour as a parameter of the text, by the same calculation that get
        // uses for its refusal.
        UIDlgMgr::showMessage("ui_allianceWorldAuction_beginTimer", true,
                              {AllianceBossAuctionState::nextWorldHour(ps().curHour())});
    }

    void OnSelect(Kind kind) {
        // Choosing the same kind again fetches nothing. This also absorbs the selector's automatic
        // first choice, so opening the window causes no second request.
        if (kind == selectType_) return;
        selectType_ = kind;
        // Back to page 1, because another kind has its own number of pages.
        GetData(data_, 1);
    }

    void OnSort(AuctionSort order) {
        if (order == sortType_) return;
        sortType_ = order;
        // Lots are sorted by ascending key: those closing soonest come first, or the cheapest to
        // buy outright. Rarity is negated to put the rarest first: rarities 5 and 2 give -5 and
        // -2, and a lot without a rarity gives 1 and so comes last.
        const auto key = [order](const UI_AllianceAuction_Cell& cell) -> int64_t {
            const AllianceBossAuctionGoods& goods = *cell.goods();
            switch (order) {
                case AuctionSort::all: return goods.timer().remain();
                case AuctionSort::rarity: return -rarityOf(goods);
                case AuctionSort::price: return goods.fixPrice();
            }
            return 0;
        };
        // A stable sort keeps lots with equal keys in the order they had before.
        stableSort(cells_, [&](const Ref<UI_AllianceAuction_Cell>& one, const Ref<UI_AllianceAuction_Cell>& other) {
            return key(*one) < key(*other);
        });
        // Sorting cells_ does not move anything on screen, so each node is given its new place.
        // Places count from 1, leaving 0 to the hidden template.
        for (size_t i = 0; i < cells_.size(); ++i) cells_[i]->node().setSiblingIndex(static_cast<int>(i) + 1);
    }

    // Never goes below page 1, as pages count from 1.
    void OnButtonPrior() { GetData(data_, std::max(page_ - 1, 1)); }

    // Stops at the last page of the latest reply: from page 3 of 3 it asks for page 3 again.
    void OnButtonNext() { GetData(data_, std::min(page_ + 1, static_cast<int>(auctionState().PageCnt()))); }

    Ref<UI_PlayerState> resources_;
    Ref<UI_AllianceAuction_Cell> cell_;
    Ref<Node> grid_, scrollBar_, lockWorldBtn_, btnPrior_, btnNext_, empty_;
    /// The marks of the tab shown.
    Ref<Node> localMark_, worldMark_;
    Ref<UIText> worldDescText_, pageDesc_;
    Ref<UI_AllianceAction_Select> select_;
    Ref<UI_AllianceAction_Sort> sort_;
    std::vector<Ref<UI_AllianceAuction_Cell>> cells_;
    int page_ = 1;
    E_g_function func_{};
    // The tab of the lots on view; it changes only in showTab, after a page has come.
    UI_AllianceAuctionData data_;
    // The last kind handled by OnSelect, kept to recognise a repeated choice; the request itself
    // reads the selector.
    Kind selectType_ = Kind::all;
    AuctionSort sortType_ = AuctionSort::all;
};
LEGIONS_COMPONENT(UI_AllianceAuction);

}  // namespace
}  // namespace legions
