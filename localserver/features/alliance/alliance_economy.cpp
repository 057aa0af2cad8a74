// The alliance's everyday economy: donations, the day's activities and their boxes, salaries, the member's shop, the
// buildings and the tasks.
#include "localserver/features/alliance/alliance_economy.h"

#include <algorithm>
#include <array>
#include <limits>

#include "localserver/feature.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/features/tasks/season_pass.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Building = E_g_alliance_building_type;

uint32_t setting(E_g_global_var variable) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(variable));
}

// Going through economyOf matters here: it fills the buildings and tasks and sets the first round
// on alliance.info, which is then copied into the record.
void addToRecord(World&, ServerAlliance& alliance, cs_alliance& record) {
    const AllianceEconomy& economy = economyOf(alliance);
    // A new alliance begins its first round here, after the record took its information.
    record.info.task_round = alliance.info.task_round;
    record.buildings = economy.buildings;
    record.tasks = economy.tasks;
}
const AllianceRecordPart economyRecord(addToRecord);

// Two kinds of record share this list: an activity is kept under its own id with box 0, and a box
// under activity 0 with its own id. The reference points into the player's vector, so a later call
// that adds a record may leave it dangling; fetch it again after such a call.
cs_alliance_member_active& activityRecord(Player& player, uint8_t activeId, uint8_t boxId) {
    std::vector<cs_alliance_member_active>& all = player.state.alliance_data.actives;
    auto found = std::ranges::find_if(
        all, [&](const cs_alliance_member_active& r) { return r.active_id == activeId && r.box_id == boxId; });
    if (found == all.end()) found = all.insert(all.end(), {.active_id = activeId, .box_id = boxId});
    cs_alliance_member_active& record = ofToday(player, *found);
    // ofToday replaces a record of an earlier day with an empty one, which loses its ids too.
    // Without writing them back, the next search would miss the record and add a second.
    record.active_id = activeId;
    record.box_id = boxId;
    return record;
}

// Works as activityRecord does, with the type as the only key: found or added, emptied if its day
// is over, then given its type again.
cs_alliance_member_salary& salaryRecord(Player& player, uint8_t type) {
    std::vector<cs_alliance_member_salary>& all = player.state.alliance_data.salarys;
    auto found = std::ranges::find(all, type, &cs_alliance_member_salary::type);
    if (found == all.end()) found = all.insert(all.end(), {.type = type});
    cs_alliance_member_salary& record = ofToday(player, *found);
    record.type = type;
    return record;
}

// Donations.

void donate(Player& player, const cs_uint8& kind) {
    ServerAlliance& alliance = requireAlliance(player);
    const g_alliance_donate* row = g_alliance_donate_k.find(kind.value);
    require(row != nullptr);
    cs_daily_appointed& counters = countersToday(player);
    // The daily limit is tested before anything is paid. With a limit of 5, the fifth donation
    // passes at a count of 4 and the sixth is refused at 5.
    require(counters.alliance_donate_times < setting(E_g_global_var::alliance_donate_times_max_daily));
    // Payment goes ahead of the reward and the counters, so a refusal for lack of resources
    // changes none of them.
    spend(player, {Goods::resource(E_g_res_type(row->need_res_type), row->need_res_num)});
    grant(player, {Goods::resource(E_g_res_type::alliance_coin, row->reward_coin_num)});
    ++counters.alliance_donate_times;
    // His alliance is the one that lists him among its members.
    uint32_t& contribution = alliance.membership(player.id())->contribution;
    contribution = cappedSum(contribution, row->reward_funds);
    // The same reward_funds go to the member's contribution and to the alliance's funds; the
    // contribution is only a tally and is not drawn on here.
    changeFunds(player.world(), alliance, row->reward_funds);
    addAllianceLog(player.world(), alliance, E_g_alliance_log_type::donation,
                   {player.state.player_info.name, std::to_string(kind.value)});
    raiseActivity(player, E_g_alliance_active::donate);
    countRoutine(player, E_g_routine_type::alliance_donate);
    countAmassAims(player, E_g_amass_aim_type::alliance_donate);
}

// The day's activities.

cs_rewards sign(Player& player) {
    requireFunds(requireAlliance(player));
    const g_alliance_active& row = g_alliance_active_k.at(E_g_alliance_active::sign);
    // The count itself tells whether he has signed: with a max_count of 1, the first request
    // passes at 0, raiseActivity makes it 1, and the next is refused.
    require(activityRecord(player, static_cast<uint8_t>(row.id), 0).times < row.max_count,
            cs_error::alliance_active_already_get);
    raiseActivity(player, E_g_alliance_active::sign);
    // Signing is its own claim: it pays at once, and its row is done for the day.
    cs_alliance_member_active& record = activityRecord(player, static_cast<uint8_t>(row.id), 0);
    // raiseActivity has already pushed the new count, but without this flag, so the record is
    // pushed a second time. The flag also makes claimActivity refuse to pay the same row again.
    record.is_get = true;
    player.push<Push::alliance_active_update>(record);
    return grantRewardSet(player, row.rewards_id);
}

