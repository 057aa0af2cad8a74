// The exchange ranking's page of the events: the player's own rank and exchange number, the server's ranking page by
// page, and the ranges of ranks with what each is given at the end, marked where the player's rank has reached them.
#include <algorithm>

#include "activities/events/exchange/activity_exchange.h"
#include "activities/events/rank_ranges/rank_place.h"
#include "activities/events/rank_ranges/ui_rank_range_reward.h"
#include "activities/hub/hub_page.h"
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "player/functions/func_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/paged_list.h"
#include "ui/widgets/toggles/ui_toggle_container.h"

namespace legions {
namespace {

const HubPage page(Hub::activity, E_g_activity_type::exchange, "UI_ExchangeActivity");

// Looked up at each call, so the page reads the state of whichever player is current and holds no
// reference across a login.
ActivityExchange& exchange() {
    return PlayerState::current().feature<ActivityExchange>();
}

/// A row of the ranking: rank, VIP, name, level and exchange number; another player's opens his profile.
class UI_ExchangeActivity_Rank final : public Component {
public:
    void describe(Fields& f) override {
        // The shared row binds its own parts under the names this layout uses; only the exchange
        // number is bound separately.
        row_.describe(f, {.medal = "info_rank_img",
                          .number = "info_rank_txt",
                          .medals = "List_Rank_Sprites",
                          .vip = "info_vip",
                          .vipLevel = "info_vip_txt",
                          .name = "info_role_name",
                          .level = "info_role_level",
                          .look = "btn"});
        f.field("exchange_number", number_);
        f.method("LookPlayerInfo", &UI_ExchangeActivity_Rank::LookPlayerInfo);
    }

    void Init(const cs_activity_exchange_rank& rank) {
        rank_ = rank;
        row_.show(node(), rank.player_id, rank.rank, RankedPlayerRow::Vip::WithALevel);
        number_->setText(rank.exchange_number);
    }

private:
    // The row knows whom to look at from show(), so Init has to come first.
    void LookPlayerInfo() { row_.lookAtHim(); }

    cs_activity_exchange_rank rank_{};
    RankedPlayerRow row_;
    Ref<UIText> number_;
};
LEGIONS_COMPONENT(UI_ExchangeActivity_Rank);

// Fills the reward ranges once at the start, and loads the ranking from its first page at the
// start, at later showings and when a push comes for a ranked player. The PagedList on the scroll
// node asks for pages through loadPage and is told of the outcome by pageArrived or pageFailed.
class UI_ExchangeActivity final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Desc", desc_);
        f.field("NoRanking", noRanking_);
        f.field("SelfRank", selfRank_);
        f.field("SelfCurrency", selfCurrency_);
        f.field("TimerTips", timerTips_);
        f.field("EndTimer", endTimer_);
        f.field("RankList", rankList_);
        f.field("RankScrollRect", rankScroll_);
        f.field("RankPre", rankPre_);
        f.field("RewardList", rewardList_);
        f.field("RewardPre", rewardPre_);
        f.field("rankPanel", rankPanel_);
        f.field("rewardPanel", rewardPanel_);
        f.field("toggleContainer", toggleContainer_);
        f.method("OpenPay", &UI_ExchangeActivity::OpenPay);
    }

private:
    void onStart() override {
        // The table may have no row for this activity, and then the description is given 0 for
        // that number.
        const g_rank_activity* rankRow = g_rank_activity_k.find(E_g_activity_type::exchange);
        desc_->setText(
            StringUtil::ToLocal(exchange().Desc(), exchange().MaxRewardCount(), rankRow ? rankRow->value1 : 0));
        timerTips_->setActive(exchange().IsTimeLimit());
        // These cells have to stand before showOwnRank runs, since it walks over them to mark the
        // ranges reached.
        for (const auto& reward : exchange().Rewards())
            addCell(*rewardList_, *rewardPre_)
                .show(reward->Id(), reward->MinRank(), reward->MaxRank(), reward->RewardId());
        showOwnRank();
        showRankingTabs(*toggleContainer_, rankPanel_, rewardPanel_);
        exchange().RankUpdateEvent.subscribe(this, &UI_ExchangeActivity::UpdateRank);
        reloadRank();
        // A page opened by a tab's tap is drawn once before its first update.
        showTimeAndCurrency();
    }

