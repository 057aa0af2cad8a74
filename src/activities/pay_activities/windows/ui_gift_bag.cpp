// The pages of the two gift-bag activities: a cell for each bag of the player's month-card variant, its fixed
// rewards, what it may give besides, its price and whether it is sold out.
#include "activities/hub/hub_hints.h"
#include "activities/hub/hub_page.h"
#include "activities/pay_activities/micropayments.h"
#include "activities/pay_activities/new_micropayments.h"
#include "activities/pay_activities/pay_activity_words.h"
#include "engine/graphics/sprite.h"
#include "engine/services/preferences.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/pay/buy_tips_data.h"
#include "player/pay/price_text.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/hint_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_help_button.h"

namespace legions {
namespace {

using Old = MicropaymentsActivityState;
using New = NewMicropaymentsActivityState;
using Item = NewMicropaymentsActivityStateItem;

const HubPage page(Hub::activity, E_g_activity_type::micropayments, "UI_GiftBag");
const HubPage newPage(Hub::activity, E_g_activity_type::new_micropayments, "UI_NewGiftBag");

/// Both kinds' fixed rewards and previews fill four slots each, with blanks where there are fewer.
constexpr size_t kSlots = 4;

/// The bags' own words for why one cannot be bought, whether the page's check or the server says it.
std::optional<std::string_view> bagWords(std::string_view code) {
    static constexpr std::pair<std::string_view, std::string_view> kWords[] = {
        {"Not_times", "ui_giftbag_time"},
        {"Not_open", "ui_giftbag_notopen"},
        {"Not_canPay", "ui_giftbag_canpay"},
        {"micropayments_not_meet_times", "ui_giftbag_time"},
        {"micropayments_not_open", "ui_giftbag_notopen"},
        {"new_micropayments_not_meet_times", "ui_giftbag_time"},
        {"new_micropayments_not_open", "ui_giftbag_notopen"},
    };
    for (const auto& [known, words] : kWords)
        if (code == known) return words;
    return std::nullopt;
}

/// A bag's refusal is told in a box, in the bags' words where they have some.
bool bagAllowed(const Verdict& verdict) {
    if (verdict.done()) return true;
    const auto words = bagWords(verdict.refusal().code());
    if (!words) return allowed(verdict, FailureAs::Box);
    UIDlgMgr::messageBox(nullptr, *words);
    return false;
}

/// One bag as the cell shows and buys it.
class GiftBagOffer {
public:
    virtual ~GiftBagOffer() = default;
    virtual const GiftBagRow& row() const = 0;
    virtual cs_rewards preview() const = 0;
    virtual bool soldOut() const = 0;
    /// Done when the confirmation is to open.
    virtual Verdict check() const = 0;
    virtual void buy(bool withVouchers, Answer answered) const = 0;
};

class OldBag final : public GiftBagOffer {
public:
    explicit OldBag(GiftBagRow row) : row_(std::move(row)) {}

    const GiftBagRow& row() const override { return row_; }
    cs_rewards preview() const override { return state().Preview(row_); }
    bool soldOut() const override { return state().can_buy_reward(row_.slot) == Old::can_buy_reward_type::Not_times; }
    Verdict check() const override {
        return Verdict::of(state().can_buy_reward(row_.slot), Old::can_buy_reward_type::ok, payActivityWords);
    }
    // The bag's own kind, whichever place its cell has.
    void buy(bool withVouchers, Answer answered) const override {
        state().Request_buy_reward(row_.slot, withVouchers, std::move(answered));
    }

private:
    static const Old& state() { return PlayerState::current().feature<Old>(); }
    GiftBagRow row_;
};

class NewBag final : public GiftBagOffer {
public:
    explicit NewBag(std::shared_ptr<Item> item) : item_(std::move(item)) {}

    const GiftBagRow& row() const override { return item_->G_reward(); }
    cs_rewards preview() const override { return item_->Reward(); }
    bool soldOut() const override { return item_->can_buy_reward() == Item::can_buy_reward_type::Not_times; }
    Verdict check() const override {
        const auto result = item_->can_buy_reward();
        if (result == Item::can_buy_reward_type::Not_moth_card || result == Item::can_buy_reward_type::Unknown_error)
            return {};
        return Verdict::of(result, Item::can_buy_reward_type::ok, payActivityWords);
    }
    void buy(bool withVouchers, Answer answered) const override {
        item_->Request_buy_reward(withVouchers, std::move(answered));
    }

private:
    std::shared_ptr<Item> item_;
};

/// At least four slots, blanks after the rewards; no more than `most` rewards.
void fillSlots(Node& group, Node& blank, UIItem& itemCell, const cs_rewards& rewards, size_t most) {
    clearCells(group, itemCell.node());
    std::vector<ListingRwd> listing = RwdUtil::ToListingRwd(rewards, true, true);
    if (listing.size() > most) listing.resize(most);
    for (const ListingRwd& reward : listing) addCell(group, itemCell).InitByReward(reward);
    for (size_t i = listing.size(); i < kSlots; ++i) addCell(group, blank);
}

class UI_GiftBagCell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Title", title_);
        f.field("Icon", icon_);
        f.field("Group", group_);
        f.field("Group1", group1_);
        f.field("bg", bg_);
        f.field("ItemCell", itemCell_);
        f.field("PayButton", payButton_);
        f.field("PayHave", payHave_);
        f.field("PayNot", payNot_);
        f.field("CurNumber", curNumber_);
        f.method("Get", &UI_GiftBagCell::Get);
    }

