/*
 * Decides what the player may do with a daily activity or an activity box, and sends the sign-in,
 * the claim or the opening. One class serves both kinds: a type_ of 0 marks a box and a boxId_ of
 * 0 an entry, and the lookups rely on that. The checks read times() rather than times_, so a count
 * from a day that is over reads as 0. Requests leave the object as it is; Update brings the new
 * state and tells the listeners.
 */
#include "alliance/economy/alliance_member_active.h"

#include "alliance/economy/alliance_buildings.h"
#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/economy_words.h"
#include "alliance/state/alliance_member.h"
#include "player/state/operation.h"

namespace legions {
namespace {

/// Today's activity points: 0 without an alliance, and once the day is over.
uint32_t pointsToday(const PlayerState& player) {
    const std::shared_ptr<AllianceState> alliance = allianceOf(player);
    return alliance && alliance->mine() ? alliance->mine()->curDayActive() : 0;
}

}  // namespace

AllianceMemberActive::AllianceMemberActive(PlayerState& player, const cs_alliance_member_active& record)
    : ps_(player),
      type_(record.active_id),
      boxId_(record.box_id),
      times_(record.times),
      isGet_(record.is_get),
      timer_(record.timer) {}

// The remaining fields keep their defaults, so the entry reads as 0 times and unclaimed until a
// push fills it in.
AllianceMemberActive::AllianceMemberActive(PlayerState& player, const g_alliance_active& row)
    : ps_(player), type_(static_cast<uint8_t>(row.id)) {}

AllianceMemberActive::AllianceMemberActive(PlayerState& player, const g_alliance_active_box& row)
    : ps_(player), boxId_(row.id) {}

const g_alliance_active* AllianceMemberActive::gActive() const {
    return type_ == 0 ? nullptr : g_alliance_active_k.find(E_g_alliance_active(type_));
}

const g_alliance_active_box* AllianceMemberActive::gActiveBox() const {
    return boxId_ == 0 ? nullptr : g_alliance_active_box_k.find(boxId_);
}

// The row is found by box and yinku level together, so the rewards can change when that building
// rises. An alliance without the building is looked up at level 0.
const g_alliance_active_box_rwd* AllianceMemberActive::gBoxRwd() const {
    const std::shared_ptr<AllianceState> alliance = allianceOf(ps_);
    if (type_ != 0 || !alliance) return nullptr;
    return g_alliance_active_box_rwd_k.find(
        boxId_, alliance->part<AllianceBuildings>().levelOf(E_g_alliance_building_type::yinku));
}

// With a max_count of 3, a count of 2 is a deficiency; at 3 the claim is ok, or already taken if
// is_get() holds. A box has no activity row and so always gets the deficiency.
cs_error AllianceMemberActive::CanGetReward() const {
    const g_alliance_active* row = gActive();
    // Yesterday's count, before the next day's push, is no claim.
    if (!row || times() < row->max_count) return cs_error::alliance_active_times_deficiency;
    return is_get() ? cs_error::alliance_active_already_get : cs_error::ok;
}

// The count is checked before the debt, so an entry already done reads Signed even while the
// alliance is in debt. Without an alliance the answer is NotEnoughFunds, because allianceInDebt
// counts that as debt.
AllianceMemberActive::E_CanSign AllianceMemberActive::canSign() const {
    const g_alliance_active* row = gActive();
    if (row && times() >= row->max_count) return E_CanSign::Signed;
    if (allianceInDebt(ps_)) return E_CanSign::NotEnoughFunds;
    return E_CanSign::OK;
}

// A box opened today stays AlreadyRwd whatever the points are. Otherwise need_integral is the
// threshold: with 60 needed, 59 points leave it closed and 60 open it.
RewardBoxState AllianceMemberActive::boxState() const {
    const g_alliance_active_box* row = gActiveBox();
    if (type_ != 0 || !row) return RewardBoxState::Close;
    if (times() != 0) return RewardBoxState::AlreadyRwd;
    return pointsToday(ps_) < row->need_integral ? RewardBoxState::Close : RewardBoxState::Open;
}

// boxState ignores debt, so a box can show as Open while this is false.
bool AllianceMemberActive::CanGetBox() const {
    return boxState() == RewardBoxState::Open && !allianceInDebt(ps_);
}

// The request carries no activity id.
void AllianceMemberActive::sign(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::alliance_sign>(Verdict::of(canSign(), E_CanSign::OK, signWords), {},
                                              std::move(answered));
}

void AllianceMemberActive::requestGetActiveRewards(VerdictWith<cs_rewards> answered) const {
    const cs_error check = CanGetReward();
    const Verdict verdict = check == cs_error::ok ? Verdict() : Verdict(Refusal(commonWords, check));
    requestIf<cs_request_type::alliance_active_get_rewarad>(verdict, {type_}, std::move(answered), commonWords);
}

// The debt is passed beside the result, since a plain false from CanGetBox does not tell which
// condition failed.
void AllianceMemberActive::GetBoxReward(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::alliance_active_box>(economyCheck(CanGetBox(), allianceInDebt(ps_)), {boxId_},
                                                    std::move(answered));
}

// Every field is set before the event, so a listener never sees a mix of old and new.
void AllianceMemberActive::Update(const cs_alliance_member_active& record) {
    type_ = record.active_id;
    boxId_ = record.box_id;
    times_ = record.times;
    isGet_ = record.is_get;
    timer_ = ServerTimer(record.timer);
    eventUpdate.raise(*this);
}

}  // namespace legions
