// The good-gift exchanges' page of the events, one for each of the three: every exchange with what it costs against
// what is held, what it gives and how many are left; an exchange is confirmed before it is sent.
#include "activities/events/good_gift/exchange_state.h"
#include "activities/hub/hub_page.h"
#include "core/text/string_util.h"
#include "goods/shops/shop_goods.h"
#include "player/cells/ui_item.h"
#include "player/items/items.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

// The first type has a state to itself, and any other type lands in the state that the two new
// ones share. The reference is looked up at each call, so it follows the current player.
GoodGiftExchanges& exchangesOf(Type type) {
    PlayerState& player = PlayerState::current();
    if (type == Type::exchange_activity) return player.feature<Exchange_activity_state>();
    return player.feature<NewExchangeActivityState>();
}

/// One exchange: its costs, its rewards, the exchanges left and the button.
class UI_GoodGiftExchange_Itemcell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("itemcell", itemcell_);
        f.field("needresParent", needresParent_);
        f.field("rewardParent", rewardParent_);
        f.field("getButton", getButton_);
        f.field("overplus", overplus_);
        f.method("Exchange", &UI_GoodGiftExchange_Itemcell::Exchange);
    }

    // `state` must not be null, as it is read at once. The rewards come from the exchange's row
    // and are filled here a single time; whatever moves with the player's goods is left to
    // `Refersh`, which can then run again alone.
    void Init(std::shared_ptr<ExchangeState> state, std::function<void()> call) {
        state_ = std::move(state);
        call_ = std::move(call);
        node().setName("exchange_" + std::to_string(state_->Row().id));
        rwds_ = RwdUtil::ToListingRwd(state_->Rewards(), true, true);
        fillCells(*rewardParent_, *itemcell_, rwds_,
                  [](UIItem& item, const ListingRwd& reward) { item.InitByReward(reward); });
        Refersh();
    }

    /// The costs against what is held now, the count left and the button.
    void Refersh() {
        // The cells are filled again at each refresh because the held counts may have changed. A
        // cost of any other kind gets no content here, and since the state never counts such a
        // cost as held, its exchange cannot be made.
        fillCells(*needresParent_, *itemcell_, state_->RewL(), [](UIItem& item, const g_rewards* cost) {
            if (E_g_reward_type{cost->reward_type} == E_g_reward_type::item) {
                const auto id = static_cast<uint16_t>(cost->reward_id);
                // A cost with a need shows the add icon when it is filled; the page offers no trace for it.
                item.InitByItem(id, ps().feature<Items>().count(id), cost->reward_num);
                item.Display().HideAddIcon();
            } else if (E_g_reward_type{cost->reward_type} == E_g_reward_type::resource) {
                item.InitByRes(cost->reward_id, cost->reward_num);
            }
        });
        Exchangenum();
        Setbth();
    }

private:
    void Exchangenum() {
        // The difference is signed: a limit of 5 with 2 made leaves 3, while 7 made against a
        // limit of 5 would read -2, not wrap to a huge number. A count from an earlier run is
        // already 0 here, so a new run shows the full limit.
        const int32_t left = int32_t{state_->Row().value} - int32_t{state_->CurrentValue()};
        overplus_->format("ui_goodgiftexchange_havenumber", state_->Isget() ? "#000000" : "#ED4E3E", left,
                          state_->Row().value);
    }

    void Setbth() { getButton_->ChangeState(isget()); }

    // Stricter than the state's own answer: an exchange without cost rows keeps the button off
    // even when the state says `ok`.
    bool isget() const { return state_->canGetReward() == can_get_reward::ok && !state_->RewL().empty(); }

    // The state is asked again at the press, since the run or the held goods may have changed
    // after the button was last drawn. Each reason has its own message, and only `ok` goes on to
    // the confirmation.
    void Exchange() {
        switch (state_->canGetReward()) {
            case can_get_reward::not_open: return UIDlgMgr::showMessage("ui_openboxopen");
            case can_get_reward::not_times: return UIDlgMgr::showMessage("ui_activity_is_notenoughtimes");
            case can_get_reward::not_item: return UIDlgMgr::showMessage("ui_goodgiftexchange_not_needres");
            case can_get_reward::ok: break;
        }
        if (rwds_.empty()) return;
        // The dialog takes one reward, so it is given the first even when the exchange yields
        // several. `front()` relies on the check for an empty list just above.
        auto data = std::make_shared<ExchangeGoodsData>();
        data->rwdType = rwds_.front().RwdType;
        data->rwdId = rwds_.front().TemplateId;
        data->rwdNum = rwds_.front().RwdCount;
        // The player may confirm much later, when this cell has been removed, so the callback goes
        // through `self` and does nothing once that is empty.
        data->callBack = [self = keep(this)] {
            if (self) self->confirmed();
        };
        UIWindowMgr::open("UI_ShopItemSale", data);
    }

    void confirmed() {
        // `get_reward` checks the state once more, so when the exchange stopped being possible
        // while the dialog stood open, nothing is sent and this answer is not called.
        state_->get_reward(whileWaiting([self = keep(this)](const Verdict& verdict, const cs_rewards& rewards) {
            // The refusal is read only when there is one. An accepted exchange leaves `error`
            // empty, which equals none of the codes below, so it falls through to the rewards.
            const std::optional<cs_error> error = verdict.refused() ? verdict.refusal().error() : std::nullopt;
            if (error == cs_error::activity_time_out) return UIDlgMgr::showMessage("UIDlgMgr_TodayActivity_isTimeout");
            if (error == cs_error::exchange_activity_not_time || error == cs_error::new_exchange_activity_not_time)
                return UIDlgMgr::showMessage("ui_activity_is_notenoughtimes");
            if (!allowed(verdict)) return;
            // What is shown comes from the server's answer, not from the cell's own list, and it
            // is shown even if the cell has gone; only the page's refresh needs the cell.
            RwdUtil::LootRwds(rewards, true, false);
            if (self && self->call_) self->call_();
        }));
    }

    std::shared_ptr<ExchangeState> state_;
    std::function<void()> call_;
    std::vector<ListingRwd> rwds_;
    Ref<UIItem> itemcell_;
    Ref<Node> needresParent_, rewardParent_;
    Ref<UIComButton> getButton_;
    Ref<UIText> overplus_;
};
LEGIONS_COMPONENT(UI_GoodGiftExchange_Itemcell);

