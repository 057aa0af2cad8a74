// The growth fund's page of the benefits: its price and conditions, what it pays and what is left, the server's count
// of buyers, and two lists: the levels that the bought fund pays, and the welfare that the buyers open for everyone.
#include <algorithm>

#include "activities/fund/fund_state.h"
#include "activities/hub/hub_page.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/identity/player_info.h"
#include "player/pay/pay_records.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/tap_filters.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle.h"
#include "ui/widgets/toggles/ui_toggle_container.h"

namespace legions {
namespace {

const HubPage page(Hub::benefit, E_g_activity_type::fund, "UI_Fund");

enum class FundType { fund, welfare };

constexpr Color kClaimable = Color::fromBytes(254, 178, 54);
constexpr Color kGrey = Color::fromBytes(150, 150, 150);

uint32_t global(E_g_global_var var) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(var));
}

// The type has to fit in eight bits. A type without a row in the table gives a null sprite instead
// of failing.
std::shared_ptr<Sprite> resIcon(uint32_t type) {
    const g_res_type* row = g_res_type_k.find(static_cast<uint8_t>(type));
    return row ? Sprite::named(row->icon) : nullptr;
}

std::string resName(E_g_res_type type) {
    return StringUtil::ToLocal(RwdUtil::GetName(E_g_reward_type::resource, idOf(type)));
}

void openPayStore() {
    FuncUtil::OpenWindowByFunctionType(E_g_function::pay);
}

/// A level of the fund or a welfare row: what it pays, what it needs, and the claim.
class UI_Fund_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("ItemCell", itemCell_);
        f.field("uiitemParent", uiitemParent_);
        f.field("Title", title_);
        f.field("NeedValue", needValue_);
        f.field("Btn", btn_);
        f.field("Shadow", shadow_);
        f.field("AlreadyGet", alreadyGet_);
        f.field("Bg", bg_);
        f.method("OnClick", &UI_Fund_Cell::OnClick);
    }

    // The pointer that fits the type must be given, the other being null: the methods below pick
    // the row by type_ and dereference it without a check. Only the pointers are kept, so the rows
    // have to outlive the cell.
    void Init(FundType type, const g_player_level* level, const g_fund_welfare* welfare,
              std::function<void()> rebuild) {
        type_ = type;
        level_ = level;
        welfare_ = welfare;
        callback_ = std::move(rebuild);
        if (type_ == FundType::fund) {
            node().setName("fund_level_" + std::to_string(level_->level));
            title_->format("ui_fund_level_title", level_->level);
            needValue_->format("ui_fund_get_reward_need_level", level_->level);
            itemCell_->InitByReward(level_->fund_reward_type, level_->fund_reward_id, level_->fund_reward_num);
        } else {
            node().setName("fund_welfare_" + std::to_string(welfare_->id));
            title_->setText(welfare_->desc);
            needValue_->format("ui_fund_welfare_get_reward_need_player_num", welfare_->player_num);
            itemCell_->InitByReward(welfare_->reward_type, welfare_->reward_id, welfare_->reward_num);
        }
        Refresh();
        // A level gained or another buyer can open a claim while the page is shown, so either
        // event redraws the cell. It does not listen for claims: those come back through
        // callback_, which rebuilds the list.
        ps().playerInfo().eventUpdateLevel.subscribe(this, &UI_Fund_Cell::Refresh);
        fund().eventFundBuyPlayerUpdate.subscribe(this, &UI_Fund_Cell::Refresh);
    }

    bool claimed() const {
        return type_ == FundType::fund ? fund().isFundClaimed(level_->level) : fund().isWelfareClaimed(welfare_->id);
    }

