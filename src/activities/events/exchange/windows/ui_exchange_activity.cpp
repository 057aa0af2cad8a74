// The exchange ranking's page of the events: the player's own rank and exchange number, the server's ranking page by
// page, and the ranges of ranks with what each is given at the end, marked where the player's rank has reached them.
#include <algorithm>

#include "activities/events/exchange/activity_exchange.h"
#include "activities/hub/hub_page.h"
#include "base/containers/sort.h"
#include "base/text/format_text.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/identity/profile_operations.h"
#include "player/profile/player_role_data.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/paged_list.h"
#include "ui/widgets/toggles/ui_toggle.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const HubPage page(Hub::activity, E_g_activity_type::exchange, "UI_ExchangeActivity");

ActivityExchange& exchange() {
    return PlayerState::current().feature<ActivityExchange>();
}

/// A range of ranks, its rewards, and whether the player's rank has reached it.
class UI_ExchangeActivity_Reward final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Title", title_);
        f.field("RewardList", rewardList_);
        f.field("ItemCell", itemCell_);
        f.field("GetShowTxt", getShowTxt_);
    }

    void Init(ActivityExchange::Reward reward) {
        reward_ = std::move(reward);
        node().setName("range_" + std::to_string(reward_->Id()));
        const uint16_t low = reward_->MinRank();
        const uint16_t high = reward_->MaxRank();
        // The range reads from its first rank to its last, as 4~10.
        const std::string range = low == high ? std::to_string(high) : formatText("{1}~{0}", high, low);
        title_->setText(StringUtil::ToLocal("ui_exchange_activity_reward_tips", range));
        fillCells(*rewardList_, *itemCell_, RwdUtil::ToListingRwd(reward_->Rewards(), true, true),
                  [](UIItem& item, const ListingRwd& listed) { item.InitByReward(listed); });
    }

    void UpdateGetShow(uint16_t rank) {
        const bool reached = reward_->IsReached(rank);
        getShowTxt_->setTranslateText(reached ? "ui_exchange_activity_rank_reach"
                                              : "ui_exchange_activity_rank_noreach");
    }

private:
    ActivityExchange::Reward reward_;
    Ref<UIText> title_, getShowTxt_;
    Ref<Node> rewardList_;
    Ref<UIItem> itemCell_;
};
LEGIONS_COMPONENT(UI_ExchangeActivity_Reward);

/// A row of the ranking: rank, VIP, name, level and exchange number; another player's opens his profile.
class UI_ExchangeActivity_Rank final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("info_rank_img", rankImg_);
        f.field("info_rank_txt", rankTxt_);
        f.field("info_vip", vip_);
        f.field("info_vip_txt", vipTxt_);
        f.field("info_role_name", name_);
        f.field("info_role_level", level_);
        f.field("exchange_number", number_);
        f.field("List_Rank_Sprites", rankSprites_);
        f.field("btn", btn_);
        f.method("LookPlayerInfo", &UI_ExchangeActivity_Rank::LookPlayerInfo);
    }

    void Init(const cs_activity_exchange_rank& rank) {
        rank_ = rank;
        node().setName("rank_" + std::to_string(rank.rank));
        const bool top = rank.rank >= 1 && rank.rank < 4 && rank.rank <= rankSprites_.size();
        rankImg_->node().setActive(top);
        rankTxt_->node().setActive(!top);
        if (top)
            rankImg_->setSprite(Sprite::named(rankSprites_[rank.rank - 1]));
        else
            rankTxt_->setText(rank.rank);
        const bool showVip = !Edition::HideVIP && !UITools::IsSpecialVIP && rank.player_id.vip != 0;
        vip_->setActive(showVip);
        vipTxt_->setText(rank.player_id.vip);
        name_->setPlainText(rank.player_id.name);
        level_->format("ui_exchange_activity_level", rank.player_id.level);
        number_->setText(rank.exchange_number);
        btn_->setActive(rank.player_id.id != pid());
    }

