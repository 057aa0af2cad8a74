/*
 * Keeps the player's purchases and VIP standing: the login snapshot fills PayRecords, then server
 * pushes overwrite single fields and raise the event that views listen to. The requests check
 * these records locally and ask the server only when the check passes; they change no record
 * themselves, so a bought box or card shows up through its push. Payment and function-lock code
 * reaches the records through hooks filled at start-up. Two records also decide whether a function
 * is open, so their handlers must refresh the locks after storing.
 */
#include "player/pay/pay_records.h"

#include "base/math/rounding.h"
#include "core/session/svr_push_msg.h"
#include "flow/payments.h"
#include "player/activities/activity_state.h"
#include "player/functions/function_state.h"
#include "player/pay/privilege_state.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/daily_counters.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

constexpr uint32_t kSecondsPerDay = 86400;

// Looked up anew on each call, so the hooks and handlers registered at start-up hold no reference
// to one player's state.
PayRecords& records() {
    return PlayerState::current().feature<PayRecords>();
}

// The flash sale opens once the first-payment status leaves `none`, so it stays open after the
// reward is claimed. Selling in the auction needs either enough recharge or the unlimited-amount
// privilege. Other functions get false here.
bool opensFunction(const PlayerState& player, E_g_function function) {
    const auto& paid = player.feature<PayRecords>();
    if (function == E_g_function::secKill) return paid.PayRwdStatusFirst != cs_pay_rwd_status::none;
    if (function != E_g_function::auction_sell) return false;
    return paid.RealRecharge >= static_cast<uint64_t>(TableUtil::GetGlobalVarInt(E_g_global_var::auction_rmb_unlock)) ||
           player.feature<PrivilegeState>().IsUnlimitedAmount();
}

const PlayerFeature<PayRecords> payRecords;

const auto secondRoad = FunctionHooks::openedByPayment.fill(opensFunction);
const auto checked = Payments::payChecked.fill([] { records().eventSevenDayPayUpdate.raise(); });
const auto looted =
    Payments::lootRewards.fill([](const cs_rewards& rewards, bool asSceneEvent, std::function<void()> shown) {
        RwdUtil::LootRwds(rewards, true, asSceneEvent, std::move(shown));
    });
// This total grows by addition on the client and raises no event, unlike the recharge total below,
// which a push replaces.
const auto bought =
    Payments::PayDiamondrealNumAdd.fill([](uint32_t diamonds) { records().PayDiamondRealNum += diamonds; });

const FeaturePush<Push::pay_update> handle_pay_update(&PayRecords::payUpdate);
const FeaturePush<Push::pay_rwd_status_update> handle_pay_rwd_status_update(&PayRecords::PayRwdStatusUpdate);
const FeaturePush<Push::player_vip_update> handle_player_vip_update(&PayRecords::vipUpdate);
const FeaturePush<Push::update_vip_box> handle_update_vip_box(&PayRecords::updateVipBox);
// The push carries the new total, not an increase. It has to be stored before the locks are
// refreshed, because `opensFunction` reads it.
const SvrPushMsg<Push::update_real_recharge> handle_update_real_recharge([](const cs_ulong& total) {
    records().RealRecharge = total.ul;
    // What has been paid opens the auction's sale.
    PlayerState::current().feature<FunctionState>().UpdateLockState();
});

// The timer is replaced before either event goes out, so listeners that ask for `CurrentDays`
// already get the new run.
const SvrPushMsg<Push::month_card_update> handle_month_card_update([](const cs_timer& timer) {
    PayCardState& cards = records().payCardState;
    cards.monthTimer = ServerTimer(timer);
    cards.eventMonthCardUpdate.raise(timer.dur);
    cards.eventUpdate.raise();
});

const SvrPushMsg<Push::perpetual_card_update> handle_perpetual_card_update([](const cs_bool& held) {
    PayCardState& cards = records().payCardState;
    cards.isBuyPerpetualCard = held.b;
    cards.eventPerpetualCardUpdate.raise(held.b);
    cards.eventUpdate.raise();
});

const SvrPushMsg<Push::recharge_once_reward_activity_update> handle_recharge_once_reward_activity_update(
    [](const cs_uint8& payId) {
        // An id without an entry is dropped here, because `at` below needs one.
        if (!records().payStates.contains(payId.value)) return;
        PayState& state = *records().payStates.at(payId.value);
        state.activity_is_pay = true;
        state.eventUpdate.raise(state);
    });

}  // namespace