private:
    static FundState& fund() { return ps().feature<FundState>(); }

    bool claimable() const {
        return type_ == FundType::fund ? fund().canGetFundRwd(level_->level) : fund().canGetWelfareRwd(*welfare_);
    }

    void Refresh() {
        // One of three looks results: claimed shows the shadow and the mark, open shows the
        // button, and anything else shows what is still needed. With the fund bought, a player at
        // level 25 sees the requirement on level 30 and the button on an unclaimed 20.
        const bool done = claimed();
        const bool open = !done && claimable();
        shadow_->setActive(done);
        alreadyGet_->setActive(done);
        needValue_->setActive(!done && !open);
        btn_->setActive(open);
        bg_->setColor(open ? kClaimable : kGrey);
        // While the cell can be claimed, a tap on its reward is a claim; otherwise it shows the reward's details.
        uiitemParent_->get<UI_GraphicIgnoreRaycast>().setEnabled(open);
    }

    /// Only a claimable cell acts; the pushes that come before the answer mark it claimed.
    void OnClick() {
        if (claimed() || !claimable()) return;
        // The reward is copied before the request goes out, so that the answer shows what was
        // claimed even if the cell has been given another row or is gone by then.
        cs_rewards shown;
        if (type_ == FundType::fund) {
            RwdUtil::AddReward(shown, level_->fund_reward_type, level_->fund_reward_id, level_->fund_reward_num);
        } else {
            RwdUtil::AddReward(shown, welfare_->reward_type, welfare_->reward_id, welfare_->reward_num);
        }
        auto answered = whileWaiting(onSuccess([self = keep(this), shown] {
            RwdUtil::LootRwds(shown);
            // The loot is shown either way; only the rebuild needs the cell to be there still.
            if (self && self->callback_) self->callback_();
        }));
        // The branches follow the row set in Init: a fund claim is sent by level, a welfare claim
        // by the row's id.
        if (type_ == FundType::fund) return fund().getFundRwd(std::move(answered), level_->level);
        fund().getFundWelfareRwd(std::move(answered), welfare_->id);
    }

    Ref<UIItem> itemCell_;
    Ref<UIText> title_, needValue_;
    Ref<Node> uiitemParent_, btn_, shadow_, alreadyGet_;
    Ref<Image> bg_;
    FundType type_ = FundType::fund;
    const g_player_level* level_ = nullptr;
    const g_fund_welfare* welfare_ = nullptr;
    std::function<void()> callback_;
};
LEGIONS_COMPONENT(UI_Fund_Cell);

// The page fills its fixed texts once in onStart, then lets events renew the parts that change.
// Each tab calls Select, which sorts that tab's rows and gives each cell a callback to Select, so
// a successful claim sorts the list again and updates the dots. Buying goes from OnBuyClick
// through a confirmation to Buy, and the result returns as a push that runs RefreshBuyInfo.
class UI_Fund final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("VipNumber", vipNumber_);
        f.field("NeedVipText", needVipText_);
        f.field("NeedResIcon", needResIcon_);
        f.field("NeedResNum", needResNum_);
        f.field("GetResIcon", getResIcon_);
        f.field("GetResNum", getResNum_);
        f.field("BuyPlayerNum", buyPlayerNum_);
        f.field("SurplusResNum", surplusResNum_);
        f.field("SurplusResIcon", surplusResIcon_);
        f.field("BuyBtn", buyBtn_);
        f.field("BuyPanel", buyPanel_);
        f.field("BuyNeedResIcon", buyNeedResIcon_);
        f.field("BuyNeedResNum", buyNeedResNum_);
        f.field("AlreadyBuy", alreadyBuy_);
        f.field("CellModel", cellModel_);
        f.field("CellGroup", cellGroup_);
        f.field("toggleContainer", toggleContainer_);
        f.method("OnBuyClick", &UI_Fund::OnBuyClick);
    }