private:
    void LookPlayerInfo() {
        if (rank_.player_id.id == pid()) return;
        Profile::getPlayerShow(rank_.player_id.id, whileWaiting([](cs_error error, const cs_player_show& shown) {
                                   if (error != cs_error::ok) return;
                                   auto data = std::make_shared<PlayerRoleData>();
                                   data->otherPlayerInfo = shown;
                                   UIWindowMgr::open("UI_PlayerRole", data);
                               }));
    }

    cs_activity_exchange_rank rank_{};
    Ref<Image> rankImg_;
    Ref<UIText> rankTxt_, vipTxt_, name_, level_, number_;
    Ref<Node> vip_, btn_;
    std::vector<std::string> rankSprites_;
};
LEGIONS_COMPONENT(UI_ExchangeActivity_Rank);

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
        const g_rank_activity* rankRow = g_rank_activity_k.find(E_g_activity_type::exchange);
        desc_->setText(
            StringUtil::ToLocal(exchange().Desc(), exchange().MaxRewardCount(), rankRow ? rankRow->value1 : 0));
        timerTips_->setActive(exchange().IsTimeLimit());
        for (const auto& reward : exchange().Rewards()) addCell(*rewardList_, *rewardPre_).Init(reward);
        showOwnRank();
        toggleContainer_->showTabs(
            {{"ui_exchange_activity_rank", rankPanel_, {}}, {"ui_exchange_activity_reward", rewardPanel_, {}}});
        for (const auto& [index, name] : {std::pair{0, "tab_ranking"}, {1, "tab_rewards"}})
            if (UIToggle* tab = toggleContainer_->GetOne(index)) tab->node().setName(name);
        exchange().RankUpdateEvent.subscribe(this, &UI_ExchangeActivity::UpdateRank);
        reloadRank();
    }

    // Each showing starts the ranking over at its first page.
    void onEnable() override {
        if (started_) reloadRank();
    }

    void update() override {
        started_ = true;
        if (const auto& end = exchange().EndTimer()) endTimer_->setText(end->remainDayStr());
        selfCurrency_->format("ui_exchange_activity_currency_num", exchange().Currency());
    }

    void showOwnRank() {
        const uint16_t rank = exchange().Rank();
        selfRank_->node().setActive(rank != 0);
        noRanking_->setActive(rank == 0);
        if (rank != 0) selfRank_->setText(rank);
        for (Node* cell : rewardList_->children())
            if (cell->activeSelf()) cell->get<UI_ExchangeActivity_Reward>().UpdateGetShow(rank);
    }

    void reloadRank() {
        clearCells(*rankList_, rankPre_->node());
        rankScroll_->get<PagedList>().restart(whileAlive(this, [this](int page) { loadPage(page); }));
    }

    void loadPage(int page) {
        if (!exchange().IsOpen()) return rankScroll_->get<PagedList>().pageFailed();
        exchange().GetExchangeRanks(
            whileWaiting([self = keep(this)](cs_error error, const cs_exchange_rank_list& list) {
                if (self) self->pageCame(error, list);
            }),
            static_cast<uint32_t>(page));
    }

    void pageCame(cs_error error, const cs_exchange_rank_list& list) {
        PagedList& paging = rankScroll_->get<PagedList>();
        if (error != cs_error::ok) return paging.pageFailed();
        std::vector<cs_activity_exchange_rank> ranks = list.ranks;
        stableSort(ranks, [](const auto& a, const auto& b) { return a.rank < b.rank; });
        for (const auto& rank : ranks) addCell(*rankList_, *rankPre_).Init(rank);
        paging.pageArrived(!ranks.empty());
        showOwnRank();
    }

    void UpdateRank() {
        showOwnRank();
        if (node().activeInTree() && exchange().Rank() > 0) reloadRank();
    }

    void OpenPay() {
        if (exchange().IsTimeLimit() && exchange().IsEnd())
            return tell(Refusal(commonWords, std::string("activite_end")));
        FuncUtil::OpenWindowByFunctionType(E_g_function::pay);
    }

    Ref<UIText> desc_, selfRank_, selfCurrency_, endTimer_;
    Ref<Node> noRanking_, timerTips_, rankList_, rankScroll_, rewardList_, rankPanel_, rewardPanel_;
    Ref<UI_ExchangeActivity_Rank> rankPre_;
    Ref<UI_ExchangeActivity_Reward> rewardPre_;
    Ref<UIToggleContainer> toggleContainer_;
    bool started_ = false;
};
LEGIONS_COMPONENT(UI_ExchangeActivity);

}  // namespace
}  // namespace legions