const g_pay_diamond_real* PayState::gPay() const {
    return g_pay_diamond_real_k.find(payId);
}

E_g_res_type PayState::activity_res_type() const {
    const g_pay_diamond_real* row = gPay();
    return row ? E_g_res_type{row->recharge_once_reward_activity_res_type} : E_g_res_type{};
}

uint32_t PayState::activity_res_sum() const {
    const g_pay_diamond_real* row = gPay();
    return row ? row->recharge_once_reward_activity_res_sum : 0;
}

bool PayState::isShowActivity() const {
    return !activity_is_pay &&
           PlayerState::current().feature<Activities>().isRunning(E_g_activity_type::recharge_once_reward_activity);
}

uint32_t PayCardState::CurrentDays() const {
    if (!isMonthCard()) return 0;
    // Rounds up by adding a day less one second before dividing: 1 second left gives 86400 / 86400
    // = 1, a full day gives 172799 / 86400 = 1, and 86401 seconds give 2.
    return (monthTimer.remain() + kSecondsPerDay - 1) / kSecondsPerDay;
}

bool PayCardState::canGetMonthCardRew() const {
    return PlayerState::current().daily().month_card_refresh() && isMonthCard();
}

void PayCardState::payCardDailyRwd(Answer answered, uint8_t id) {
    const PlayerState& player = PlayerState::current();
    const PayCardState& cards = player.feature<PayRecords>().payCardState;
    // Starts as false, so an id that is neither card ends in the same refusal as a reward already
    // taken.
    bool allowed = false;
    if (id == kPerpetualCard)
        allowed = player.daily().perpetual_card_refresh() && cards.isBuyPerpetualCard;
    else if (id == kMonthCard)
        allowed = cards.canGetMonthCardRew();
    const Verdict check = allowed ? Verdict() : Refusal(commonWords, std::string("AlreadyGetRewards"));
    requestIf<cs_request_type::pay_card_daily_rwd>(check, {id}, std::move(answered));
}

// Needs Activities to exist already, as `place` ensures, because the body subscribes to it.
PayRecords::PayRecords(PlayerState& player, const cs_player_state& snapshot)
    : payCardState{ServerTimer(snapshot.month_timer), snapshot.is_buy_perpetual_card},
      PayDiamondRealNum(snapshot.pay_diamond_real_num),
      RealRecharge(snapshot.real_recharge),
      PayRwdStatusFirst(snapshot.pay_rwd_status_first),
      PayRwdStatusSecond(snapshot.pay_rwd_status_second),
      vip_exp(snapshot.vip_exp),
      vip_boxes(snapshot.vip_boxes),
      ps_(player) {
    // The snapshot's records go in before the table's rows. The second pass then only adds
    // packages that the snapshot does not list, as unpaid; in the reverse order a paid package
    // would keep the blank entry.
    for (const cs_pay& record : snapshot.pay_list)
        payStates.emplace(record.pay_id, std::make_shared<PayState>(PayState{record.pay_id, record.is_pay}));
    for (const g_pay_diamond_real& row : g_pay_diamond_real_k)
        payStates.emplace(row.id, std::make_shared<PayState>(PayState{row.id}));
    // Runs after both passes, so that a package known only from the table can be marked too. Ids
    // found in neither are skipped.
    for (const uint8_t payId : snapshot.recharge_once_reward_activity_diamond_real) {
        if (payStates.contains(payId)) payStates.at(payId)->activity_is_pay = true;
    }
    player.feature<Activities>().eventStateActivityNew.subscribe(this,
                                                                 &PayRecords::reset_recharge_once_reward_activity);
}

// A new run of the activity makes each package's bonus available again. The packages' own
// `eventUpdate` is not raised here.
void PayRecords::reset_recharge_once_reward_activity(E_g_activity_type type) {
    if (type != E_g_activity_type::recharge_once_reward_activity) return;
    for (const auto& [id, state] : payStates) state->activity_is_pay = false;
}

// Only cards are checked locally, since ids are read together with the type: id 2 is the perpetual
// card under `card`, but says nothing about cards under another type. Other types go on with a
// passing verdict.
void PayRecords::payRequest(VerdictWith<cs_pay_result> answered, uint8_t id, cs_pay_type type, bool useVoucher,
                            RefusalWords words) {
    const Verdict check =
        type == cs_pay_type::card ? Verdict::of(records().canBuyCard(id), E_CanBuyCard::OK, cardWords) : Verdict();
    requestIf<cs_request_type::pay_request>(check, {type, id, useVoucher}, std::move(answered), words);
}

