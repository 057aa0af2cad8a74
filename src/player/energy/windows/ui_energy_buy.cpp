/*
 * Runs one purchase window in three modes: energy, alliance maze entries and draw coins. The type
 * of the record passed to OnOpen selects the mode, and the opener for that mode sets up the
 * widgets, the largest count, the price callback and the handler behind the shared buy button.
 * Handlers read the count from the picker, check what they can, and send a request. On success the
 * window closes first and the gains are shown afterwards. Energy prices come from the pool, while
 * the other two modes share a fixed unit price held in the window.
 */
#include <algorithm>

#include "base/text/strings.h"
#include "core/text/string_util.h"
#include "player/cells/ui_item.h"
#include "player/energy/energy_buy_data.h"
#include "player/energy/energy_state.h"
#include "player/functions/func_util.h"
#include "player/items/items.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/daily_counters.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_num_chg.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Too much for the pool, by its type.
constexpr RefusalWords overflowWords{"ui_failTips_common_energyOverflow_"};

/// What a bought entry of the alliance's maze is shown as.
uint32_t mazeEntryItem() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_buy_item_id));
}

const FunctionRoute pveRoute(E_g_function::player_energy_pve, [] { openEnergyBuy(E_g_energy_type::pve); });
const FunctionRoute pvpRoute(E_g_function::player_energy_pvp, [] { openEnergyBuy(E_g_energy_type::pvp); });

/// Refills a pool: with items while the player has any, otherwise for money.
class UI_EnergyBuy final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("title", title_);
        f.field("ItemDetails", item_);
        f.field("Desc", desc_);
        f.field("remainRow", remainRow_);
        f.field("RemainTitle", remainTitle_);
        f.field("RemainNum", remainNum_);
        f.field("RemainDesc", remainDesc_);
        f.field("rewardRow", rewardRow_);
        f.field("RewardEnergyTitle", rewardTitle_);
        f.field("RewardEnergyNum", rewardNum_);
        f.field("CountChg", picker_);
        f.field("BtnMax", allButton_);
        f.field("BtnMin", minButton_);
        f.field("Cost", cost_);
        f.field("BtnUse", useButton_);
        f.field("BtnBuyAndUse", buyButton_);
        f.field("timers", timers_);
        f.field("nextEnergyTimer_Desc", nextDesc_);
        f.field("nextEnergyTimer_Num", nextNum_);
        f.field("fullEnergyTimer_Desc", fullDesc_);
        f.field("fullEnergyTimer_Num", fullNum_);
        f.method("OnOpen", &UI_EnergyBuy::OnOpen);
        f.method("OnButtonUse", &UI_EnergyBuy::OnButtonUse);
        f.method("OnButtonBuyAndUse", &UI_EnergyBuy::OnButtonBuyAndUse);
    }

