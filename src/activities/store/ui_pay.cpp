// The store: a row for each month card and each package of ingots sold in this channel, cards first, each kind in its
// table's order. A row's purchase asks in "UI_BuyTips" for money or vouchers and goes through the store's request.
#include <algorithm>

#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "modes/trace/trace_sources.h"
#include "platform/sdk/for_sdk.h"
#include "player/activities/activity_state.h"
#include "player/functions/func_util.h"
#include "player/pay/buy_tips_data.h"
#include "player/pay/pay_records.h"
#include "player/pay/price_text.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Opened without it, the store shows the packages; the VIP badge and the player's window open its VIP view.
struct PayOpenData : OpenData {
    bool isShowPay = true;

    static PayOpenData vipView() {
        PayOpenData data;
        data.isShowPay = false;
        return data;
    }
};

const FunctionRoute route(E_g_function::pay, "UI_Pay");
const FunctionRoute vipRoute(E_g_function::VIP, [] { UIWindowMgr::open("UI_Pay", PayOpenData::vipView()); });
const TraceRoute recharge(E_g_trace_target::recharge, [] { UIWindowMgr::open("UI_Pay"); });
const TraceRoute vipPrivilege(E_g_trace_target::vip_privilege,
                              [] { UIWindowMgr::open("UI_Pay", PayOpenData::vipView()); });

PayRecords& records() {
    return PlayerState::current().feature<PayRecords>();
}

/// The bonus a package brings with its next purchase: the extra one until it has been bought, its reward after.
std::pair<uint8_t, uint32_t> nextBonus(const g_pay_diamond_real& row, bool bought) {
    return bought ? std::pair{row.rwd_res_type, row.rwd_res_value} : std::pair{row.extra_res_type, row.extra_res_value};
}

/// One month card or one package.
class UI_Pay_List_One final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Icon", icon_);
        f.field("m_Name", name_);
        f.field("m_TitleDesc", titleDesc_);
        f.field("m_MonthCard_Remain", remain_);
        f.field("m_MonthCard_Remain2", days_);
        f.field("m_MonthCardRweDesc", dailyGrant_);
        f.field("m_MonthCardRweDesc2", dailyGrantText_);
        f.field("m_MonthCardRweDesc3", dailyGrantAmount_);
        f.field("m_RecommendSprite", recommend_);
        f.field("m_talent_dec_first_small", eventMark_);
        f.field("m_NeedMoney", needMoney_);
        f.field("m_Get", get_);
        f.field("m_Send", send_);
        f.field("m_SendText", sendText_);
        f.field("m_SendRes", sendRes_);
        f.field("m_TitleIcon", titleIcon_);
        f.field("m_Diamond_Effect", effect_);
        f.field("m_VoucherPrice", voucherPrice_);
        f.method("OnPayButtonClick", &UI_Pay_List_One::OnPayButtonClick);
        f.method("OnVoucherButtonClick", &UI_Pay_List_One::OnVoucherButtonClick);
    }

    void showCard(const g_pay_card& row) {
        card_ = &row;
        showCommon("card_" + std::to_string(row.id), row.icon, row.name, row.currency_symbol, row.currency);
        voucherPrice_->format("ui_pay_voucher_price", row.use_voucher);
        send_->setActive(false);
        effect_->setActive(false);
        showMark(recommend_.get());
        showDailyGrant(row.daily_reward_id);
        showCardDays();
        records().payCardState.eventMonthCardUpdate.subscribe(this, [this](uint32_t) { showCardDays(); });
    }

    void showPackage(const g_pay_diamond_real& row) {
        package_ = &row;
        showCommon("pack_" + std::to_string(row.id), row.icon, row.name, row.currency_symbol, row.currency);
        voucherPrice_->format("ui_pay_voucher_price", row.use_voucher);
        // The two dearest packages, the last two rows of the table, stand out.
        effect_->setActive(static_cast<size_t>(row.id) + 1 >= g_pay_diamond_real_k.size());
        titleDesc_->setActive(!row.desc.empty());
        titleDesc_->setText(row.desc);
        get_->setActive(true);
        get_->InitByRes(E_g_res_type::diamond_real, row.diamond_real);
        dailyGrant_->setActive(false);
        PayState& state = *records().payStates.at(row.id);
        showBonus(state);
        state.eventUpdate.subscribe(this, &UI_Pay_List_One::showBonus);
        // The top-up bonus event's marks come and go with its runs.
        Activities& activities = PlayerState::current().feature<Activities>();
        const auto onTopUpEvent = [this, &state](E_g_activity_type type) {
            if (type == E_g_activity_type::recharge_once_reward_activity) showBonus(state);
        };
        activities.eventActivityNew.subscribe(this, onTopUpEvent);
        activities.eventActivityClose.subscribe(this, onTopUpEvent);
    }

