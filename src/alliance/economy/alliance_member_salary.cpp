/*
 * Works out what a daily salary requires and pays, and sends the claim for it. Requirement and
 * reward come from the row for the salary's type and the current level of the alliance's jinku,
 * looked up anew at each call, so both can shift during the day when the building rises. desc,
 * rewards and CanGetRwd all go through salary() and cope with a missing row. The claim itself
 * changes nothing here; Update stores the server's record and then tells the listeners.
 */
#include "alliance/economy/alliance_member_salary.h"

#include "alliance/economy/alliance_buildings.h"
#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/economy_words.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"

namespace legions {

AllianceMemberSalary::AllianceMemberSalary(PlayerState& player, const cs_alliance_member_salary& record)
    : ps_(player),
      type_(E_g_alliance_salary_type(record.type)),
      times_(record.times),
      isGet_(record.is_get),
      timer_(record.timer) {}

AllianceMemberSalary::AllianceMemberSalary(PlayerState& player, const g_alliance_salary_type& row)
    : ps_(player), type_(E_g_alliance_salary_type(row.id)) {}

// Without an alliance the level is 0 and a missing row is expected, so the error is logged only
// for a player who has one.
const g_alliance_salary* AllianceMemberSalary::salary() const {
    const std::shared_ptr<AllianceState> alliance = allianceOf(ps_);
    const uint8_t level = alliance ? alliance->part<AllianceBuildings>().levelOf(E_g_alliance_building_type::jinku) : 0;
    const g_alliance_salary* row = g_alliance_salary_k.find(type_, level);
    if (!row && alliance) logError("No salary {} for the jinku of level {}", static_cast<int>(type_), level);
    return row;
}

const g_alliance_salary_type& AllianceMemberSalary::gType() const {
    return g_alliance_salary_type_k.at(type_);
}

// Without a row the needed count is shown as 0.
std::string AllianceMemberSalary::desc() const {
    const g_alliance_salary* row = salary();
    return StringUtil::ToLocal(gType().desc, times(), row ? row->need_times : 0);
}

cs_rewards AllianceMemberSalary::rewards() const {
    const g_alliance_salary* row = salary();
    return row ? RwdUtil::RwdId2CSRwds(row->reward_id) : cs_rewards{};
}

// Reads isGet_ as stored but the count through times(). After the day ends the count drops to 0
// while a claimed salary stays claimed, so even a row with a need_times of 0 cannot be claimed
// twice before the next push. With 5 needed, 4 is refused and 5 passes.
bool AllianceMemberSalary::CanGetRwd() const {
    const g_alliance_salary* row = salary();
    return !isGet_ && row && times() >= row->need_times && !allianceInDebt(ps_);
}

// Debt is handed over separately, so that the refusal can tell it from a count that is too low or
// a salary already claimed.
void AllianceMemberSalary::GetRwd(Answer answered) const {
    requestIf<cs_request_type::alliance_get_salary_rwd>(economyCheck(CanGetRwd(), allianceInDebt(ps_)),
                                                        {static_cast<uint8_t>(type_)}, std::move(answered));
}

// The type is not taken from the record: SalaryUpdate has already used it to find this salary.
void AllianceMemberSalary::Update(const cs_alliance_member_salary& record) {
    times_ = record.times;
    isGet_ = record.is_get;
    timer_ = ServerTimer(record.timer);
    eventUpdate.raise(*this);
}

}  // namespace legions
