#pragma once

#include <memory>

#include "base/containers/ordered_map.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/routine.h"
#include "tables/rows_fwd.h"

namespace legions {

/// One of today's salary draws: its number in the day, the money it paid and whether the server doubled it.
class SalaryState {
public:
    explicit SalaryState(const cs_salary& record) : state_(record) {}

    uint8_t times() const { return state_.times; }
    uint32_t rewardMoney() const { return state_.reward_money; }
    bool isDouble() const { return state_.is_double; }

    void Update(const cs_salary& record) { state_ = record; }

private:
    cs_salary state_;
};

/// A salary box, opened by so many draws in a day and claimed once; its claim lasts as long as its countdown.
class SalaryBoxState {
public:
    LEGIONS_MEMBER_ENUM(E_CanGotBoxRwd, int, OK, Got, NotEnoughTimes, FunctionNotOpen);

    SalaryBoxState(const PlayerState& player, const cs_salary_box& record);
    /// A box that the server has told of no claim.
    SalaryBoxState(const PlayerState& player, const g_salary_box& row);

    uint8_t boxId() const { return boxId_; }
    const ServerTimer& timer() const { return timer_; }
    const g_salary_box& box() const;
    /// Claimed, by a claim whose countdown still runs.
    bool isGet() const { return !timer_.isTimeout() && isGet_; }

    E_CanGotBoxRwd CanGotBoxRwd() const;
    /// Refused at once, and nothing sent, unless `CanGotBoxRwd` is `OK`.
    void GetBoxRwd(VerdictWith<cs_rewards> answered) const;

    void Update(const cs_salary_box& record);

    Event<const SalaryBoxState&> eventUpdate;

private:
    const PlayerState& ps_;
    uint8_t boxId_;
    bool isGet_;
    ServerTimer timer_;
};

/// Whether a salary draw of so many at once may be sent.
LEGIONS_ENUM(salary_is_ok, int, ok, no_enough_vip, no_enough_resource, no_enough_time, no, FunctionNotOpen);

/// The daily salary: today's draws, the boxes that their number opens, and the checks of a draw. Each draw costs what
/// its row of the player's level asks, and the server decides what it pays.
class Salary : public Owner {
public:
    using Draws = OrderedMap<uint8_t, std::shared_ptr<SalaryState>>;
    using Boxes = OrderedMap<uint8_t, std::shared_ptr<SalaryBoxState>>;
    static constexpr StatePlace place = readsNoState;

    Salary(PlayerState& player, const cs_player_state& snapshot);

    /// Draws by their number in the day. A draw of an earlier day stays until today's draw of its number replaces it:
    /// only those up to `salaryTimes` are today's.
    const Draws& salaryList() const { return salaryList_; }
    /// Today's draw of that number; null for none.
    std::shared_ptr<SalaryState> drawOfToday(uint8_t times) const;
    const Boxes& salaryBoxes() const { return salaryBoxes_; }

    /// The draws made today; 0 once the day's counters have run out.
    uint8_t salaryTimes() const;
    /// The draws allowed a day at the player's VIP level.
    uint8_t maxsalaryTimes() const;
    /// The money of today's draws.
    uint32_t totalSalaryMoney() const;

    /// A draw of `times` at once; `useDiamondReal` lets real diamonds stand in for diamonds.
    salary_is_ok check_GetSalaryRwd(uint8_t times, bool useDiamondReal) const;
    /// Sends the draw when the check with real diamonds allowed passes; else answers its refusal at once.
    void GetSalaryRwd(VerdictWith<cs_rewards> answered, uint8_t times) const;

    /// The row that prices and pays the draw of that number today, a draw past the table's last as the last; none for
    /// a level without rows.
    const g_salary_level* priceRow(uint32_t times) const;
    /// What the next `times` draws cost together, in each currency that their rows ask, in the order first asked:
    /// what the server takes. Summed in 64 bits, so that prices past what 32 bits hold cost more than anyone has.
    OrderedMap<E_g_res_type, uint64_t> priceOfNext(uint32_t times) const;

    void SalaryAdd(const cs_salary& record);
    void SalaryBoxUpdate(const cs_salary_box& record);

    Event<> eventSalaryAdd;

private:
    const PlayerState& ps_;
    Draws salaryList_;
    Boxes salaryBoxes_;
};

}  // namespace legions