// Refuses nothing but a second perpetual card; a running month card can be bought again, and an
// unknown id also passes.
PayRecords::E_CanBuyCard PayRecords::canBuyCard(uint8_t id) const {
    const bool held = id == PayCardState::kPerpetualCard && payCardState.isBuyPerpetualCard;
    return held ? E_CanBuyCard::PerpetualCardHeld : E_CanBuyCard::OK;
}

// The second reward waits for the first to be claimed: with both statuses at `can_get`, `first`
// gives OK and `second` gives Not until the first turns to `got`.
PayRecords::E_PayRwdGetCan PayRecords::PayRwdGetCan(cs_pay_rwd_type type) const {
    const bool refused = (type == cs_pay_rwd_type::first && !PayRwdCanGetFirst()) ||
                         (type == cs_pay_rwd_type::second && !PayRwdCanGetSecond());
    return refused ? E_PayRwdGetCan::Not : E_PayRwdGetCan::OK;
}

void PayRecords::PayRwdGet(cs_pay_rwd_type type, Answer done) const {
    requestIf<cs_request_type::pay_first_rwd>(Verdict::of(PayRwdGetCan(type), E_PayRwdGetCan::OK, commonWords), {type},
                                              std::move(done));
}

const g_vip* PayRecords::getVipStat(uint8_t level) {
    return g_vip_k.find(level);
}

// The level must have a row in the table; for one that may not exist, ask `getVipStat` first.
cs_rewards PayRecords::vipBoxCSRewards(uint8_t level) {
    return RwdUtil::RwdId2CSRwds(g_vip_k.at(level).box_rewards_id);
}

// The first failing check names the reason, so a player who lacks both level and diamonds hears
// about the level. That check also comes before the table lookup, which needs an existing row.
PayRecords::E_CanBuyVipBox PayRecords::canBuyVipBox(uint8_t level) const {
    using enum E_CanBuyVipBox;
    if (ps_.vip() < level) return NotEnoughLevel;
    if (std::ranges::count(vip_boxes, level) > 0) return AlreadyBuyBox;
    const g_vip& row = g_vip_k.at(level);
    // `discount` is the share still to be paid: a box of 500 at 0.5 costs 250, so 249 diamonds are
    // refused and 250 are enough.
    return ps_.diamondReal() < toInteger<uint32_t>(static_cast<float>(row.need_diamond) * row.discount)
               ? NotEnoughDiamond
               : OK;
}

void PayRecords::buyVipBox(VerdictWith<cs_rewards> answered, uint8_t level) const {
    requestIf<cs_request_type::buy_vip_box>(Verdict::of(canBuyVipBox(level), E_CanBuyVipBox::OK, vipBoxWords), {level},
                                            std::move(answered));
}

// Touches only the paid flag; the activity bonus has its own push. An id without an entry is
// ignored.
void PayRecords::payUpdate(const cs_pay& record) {
    if (!payStates.contains(record.pay_id)) return;
    PayState& state = *payStates.at(record.pay_id);
    state.isPay = record.is_pay;
    state.eventUpdate.raise(state);
}

// The status must be stored before the locks are refreshed, since `opensFunction` reads it back
// from this object. The event comes last, when both are up to date.
void PayRecords::PayRwdStatusUpdate(const cs_pay_rwd_update& record) {
    if (record.type == cs_pay_rwd_type::first) PayRwdStatusFirst = record.status;
    if (record.type == cs_pay_rwd_type::second) PayRwdStatusSecond = record.status;
    // The first payment opens the flash sale.
    ps_.feature<FunctionState>().UpdateLockState();
    EvtPayRwdStatusUpdate.raise();
}

void PayRecords::vipUpdate(const cs_vip& record) {
    vip_exp = record.exp;
    eventVipExpUpdate.raise(vip_exp);
}

// A level already listed is ignored, so the list holds no level twice through pushes and listeners
// hear only of real additions.
void PayRecords::updateVipBox(uint8_t level) {
    if (std::ranges::count(vip_boxes, level) > 0) return;
    vip_boxes.push_back(level);
    eventUpdateVipBoxes.raise(vip_boxes);
}

}  // namespace legions