private:
    void showCommon(const std::string& name, const std::string& icon, const std::string& title,
                    const std::string& symbol, uint32_t hundredths) {
        node().setName(name);
        icon_->setSprite(Sprite::named(icon));
        name_->setText(title);
        needMoney_->setTranslate(false);
        needMoney_->setText(priceText(symbol, hundredths));
    }

    /// One mark at a time stands on the row's corner; null takes it away.
    void showMark(Node* mark) {
        titleIcon_->setActive(mark != nullptr);
        recommend_->setActive(mark == recommend_.get());
        eventMark_->setActive(mark == eventMark_.get());
    }

    /// While the card runs, the days it has left; before, what it brings at once.
    void showCardDays() {
        const PayCardState& cards = records().payCardState;
        const bool running = card_->id == PayCardState::kMonthCard && cards.isMonthCard();
        remain_->setActive(running);
        get_->setActive(!running);
        titleDesc_->setActive(!running);
        if (running) {
            titleDesc_->setText("");
            return days_->setText(std::to_string(cards.CurrentDays()));
        }
        titleDesc_->setText("ui_pay_card_title_desc");
        get_->InitByRes(E_g_res_type::diamond_real, card_->rwd_diamond_real);
    }

    /// The diamonds the card grants each day, when its daily reward holds any; the line that says it comes daily
    /// always.
    void showDailyGrant(uint32_t rewardId) {
        dailyGrant_->setActive(true);
        const cs_rewards daily = RwdUtil::RwdId2CSRwds(rewardId);
        const auto diamonds = std::ranges::find(daily.resources, idOf(E_g_res_type::diamond), &cs_resource::type);
        const bool any = diamonds != daily.resources.end();
        dailyGrantText_->setActive(any);
        dailyGrantAmount_->setActive(any);
        if (!any) return;
        dailyGrantText_->setMarkup(StringUtil::ToLocal("ui_pay_cardOwnRewDesc2") + " " +
                                   RichTextUtil::GenerateCoinIconTag(E_g_res_type::diamond));
        dailyGrantAmount_->setText(std::to_string(diamonds->value));
    }

    /// While the top-up bonus event runs and has not yet paid this package, its bonus and mark; else the package's own.
    void showBonus(const PayState& state) {
        const bool event = state.isShowActivity() && state.activity_res_sum() > 0;
        showMark(event ? eventMark_.get() : nullptr);
        const auto [type, amount] = event ? std::pair{idOf(state.activity_res_type()), state.activity_res_sum()}
                                          : nextBonus(*package_, state.isPay);
        const bool any = type != 0 && amount > 0;
        send_->setActive(any);
        if (!any) return;
        sendText_->setText(event ? "ui_pay_activity_bonus" : state.isPay ? "ui_pay_bonus" : "ui_pay_first_bonus");
        sendRes_->InitByRes(type, amount);
    }

    uint8_t id() const { return card_ ? card_->id : package_->id; }
    cs_pay_type payType() const { return card_ ? cs_pay_type::card : cs_pay_type::diamond; }
    uint32_t vouchers() const { return card_ ? card_->use_voucher : package_->use_voucher; }

    void OnPayButtonClick() {
        const auto buy = [id = id(), type = payType()](bool withVouchers) {
            ForSDK::payRequest({}, id, type, withVouchers);
        };
        if (card_) return confirmThenBuy(card_->currency_symbol, card_->currency, vouchers(), buy);
        confirmThenBuy(package_->currency_symbol, package_->currency, vouchers(), buy);
    }

    /// Pays the vouchers at once, without the dialog.
    void OnVoucherButtonClick() {
        if (PlayerState::current().feature<VoucherState>().IsEnoughVoucher(vouchers()) !=
            VoucherState::CheckVoucher::Ok)
            return UIDlgMgr::showMessage("资源不足");
        ForSDK::payRequest({}, id(), payType(), true);
    }

    Ref<Image> icon_;
    Ref<UIText> name_, titleDesc_, days_, needMoney_, sendText_, voucherPrice_, dailyGrantText_, dailyGrantAmount_;
    Ref<UI_ComRes> get_, sendRes_;
    Ref<Node> send_, effect_, titleIcon_, recommend_, eventMark_, remain_, dailyGrant_;
    const g_pay_card* card_ = nullptr;
    const g_pay_diamond_real* package_ = nullptr;
};
LEGIONS_COMPONENT(UI_Pay_List_One);