    void show(std::shared_ptr<GiftBagOffer> offer) {
        offer_ = std::move(offer);
        const GiftBagRow& row = offer_->row();
        node().setName("bag_" + std::to_string(row.slot));
        title_->setTranslateText(row.title);
        icon_->setSprite(Sprite::named(row.icon));
        curNumber_->setText(priceText(row.currencySymbol, row.price));
        InitFix(row);
        InitRandom(offer_->preview());
        refresh();
    }

private:
    /// Every fixed reward.
    void InitFix(const GiftBagRow& row) {
        fillSlots(*group_, *bg_, *itemCell_, RwdUtil::RwdId2CSRwds(row.rewardId), SIZE_MAX);
    }

    /// Only the first few of what it may give.
    void InitRandom(const cs_rewards& preview) { fillSlots(*group1_, *bg_, *itemCell_, preview, kSlots); }

    void update() override {
        if (offer_) refresh();
    }

    void refresh() {
        const bool soldOut = offer_->soldOut();
        payButton_->SetEnabled(!soldOut);
        payHave_->setActive(!soldOut);
        payNot_->setActive(soldOut);
    }

    void Get() {
        if (!offer_ || !bagAllowed(offer_->check())) return;
        const GiftBagRow& row = offer_->row();
        confirmThenBuy(row.currencySymbol, row.price, row.useVoucher, [offer = offer_](bool withVouchers) {
            offer->buy(withVouchers, [](const Verdict& verdict) { bagAllowed(verdict); });
        });
    }

    Ref<UIText> title_, curNumber_;
    Ref<Image> icon_;
    Ref<Node> group_, group1_, bg_, payHave_, payNot_;
    Ref<UIItem> itemCell_;
    Ref<UIComButton> payButton_;
    std::shared_ptr<GiftBagOffer> offer_;
};
LEGIONS_COMPONENT(UI_GiftBagCell);

/// A page of one kind of gift bags; `markPrefix` names its seen mark.
template <class State>
class GiftBagPage : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Cell", cell_);
        f.field("Rect", rect_);
        f.optional("HelpButton", help_);
    }

private:
    static const State& state() { return ps().template feature<State>(); }

    void onStart() override {
        Preferences::remove(giftBagMark(markPrefix()));
        // Opening the page sends nothing, so the tab's dot is asked again now, not at the next message nor at the hint
        // manager's next round, which may come seconds later.
        if (const Ref<HintMgr> hints = HintMgr::Instance()) {
            const auto events = hints->GetHintSystem<ActivitiesHint>();
            if (const auto dot = events ? events->child(activityType()) : nullptr) {
                hints->ForceCheckHintSystemOnce(dot);
                dot->TryCheck();
            }
        }
    }

    void onEnable() override {
        if (cell_) build();
    }

    void update() override {
        if (holdsMonthCard() != pan_) build();
    }

    void build() {
        pan_ = holdsMonthCard();
        if (help_) help_->Init({"ui_giftbag_activity_help_title", "ui_giftbag_activity_help_help_des"});
        fillCells(*rect_, *cell_, offers(), &UI_GiftBagCell::show);
    }

    std::vector<std::shared_ptr<GiftBagOffer>> offers() const {
        std::vector<std::shared_ptr<GiftBagOffer>> shown;
        if constexpr (std::is_same_v<State, Old>) {
            for (const GiftBagRow& row : state().Bags(pan_)) shown.push_back(std::make_shared<OldBag>(row));
        } else {
            for (const auto& item : state().NewMicropaymentsActivityStateItemL())
                if (item->IsShow()) shown.push_back(std::make_shared<NewBag>(item));
        }
        return shown;
    }

    static E_g_activity_type activityType() {
        return std::is_same_v<State, Old> ? E_g_activity_type::micropayments : E_g_activity_type::new_micropayments;
    }

    static std::string_view markPrefix() {
        return std::is_same_v<State, Old> ? "MicropaymentsActivityHint" : "NewMicropaymentsActivityHint";
    }

    Ref<UI_GiftBagCell> cell_;
    Ref<Node> rect_;
    Ref<UI_HelpButton> help_;
    bool pan_ = false;
};

class UI_GiftBag final : public GiftBagPage<Old> {};
LEGIONS_COMPONENT(UI_GiftBag);

class UI_NewGiftBag final : public GiftBagPage<New> {};
LEGIONS_COMPONENT(UI_NewGiftBag);

}  // namespace
}  // namespace legions
