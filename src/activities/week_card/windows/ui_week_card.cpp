#include "activities/week_card/activity_week_card.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/pay/price_text.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::weekCard, "UI_WeekCard");

using CardPtr = std::shared_ptr<ActivityWeekItem>;
using CanGet = ActivityWeekItem::can_get_daily_reward;
using CanBuy = ActivityWeekItem::can_buy_week_card;

/// The window shows at least this many places, empty ones after the cards.
constexpr size_t kLeastCells = 2;

/// One card: its daily reward, and the button to buy it or to claim the day's reward; or an empty place.
class UI_WeekCard_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Card", card_);
        f.field("Empty", empty_);
        f.field("Icon", icon_);
        f.field("Name", name_);
        f.field("Tips", tips_);
        f.field("RewardList", rewardList_);
        f.field("RewardItem", rewardItem_);
        f.field("RemainTimes", remainTimes_);
        f.field("BuyBtn", buyBtn_);
        f.field("Price", price_);
        f.field("GetBtn", getBtn_);
        f.field("GetText", getText_);
        f.method("OnBuy", &UI_WeekCard_Cell::OnBuy);
        f.method("OnGet", &UI_WeekCard_Cell::OnGet);
    }

    void Init(CardPtr item) {
        item_ = std::move(item);
        const bool shown = item_ && !(item_->is_already_buy() && item_->IsTimerOut());
        card_->setActive(shown);
        empty_->setActive(!shown);
        if (!shown) return;
        const g_activity_pay_week_card& row = item_->GData();
        node().setName("week_card_" + std::to_string(row.id));
        icon_->setSprite(Sprite::named(row.icon));
        name_->setText(row.name);
        tips_->format("ui_weekCard_cell_tips", row.days);
        fillCells(*rewardList_, *rewardItem_,
                  RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(row.daily_reward_id), true, true),
                  [](UIItem& cell, const ListingRwd& reward) { cell.InitByReward(reward); });
        price_->setText(priceText(row.currency_symbol, row.currency));
        refresh();
        item_->EventUpdate.subscribe(this, &UI_WeekCard_Cell::refresh);
    }

private:
    void refresh() {
        const bool bought = item_->Bought();
        buyBtn_->node().setActive(!bought);
        getBtn_->node().setActive(bought);
        remainTimes_->node().setActive(bought);
        if (!bought) return;
        remainTimes_->format("ui_weekCard_cell_remainTimes", item_->ResidualTimes());
        const CanGet state = item_->can_get_reward();
        getText_->setText(state == CanGet::ok ? "ui_weekCard_cell_btn_getrwd" : "ui_weekCard_cell_btn_getrwd_got");
        getBtn_->ChangeState(state == CanGet::ok);
    }

    void OnBuy() {
        if (!allowed(item_->can_buy_card(), CanBuy::ok, "ui_weekCard_buy_")) return;
        item_->Request_buy_reward(whileWaiting([](cs_error error) { succeeded(error, "ui_failTips_common_"); }));
    }

    void OnGet() {
        if (item_->can_get_reward() != CanGet::ok) return;
        item_->BuyDrawCoin(whileWaiting([](const cs_rewards* rewards) {
            if (rewards) RwdUtil::LootRwds(*rewards, true, false);
        }));
    }

    Ref<Node> card_, empty_, rewardList_;
    Ref<Image> icon_;
    Ref<UIText> name_, tips_, remainTimes_, price_, getText_;
    Ref<UIItem> rewardItem_;
    Ref<UIComButton> buyBtn_, getBtn_;
    CardPtr item_;
};
LEGIONS_COMPONENT(UI_WeekCard_Cell);

/// The week cards of the running set, and the bought ones that still run.
class UI_WeekCard final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Cells", cells_);
        f.field("Cell", cell_);
        f.method("OnOpen", &UI_WeekCard::OnOpen);
    }

private:
    void OnOpen() {
        show();
        ps().feature<ActivityWeekCard>().updateEvent.subscribe(this, &UI_WeekCard::show);
    }

    void show() {
        std::vector<CardPtr> cards = ps().feature<ActivityWeekCard>().ItemL();
        if (cards.size() < kLeastCells) cards.resize(kLeastCells);
        fillCells(*cells_, *cell_, cards, [](UI_WeekCard_Cell& cell, const CardPtr& card) { cell.Init(card); });
    }

    Ref<Node> cells_;
    Ref<UI_WeekCard_Cell> cell_;
};
LEGIONS_COMPONENT(UI_WeekCard);

}  // namespace
}  // namespace legions