template <class Table>
auto ofThisChannel(const Table& table) {
    using Row = std::remove_cvref_t<decltype(*table.begin())>;
    std::vector<const Row*> rows;
    for (const Row& row : table)
        if (row.pay_channel == ForSDK::PayChannel) rows.push_back(&row);
    return rows;
}

/// Two views: the cards and packages, or the VIP boxes; the VIP level and its progress stand over both.
class UI_Pay final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Grid", grid_);
        f.field("m_Row", row_);
        f.field("m_Pay", m_Pay);
        f.field("m_PayRT", m_PayRT);
        f.field("m_Vip", m_Vip);
        f.field("m_VipBox", m_VipBox);
        f.field("m_Info", m_Info);
        f.field("AddExpTips", AddExpTips);
        f.method("OnOpen", &UI_Pay::OnOpen);
        f.method("ShowVip", &UI_Pay::ShowVip);
        f.method("ShowPay", &UI_Pay::ShowPay);
    }

private:
    void OnOpen(const PayOpenData& data) {
        fillList();
        showView(data.isShowPay);
    }

    void ShowVip() { showView(false); }
    void ShowPay() { showView(true); }

    void showView(bool isShowPay) {
        m_Pay->setActive(isShowPay);
        m_PayRT->setActive(isShowPay);
        m_Vip->setActive(!isShowPay);
        m_VipBox->setActive(!isShowPay);
        m_Info->setActive(true);
        AddExpTips->setActive(false);
        auto& window = node().get<UI_FullScreenWindow>();
        window.SetTitle(isShowPay ? E_g_function::pay : E_g_function::VIP);
        window.InitHelpButton(!isShowPay, {"ui_pay_vip_help_title", "ui_pay_vip_help_content"});
    }

    void fillList() {
        clearCells(*grid_, row_->node());
        for (const g_pay_card* card : ofThisChannel(g_pay_card_k)) addCell(*grid_, *row_).showCard(*card);
        for (const g_pay_diamond_real* package : ofThisChannel(g_pay_diamond_real_k))
            addCell(*grid_, *row_).showPackage(*package);
    }

    Ref<Node> grid_, m_Pay, m_PayRT, m_Vip, m_VipBox, m_Info, AddExpTips;
    Ref<UI_Pay_List_One> row_;
};
LEGIONS_COMPONENT(UI_Pay);

}  // namespace
}  // namespace legions