cs_rewards claimActivity(Player& player, const cs_uint16& kind) {
    requireFunds(requireAlliance(player));
    const g_alliance_active* row = g_alliance_active_k.find(E_g_alliance_active(kind.value));
    require(row != nullptr);
    cs_alliance_member_active& record = activityRecord(player, static_cast<uint8_t>(kind.value), 0);
    // Too few times and a reward already taken are refused with different errors, so the count is
    // tested before the flag.
    require(record.times >= row->max_count, cs_error::alliance_active_times_deficiency);
    require(!record.is_get, cs_error::alliance_active_already_get);
    // Marked as taken before the reward is granted, so a repeated request on the same day stops at
    // the check above.
    record.is_get = true;
    player.push<Push::alliance_active_update>(record);
    return grantRewardSet(player, row->rewards_id);
}

cs_rewards openActivityBox(Player& player, const cs_uint8& box) {
    ServerAlliance& alliance = requireAlliance(player);
    requireFunds(alliance);
    const g_alliance_active_box* row = g_alliance_active_box_k.find(box.value);
    require(row != nullptr);
    // The box is measured against the player's own points of the day, which raiseActivity adds up,
    // and not against the alliance's.
    require(countersToday(player).alliance_active >= row->need_integral, cs_error::alliance_active_times_deficiency);
    cs_alliance_member_active& record = activityRecord(player, 0, box.value);
    // For a box, times serves as a mark: 0 is unopened and 1 is opened. ofToday brings it back to
    // 0 on a new day.
    require(record.times == 0, cs_error::alliance_active_already_get);
    record.times = 1;
    player.push<Push::alliance_active_update>(record);
    // What the box holds depends on the level of the yinku building at the moment of opening. If
    // the table has no row for that level, the box still counts as opened and the answer is empty.
    const g_alliance_active_box_rwd* reward =
        g_alliance_active_box_rwd_k.find(box.value, buildingLevel(player.world(), alliance, Building::yinku));
    return reward ? grantRewardSet(player, reward->reward_id) : cs_rewards{};
}

// Salaries.

void claimSalary(Player& player, const cs_uint8& type) {
    ServerAlliance& alliance = requireAlliance(player);
    requireFunds(alliance);
    // The level of the jinku building picks the row, so both the work needed and the reward are
    // those of the level at the time of the claim, not of when the work was done.
    const g_alliance_salary* row = g_alliance_salary_k.find(E_g_alliance_salary_type(type.value),
                                                            buildingLevel(player.world(), alliance, Building::jinku));
    require(row != nullptr);
    cs_alliance_member_salary& record = salaryRecord(player, type.value);
    // raiseSalary goes on counting past need_times, hence the comparison with at least; is_get is
    // what limits the claim to one a day.
    require(record.times >= row->need_times && !record.is_get);
    record.is_get = true;
    player.push<Push::alliance_salary_update>(record);
    grantRewardSet(player, row->reward_id);
    addAllianceLog(player.world(), alliance, E_g_alliance_log_type::salary,
                   {player.state.player_info.name, std::to_string(type.value)});
}

}  // namespace

ServerAlliance& requireAlliance(Player& player) {
    ServerAlliance* alliance = allianceOf(player);
    require(alliance != nullptr, cs_error::alliance_not_in);
    return *alliance;
}

// Funds of exactly 0 are enough; only a negative balance refuses.
void requireFunds(const ServerAlliance& alliance) {
    require(alliance.info.funds >= 0, cs_error::alliance_battle_funds_not_enough);
}

// countersToday supplies the timer, so the daily records follow the same day as the player's other
// daily counters. ofToday compares its ts to tell whether a record is still of this day.
cs_timer dayOf(Player& player) {
    return countersToday(player).timer;
}

// The economy is filled on first use, not when the alliance is created, so code that needs the
// buildings or tasks should come through here and not read the data directly. Repeated calls
// change nothing once both lists have entries and the round is not 0.
AllianceEconomy& economyOf(ServerAlliance& alliance) {
    AllianceEconomy& economy = alliance.data<AllianceEconomy>();
    if (alliance.info.task_round == 0) alliance.info.task_round = 1;
    if (economy.buildings.empty()) {
        for (const g_alliance_building_type& row : g_alliance_building_type_k)
            economy.buildings.push_back({static_cast<uint8_t>(row.id), 1});
    }
    if (economy.tasks.empty()) {
        for (const g_alliance_task_type& row : g_alliance_task_type_k)
            economy.tasks.push_back({static_cast<uint8_t>(row.id), 0});
    }
    return economy;
}

// Gives 0 for a building the alliance has no record of, which is below the level 1 at which
// economyOf starts them.
uint8_t buildingLevel(World&, ServerAlliance& alliance, Building type) {
    const std::vector<cs_alliance_building>& all = economyOf(alliance).buildings;
    const auto found = std::ranges::find(all, static_cast<uint8_t>(type), &cs_alliance_building::building_id);
    return found == all.end() ? 0 : found->level;
}

