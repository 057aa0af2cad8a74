// Choosing the amount of a bid on one lot, stepped by the table's share or typed, or confirming its buy-out. The
// dialog stays after a bid: its prices are those it opened with, and the server judges a further bid by the current.
#include <string>
#include <vector>

#include "alliance/activities/auction/windows/auction_open_data.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/ui/controls/text_field.h"
#include "heroes/model/hero_state.h"
#include "heroes/views/ui_hero_passively_skills.h"
#include "player/cells/ui_item.h"
#include "player/items/item_hooks.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_player_state.h"
#include "tables/table_util.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using BuyType = cs_alliance_boss_auction_buy_type;

float scale() {
    return TableUtil::GetGlobalVarFloat(E_g_global_var::alliance_auction_scale);
}

/// The product in single precision, cut towards zero.
uint32_t scaled(float factor, uint32_t amount) {
    // With a share of 0.1 an amount of 105 gives 115.5 and so 115. A share above 1 makes the minus
    // factor negative, and the test below turns that into 0, as casting a negative float to an
    // unsigned type is undefined.
    const float product = factor * static_cast<float>(amount);
    return product <= 0 ? 0 : static_cast<uint32_t>(product);
}

// One amount, c_, is what every control changes and what the confirm button sends. OnOpen must
// have stored a lot first, since the price helpers, typed and send read data_.g without testing
// it.
class UI_AllianceAuction_Bid final : public UtilBehaviour {
public:
    // Pairs each member and handler with a string name. The strings are keys of their own and
    // often differ from the members, as "m_AwakeLoad1" does for amount_, so renaming a member
    // leaves its string as it is.
    void describe(Fields& f) override {
        f.field("m_Title", title_);
        f.field("ResourcesState", resources_);
        f.field("m_HeroInfo", heroInfo_);
        f.field("m_HeroItem", heroItem_);
        f.field("m_HeroName", heroName_);
        f.field("m_HeroDetailsBtn", heroDetails_);
        f.field("m_PassivelySkills", passives_);
        f.field("m_AwakeLoad1", amount_);
        f.field("m_Input", input_);
        f.field("m_ItemInfo", itemInfo_);
        f.field("m_AwakeLoadItem", item_);
        f.field("m_ItemName", itemName_);
        f.field("m_ItemDesc", itemDesc_);
        f.field("m_Objes", objes_);
        f.method("OnOpen", &UI_AllianceAuction_Bid::OnOpen);
        f.method("OnButtonMin", &UI_AllianceAuction_Bid::OnButtonMin);
        f.method("OnButtonMax", &UI_AllianceAuction_Bid::OnButtonMax);
        f.method("OnButtonAdd", &UI_AllianceAuction_Bid::OnButtonAdd);
        f.method("OnButtonMinus", &UI_AllianceAuction_Bid::OnButtonMinus);
        f.method("OnButttonAuction", &UI_AllianceAuction_Bid::OnButttonAuction);
        f.method("OnButtonClose", &UI_AllianceAuction_Bid::OnButtonClose);
        f.method("OnOpenHeroDetails", &UI_AllianceAuction_Bid::OnOpenHeroDetails);
    }

private:
    void onCreate() override {
        resources_->Add(E_g_res_type::money, false);
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
        // Both panels stay hidden until OnOpen knows whether the lot is a hero or an item, and
        // then exactly one is shown.
        heroInfo_->setActive(false);
        itemInfo_->setActive(false);
    }

    void OnOpen(const UI_AllianceAuction_BidData& data) {
        data_ = data;
        // Without a lot there is no price to read, so the window closes before anything below
        // reaches through the pointer.
        if (!data_.g) return UIWindowMgr::close();
        const AllianceBossAuctionGoods& goods = *data_.g;
        const bool hero = goods.rewardType() == E_g_reward_type::hero;
        heroInfo_->setActive(hero);
        itemInfo_->setActive(!hero);
        heroDetails_->setActive(hero && ItemHooks::openHeroDetails.filled());
        UIItem& cell = hero ? *heroItem_ : *item_;
        cell.InitByReward(goods.rewardType(), goods.rewardId(), goods.rewardNum());
        (hero ? *heroName_ : *itemName_).setText(RwdUtil::GetName(goods.rewardType(), goods.rewardId()));
        if (hero) {
            // A hero as he is recruited: the passive skills that he comes with.
            passives_->Initialize(std::make_shared<HeroState>(g_hero_k.at(static_cast<uint16_t>(goods.rewardId()))));
        } else {
            itemDesc_->setPlainText(RwdUtil::GetDesc(goods.rewardType(), goods.rewardId()));
        }
        // The stepping controls and the text field serve only a bid. A buy-out has one possible
        // amount, so they are hidden for it.
        const bool bidding = data_.type == BuyType::bid;
        for (const Ref<Node>& control : objes_) control->setActive(bidding);
        if (bidding) {
            title_->setText("UI_AllianceAuction_BidButton");
            input_->node().setActive(true);
            input_->setIntegerOnly(true);
            // Text is taken when editing ends, not at each keystroke, so a half-typed number is
            // not raised to the least bid.
            input_->onEndEdit.subscribe(this, [this](const std::string& text) { typed(text); });
            return OnButtonMin();
        }
        // Another type is only logged; the window then goes on as a buy-out, and its confirm sends
        // BuyType::fix.
        if (data_.type != BuyType::fix) logError("A bid dialog of the buy type {}", enumName(data_.type));
        title_->setText("UI_AllianceAuction_FixButton");
        input_->node().setActive(false);
        // Sets the amount to the buy-out price, which leads OnButttonAuction to its confirming
        // question.
        OnButtonMax();
    }

