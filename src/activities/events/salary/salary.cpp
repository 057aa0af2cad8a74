/*
 * Keeps the day's salary draws and boxes, and checks a draw or a claim before anything is sent.
 * The constructor fills both lists from the login snapshot, and the server's pushes then change
 * them through SalaryAdd and SalaryBoxUpdate. The number of draws made today is not stored here
 * but read from DailyCounters, and it decides which entries of the draw list count. Windows hold
 * the shared states and listen to their events, so a state is updated in place where it exists.
 */
#include "activities/events/salary/salary.h"

#include "player/functions/function_state.h"
#include "player/state/counted.h"
#include "player/state/daily_counters.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/rules/salary_rules.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr RefusalWords salaryWords{"ui_failTips_salary_"};

const PlayerFeature<Salary> salary;

const FeaturePush<cs_s_push_type::salary_add> handle_add(&Salary::SalaryAdd);
const FeaturePush<cs_s_push_type::salary_box_update> handle_box(&Salary::SalaryBoxUpdate);

}  // namespace

SalaryBoxState::SalaryBoxState(const PlayerState& player, const cs_salary_box& record)
    : ps_(player), boxId_(record.box_id), isGet_(record.is_get), timer_(record.timer) {}

// Not claimed, with a timer made from an empty record: isGet is false whatever the timer says,
// since it needs both a running countdown and the flag.
SalaryBoxState::SalaryBoxState(const PlayerState& player, const g_salary_box& row)
    : ps_(player), boxId_(row.id), isGet_(false), timer_(cs_timer{}) {}

const g_salary_box& SalaryBoxState::box() const {
    return g_salary_box_k.at(boxId_);
}

// The first reason that applies is the one told. A box that needs 5 draws, with 3 made, answers
// NotEnoughTimes even when the function is closed too.
SalaryBoxState::E_CanGotBoxRwd SalaryBoxState::CanGotBoxRwd() const {
    if (isGet()) return E_CanGotBoxRwd::Got;
    if (ps_.feature<Salary>().salaryTimes() < box().need_times) return E_CanGotBoxRwd::NotEnoughTimes;
    return FuncIsOpen(ps_, E_g_function::salary) ? E_CanGotBoxRwd::OK : E_CanGotBoxRwd::FunctionNotOpen;
}

void SalaryBoxState::GetBoxRwd(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::get_salary_box_reward>(Verdict::of(CanGotBoxRwd(), E_CanGotBoxRwd::OK, salaryWords),
                                                      {boxId_}, std::move(answered));
}

void SalaryBoxState::Update(const cs_salary_box& record) {
    boxId_ = record.box_id;
    isGet_ = record.is_get;
    timer_ = ServerTimer(record.timer);
    // Raised after all fields are replaced, so listeners read the new state.
    eventUpdate.raise(*this);
}

Salary::Salary(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    for (const cs_salary& draw : snapshot.salary_list)
        salaryList_.insert_or_assign(draw.times, std::make_shared<SalaryState>(draw));
    for (const cs_salary_box& box : snapshot.salary_boxes)
        salaryBoxes_.insert_or_assign(box.box_id, std::make_shared<SalaryBoxState>(player, box));
    // Boxes that the snapshot left out get an unclaimed state. After this each row of the table
    // has one, and the hint and the page rely on that when they look up a box by its row's id.
    for (const g_salary_box& row : g_salary_box_k)
        if (!salaryBoxes_.contains(row.id)) salaryBoxes_.emplace(row.id, std::make_shared<SalaryBoxState>(player, row));
}

std::shared_ptr<SalaryState> Salary::drawOfToday(uint8_t times) const {
    // Refuses numbers beyond today's count, even if the list has them. With 2 draws made today, a
    // draw 3 left from yesterday gives null.
    if (times == 0 || times > salaryTimes()) return nullptr;
    const auto found = salaryList_.find(times);
    return found == salaryList_.end() ? nullptr : found->second;
}

uint8_t Salary::salaryTimes() const {
    return ps_.feature<DailyCounters>().salaryTimes();
}

uint8_t Salary::maxsalaryTimes() const {
    const g_vip* row = g_vip_k.find(ps_.vip());
    return row ? row->salary_times : 0;
}

// Only draws up to today's count: those of an earlier day wait in the list to be replaced.
uint32_t Salary::totalSalaryMoney() const {
    uint32_t total = 0;
    for (uint8_t times = 1; times <= salaryTimes(); ++times)
        if (const auto draw = drawOfToday(times)) total += draw->rewardMoney();
    return total;
}

const g_salary_level* Salary::priceRow(uint32_t times) const {
    return salaryDrawRow(ps_.level(), times);
}

// With 3 draws made and 5 asked, it adds up the rows of draws 4 to 8. Draws without a row add
// nothing, so a level without rows gives an empty map.
OrderedMap<E_g_res_type, uint64_t> Salary::priceOfNext(uint32_t times) const {
    OrderedMap<E_g_res_type, uint64_t> prices;
    const uint32_t done = salaryTimes();
    for (uint32_t k = done + 1; k <= done + times; ++k)
        if (const g_salary_level* row = priceRow(k)) prices[E_g_res_type{row->need_res_type}] += row->need_res_value;
    return prices;
}

// The order of the checks decides which refusal is told: the day's limit comes before the price,
// and the price before the VIP level.
salary_is_ok Salary::check_GetSalaryRwd(uint8_t times, bool useDiamondReal) const {
    if (times == 0) return salary_is_ok::no;
    // The sum is made in int, so it cannot wrap at 255. With 8 made and 10 allowed, five more are
    // 13 and are refused, while two more pass.
    if (salaryTimes() + times > maxsalaryTimes()) return salary_is_ok::no_enough_time;
    for (const auto& [type, total] : priceOfNext(times))
        if (!affords(ps_, type, total, useDiamondReal)) return salary_is_ok::no_enough_resource;
    // A single draw needs no VIP level; any larger number does.
    if (times != 1 && ps_.vip() < TableUtil::GetGlobalVarInt(E_g_global_var::salary_many_times_need))
        return salary_is_ok::no_enough_vip;
    return FuncIsOpen(ps_, E_g_function::salary) ? salary_is_ok::ok : salary_is_ok::FunctionNotOpen;
}

void Salary::GetSalaryRwd(VerdictWith<cs_rewards> answered, uint8_t times) const {
    requestIf<cs_request_type::get_salary_reward>(
        Verdict::of(check_GetSalaryRwd(times, true), salary_is_ok::ok, salaryWords), {times}, std::move(answered));
}

void Salary::SalaryAdd(const cs_salary& record) {
    // A known number keeps its object and only its content changes, so whoever holds the shared
    // pointer sees the new draw.
    if (const auto found = salaryList_.find(record.times); found != salaryList_.end())
        found->second->Update(record);
    else
        salaryList_.emplace(record.times, std::make_shared<SalaryState>(record));
    eventSalaryAdd.raise();
}

// A box without a state changes nothing.
void Salary::SalaryBoxUpdate(const cs_salary_box& record) {
    if (const auto found = salaryBoxes_.find(record.box_id); found != salaryBoxes_.end()) found->second->Update(record);
}

}  // namespace legions
