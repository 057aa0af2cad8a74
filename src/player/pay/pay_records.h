#pragma once

#include "base/containers/ordered_map.h"
#include "core/time/server_timer.h"
#include "player/activities/activity_state.h"
#include "player/identity/player_info.h"
#include "player/pay/voucher_state.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "tables/rows_fwd.h"

namespace legions {

/// One package of real diamonds in the store.
struct PayState {
    uint8_t payId = 0;
    bool isPay = false;

    /// Its one-time bonus has been handed out in the present run of that activity.
    bool activity_is_pay = false;

    Event<PayState&> eventUpdate;

    /// Its row in the store; null for an id that the store does not sell.
    const g_pay_diamond_real* gPay() const;
    /// The bonus that the recharge-bonus activity pays once a run for this package; nothing without a row.
    E_g_res_type activity_res_type() const;
    uint32_t activity_res_sum() const;
    /// The recharge-bonus activity runs and has not yet paid this package's bonus.
    bool isShowActivity() const;
};

/// The month card, which runs for a time and brings a reward each day, and the perpetual card, bought once.
struct PayCardState {
    static constexpr uint8_t kMonthCard = 1;
    static constexpr uint8_t kPerpetualCard = 2;

    ServerTimer monthTimer;
    bool isBuyPerpetualCard = false;
    /// After either card changed.
    Event<> eventUpdate;
    /// With the month card's new duration.
    Event<uint32_t> eventMonthCardUpdate;
    Event<bool> eventPerpetualCardUpdate;

    bool isMonthCard() const { return !monthTimer.isTimeout(); }
    /// The days left, a part of a day counting as one; 0 without a running card.
    uint32_t CurrentDays() const;
    /// The month card runs and today's reward has not been taken.
    bool canGetMonthCardRew() const;
    /// Claims today's reward of a card; `done` hears whether it came, and is not called for an unknown card.
    static void payCardDailyRwd(Answer answered, uint8_t id);
};

/// An order that the server has granted and the platform is to collect.
struct PlatformOrder {
    uint64_t orderId = 0;
    cs_pay_type type{};
    uint32_t price = 0;  ///< In hundredths.
    uint8_t id = 0;
    std::string productId;
    std::string name;
    std::string description;
};

LEGIONS_HOOK(startPlatformPayment, void(const PlatformOrder&));

/// The words of a VIP box or a card that cannot be bought, rows of content/texts/pay_store.txt.
inline constexpr RefusalWords vipBoxWords{"E_CanBuyVipBox_"};
inline constexpr RefusalWords cardWords{"E_CanBuyCard_"};

/// What the player has paid for, and the VIP standing that it has brought.
class PayRecords : public Owner {
public:
    static constexpr StatePlace place = after<Activities, DailyCounters, MineInfo, VoucherState>();
    LEGIONS_MEMBER_ENUM(E_CanBuyVipBox, int, OK, AlreadyBuyBox, NotEnoughDiamond, NotEnoughLevel);
    LEGIONS_MEMBER_ENUM(E_PayRwdGetCan, int, OK, Not, NeedFirst);
    LEGIONS_MEMBER_ENUM(E_CanBuyCard, int, OK, PerpetualCardHeld);

    PayRecords(PlayerState& player, const cs_player_state& snapshot);

    /// Asks for an order, a refusal told in `words`; flow/payments.h has the rest of a purchase's road. A card is asked
    /// for only while `canBuyCard` allows it, its refusal told in `cardWords`.
    static void payRequest(VerdictWith<cs_pay_result> answered, uint8_t id, cs_pay_type type, bool useVoucher,
                           RefusalWords words = commonWords);

    // The first and the second payment each bring a reward.

    bool PayRwdCanGetFirst() const { return PayRwdStatusFirst == cs_pay_rwd_status::can_get; }
    bool PayRwdGotFirst() const { return PayRwdStatusFirst == cs_pay_rwd_status::got; }
    bool PayRwdCanGetSecond() const { return PayRwdStatusSecond == cs_pay_rwd_status::can_get && PayRwdGotFirst(); }
    bool PayRwdGotSecond() const { return PayRwdStatusSecond == cs_pay_rwd_status::got; }
    E_PayRwdGetCan PayRwdGetCan(cs_pay_rwd_type type) const;
    void PayRwdGet(cs_pay_rwd_type type, Answer done) const;

    // Each VIP level offers one box.

    /// Null for a level that does not exist.
    static const g_vip* getVipStat(uint8_t level);
    static cs_rewards vipBoxCSRewards(uint8_t level);
    E_CanBuyVipBox canBuyVipBox(uint8_t level) const;
    /// Month cards add up; the perpetual card, which never runs out, is bought once.
    E_CanBuyCard canBuyCard(uint8_t id) const;
    /// Checks by `canBuyVipBox` and buys unless it refuses; a refusal of the check is told in `vipBoxWords`.
    void buyVipBox(VerdictWith<cs_rewards> answered, uint8_t level) const;

    void payUpdate(const cs_pay& record);
    void PayRwdStatusUpdate(const cs_pay_rwd_update& record);
    void vipUpdate(const cs_vip& record);
    void updateVipBox(uint8_t level);

    OrderedMap<uint8_t, std::shared_ptr<PayState>> payStates;
    PayCardState payCardState;
    uint32_t PayDiamondRealNum = 0;
    uint64_t RealRecharge = 0;
    cs_pay_rwd_status PayRwdStatusFirst{};
    cs_pay_rwd_status PayRwdStatusSecond{};
    uint32_t vip_exp = 0;
    std::vector<uint8_t> vip_boxes;

    Event<> EvtPayRwdStatusUpdate;
    Event<uint32_t> eventVipExpUpdate;
    Event<const std::vector<uint8_t>&> eventUpdateVipBoxes;
    Event<> eventSevenDayPayUpdate;

private:
    void reset_recharge_once_reward_activity(E_g_activity_type type);

    PlayerState& ps_;
};

}  // namespace legions
