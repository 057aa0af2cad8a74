// Declaring war on a city in its bid phase: the top bids, the time left to bid, and the amount the president adds.

#include <charconv>

#include "alliance/state/alliance_home.h"
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/runtime/time.h"
#include "engine/ui/controls/text_field.h"
#include "player/state/operation.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/siege/alliance_battle_state.h"
#include "wars/siege/siege_refusals.h"
#include "wars/siege/windows/siege_open_data.h"

namespace legions {
namespace {

using Phase = cs_alliance_battle_city_status;

constexpr size_t kBidsShown = 5;
/// After a failed request for the war's state at the end of the bidding, the window waits this long to ask again.
constexpr float kPauseAfterFailure = 3;

uint32_t ownAllianceId() {
    const std::shared_ptr<AllianceState> alliance = allianceOf(PlayerState::current());
    return alliance ? alliance->guid() : 0;
}

AllianceBattleState& siege() {
    return PlayerState::current().feature<AllianceBattleState>();
}

class UI_DeclareWar_GroupItem final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Rank", rank_);
        f.field("GroupName", groupName_);
        f.field("CapitalNum", capitalNum_);
    }

    void Init(const cs_alliance_battle_bid& bid, size_t position) {
        rank_->setPlainText(std::to_string(position + 1));
        groupName_->setPlainText(bid.alliance_id.name);
        capitalNum_->setPlainText(std::to_string(bid.price));
    }

private:
    Ref<UIText> rank_;
    Ref<UIText> groupName_;
    Ref<UIText> capitalNum_;
};
LEGIONS_COMPONENT(UI_DeclareWar_GroupItem);

class UI_DeclareWar final : public Component {
public:
    void describe(Fields& f) override {
        f.field("AlReadyDeclareWar", alreadyDeclared_);
        f.field("UndeclaredWar", undeclared_);
        f.field("TimeCutDown", timeCutDown_);
        f.field("TimeCutDownText", timeCutDownText_);
        f.field("DeclareWarAndAddCaptialText", actionText_);
        f.field("Item", item_);
        f.field("GroupItemList", groupItemList_);
        f.method("OnOpen", &UI_DeclareWar::OnOpen);
        f.method("OnMoreBtnClick", &UI_DeclareWar::OnMoreBtnClick);
        f.method("OnDeclareWarAndAddCaptialBtnClick", &UI_DeclareWar::OnDeclareWarAndAddCaptialBtnClick);
        f.method("OnCancleClick", &UI_DeclareWar::OnCancleClick);
    }

    /// Also called again by the add-capital window when it closes, for the fresh list.
    void OnOpen(const DeclareWarData& data) {
        data_ = std::make_shared<DeclareWarData>(data);
        if (!data_->CityState) return;
        data_->CityState->BidList(whileWaiting(onSuccess([self = keep(this)](const cs_alliance_battle_bid_l& bids) {
            self->data_->BidList = bids;
            self->Init();
        })));
    }

private:
    void Init() {
        timeCutDownText_->setText("UI_AllianceWar_TimeCountDown");
        std::vector<cs_alliance_battle_bid>& bids = data_->BidList->l;
        stableSort(bids, [](const auto& a, const auto& b) { return a.price > b.price; });
        const std::vector<cs_alliance_battle_bid> shown(bids.begin(), bids.begin() + std::min(bids.size(), kBidsShown));
        size_t position = 0;
        fillCells(
            *groupItemList_, *item_, shown,
            [&](UI_DeclareWar_GroupItem& cell, const cs_alliance_battle_bid& bid) { cell.Init(bid, position++); });
        groupItemList_->get<Stripes>().refresh();
        const uint32_t ours = ownAllianceId();
        const bool declared = std::ranges::any_of(bids, [&](const auto& bid) { return bid.alliance_id.id == ours; });
        alreadyDeclared_->setActive(declared);
        undeclared_->setActive(!declared);
        actionText_->setText(declared ? "UI_AllianceWar_AddCapital" : "WorldMap_City_BidButton_Desc");
    }

    void update() override {
        const std::optional<ServerTimer>& bidTimer = siege().BidTimer();
        if (!bidTimer || !data_ || !data_->CityState) return;
        timeCutDown_->setPlainText(bidTimer->remainStr());
        pause_ = std::max(0.f, pause_ - Time::delta());
        if (!opened_ && !asking_ && pause_ == 0 && bidTimer->remain() == 0) askWhatFollows();
    }

    /// Once the bidding is over, the player of an alliance at war moves on to gather for the fight; one question at a
    /// time, and a pause after one that failed.
    void askWhatFollows() {
        asking_ = true;
        siege().GetInfo(whileWaiting([self = keep(this)](const Verdict& verdict) {
            self->asking_ = false;
            if (verdict.refused()) {
                self->pause_ = kPauseAfterFailure;
                return;
            }
            self->opened_ = true;
            const AllianceBattleCity& city = *self->data_->CityState;
            const uint32_t ours = ownAllianceId();
            if (city.Status() != Phase::prepare || (city.Def().id != ours && city.Off().id != ours)) return;
            UIWindowMgr::closeUntilSelf(self->node());
            UIWindowMgr::close();
            UIWindowMgr::open("UI_AllianceWar_Prepare", SiegeCityData(city.Id()));
        }));
    }

