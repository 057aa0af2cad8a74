/*
 * Draws the week cards' window and lets the player buy a card or claim its daily reward.
 * UI_WeekCard copies the card list from ActivityWeekCard when it opens, pads it with null entries,
 * and gives one cell to each place. A cell fills its fixed parts once in Initialize, while
 * SetDynamicInfo redraws the button and the remaining times then and again whenever the card
 * raises EventUpdate. A press on the button goes back to the card, which claims or orders. The
 * window reads the list only on opening, so a change in the set of cards shows at the next
 * opening.
 */
#include "activities/week_card/activity_week_card.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/activities/activity_state.h"
#include "player/cells/reward_cells.h"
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

/// The window shows at least this many places, empty ones after the cards, and a card at least this many reward slots.
constexpr size_t kLeastCells = 2;
constexpr size_t kLeastSlots = 3;

/// One card: its daily reward, and the button to buy it or to claim the day's reward; or an empty place.
class UI_WeekCard_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("MainContent", mainContent_);
        f.field("EmptyPanel", emptyPanel_);
        f.field("Icon", icon_);
        f.field("TitleName", titleName_);
        f.field("TipsDesc", tipsDesc_);
        f.field("RwdContainer", rwdContainer_);
        f.field("RwdItem", rwdItem_);
        f.field("EmptySlots", emptySlots_);
        f.field("RemainTimesPne", remainTimesPne_);
        f.field("RemainTimes", remainTimes_);
        f.field("MainButton", mainButton_);
        f.field("MainButtonText", mainButtonText_);
        f.method("EventMainButtonClick", &UI_WeekCard_Cell::EventMainButtonClick);
    }

    // Dropping the card also turns SetDynamicInfo and EventMainButtonClick into no-ops, since both
    // return when state_ is null.
    void InitializeEmpty() {
        state_.reset();
        mainContent_->setActive(false);
        emptyPanel_->setActive(true);
    }

    // The card must not be null; OnOpen sends null entries to InitializeEmpty instead.
    void Initialize(CardPtr card) {
        state_ = std::move(card);
        mainContent_->setActive(true);
        emptyPanel_->setActive(false);
        const g_activity_pay_week_card& row = state_->GData();
        node().setName("week_card_" + std::to_string(row.id));
        icon_->setSprite(Sprite::named(row.icon));
        titleName_->setText(row.name);
        tipsDesc_->format("ui_weekCard_cell_tips", row.days);
        showRewards(row.daily_reward_id);
        // Drawn once by hand, because the subscription below only reports later changes.
        SetDynamicInfo();
        state_->EventUpdate.subscribe(this, &UI_WeekCard_Cell::SetDynamicInfo);
    }

private:
    /// The day's rewards, padded with empty slots so that a row has at least three.
    void showRewards(uint32_t rewardId) {
        const auto rewards = legions::showRewards(*rwdContainer_, *rwdItem_, rewardId);
        const auto slots = emptySlots_->children();
        // An empty slot shows while rewards plus its index stay below three: with one reward,
        // slots 0 and 1 show (1 and 2 are below 3) and slot 2 hides, so the row has three places.
        // With three or more rewards no empty slot shows.
        for (size_t i = 0; i < slots.size(); ++i) slots[i]->setActive(rewards.size() + i < kLeastSlots);
    }

    void SetDynamicInfo() {
        if (!state_) return;
        const bool bought = state_->Bought();
        remainTimesPne_->setActive(bought);
        if (!bought) {
            mainButton_->SetEnabled(true);
            // A price is finished text and not a text key, so translation is off here and must be
            // switched on again below, once the card is bought and the label takes keys.
            mainButtonText_->setTranslate(false);
            return mainButtonText_->setText(priceText(state_->GData().currency_symbol, state_->GData().currency));
        }
        remainTimes_->format("ui_weekCard_cell_remainTimes", state_->ResidualTimes());
        mainButtonText_->setTranslate(true);
        switch (state_->can_get_reward()) {
            case CanGet::ok:
                mainButtonText_->setText("ui_weekCard_cell_btn_getrwd");
                return mainButton_->SetEnabled(true);
            // This verdict is drawn as the day's reward having been claimed: the card stays
            // visible, but its button is disabled.
            case CanGet::Not_already_buy:
                mainButtonText_->setText("ui_weekCard_cell_btn_getrwd_got");
                return mainButton_->SetEnabled(false);
            // For the remaining verdicts the button keeps the label and state it had.
            default: return;
        }
    }

    // One button serves both uses: Bought() decides at the moment of the press, by the same test
    // that SetDynamicInfo used to label it.
    void EventMainButtonClick() {
        if (!state_) return;
        if (state_->Bought()) {
            return state_->BuyDrawCoin(
                whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, true, false); })));
        }
        // Success needs no work here, because the cell redraws through EventUpdate.
        state_->Request_buy_reward(whileWaiting(onSuccess([] {})));
    }

    Ref<Node> mainContent_, emptyPanel_, rwdContainer_, emptySlots_, remainTimesPne_;
    Ref<Image> icon_;
    Ref<UIText> titleName_, tipsDesc_, remainTimes_, mainButtonText_;
    Ref<UIItem> rwdItem_;
    Ref<UIComButton> mainButton_;
    // Null for an empty place.
    CardPtr state_;
};
LEGIONS_COMPONENT(UI_WeekCard_Cell);

/// The week cards of the running set, the bought ones that still run, and the time the sale has left.
class UI_WeekCard final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("WeekCardContainer", weekCardContainer_);
        f.field("Cell", cell_);
        f.field("RemainTimePne", remainTimePne_);
        f.field("RemainTimeText", remainTimeText_);
        f.method("OnOpen", &UI_WeekCard::OnOpen);
    }

private:
    void OnOpen() {
        // May be null when there is no such activity, for instance while only bought cards are
        // left; lateUpdate checks for it.
        activityState_ = ps().feature<Activities>().find(E_g_activity_type::activity_week_card);
        std::vector<CardPtr> cards = ps().feature<ActivityWeekCard>().ItemL();
        // Resizing the copy adds null pointers and leaves the player's own list alone: one card
        // becomes the card and one null, which the lambda below turns into an empty place.
        if (cards.size() < kLeastCells) cards.resize(kLeastCells);
        fillCells(*weekCardContainer_, *cell_, cards, [](UI_WeekCard_Cell& cell, const CardPtr& card) {
            // A card that was bought and has run out also shows as an empty place. IsTimerOut
            // alone is not enough, as it is true as well for a card without an end timer, bought
            // or not.
            if (!card || (card->is_already_buy() && card->IsTimerOut())) return cell.InitializeEmpty();
            cell.Initialize(card);
        });
    }

    // Checked on each frame, so the remaining time disappears when the activity ends with the
    // window still open. EndTimer is read only while the activity runs.
    void lateUpdate() override {
        const bool running = activityState_ && activityState_->IsStart();
        remainTimePne_->setActive(running);
        if (running) remainTimeText_->format("ui_weekCard_remainTime_tips", activityState_->EndTimer()->remainDayStr());
    }

    Ref<Node> weekCardContainer_, remainTimePne_;
    Ref<UI_WeekCard_Cell> cell_;
    Ref<UIText> remainTimeText_;
    std::shared_ptr<ActivityState> activityState_;
};
LEGIONS_COMPONENT(UI_WeekCard);

}  // namespace
}  // namespace legions