private:
    // Looked up afresh on each call from type_, which only the energy mode sets; the other modes
    // must not rely on it.
    EnergyState& pool() const { return ps().feature<EnergyManager>().Energys(type_); }
    // Text keys are built from the pool's enumName, so a pool opened here needs a text under each
    // prefix in use.
    std::string keyFor(const char* prefix) const { return prefix + enumName(type_); }

    /// Opened without a record, the window refills the story's energy.
    void OnOpen(const OpenData& data) {
        if (dynamic_cast<const NumberDate*>(&data)) return openForMaze();
        if (const auto* coins = dynamic_cast<const DrawCoinMallItemDate*>(&data)) return openForDrawCoins(*coins);
        const auto* energy = dynamic_cast<const EnergyData*>(&data);
        openForEnergy(energy ? energy->Type : E_g_energy_type::pve);
    }

    // The row's item decides the rest: its count in the bag selects between using items and
    // buying. An item id of 0 hides the cell.
    void openForEnergy(E_g_energy_type type) {
        type_ = type;
        const g_energy_type& row = g_energy_type_k.at(type_);
        title_->setTranslateText(row.name);
        showDesc();
        item_->setActive(row.item_id != 0);
        if (row.item_id != 0) item_->InitByItem(row.item_id);
        nextDesc_->format(keyFor("ui_energyUse_NextDesc_"), 1);
        fullDesc_->setText(keyFor("ui_energyUse_FullDesc_"));
        OnItemUpdateByCommon(ps().feature<Items>().count(row.item_id));
        eventBuy_ = &UI_EnergyBuy::OnButtonBuyCommon;
    }

    // Sets the window for one of two jobs. With no items it sells, limited by purchases left and
    // room under the cap; otherwise it uses items, limited by stock and the same room. Holding 5
    // items with room for 2 lets the picker go up to 2.
    void OnItemUpdateByCommon(uint32_t items) {
        const bool buying = items == 0;
        remainTitle_->setText(buying ? "ui_energyUse_buycountRemain" : "ui_energyUse_packbackRemain");
        remainNum_->setText(buying ? pool().can_buy_energy() : items);
        rewardTitle_->setText(keyFor("ui_energyUse_getEnergy_"));
        showButtons(buying);
        picker_->pickUpTo(buying ? pool().canBuyEnergyCount() : std::min(items, pool().CanUseEnergyCnt()),
                          [this](uint32_t count) { OnChangeByCommon(count); });
    }

    /// The energy that the count gives, and while buying its price, which rises with each purchase of the day.
    void OnChangeByCommon(uint32_t count) {
        // Widened before multiplying so that a large count cannot overflow 32 bits.
        rewardNum_->setText(uint64_t{count} * pool().affordEnergy());
        cost_->InitByRes(price().type, price().total);
    }

    // A count of 0, or a purchase without a price row, is shown as 0 diamonds, so the cost widget
    // always has something to draw.
    EnergyState::Price price() const {
        const auto price = pool().get_current_times(picker_->CurNum());
        return price && picker_->CurNum() > 0 ? *price : EnergyState::Price{E_g_res_type::diamond, 0};
    }

    /// Further entries of the alliance's maze: those that the VIP level still sells today, and no more than the day's
    /// free entries hold.
    void openForMaze() {
        // Leaving the energy mode keeps onStart and update from testing or timing a pool that this
        // window does not show.
        mode_ = Mode::maze;
        title_->setText("ui_energyBuy_NumberType_Title");
        remainTitle_->setText("ui_energyBuy_NumberType_Reamain");
        remainDesc_->setText("ui_arena_remain_challenge_time_desc3");
        remainDesc_->setActive(true);
        const g_vip* vip = g_vip_k.find(ps().vip());
        // A VIP level without a row allows 0 purchases, so after one purchase today this would be
        // -1.
        const int sold = (vip ? vip->alliance_maze_buy_times : 0) - ps().daily().AllianceMazeBuyTime();
        remainNum_->setPlainText(std::to_string(sold));
        const int room = TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_times) - mazeTriesLeft();
        // Clamped at 0 before the cast, since a negative number would become a huge unsigned
        // maximum. With 3 still for sale, 5 daily entries and 4 left, there is room for 1, so 1 is
        // the most.
        const auto most = static_cast<uint32_t>(std::max(0, std::min(sold, room)));
        item_->InitByItem(mazeEntryItem());
        rewardRow_->setActive(false);
        timers_->setActive(false);
        showButtons(true);
        needResType_ = static_cast<E_g_res_type>(
            TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_buy_times_need_res_type));
        price_ =
            static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_buy_times_need_res_num));
        // The callback reads needResType_ and price_, so both are set before it is handed over.
        picker_->pickUpTo(most, [this](uint32_t count) { OnChangeByCommon_DrawCoin(count); });
        eventBuy_ = &UI_EnergyBuy::OnButtonBuyNum;
    }

    /// The price of what is neither energy nor an item: so many times that of one.
    EnergyState::Price totalPrice() const { return {needResType_, picker_->CurNum() * price_}; }

    void OnChangeByCommon_DrawCoin(uint32_t count) { cost_->InitByRes(needResType_, count * price_); }

    /// Only diamonds buy entries; short of them, real ones are offered.
    void OnButtonBuyNum() {
        const EnergyState::Price price = totalPrice();
        if (price.type != E_g_res_type::diamond) return;
        // The same callback serves both ways, paid directly or after the offer of real diamonds.
        const auto buy = whileAlive(this, &UI_EnergyBuy::RequestBuyTime);
        if (ps().isEnoughResource(price.type, price.total)) return buy();
        UITools::TryCostByDiamondReal(buy, DlgTypeWithIgnore::buyEnergy_diamondReal, price.type, price.total);
    }

    void RequestBuyTime() {
        // The count is read once and captured, so the reward shown matches the number sent even if
        // the picker moves before the answer. The hook takes a uint8_t, so counts must stay within
        // 255.
        const uint32_t count = picker_->CurNum();
        buyMazeTries(static_cast<uint8_t>(count), whileWaiting(onSuccess([self = keep(this), count] {
                         self->closeSelf();
                         cs_rewards bought;
                         RwdUtil::LootRwds(RwdUtil::AddReward(bought, E_g_reward_type::item, mazeEntryItem(), count));
                     })));
    }

    /// Draw coins of the mall: as many as the player's currency pays for, and one to be told that it does not.
    void openForDrawCoins(const DrawCoinMallItemDate& data) {
        mode_ = Mode::drawCoin;
        mallRow_ = data.Gmall;
        if (mallRow_) mallItem_ = drawCoinMallItem(ps(), *mallRow_);
        // Without a row, or when nothing wraps it, there is nothing to price, so the window closes
        // with the buy button still doing nothing.
        if (!mallItem_) return closeSelf();
        needResType_ = static_cast<E_g_res_type>(mallRow_->need_res_type);
        price_ = mallItem_->needResValue();
        const uint32_t holding = ps().getResourceValue(needResType_);
        // A player who cannot afford one still gets a maximum of 1, so that pressing buy reaches
        // the mall's check and its refusal. Holding 100 at a price of 30 gives 3, holding 20 gives
        // 1. A price of 0 gives 0 and avoids the division.
        const uint32_t most = holding < price_ ? 1 : (price_ == 0 ? 0 : holding / price_);
        item_->InitByReward(mallRow_->reward_type, mallRow_->template_id, mallRow_->num);
        remainRow_->setActive(false);
        rewardRow_->setActive(false);
        timers_->setActive(false);
        showButtons(true);
        picker_->pickUpTo(most, [this](uint32_t count) { OnChangeByCommon_DrawCoin(count); });
        // The wrapped row decides the route. Both handlers run the same check and differ in the
        // request they send.
        eventBuy_ = mallItem_->isRealPoolDrawCoin() ? &UI_EnergyBuy::OnButtonBuyDrawCoinMallItem
                                                    : &UI_EnergyBuy::OnButtonBuyDrawCoinOneMallItem;
    }

    /// The mall's check first; a count that cannot be bought says nothing.
    void buyDrawCoins(void (UI_EnergyBuy::*send)(uint32_t count)) {
        // mallItem_ is set here, because the handlers that lead to this method are installed only
        // after the row has been wrapped.
        const uint32_t count = picker_->CurNum();
        const std::optional<Verdict> check = mallItem_->canBuyMallGoods(count);
        if (!check) return;
        if (check->refused()) return tell(check->refusal());
        (this->*send)(count);
    }

    void OnButtonBuyDrawCoinMallItem() { buyDrawCoins(&UI_EnergyBuy::requestDrawCoins); }
    void OnButtonBuyDrawCoinOneMallItem() { buyDrawCoins(&UI_EnergyBuy::requestMallGoods); }

    void requestDrawCoins(uint32_t count) {
        mallItem_->BuyDrawCoin(count, whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
                                   self->closeSelf();
                                   // This answer carries the rewards themselves, so they are shown
                                   // as received, and an empty set opens no loot display.
                                   if (!RwdUtil::IsEmpty(rewards)) RwdUtil::LootRwds(rewards);
                               })));
    }

    /// The mall's answer names nothing: what one gives, times the count, is shown.
    void requestMallGoods(uint32_t count) {
        // The lambda keeps a reference to the table row, which must therefore outlive the wait for
        // the answer.
        const g_mall& row = *mallRow_;
        mallItem_->buyMallGoods(
            count, whileWaiting(onSuccess([self = keep(this), &row, count] {
                self->closeSelf();
                cs_rewards bought;
                // The row's amount is for one purchase: a count of 3 on a row that gives 10 shows
                // 30.
                RwdUtil::LootRwds(RwdUtil::AddReward(bought, row.reward_type, row.template_id, count * row.num));
            })));
    }

    /// What each pool is for, where it has words of its own; others keep the window's.
    void showDesc() {
        using enum E_g_energy_type;
        if (type_ == pve) desc_->setText("ui_EnergyBuy_pve");
        if (type_ == jueZhan) desc_->setText("ui_EnergyBuy_juezhan");
        if (type_ == pvp) desc_->setText("ui_EnergyBuy_pvp");
    }

    /// Buying shows the price; using items offers the least and the most.
    void showButtons(bool buying) {
        useButton_->setActive(!buying);
        allButton_->setActive(!buying);
        minButton_->setActive(!buying);
        buyButton_->setActive(buying);
        cost_->setActive(buying);
    }

    // A pool already at its cap has no use for the window, so the player gets a message and it
    // closes. Pools without a cap never count as full here.
    void onStart() override {
        if (mode_ != Mode::energy || !pool().isAtCap()) return;
        UIDlgMgr::showMessage(keyFor("ui_energy_aleadyfull_"));
        closeSelf();
    }

    // Refreshes the countdowns while the pool is below the maximum it regrows to. That maximum
    // differs from the cap for purchases, so the timers may be hidden while buying is still
    // possible.
    void update() override {
        if (mode_ != Mode::energy) return;
        const EnergyState& energy = pool();
        if (energy.energy() >= energy.energyMax()) return timers_->setActive(false);
        SetAutoAddTimeDesc(energy);
    }

    void SetAutoAddTimeDesc(const EnergyState& energy) {
        // The first countdown aims at one more point of energy, the second at the full maximum.
        nextNum_->setText(StringUtil::TimeDurationStr(energy.timeValue().intervalS(energy.energy() + 1)));
        fullNum_->setText(StringUtil::TimeDurationStr(energy.timeValue().intervalS(energy.energyMax())));
    }

    void OnButtonUse() {
        using enum EnergyState::E_CanUseEnergy;
        const uint32_t count = picker_->CurNum();
        // This button is offered while the player has items, so a count of 0 is reported as a lack
        // of room in the pool.
        const auto check = count == 0 ? AlreadyEnergyMax : pool().canUseEnergy(count);
        if (check == AlreadyEnergyMax) tell(Refusal(overflowWords, type_));
        if (check == NotEnoughItem) UIDlgMgr::showMessage("ui_failTips_common_NotEnoughItem");
        // Ends every refused case, including a pool that takes no items, for which no message is
        // shown.
        if (check != OK) return;
        // The count is captured for showGain, which works out the gain without help from the
        // answer.
        pool().useEnergy(whileWaiting(onSuccess([self = keep(this), count] { self->showGain(count); })), count);
    }

    void buyNothing() {}

    /// Each mode names what its buy button does.
    void OnButtonBuyAndUse() {
        // Stops a count of 0 for all modes, so the handlers behind eventBuy_ can expect at least
        // 1.
        if (picker_->CurNum() == 0) return UIDlgMgr::showMessage("ui_failTips_common_moreThanPurchaseNumber");
        (this->*eventBuy_)();
    }

    void OnButtonBuyCommon() {
        using enum EnergyState::E_CanBuyEnergy;
        const auto buy = whileAlive(this, &UI_EnergyBuy::RequestBuyEnergy);
        // Too few resources is not final: the player is offered real diamonds, and the same
        // request follows. BuyEnergy lets that one refusal pass for this reason.
        switch (pool().canBuyEnergy(picker_->CurNum())) {
            case OK: return buy();
            case notEnoughRes:
                return UITools::TryCostByDiamondReal(buy, DlgTypeWithIgnore::buyEnergy_diamondReal, price().type,
                                                     price().total);
            case notEnoughCnt: return UIDlgMgr::showMessage("ui_failTips_common_moreThanPurchaseNumber");
            case energyOverflow: return tell(Refusal(overflowWords, type_));
        }
    }

    void RequestBuyEnergy() {
        // The count is read again when the request is made, and BuyEnergy repeats the checks on
        // allowance and room for it.
        pool().BuyEnergy(picker_->CurNum(), whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
                             self->closeSelf();
                             RwdUtil::LootRwds(rewards);
                         })));
    }

    void showGain(uint32_t count) {
        closeSelf();
        Loots loots;
        // Using items returns no rewards, so the gain is calculated here: 3 items of 60 energy
        // each show 180.
        loots.InitBy_Energy(count * pool().affordEnergy(), type_);
        RwdUtil::LootRwds(std::move(loots));
    }

    void closeSelf() const {
        // close() names no window, so it is called only while this one is on top; otherwise a
        // window opened above it could be closed instead. Callers therefore close before they show
        // loot.
        if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
    }

    Ref<UIText> title_, desc_, remainTitle_, remainNum_, remainDesc_, rewardTitle_, rewardNum_, nextDesc_, nextNum_,
        fullDesc_, fullNum_;
    Ref<UIItem> item_;
    Ref<UIComNumChg> picker_;
    Ref<UI_ComRes> cost_;
    Ref<Node> useButton_, buyButton_, allButton_, minButton_, timers_, rewardRow_, remainRow_;
    E_g_energy_type type_ = E_g_energy_type::pve;
    // Stays at energy unless openForMaze or openForDrawCoins changes it; onStart and update depend
    // on it.
    enum class Mode { energy, maze, drawCoin } mode_ = Mode::energy;
    /// What the buy button does in this mode; nothing until the mode is known.
    void (UI_EnergyBuy::*eventBuy_)() = &UI_EnergyBuy::buyNothing;
    // Borrowed from the opening record and not owned; mallItem_ below is the wrapper that the
    // window owns.
    const g_mall* mallRow_ = nullptr;
    std::unique_ptr<DrawCoinMallItem> mallItem_;
    // The unit price and its currency for the maze and draw-coin modes. The energy mode leaves
    // both alone, because its price changes with each purchase.
    E_g_res_type needResType_{};
    uint32_t price_ = 0;
};
LEGIONS_COMPONENT(UI_EnergyBuy);

}  // namespace

void openEnergyBuy(E_g_energy_type type) {
    EnergyData data;
    data.Type = type;
    UIWindowMgr::open("UI_EnergyBuy", data);
}

}  // namespace legions