private:
    static FundState& fund() { return ps().feature<FundState>(); }

    void onStart() override {
        // RefreshBuyInfo uses ComBtn_ and getResType_, so both are set before it is called below.
        ComBtn_ = &buyBtn_->get<UIComButton>();
        // The first level that pays decides the icon beside the totals, which fits as long as all
        // paying levels give the same resource. With no paying level the type is 0.
        const auto paying = std::ranges::find_if(g_player_level_k, &FundState::hasFundReward);
        getResType_ = paying == g_player_level_k.end() ? 0 : paying->fund_reward_id;
        vipNumber_->setText(global(E_g_global_var::buy_fund_need_vip_level));
        needVipText_->setText("ui_fund_vip_content");
        needResIcon_->setSprite(resIcon(idOf(E_g_res_type::diamond_real)));
        needResNum_->setText(global(E_g_global_var::buy_fund_need_diamond_real));
        getResIcon_->setSprite(resIcon(getResType_));
        getResNum_->setText(fund().canGetDiamondTotal());
        RefreshBuyPlayerNum();
        RefreshBuyInfo();
        buildTabs();
        fund().eventFundUpdate.subscribe(this, &UI_Fund::RefreshBuyInfo);
        // The level is ignored, as the remainder is counted afresh from the whole table.
        fund().eventFundIdAdd.subscribe(this, [this](uint8_t) { RefreshSurplus(); });
        fund().eventFundBuyPlayerUpdate.subscribe(this, &UI_Fund::RefreshBuyPlayerNum);
    }

    // Compared on every update, so the button goes away once the level passes the limit. With a
    // limit of 50 it still shows at level 50 and is hidden at 51.
    void update() override { buyBtn_->setActive(global(E_g_global_var::buy_fund_max_player_level) >= ps().level()); }

    void buildTabs() {
        // The order of the tabs matters: tabDot below takes index 0 for the fund and 1 for the
        // welfare.
        std::vector<UIToggleContainer::Tab> tabs{{"ui_functionName_fund", {}, [this] { Select(FundType::fund); }}};
        // The welfare tab is optional; when GetOne finds no second toggle, its dot stays empty and
        // showDot passes over it.
        if (TableUtil::GetGlobalVarInt(E_g_global_var::fund) == 1)
            tabs.push_back({"ui_fund_welfare", {}, [this] { Select(FundType::welfare); }});
        toggleContainer_->showTabs(tabs);
        FundReddot_ = tabDot(0);
        WelfareReddot_ = tabDot(1);
        // The first tab was selected as the bar was filled, before the dots were known.
        ShowTabsDots(FundType::fund);
    }

    /// A tab's dot is its last child.
    Ref<Node> tabDot(int tab) const {
        UIToggle* toggle = toggleContainer_->GetOne(tab);
        if (!toggle || toggle->node().children().empty()) return {};
        return toggle->node().children().back();
    }

    static void showDot(const Ref<Node>& dot, bool lit) {
        if (dot) dot->setActive(lit);
    }

    /// Each tab tells by the other's dot whether the other has a reward waiting. The shown tab's own dot keeps what it
    /// said, but goes out once nothing waits there, else it would stay lit after its last reward was claimed.
    void ShowTabsDots(FundType shown) const {
        // Both are asked, since the shown tab's own dot may have to go out. On the fund tab, with
        // only a welfare reward waiting, the welfare dot lights and the fund dot goes out.
        const bool fundWaits = fund().isHaveFundRwd(), welfareWaits = fund().isHaveWelfareRwd();
        if (shown == FundType::fund) {
            showDot(WelfareReddot_, welfareWaits);
            if (!fundWaits) showDot(FundReddot_, false);
        } else {
            showDot(FundReddot_, fundWaits);
            if (!welfareWaits) showDot(WelfareReddot_, false);
        }
    }

    /// Unclaimed first, then by what each needs.
    void Select(FundType type) {
        // Remembered for the cells' callbacks, which reopen the tab shown when the answer comes,
        // even if the claim was made on the other.
        shown_ = type;
        ShowTabsDots(type);
        if (type == FundType::fund) {
            std::vector<const g_player_level*> levels;
            for (const g_player_level& row : g_player_level_k) {
                if (FundState::hasFundReward(row)) levels.push_back(&row);
            }
            // The pointers are sorted, not the table. With level 10 claimed, 10, 20 and 30 come
            // out as 20, 30, 10.
            std::ranges::sort(levels, [](const g_player_level* a, const g_player_level* b) {
                const bool aDone = fund().isFundClaimed(a->level), bDone = fund().isFundClaimed(b->level);
                return aDone != bDone ? !aDone : a->level < b->level;
            });
            fillCells(*cellGroup_, *cellModel_, levels, [this](UI_Fund_Cell& cell, const g_player_level* row) {
                cell.Init(FundType::fund, row, nullptr, [self = keep(this)] { self->Select(self->shown_); });
            });
            return;
        }
        std::vector<const g_fund_welfare*> rows;
        for (const g_fund_welfare& row : g_fund_welfare_k) rows.push_back(&row);
        std::ranges::sort(rows, [](const g_fund_welfare* a, const g_fund_welfare* b) {
            const bool aDone = fund().isWelfareClaimed(a->id), bDone = fund().isWelfareClaimed(b->id);
            if (aDone != bDone) return !aDone;
            // Rows needing the same number of buyers go by id, because the sort is not stable and
            // could otherwise order them either way.
            return a->player_num != b->player_num ? a->player_num < b->player_num : a->id < b->id;
        });
        fillCells(*cellGroup_, *cellModel_, rows, [this](UI_Fund_Cell& cell, const g_fund_welfare* row) {
            cell.Init(FundType::welfare, nullptr, row, [self = keep(this)] { self->Select(self->shown_); });
        });
    }

    void RefreshBuyPlayerNum() { buyPlayerNum_->format("ui_fund_buy_player_num", fund().buyPlayerNum()); }

    void RefreshSurplus() {
        surplusResIcon_->setSprite(resIcon(getResType_));
        surplusResNum_->setText(fund().canGetDiamond());
    }

    // Runs once at the start and again when the purchase push arrives, swapping the buy panel for
    // the mark of a bought fund.
    void RefreshBuyInfo() {
        const bool bought = fund().isBuy();
        ComBtn_->ChangeState(!bought);
        buyPanel_->setActive(!bought);
        alreadyBuy_->setActive(bought);
        if (!bought) {
            buyNeedResIcon_->setSprite(resIcon(idOf(E_g_res_type::diamond_real)));
            buyNeedResNum_->setText(global(E_g_global_var::buy_fund_need_diamond_real));
        }
        RefreshSurplus();
    }

    // The checks run in order: already bought, level too high, VIP level too low. The diamonds are
    // left for Buy, after the player has agreed to the price.
    void OnBuyClick() {
        if (fund().isBuy()) return;
        if (tooLate()) return;
        const uint32_t needVip = global(E_g_global_var::buy_fund_need_vip_level);
        if (ps().vip() < needVip) {
            const g_vip* row = g_vip_k.find(static_cast<uint8_t>(needVip));
            const uint32_t held = ps().feature<PayRecords>().vip_exp;
            // The comparison keeps the unsigned difference from wrapping: 1000 needed and 400 held
            // leaves 600, while 1200 held, or no such VIP row, gives 0.
            const uint32_t missing = row && row->exp > held ? row->exp - held : 0;
            return UIDlgMgr::messageBoxYN(
                [](bool yes) {
                    if (yes) openPayStore();
                },
                "ui_fund_buy_prompt", true,
                {ps().vip(), needVip, missing, StringUtil::ToLocal("ui_fund_buy_promptexpdes1")});
        }
        const AskedOver asked(node());  // the offer, which ends on its day
        UIDlgMgr::messageBoxYN(
            [self = keep(this)](bool yes) {
                if (yes && self) self->Buy();
            },
            "ui_fund_buy_verify", true,
            {global(E_g_global_var::buy_fund_need_diamond_real), resName(E_g_res_type::diamond_real)});
    }

    /// The level may have passed the fund's limit while the box was open: that is said as such, not as a shortfall.
    bool tooLate() const {
        const uint32_t maxLevel = global(E_g_global_var::buy_fund_max_player_level);
        if (ps().level() <= maxLevel) return false;
        // The message is shown here, so a caller that gets true has only to return.
        UIDlgMgr::showMessage("ui_fund_buylevel", true, {maxLevel});
        return true;
    }

    void Buy() {
        // The purchase may have been pushed while the box was open, so the click's first checks
        // are repeated.
        if (fund().isBuy() || tooLate()) return;
        // With the purchase and the level ruled out and the VIP level passed at the click, a
        // failure here comes down to too few diamonds, which is what the box says.
        if (!fund().canBuyFund()) {
            return UIDlgMgr::messageBoxYN(
                [](bool yes) {
                    if (yes) openPayStore();
                },
                "ui_fund_buy_not_enough", true, {resName(E_g_res_type::diamond_real)});
        }
        // Nothing is done on success, because the page changes when the purchase push raises
        // eventFundUpdate.
        fund().buyFund(whileWaiting(onSuccess([] {})));
    }

    Ref<UIText> vipNumber_, needVipText_, needResNum_, getResNum_, buyPlayerNum_, surplusResNum_, buyNeedResNum_;
    Ref<Image> needResIcon_, getResIcon_, surplusResIcon_, buyNeedResIcon_;
    Ref<Node> buyBtn_, buyPanel_, alreadyBuy_, cellGroup_;
    Ref<UIComButton> ComBtn_;
    /// The dots of the two tabs; each tab shows the other's.
    Ref<Node> FundReddot_, WelfareReddot_;
    Ref<UI_Fund_Cell> cellModel_;
    Ref<UIToggleContainer> toggleContainer_;
    uint32_t getResType_ = 0;
    FundType shown_ = FundType::fund;
};
LEGIONS_COMPONENT(UI_Fund);

}  // namespace
}  // namespace legions