void changeFunds(World& world, ServerAlliance& alliance, int64_t amount) {
    // Funds stop at what they hold either way: a gain past the top would wrap them round to a debt that refuses every
    // member what the funds pay for.
    using Held = std::numeric_limits<int32_t>;
    // The sum is made in 64 bits and only then narrowed: funds of 2,147,483,000 and a gain of
    // 1,000 give 2,147,484,000, which is held at 2,147,483,647. A loss is held at the lowest
    // 32-bit value in the same way.
    alliance.info.funds =
        static_cast<int32_t>(std::clamp<int64_t>(alliance.info.funds + amount, Held::min(), Held::max()));
    pushAllianceInfo(world, alliance);
}

// Each run schedules the next, so the action repeats without an end of its own. It refers to the
// world by reference and takes the world as an argument; whatever else the action captures must
// stay valid for as long as it repeats.
void atIntervals(World& world, double seconds, std::function<void(World&)> action) {
    world.after(seconds, [&world, seconds, action = std::move(action)]() mutable {
        action(world);
        // Scheduled only after the action has returned, so two runs of one action never overlap.
        // The lambda is mutable so that the action can be moved on to the next run instead of
        // copied.
        atIntervals(world, seconds, std::move(action));
    });
}

std::vector<Player*> botsOf(World& world, const ServerAlliance& alliance) {
    std::vector<Player*> bots;
    for (const AllianceMembership& member : alliance.members) {
        Player* player = world.findPlayerById(member.playerId);
        // Members whom the world does not find are passed over, so the result may be shorter than
        // the list suggests.
        if (player && player->isBot()) bots.push_back(player);
    }
    return bots;
}

// Does nothing for a player without an alliance or a kind without a row, so callers such as donate
// need not check first.
void raiseActivity(Player& player, E_g_alliance_active kind) {
    ServerAlliance* alliance = allianceOf(player);
    const g_alliance_active* row = g_alliance_active_k.find(kind);
    if (!alliance || !row) return;
    cs_alliance_member_active& record = activityRecord(player, static_cast<uint8_t>(kind), 0);
    // At the daily count it stops before any points are added, so further work of this kind brings
    // neither the player nor his standing anything until the next day.
    if (record.times >= row->max_count) return;
    ++record.times;
    player.push<Push::alliance_active_update>(record);
    // The day's activity is held in 16 bits, and stops at their top.
    uint16_t& today = countersToday(player).alliance_active;
    // The sum is made in the wider type before it is narrowed: 65,530 and 10 give 65,540, which is
    // kept as 65,535 and does not wrap to 4.
    today = cappedTo<uint16_t>(cappedSum(today, row->once_rwd_active));
    pushCounters(player);
    if (AllianceMembership* own = alliance->membership(player.id())) {
        // active keeps growing over the days, while todayActive is a copy of the day's counter and
        // so follows its reset.
        own->active = cappedSum(own->active, row->once_rwd_active);
        own->todayActive = countersToday(player).alliance_active;
        pushMemberUpdate(player.world(), *alliance, player.id());
    }
}

// Unlike raiseActivity there is no upper count here; claimSalary decides when the work is enough.
void raiseSalary(Player& player, E_g_alliance_salary_type kind) {
    if (!allianceOf(player)) return;
    cs_alliance_member_salary& record = salaryRecord(player, static_cast<uint8_t>(kind));
    ++record.times;
    player.push<Push::alliance_salary_update>(record);
}

namespace {

/// Funds given to a member feed his alliance; without one there is nothing to feed.
void giveFunds(Player& player, const Goods& goods, cs_rewards& shown) {
    // Goes through changeFunds, so a reward of funds is clamped and told to the members as any
    // other change is. The amount is added to the shown rewards only when an alliance received it.
    ServerAlliance* alliance = allianceOf(player);
    if (!alliance) return;
    changeFunds(player.world(), *alliance, goods.count);
    shown.resources.push_back({static_cast<uint8_t>(goods.id), goods.count});
}

// Registering the funds as a currency lets a reward that contains them end in giveFunds. Only
// giving is defined: spending the funds goes through changeFunds directly.
const Feature economy("alliance economy", [](Feature& feature) {
    feature.currency(E_g_res_type::alliance_funds, {.give = giveFunds});
    feature.serve<Request::alliance_donate>(donate, E_g_function::alliance);
    feature.serve<Request::alliance_sign>(sign, E_g_function::alliance);
    feature.serve<Request::alliance_active_get_rewarad>(claimActivity, E_g_function::alliance);
    feature.serve<Request::alliance_active_box>(openActivityBox, E_g_function::alliance);
    feature.serve<Request::alliance_get_salary_rwd>(claimSalary, E_g_function::alliance);
});

}  // namespace
}  // namespace legions::localserver
