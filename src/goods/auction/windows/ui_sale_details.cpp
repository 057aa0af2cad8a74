/*
 * Lets the player set a price for one hero and puts the hero up for sale. OnOpen takes the offer
 * with its recommended price, and preparePrice derives the range and the step of the input from
 * it. Each change of the price goes into offer_ and renews the fee shown. The button first has
 * AuctionState check the offer, then may ask for confirmation, and Request sends offer_ as it
 * stands at that moment.
 */
#include "base/log.h"
#include "base/math/rounding.h"
#include "goods/auction/auction_open_data.h"
#include "goods/auction/auction_state.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "heroes/views/ui_hero_info_plus.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_num_chg.h"
#include "player/widgets/ui_com_res.h"
#include "tables/table_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Past what a price holds it is as much as it holds, where the bare cast is undefined.
uint32_t scaled(uint32_t price, float factor) {
    // Multiplies as double because float represents whole numbers exactly only up to 16777216,
    // which larger prices exceed. For example, 200 with a factor of 1.5 gives 300.
    return toInteger<uint32_t>(double{factor} * price);
}

// The slots are pairs whose second part is null when nothing is worn, so a container with entries
// can still mean no gear.
bool wearsGear(const HeroState& hero) {
    const auto filled = [](const auto& slot) { return slot.second != nullptr; };
    return std::ranges::any_of(hero.equipStates(), filled) || std::ranges::any_of(hero.weaponStates(), filled);
}

/// Sets the price of a hero and puts it up for sale.
class UI_SaleDetails final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("SaleHeroPne", heroPanel_);
        f.field("PriceInput", price_);
        f.field("SaleMoneyLoader", charge_);
        f.field("SaleFeeLoader", fee_);
        f.field("SurchargeLoader", surcharge_);
        f.field("SurchargePne", surchargePne_);
        f.field("CoolPne", coolPne_);
        f.field("TimeCutDown", timeCutDown_);
        f.method("OnOpen", &UI_SaleDetails::OnOpen);
        f.method("OnButtonPutAway", &UI_SaleDetails::OnButtonPutAway);
        f.method("OnButtonSurchargeTips", &UI_SaleDetails::OnButtonSurchargeTips);
        f.method("OnButtonCoolTips", &UI_SaleDetails::OnButtonCoolTips);
    }

private:
    void OnOpen(const SaleDetailsData& data) {
        offer_ = data.SubmitData;
        charge_->InitByRes(E_g_res_type::money, AuctionState::SaleMoney());
        // The rest needs a hero. For other goods only the listing charge is filled in.
        if (offer_.sell_type != cs_auction_sell_type::hero) return;
        hero_ = ps().feature<HeroRoster>().at(offer_.sell_hero);
        heroPanel_->Init(hero_);
        offer_.sell_cnt = 1;
        // Runs after hero_ is set, since the limits come from the hero's rarity.
        preparePrice(offer_.single_price);
        surcharge_->InitByRes(E_g_res_type::diamond_real, extra());
        freeze_ = ServerTimer(hero_->AuctionFreezeTS(), HeroState::AuctionFreezeDur());
        update();
    }

    void preparePrice(uint32_t recommended) {
        const g_hero_rarity& rarity = hero_->rarityStat();
        const float step = TableUtil::GetGlobalVarFloat(E_g_global_var::auction_salehero_PricePerChange);
        price_->OnNumChange = [this] { OnPriceEndEdit(); };
        // For a recommended price of 200 with coefficients 0.5 and 2 and a step of 0.25, the input
        // runs from 100 to 400 by 50. The step is at least 1, as a small price can scale to 0 and
        // the buttons would then change nothing.
        price_->Initialize(recommended, scaled(recommended, rarity.auction_price_coef_down),
                           scaled(recommended, rarity.auction_price_coef_up), std::max(1u, scaled(recommended, step)));
        // Called directly so that the offer and the fee match the starting price, whether or not
        // Initialize reports a change.
        OnPriceEndEdit();
    }

    void update() override {
        // Runs each frame, also before OnOpen has set a hero.
        if (!hero_) return;
        coolPne_->setActive(!freeze_.isTimeout());
        // The two panels exclude each other: the surcharge of a locked hero shows only after the
        // freeze has run out.
        surchargePne_->setActive(hero_->isLock() && freeze_.isTimeout());
        timeCutDown_->setText(freeze_.remainStr());
    }

    // Comes from the hero's table row whether or not the hero is locked; the lock is for the
    // callers to test.
    uint32_t extra() const { return hero_->heroStat().auction_lockHero_extra; }

    void OnPriceEndEdit() {
        const uint32_t price = offer_.single_price = price_->CurNum();
        // The surcharge bears no fee: with 100 extra and a price of 300, a locked hero's fee is
        // reckoned on 200, an unlocked one's on 300. The comparison comes first because the
        // unsigned difference would wrap below zero.
        fee_->InitByRes(E_g_res_type::diamond_real,
                        price <= extra() ? 0 : AuctionState::feeOn(price - (hero_->isLock() ? extra() : 0)));
    }

    void OnButtonPutAway() {
        // Checked before the questions, so that a player is not asked about a sale that cannot be made.
        if (!allowed(AuctionState::current().maySubmit(offer_), FailureAs::Box)) return;
        hero_&& wearsGear(*hero_) ? confirmGear() : Request();
    }

    // Wraps the next step of the chain: a no ends it, and so does the closing of this window
    // before the answer.
    UIDlgMgr::Answered onYes(void (UI_SaleDetails::*next)()) {
        return whileAlive(this, [this, next](bool yes) {
            if (yes) (this->*next)();
        });
    }

    void confirmGear() {
        // After a yes, a locked hero leads on to the question about the surcharge, another hero
        // straight to the request.
        UIDlgMgr::messageBoxYN(onYes(hero_->isLock() ? &UI_SaleDetails::confirmSurcharge : &UI_SaleDetails::Request),
                               "ui_tips_auction_submithero_unequipEquipment");
    }

    void confirmSurcharge() {
        UIDlgMgr::messageBoxYN(onYes(&UI_SaleDetails::Request), "ui_auction_submithero_islock", true, {extra()});
    }

    void Request() {
        // The window closes on success alone, so a refused offer stays open with its price. The
        // call to close names no window, hence the tie to this one being alive.
        const auto answered = whileAlive(this, [] { UIWindowMgr::close(); });
        AuctionState::current().SubmitGoods(whileWaiting(onSuccess(answered)), offer_);
    }

    void OnButtonSurchargeTips() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_auction_surcharge_ruletitle", "ui_auction_surcharge_rulecontent"));
    }

    void OnButtonCoolTips() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_auction_surcharge_cooltitle", "ui_auction_surcharge_coolcontent"));
    }

    // The offer as it will be sent; OnPriceEndEdit keeps its single_price equal to the input.
    cs_auction_submit offer_;
    HeroPtr hero_;
    ServerTimer freeze_;
    Ref<UI_HeroInfoPlus> heroPanel_;
    Ref<UIComNumChg> price_;
    Ref<UI_ComRes> charge_, fee_, surcharge_;
    Ref<Node> surchargePne_, coolPne_;
    Ref<UIText> timeCutDown_;
};
LEGIONS_COMPONENT(UI_SaleDetails);

}  // namespace
}  // namespace legions