    // Each showing starts the ranking over at its first page.
    void onEnable() override {
        // Being enabled can come before the page has been set up. started_ is raised by the first
        // update, so the first load is left to onStart and the first page is not asked for twice.
        if (started_) reloadRank();
    }

    void update() override {
        started_ = true;
        showTimeAndCurrency();
    }

    void showTimeAndCurrency() {
        // Without an end timer the text stays as it was.
        if (const auto& end = exchange().EndTimer()) endTimer_->setText(end->remainDayStr());
        // Set on each pass because a page's answer can change the exchange number without raising
        // an event.
        selfCurrency_->format("ui_exchange_activity_currency_num", exchange().Currency());
    }

    // Rank 0 means not ranked: the number gives way to the notice, and the ranges are still gone
    // through with 0 so that their marks follow.
    void showOwnRank() {
        const uint16_t rank = exchange().Rank();
        selfRank_->node().setActive(rank != 0);
        noRanking_->setActive(rank == 0);
        if (rank != 0) selfRank_->setText(rank);
        // Hidden children of the list are passed over; only cells on show are asked for their
        // UI_RankRangeReward.
        for (Node* cell : rewardList_->children())
            if (cell->activeSelf()) cell->get<UI_RankRangeReward>().showReached(rank);
    }

    void reloadRank() {
        // Pages are appended to whatever the list holds, so it is emptied before the paging starts
        // over; otherwise the first page would stand below the old rows.
        clearCells(*rankList_, rankPre_->node());
        // The paging keeps this callback for later pages, so it is tied to the life of the page
        // object.
        rankScroll_->get<PagedList>().restart(whileAlive(this, [this](int page) { loadPage(page); }));
    }

    void loadPage(int page) {
        // With no run on, the page is failed here without a request, so no refusal reaches
        // pageCame.
        if (!exchange().IsOpen()) return rankScroll_->get<PagedList>().pageFailed();
        exchange().GetExchangeRanks(
            whileWaiting([self = keep(this)](const Verdict& verdict, const cs_exchange_rank_list& list) {
                if (self) self->pageCame(verdict, list);
            }),
            static_cast<uint32_t>(page));
    }

    void pageCame(const Verdict& verdict, const cs_exchange_rank_list& list) {
        PagedList& paging = rankScroll_->get<PagedList>();
        // The paging is told of the failure, and the rows of earlier pages stay in place.
        if (!allowed(verdict)) return paging.pageFailed();
        std::vector<cs_activity_exchange_rank> ranks = list.ranks;
        // Orders the rows within this page alone; rows added by earlier pages are not moved. The
        // copy is needed because the answer is const.
        stableSort(ranks, [](const auto& a, const auto& b) { return a.rank < b.rank; });
        for (const auto& rank : ranks) addCell(*rankList_, *rankPre_).Init(rank);
        // An empty page is reported as such, so the paging can tell it from one that brought rows.
        paging.pageArrived(!ranks.empty());
        // The answer has also renewed the player's own standing without an event, so it has to be
        // shown from here.
        showOwnRank();
    }

    void UpdateRank() {
        showOwnRank();
        // A hidden page is not reloaded, since its next showing does that. At rank 0 only the own
        // standing is refreshed and the rows stay as they are.
        if (node().activeInTree() && exchange().Rank() > 0) reloadRank();
    }

    void OpenPay() {
        // IsEnd() is true only once an end timer exists and has run out; without one the payment
        // window opens.
        if (exchange().IsTimeLimit() && exchange().IsEnd())
            return tell(Refusal(commonWords, std::string("activite_end")));
        FuncUtil::OpenWindowByFunctionType(E_g_function::pay);
    }

    Ref<UIText> desc_, selfRank_, selfCurrency_, endTimer_;
    Ref<Node> noRanking_, timerTips_, rankList_, rankScroll_, rewardList_, rankPanel_, rewardPanel_;
    Ref<UI_ExchangeActivity_Rank> rankPre_;
    Ref<UI_RankRangeReward> rewardPre_;
    Ref<UIToggleContainer> toggleContainer_;
    bool started_ = false;
};
LEGIONS_COMPONENT(UI_ExchangeActivity);

}  // namespace
}  // namespace legions