    // A bid has to beat the highest one by at least 1: over a bid of 500 the least is 501.
    uint32_t least() const { return data_.g->bidPrice() + 1; }
    uint32_t most() const { return data_.g->fixPrice(); }

    // The only place that writes c_ after its initial value, so the amount shown and the amount
    // sent stay the same.
    void setAmount(uint32_t amount) {
        c_ = amount;
        amount_->InitByRes(E_g_res_type::diamond_real, c_);
    }

    // Once the highest bid has reached the buy-out price, one more would pass it: with both at
    // 1000 the least is 1001, so 1000 is taken.
    void OnButtonMin() { setAmount(least() > most() ? most() : least()); }
    void OnButtonMax() { setAmount(most()); }

    void OnButtonAdd() {
        uint32_t next = scaled(1 + scale(), c_);
        // Cutting can swallow the whole step: at a share of 0.1, 5 becomes 5.5 and then 5 again.
        // Adding 1 keeps the button moving.
        if (next == c_) next = c_ + 1;
        setAmount(next > most() ? most() : next);
    }

    void OnButtonMinus() {
        uint32_t next = scaled(1 - scale(), c_);
        // Cutting downwards normally lowers the amount by itself, so this serves a share of zero
        // or one lost in rounding. The test for 0 keeps the unsigned value from wrapping round.
        if (next == c_ && c_ > 0) next = c_ - 1;
        // With 501 as the least, 551 at a share of 0.1 gives 495 and so returns to 501. Going
        // through OnButtonMin keeps the cap at the buy-out price as well.
        if (next < least()) return OnButtonMin();
        setAmount(next);
    }

    /// Digits only; too long or too much is the buy-out price, and not above the highest bid is a step above it.
    void typed(const std::string& text) {
        if (text.empty()) return;
        const std::string largest = std::to_string(most());
        // A minus sign or a space fails here too, so the conversions below meet nothing but
        // digits.
        const bool digits = text.find_first_not_of("0123456789") == std::string::npos;
        if (!digits) {
            input_->setText("");
            return;
        }
        // The length is compared first, so a very long run of digits never reaches std::stoull,
        // which would throw. With a highest bid of 500 and a buy-out of 1000, "12345" and "5000"
        // give 1000, "700" stays, and "300" becomes 501.
        if (text.size() > largest.size() || std::stoull(text) > most()) {
            setAmount(most());
        } else if (const auto number = static_cast<uint32_t>(std::stoul(text)); number > data_.g->bidPrice()) {
            setAmount(number);
        } else {
            setAmount(least() > most() ? most() : least());
        }
        input_->setText("");
    }

    void OnButttonAuction() {
        // Too few diamonds ends here with an offer to open the payment window; nothing is sent,
        // and the chosen amount stays.
        if (ps().diamondReal() < c_) {
            return UIDlgMgr::messageBoxYN(
                [](bool yes) {
                    if (yes) UIWindowMgr::open("UI_Pay");
                },
                "ui_zajinzhu_diamondNotEnough_tips");
        }
        // An amount at the buy-out price is a buy-out even when the window was opened for a bid,
        // so it is asked about first and sent as BuyType::fix.
        if (c_ < most()) return send(data_.type, c_);
        const AskedOver asked(node());  // the lot, which another may take or the auction end
        UIDlgMgr::messageBoxYN(
            [self = keep(this)](bool yes) {
                // The amount is read when the answer comes, not when the question is put, and self
                // is tested because the dialog may be gone by then.
                if (yes && self) self->send(BuyType::fix, self->c_);
            },
            "ui_zajinzhu_diamondFixBuy_tips");
    }

    void send(BuyType type, uint32_t amount) {
        // The refresh action is copied into the reply handler, so the handler calls the one in
        // force when the bid was sent, even if data_ has been replaced since. It may be unset, and
        // empty rewards show no loot.
        data_.g->buy(type, amount,
                     whileWaiting(onSuccess([self = keep(this), refresh = data_.refreshAction](
                                                const cs_alliance_boss_auction_buy_resp& reply) {
                         if (!RwdUtil::IsEmpty(reply.rewards)) RwdUtil::LootRwds(reply.rewards, true, false);
                         if (refresh) refresh();
                     })));
    }

    void OnButtonClose() { UIWindowMgr::close(); }

    void OnOpenHeroDetails() {
        // Repeats the condition under which OnOpen shows the button, so the hook is not called
        // while unfilled or without a lot.
        if (data_.g && ItemHooks::openHeroDetails.filled())
            ItemHooks::openHeroDetails(static_cast<uint16_t>(data_.g->rewardId()));
    }

    Ref<UIText> title_, heroName_, itemName_, itemDesc_;
    Ref<UI_PlayerState> resources_;
    Ref<Node> heroInfo_, itemInfo_, heroDetails_;
    /// The controls that only a bid needs.
    std::vector<Ref<Node>> objes_;
    Ref<UIItem> heroItem_, item_;
    Ref<UI_Hero_PassivelySkills> passives_;
    Ref<UI_ComRes> amount_;
    Ref<TextField> input_;
    // Replaced as a whole at each opening; the lot's prices, the buy type and the refresh action
    // are all read from here.
    UI_AllianceAuction_BidData data_;
    uint32_t c_ = 0;
};
LEGIONS_COMPONENT(UI_AllianceAuction_Bid);

}  // namespace
}  // namespace legions
