// The timed gifts' window: the purchase limitation's gifts one page at a time, or one hero's gift; what each holds,
// how many buys are left, the time left and the price.
#include <algorithm>

#include "activities/pay_activities/hero_gifts.h"
#include "activities/pay_activities/pay_activity_words.h"
#include "activities/pay_activities/purchase_limitation.h"
#include "activities/pay_activities/timed_gift_data.h"
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/pay/buy_tips_data.h"
#include "player/pay/price_text.h"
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

using Limited = ActivityPurchaseLimitationReward;
using HeroGift = HeroRMBGiftRewrds;

/// The grid always shows at least this many slots.
constexpr size_t kSlots = 6;

/// One gift as the window shows and buys it.
struct ShownGift {
    std::string title;
    std::string desc;
    std::string icon;
    cs_rewards rewards;
    // The bought and most counts give both the number of buys left and the state of the button.
    uint8_t bought = 0;
    uint8_t most = 0;
    std::string currencySymbol;
    uint32_t currency = 0;
    uint32_t vouchers = 0;
    bool canBuy = false;
};

// The fields are filled by position, so the values here and in the overload below must keep the
// order of ShownGift. A field added in the middle has to be added at the same place in both.
ShownGift shown(const Limited& gift) {
    const auto& row = gift.Row();
    return {row.name,
            row.explain,
            "icon_time",
            gift.Rewards(),
            gift.AlreadyBuyNumber(),
            gift.MaxBuyNumber(),
            row.currency_symbol,
            row.currency,
            row.use_voucher,
            gift.IsCanBuy()};
}

ShownGift shown(const HeroGift& gift) {
    const auto& row = gift.Row();
    return {row.title,
            row.explain,
            row.big_icon,
            gift.Rewards(),
            gift.AlreadyBuyNumber(),
            gift.MaxBuyNumber(),
            row.currency_symbol,
            row.currency,
            0,
            gift.IsCanBuy()};
}

// Works in one of two modes, fixed at the opening: with heroReward_ set it shows that one gift and
// has no pages; otherwise it pages through normalRewardList_. The other methods tell the modes
// apart by testing heroReward_, so just one of the two may be filled.
class UI_TimedGift final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_TextTitle", title_);
        f.field("m_Desc1", desc1_);
        f.field("m_Desc3", desc3_);
        f.field("m_Desc4", desc4_);
        f.field("m_btn", btn_);
        f.field("m_button", button_);
        f.field("Icon", icon_);
        f.field("items", items_);
        f.field("ItemCell", itemCell_);
        f.field("m_EmptyCell", emptyCell_);
        f.field("Prior", prior_);
        f.field("Next", next_);
        f.method("OnOpen", &UI_TimedGift::OnOpen);
        f.method("PressButton", &UI_TimedGift::PressButton);
        f.method("CheckBuy", &UI_TimedGift::CheckBuy);
    }