    void OnMoreBtnClick() {
        UIWindowMgr::open("UI_Rule", Ruledata("UI_AllianceWar_MoreRule_title", "UI_AllianceWar_MoreRule_context"));
    }

    /// Without the bids the least amount is unknown: a list that failed to come is asked for again.
    void OnDeclareWarAndAddCaptialBtnClick() {
        if (!data_ || !data_->CityState) return;
        if (!data_->BidList) return OnOpen(*data_);
        if (!allowed(data_->CityState->CanBid(), AllianceBattleCity::E_CanBid::OK, siegeBidWords)) return;
        UIWindowMgr::open("UI_DeclareWar_AddCapital", data_);
    }

    void OnCancleClick() { UIWindowMgr::close(); }

    std::shared_ptr<DeclareWarData> data_;
    Ref<Node> alreadyDeclared_;
    Ref<Node> undeclared_;
    Ref<UIText> timeCutDown_;
    Ref<UIText> timeCutDownText_;
    Ref<UIText> actionText_;
    Ref<UI_DeclareWar_GroupItem> item_;
    Ref<Node> groupItemList_;
    bool opened_ = false;
    bool asking_ = false;
    float pause_ = 0;
};
LEGIONS_COMPONENT(UI_DeclareWar);

class UI_DeclareWar_AddCapital final : public Component {
public:
    void describe(Fields& f) override {
        f.field("MoneyLeft", moneyLeft_);
        f.field("MinMoneyLeft", minMoneyLeft_);
        f.field("Number", number_);
        f.method("OnOpen", &UI_DeclareWar_AddCapital::OnOpen);
        f.method("OnOKBtnClick", &UI_DeclareWar_AddCapital::OnOKBtnClick);
        f.method("OnCancleClick", &UI_DeclareWar_AddCapital::OnCancleClick);
    }

private:
    void OnOpen(const DeclareWarData& data) {
        data_ = std::make_shared<DeclareWarData>(data);
        Initialized();
    }

    AllianceBattleCity& city() const { return *data_->CityState; }

    void Initialized() {
        const int32_t funds = city().RemainFunds();
        moneyLeft_->setPlainText(StringUtil::ToLocal("UI_AllianceWar_AddCapital_CanUse", funds));
        const uint32_t least = MinMoney();
        const char* colour = funds < static_cast<int64_t>(least) ? "<color=#CE340BFF>" : "<color=#04950e>";
        minMoneyLeft_->setMarkup(
            StringUtil::ToLocal("UI_AllianceWar_AddCapital_Min", fmt::format("{}{}</color>", colour, least)));
    }

    /// One more than the leader's bid, unless the player's alliance leads or nobody has bid; the server judges.
    uint32_t MinMoney() const {
        if (!data_->BidList || data_->BidList->l.empty()) return 1;
        const cs_alliance_battle_bid& top = data_->BidList->l.front();
        return top.alliance_id.id != ownAllianceId() ? top.price + 1 : 1;
    }

    /// An amount beyond the funds that was confirmed reads the funds instead, once: what the player types next stands
    /// until he confirms it.
    void update() override {
        if (!data_ || number_->text().empty() || money_ == 0) return;
        const int32_t funds = city().RemainFunds();
        if (funds >= static_cast<int64_t>(money_)) return;
        number_->setText(std::to_string(funds));
        money_ = 0;
    }

    void OnOKBtnClick() {
        if (!data_ || number_->text().empty() || !CheckNumber(number_->text())) return;
        // Nothing added is no bid: the box says what it takes, and the server judges any other amount.
        if (money_ == 0)
            return UIDlgMgr::showMessage(StringUtil::ToLocal("UI_AllianceWar_AddCapital_Min", MinMoney()), false);
        city().Bid(money_, whileWaiting(onSuccess([self = keep(this)] {
                       UIDlgMgr::showMessage(StringUtil::ToLocal("WorldMap_City_BidButton_Desc") +
                                                 StringUtil::ToLocal("ui_battleresult_successful"),
                                             false);
                       self->OnCancleClick();
                   })));
    }

    /// Takes the amount, a whole number that fits 32 bits; anything else is told and kept from being sent.
    bool CheckNumber(const std::string& text) {
        uint32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) {
            tell(Refusal(serverWords, std::string("setAlllianceNotice_invalidName")));
            return false;
        }
        money_ = value;
        return true;
    }

    /// Back to the declare-war window, which asks for the bids again.
    void OnCancleClick() {
        const std::shared_ptr<DeclareWarData> data = data_;
        UIWindowMgr::close();
        const Ref<UIWindowMgr> windows = UIWindowMgr::inst();
        const Ref<Node> below = windows ? windows->getTopWindow() : Ref<Node>();
        if (data && below) UIWindowMgr::CallOnOpen(*below, data);
    }

    std::shared_ptr<DeclareWarData> data_;
    Ref<UIText> moneyLeft_;
    Ref<UIText> minMoneyLeft_;
    Ref<TextField> number_;
    uint32_t money_ = 0;
};
LEGIONS_COMPONENT(UI_DeclareWar_AddCapital);

}  // namespace
}  // namespace legions