// The page itself, used for all three types. `Init` must set the type before `onStart`, which
// reads it for the description, the cells and the subscription.
class UI_GoogGiftExchange final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("desc", desc_);
        f.field("times", times_);
        f.field("RewardPre", rewardPre_);
        f.field("rewardParent", rewardParent_);
    }

    /// The type of the page's exchange, before its first frame.
    void Init(Type type) { type_ = type; }

private:
    void onStart() override {
        desc_->setTranslateText(type_ == Type::exchange_activity ? std::string("ui_goodgiftexchange_activity_desc")
                                                                 : std::string(enumName(type_)) + "_desc");
        build();
        // One state can hold two types and raises this event for either, so the other type's
        // rebuild is ignored. For its own type the cells must be made again, as the old ones still
        // hold the exchanges of the earlier run.
        exchangesOf(type_).eventRebuilt.subscribe(this, [this](Type rebuilt) {
            if (rebuilt == type_) build();
        });
        started_ = true;
    }

    // Enabling can come before `onStart`, when no cells exist yet, so the first time is skipped.
    // Later it brings the costs and counts up to date after the page was hidden.
    void onEnable() override {
        if (started_) Callback();
    }

    void build() {
        clearCells(*rewardParent_, rewardPre_->node());
        // Each cell calls back to the page, not just to itself, because an exchange spends goods
        // that other exchanges on the page may cost too.
        for (const auto& item : exchangesOf(type_).shown(type_))
            addCell(*rewardParent_, *rewardPre_).Init(item, whileAlive(this, [this] { Callback(); }));
    }

    void Callback() {
        for (Node* cell : rewardParent_->children())
            if (cell->activeSelf()) cell->get<UI_GoodGiftExchange_Itemcell>().Refersh();
    }

    void update() override {
        // The page hides itself as soon as its run is over, before the timer is touched. A run
        // without an end timer leaves the text as it was.
        if (!exchangesOf(type_).IsOpen(type_)) return node().setActive(false);
        const auto run = ps().feature<Activities>().find(type_);
        if (run && run->EndTimer()) times_->setText(run->EndTimer()->remainDayStr());
    }

    Type type_ = Type::exchange_activity;
    bool started_ = false;
    Ref<UIText> desc_, times_;
    Ref<UI_GoodGiftExchange_Itemcell> rewardPre_;
    Ref<Node> rewardParent_;
};
LEGIONS_COMPONENT(UI_GoogGiftExchange);

// The three pages share one component, so the type is handed over when a page is bound.
HubPage::Bind bindTo(Type type) {
    return [type](Node& page) { page.get<UI_GoogGiftExchange>().Init(type); };
}

const HubPage goodGift(Hub::activity, Type::exchange_activity, "UI_GoogGiftExchange", bindTo(Type::exchange_activity));
const HubPage newGoodGift1(Hub::activity, Type::new_exchange_activity_1, "UI_GoogGiftExchange",
                           bindTo(Type::new_exchange_activity_1));
const HubPage newGoodGift2(Hub::activity, Type::new_exchange_activity_2, "UI_GoogGiftExchange",
                           bindTo(Type::new_exchange_activity_2));

}  // namespace
}  // namespace legions