private:
    void OnOpen(const TimedGiftData& data) {
        // Set before anything else, because closeSelf() may be called from the checks below and
        // reads it to choose how to close.
        asSceneEvent_ = data.IsSceneEventWindow;
        heroId_ = data.heroId;
        if (heroId_ != 0) {
            heroReward_ = ps().feature<HeroRMBGifts>().buyable(heroId_);
            // With no gift to buy for this hero the window closes at once, before it subscribes or
            // draws.
            if (!heroReward_) return closeSelf();
            heroReward_->RewardUpdateEvent.subscribe(this, &UI_TimedGift::refresh);
        } else {
            const auto& limitation = ps().feature<ActivityPurchaseLimitation>();
            for (const auto& [id, gift] : limitation.RewardList_()) normalRewardList_.push_back(gift);
            // The pages follow the gift ids, whatever the order in which the state holds its
            // gifts.
            stableSort(normalRewardList_, [](const auto& a, const auto& b) { return a->GiftId() < b->GiftId(); });
            if (normalRewardList_.empty()) return closeSelf();
            // All the gifts are subscribed to, not just the one on the page; whichever changes,
            // the current page is drawn again. The lambda exists to drop the event's argument,
            // which refresh() does not take.
            for (const auto& gift : normalRewardList_)
                gift->RewardUpdateEvent.subscribe(this, [this](uint32_t) { refresh(); });
        }
        current_ = 0;
        // The end as it stood at the opening: the run that the server opens in its place sells other gifts.
        endTimer_ = endTimer();
        refresh();
    }

    std::optional<ServerTimer> endTimer() const {
        if (heroReward_) return heroReward_->EndTimer();
        return ps().feature<ActivityPurchaseLimitation>().EndTimer();
    }

    // Needs either a hero's gift or a non-empty list with current_ inside it; refresh() tests this
    // before calling. The result is built from the gift on each call, so it is never older than
    // the draw that uses it.
    ShownGift current() const { return heroReward_ ? shown(*heroReward_) : shown(*normalRewardList_[current_]); }

    void refresh() {
        if (!heroReward_ && normalRewardList_.empty()) return;
        const ShownGift gift = current();
        title_->setTranslateText(gift.title);
        // The test keeps the count from going negative if more was bought than is now allowed: 2
        // bought of 5 shows 3, and 6 bought of 5 shows 0.
        desc1_->setText(
            StringUtil::ToLocal("ui_timedGift_rwd_desc1", gift.most > gift.bought ? gift.most - gift.bought : 0));
        desc4_->setTranslateText(gift.desc);
        icon_->setSprite(Sprite::named(gift.icon));
        // The text follows the gift's own IsCanBuy, while the button's state below follows the
        // counts alone.
        btn_->setText(gift.canBuy ? priceText(gift.currencySymbol, gift.currency)
                                  : StringUtil::ToLocal("ui_timedGift_rwd_alreadyGet"));
        button_->ChangeState(gift.bought < gift.most);
        prior_->setActive(!heroReward_ && current_ > 0);
        // Written as current_ + 1 rather than size() - 1, which would wrap around on an empty
        // list. With three gifts the first page has Next alone, the second both arrows and the
        // last Prior alone.
        next_->setActive(!heroReward_ && current_ + 1 < normalRewardList_.size());
        showRewards(gift.rewards);
    }

    void showRewards(const cs_rewards& rewards) {
        // The cells below are added one at a time, so without this every refresh would append
        // another set to the grid.
        clearCells(*items_, itemCell_->node());
        const std::vector<ListingRwd> listing = RwdUtil::ToListingRwd(rewards, true, true);
        for (const ListingRwd& reward : listing) addCell(*items_, *itemCell_).InitByReward(reward);
        // Fills up to six slots: 4 rewards get 2 empty cells, while 8 rewards get none and are all
        // shown.
        for (size_t i = listing.size(); i < kSlots; ++i) addCell(*items_, *emptyCell_);
    }

    // The gifts' end closes this window, and no other.
    void update() override {
        // A gift without an end time never closes the window from here, and its time text is left
        // alone.
        if (!endTimer_) return;
        if (endTimer_->isTimeout()) return closeSelf();
        desc3_->setText(StringUtil::ToLocal("ui_timedGift_rwd_desc3", endTimer_->remainStr()));
    }

    // At either end of the list the page stays where it is, so current_ never leaves the range
    // that current() needs.
    void PressButton(bool next) {
        if (heroReward_ || normalRewardList_.empty()) return;
        if (next && current_ + 1 < normalRewardList_.size()) ++current_;
        if (!next && current_ > 0) --current_;
        refresh();
    }

    void CheckBuy() {
        if (heroReward_) {
            // A hero's gift is requested directly: it takes no vouchers, so there is no choice to
            // confirm first.
            return heroReward_->RequestBuy(whileWaiting(answered()));
        }
        // The gift is held by its own pointer through the confirmation, so turning the page
        // meanwhile cannot change what is bought.
        const std::shared_ptr<Limited> gift = normalRewardList_[current_];
        if (!allowed(gift->CanBuy(), Limited::E_CanBuy::ok, payActivityWords)) return;
        const auto& row = gift->Row();
        confirmThenBuy(
            row.currency_symbol, row.currency, row.use_voucher,
            [gift, answer = answered()](bool withVouchers) { gift->RequestBuy(withVouchers, whileWaiting(answer)); });
    }

    /// The platform finishes a purchase in money; a refusal is told, and the end of the gifts closes the window.
    Answer answered() {
        return [self = keep(this)](const Verdict& verdict) {
            // The error exists only on a refusal, so it is read only then; a verdict of another
            // kind gives an empty value, which matches neither error below.
            const std::optional<cs_error> error = verdict.refused() ? verdict.refusal().error() : std::nullopt;
            // Reaching the limit is passed over without a message, unlike the other refusals.
            if (verdict.done() || error == cs_error::activity_purchase_limitation_max) return;
            allowed(verdict);
            // The refusal is told first and the window closed after it; the window may already be
            // gone when the answer comes.
            if (self && error == cs_error::activity_purchase_limitation_end) self->closeSelf();
        };
    }

    void closeSelf() {
        // update() keeps asking to close once the time is out, and an answer may ask as well; the
        // flag lets only the first request through.
        if (closing_) return;
        closing_ = true;
        if (asSceneEvent_) return UIWindowMgr::close_sceneEventWindow();
        UIWindowMgr::closeUntilSelf(node());
        // close() is given no window, so it is called only when this one is known to be on top.
        if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
    }

    Ref<UIText> title_, desc1_, desc3_, desc4_, btn_;
    Ref<UIComButton> button_;
    Ref<Image> icon_;
    Ref<Node> items_, emptyCell_, prior_, next_;
    Ref<UIItem> itemCell_;
    uint32_t heroId_ = 0;
    bool asSceneEvent_ = false;
    bool closing_ = false;
    std::shared_ptr<HeroGift> heroReward_;
    std::vector<std::shared_ptr<Limited>> normalRewardList_;
    size_t current_ = 0;
    // Empty means that no end is known; it is read once in OnOpen and not renewed.
    std::optional<ServerTimer> endTimer_;
};
LEGIONS_COMPONENT(UI_TimedGift);

const FunctionRoute limitationRoute(E_g_function::purchase_limitation,
                                    [] { UIWindowMgr::open("UI_TimedGift", TimedGiftData()); });

}  // namespace
}  // namespace legions
