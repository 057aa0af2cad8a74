// The world boss: on the days that the week's calendar holds it, a fight opens twice a day in which every player,
// bots among them, wears down one row of bosses together. The server keeps their scores, ranks the players, names each
// boss's killer and draws the lucky ones.

#include <algorithm>

#include "base/containers/sort.h"
#include "localserver/features/activities/task_counts.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/player/identity.h"
#include "localserver/features/player/voucher_tasks.h"
#include "localserver/features/social/mail.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/features/tasks/season_pass.h"
#include "localserver/world/bots.h"
#include "localserver/world/calendar.h"
#include "localserver/world/goods.h"
#include "script/fixed/number.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/rules/calendar_rules.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Var = E_g_global_var;

constexpr const char* kSchedule = "world boss";
/// Each midnight the activity may open or close.
constexpr const char* kDaysSchedule = "world boss days";
/// How long a hit stays in the player's reports.
constexpr uint32_t kReportSeconds = 3600;
/// How often a bot hits while the fight is open.
constexpr double kBotHitSeconds = 240;

/// The event of the whole world.
struct WorldBossEvent {
    bool isOpen = false;
    uint32_t openedAt = 0;
    uint32_t closesAt = 0;
    /// How long the last fight lasted, until its close or its last kill.
    uint32_t dur = 0;
    std::vector<cs_worldBoss> bosses;
    /// Scores by player id, in the order of the first hits.
    std::vector<std::pair<uint32_t, uint32_t>> scores;
    std::vector<uint32_t> lucky;
    Random random{2101};
};

/// The boss whose result a player's battle awaits, with the health that its legions began with.
struct WorldBossFight {
    std::optional<uint8_t> bossId;
    /// The boss's legions as the battle began, by which its result is read.
    std::vector<cs_battle_legion_info> legions;
    Random random{2102};
};

uint32_t globalOf(Var variable) {
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

WorldBossEvent& eventOf(World& world) {
    return world.data<WorldBossEvent>();
}

/// The openings of the day: the hour and minute of each.
std::vector<std::pair<int, int>> openings() {
    return {{globalOf(Var::world_boss_open_time1), globalOf(Var::world_boss_open_time1_minute)},
            {globalOf(Var::world_boss_open_time2), globalOf(Var::world_boss_open_time2_minute)}};
}

/// The days of the week, 1 for Monday, on which a slot of the week's calendar holds the world boss. Read afresh each
/// time, so that the days follow the table.
std::vector<int> fightDays() {
    const auto boss = static_cast<uint8_t>(E_g_function::worldBoss);
    std::vector<int> days;
    for (const g_calendar_activity& row : g_calendar_activity_k) {
        for (int day = 1; day <= kCalendarDays; ++day)
            if (calendarHolds(row, day, boss) && std::ranges::find(days, day) == days.end()) days.push_back(day);
    }
    return days;
}

/// When the next fight day begins, or none when the calendar holds the boss on no day.
std::optional<uint32_t> nextFightDay(World& world, uint32_t after) {
    const std::vector<int> days = fightDays();
    if (days.empty()) return std::nullopt;
    return nextTime(world, {0, 0, days}, after);
}

bool isFightDay(World& world, uint32_t stamp) {
    const std::vector<int> days = fightDays();
    if (days.empty()) return false;
    const std::optional<uint32_t> began = lastTime(world, {0, 0, days}, stamp);
    return began && stamp - *began < 86400;
}

/// The next opening on a fight day; none when there is no fight day.
std::optional<uint32_t> nextOpening(World& world) {
    const std::vector<int> days = fightDays();
    if (days.empty()) return std::nullopt;
    std::optional<uint32_t> next;
    for (const auto& [hour, minute] : openings()) {
        const std::optional<uint32_t> time = nextTime(world, {hour, minute, days}, world.now());
        if (time && (!next || *time < *next)) next = time;
    }
    return next;
}

cs_timer timerTo(World& world, std::optional<uint32_t> end) {
    return {.ts = world.now(), .dur = end && *end > world.now() ? *end - world.now() : 0};
}

/// The activity is open on the fight days; on the others it counts down to the next one.
cs_worldBoss_timer shortState(World& world) {
    const WorldBossEvent& event = eventOf(world);
    const bool today = isFightDay(world, world.now());
    return {.activity_is_open = today,
            .activity_open_timer = today ? cs_timer{} : timerTo(world, nextFightDay(world, world.now())),
            .isOpen = event.isOpen,
            .timer = timerTo(world, event.isOpen ? std::optional(event.closesAt) : nextOpening(world))};
}

cs_player_id idOf(World& world, uint32_t playerId) {
    const Player* player = world.findPlayerById(playerId);
    return player ? player->state.player_info : cs_player_id{};
}

/// Every scorer, the highest first and, at one score, the earlier one.
std::vector<cs_worldBoss_player_score> ranking(World& world) {
    std::vector<std::pair<uint32_t, uint32_t>> scores = eventOf(world).scores;
    stableSort(scores, [](const auto& one, const auto& other) { return one.second > other.second; });
    std::vector<cs_worldBoss_player_score> ranks;
    for (const auto& [id, score] : scores) {
        ranks.push_back(
            {.player_id = idOf(world, id), .score = score, .rank = static_cast<uint32_t>(ranks.size() + 1)});
    }
    return ranks;
}

cs_worldBoss_player_score mineOf(World& world, const Player& player) {
    for (const cs_worldBoss_player_score& entry : ranking(world)) {
        if (entry.player_id.id == player.id()) return entry;
    }
    return {.player_id = player.state.player_info};
}

cs_worldBoss_state fullState(Player& player) {
    World& world = player.world();
    const WorldBossEvent& event = eventOf(world);
    std::vector<cs_worldBoss_player_score> ranks = ranking(world);
    const size_t top = std::min<size_t>(3, ranks.size());
    const cs_worldBoss_timer brief = shortState(world);
    cs_worldBoss_state state{.is_open = brief.activity_is_open,
                             .open_timer = brief.activity_open_timer,
                             .state = event.isOpen ? cs_worldBoss_status::start : cs_worldBoss_status::end,
                             .bosses = event.bosses,
                             .timer = brief.timer,
                             .top_three = {ranks.begin(), ranks.begin() + static_cast<ptrdiff_t>(top)},
                             .mine = mineOf(world, player),
                             .dur = event.dur};
    for (const uint32_t id : event.lucky) state.luckyList.push_back({.player_id = idOf(world, id)});
    for (cs_worldBoss& boss : state.bosses) boss.player_id = shownAsNow(world, boss.player_id);
    return state;
}

void tellEveryone(World& world) {
    for (Player* player : world.players()) {
        if (!player->online()) continue;
        player->state.worldBoss_state = shortState(world);
        player->push<Push::worldBoss_state_update>(player->state.worldBoss_state);
    }
}

/// A fresh row of bosses: the first unlocked, each later one once the one before it falls; the first may be swept.
std::vector<cs_worldBoss> freshBosses() {
    std::vector<const g_world_boss*> rows;
    for (const g_world_boss& row : g_world_boss_k) rows.push_back(&row);
    stableSort(rows, [](const g_world_boss* one, const g_world_boss* other) { return one->index < other->index; });
    std::vector<cs_worldBoss> bosses;
    for (const g_world_boss* row : rows) {
        bosses.push_back({.id = row->id,
                          .max_score = row->max_score,
                          .surplus_score = row->max_score,
                          .is_lock = !bosses.empty(),
                          .is_sweep = bosses.empty()});
    }
    return bosses;
}

/// Opens the fight, on a fight day only.
void open(World& world) {
    if (!isFightDay(world, world.now())) return;
    WorldBossEvent& event = eventOf(world);
    event.isOpen = true;
    event.openedAt = world.now();
    event.closesAt = world.now() + globalOf(Var::world_boss_battle_continue_time);
    event.bosses = freshBosses();
    event.scores.clear();
    event.lucky.clear();
    tellEveryone(world);
}

void drawLucky(World& world) {
    WorldBossEvent& event = eventOf(world);
    std::vector<uint32_t> candidates;
    for (const auto& [id, score] : event.scores) candidates.push_back(id);
    const size_t count = std::min<size_t>(globalOf(Var::world_boss_lucky_player_num), candidates.size());
    for (size_t drawn = 0; drawn < count; ++drawn) {
        const auto pick = static_cast<size_t>(event.random.range(0, static_cast<int>(candidates.size())));
        event.lucky.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + static_cast<ptrdiff_t>(pick));
    }
}

/// Mails the rewards of a fight that has closed: the lucky box to each lucky fighter, and the possible rewards to
/// each of the top ranks. Bots have no mailbox.
void mailTheRewards(World& world) {
    const auto mailTo = [&world](uint32_t playerId, const std::string& key, uint32_t rewardId) {
        Player* player = world.findPlayerById(playerId);
        if (player == nullptr || player->isBot()) return;
        sendSystemMail(*player, key, rewardSet(rewardId));
    };
    for (const uint32_t id : eventOf(world).lucky) {
        mailTo(id, "worldBossLucky", globalOf(Var::world_boss_lucky_reward_id));
    }
    for (const cs_worldBoss_player_score& entry : ranking(world)) {
        if (entry.rank > globalOf(Var::world_boss_top_rank_num)) break;
        mailTo(entry.player_id.id, "worldBossRank", globalOf(Var::world_boss_possible_get));
    }
}

void close(World& world) {
    WorldBossEvent& event = eventOf(world);
    if (!event.isOpen) return;
    event.isOpen = false;
    event.dur = world.now() - event.openedAt;
    drawLucky(world);
    mailTheRewards(world);
    tellEveryone(world);
}

cs_worldBoss* bossOf(World& world, uint8_t id) {
    auto& bosses = eventOf(world).bosses;
    const auto boss = std::ranges::find(bosses, id, &cs_worldBoss::id);
    return boss == bosses.end() ? nullptr : &*boss;
}

/// Refuses a hit on a boss that cannot take one now.
cs_worldBoss& attackable(Player& player, uint8_t bossId) {
    World& world = player.world();
    require(eventOf(world).isOpen, cs_error::worldBoss_finished);
    cs_worldBoss* boss = bossOf(world, bossId);
    require(boss != nullptr && !boss->is_lock);
    require(boss->surplus_score != 0, cs_error::worldBoss_is_killed);
    const cs_timer& cooldown = player.state.worldBoss_times.timer;
    require(player.now() >= cooldown.ts + cooldown.dur);
    return *boss;
}

void addScore(World& world, uint32_t playerId, uint32_t score) {
    auto& scores = eventOf(world).scores;
    const auto entry = std::ranges::find(scores, playerId, &std::pair<uint32_t, uint32_t>::first);
    if (entry == scores.end()) {
        scores.emplace_back(playerId, score);
    } else {
        entry->second = cappedSum(entry->second, score);
    }
}

/// Deals the score to the boss; true when it falls by this hit. The next boss then unlocks, and once the last falls
/// the fight is over.
bool deal(Player& player, cs_worldBoss& boss, uint32_t score) {
    World& world = player.world();
    if (boss.surplus_score == 0) return false;
    const uint32_t dealt = std::min(score, boss.surplus_score);
    boss.surplus_score -= dealt;
    addScore(world, player.id(), std::max(dealt, 1u));
    if (boss.surplus_score != 0) return false;
    boss.player_id = player.state.player_info;
    auto& bosses = eventOf(world).bosses;
    const auto next = std::ranges::find_if(bosses, [](const cs_worldBoss& other) { return other.is_lock; });
    if (next != bosses.end()) {
        next->is_lock = false;
    } else {
        world.after(0, [&world] { close(world); });
    }
    return true;
}

/// The tasks count the damage in all and the best rank that the hits have reached.
void countForTasks(Player& player, uint32_t score) {
    using Seven = E_g_sevenDay_activity_type;
    addToDailyTaskCount(player, E_g_daily_task_activity_type::battle_world_boss_time);
    countRoutine(player, E_g_routine_type::wordBoss_time);
    addToSevenDayCount(player, Seven::worldBoss_harm_sum, score);
    const uint32_t rank = mineOf(player.world(), player).rank;
    const uint32_t best = sevenDayCount(player, Seven::worldBoss_Rank);
    if (rank != 0 && (best == 0 || rank < best)) setSevenDayCount(player, Seven::worldBoss_Rank, rank);
    reachVoucherRank(player, E_g_voucher_task_type::worldBoss_Rank, rank);
}

/// Counts the attempt, starts the cooldown that its row gives, and tells the player of the hit.
cs_worldBoss_battle_result settle(Player& player, cs_worldBoss& boss, uint32_t score) {
    const g_world_boss& row = g_world_boss_k.at(boss.id);
    const uint32_t dealt = std::max(score, globalOf(Var::world_boss_score_min));
    const bool killed = deal(player, boss, dealt);
    countForTasks(player, dealt);
    countAmassAims(player, E_g_amass_aim_type::world_boss_battle_times);
    countAmassAims(player, E_g_amass_aim_type::worldBoss_score, dealt);
    if (killed) countAmassAims(player, E_g_amass_aim_type::worldBoss_kill);
    cs_worldBoss_times& times = player.state.worldBoss_times;
    const g_world_boss_times* cooldown = g_world_boss_times_k.find(times.times);
    times.timer = player.timer(cooldown ? cooldown->duration : 0);
    if (times.times < 255 && g_world_boss_times_k.contains(static_cast<uint8_t>(times.times + 1))) ++times.times;
    player.push<Push::worldBoss_times_update>(times);
    const cs_worldBoss_report report{.boss_id = boss.id, .score = score, .timer = player.timer(kReportSeconds)};
    auto& reports = player.state.worldBoss_reports.reports;
    std::erase_if(reports,
                  [&](const cs_worldBoss_report& one) { return player.now() >= one.timer.ts + one.timer.dur; });
    reports.push_back(report);
    player.push<Push::worldBoss_report_new>(report);
    cs_worldBoss_battle_result result{.battle_rwd = grantRewardSet(player, row.battle_reward_id)};
    if (killed) result.kill_rwd = grantRewardSet(player, row.kill_boss_rwd_id);
    return result;
}

int64_t healthOf(const std::vector<cs_battle_legion_info>& legions) {
    int64_t health = 0;
    for (const cs_battle_legion_info& legion : legions) health += legion.fp_hp_max;
    return health;
}

cs_battle_field_info startBattle(Player& player, const cs_worldBoss_battle_start& start) {
    const cs_worldBoss& boss = attackable(player, start.boss_id);
    WorldBossFight& fight = player.data<WorldBossFight>();
    cs_battle_player_info army = armyOf(player, start.battleArray);
    keepLineUp(player, start.battleArray);
    cs_battle_field_info record = makeBattleRecord(E_g_battle_type::worldBoss, g_world_boss_k.at(boss.id).battle_id,
                                                   std::move(army), fight.random);
    fight.bossId = boss.id;
    fight.legions = record.def_player.legions;
    return record;
}

/// The score of a fought battle is the health that the boss's legions lost.
cs_worldBoss_battle_result finishBattle(Player& player, const cs_battle_result& result) {
    WorldBossFight& fight = player.data<WorldBossFight>();
    const auto bossId = std::exchange(fight.bossId, std::nullopt);
    require(bossId.has_value());
    // Never more than the boss's whole health.
    requireRemains(fight.legions, result.remainInfo_def);
    int64_t remaining = 0;
    for (const cs_battle_legion_remainInfo& legion : result.remainInfo_def) remaining += legion.fp_currentHeroHP;
    const int64_t lost = std::max<int64_t>(0, healthOf(fight.legions) - remaining);
    const auto score = static_cast<uint32_t>(FP::Number::fromRaw(lost).toInt());
    // A boss that fell to others meanwhile takes nothing more, but the fight still counts.
    cs_worldBoss* boss = bossOf(player.world(), *bossId);
    require(boss != nullptr);
    return settle(player, *boss, score);
}

/// A sweep scores a tenth of the player's power.
cs_worldBoss_battle_result sweep(Player& player, const cs_uint8& bossId) {
    cs_worldBoss& boss = attackable(player, bossId.value);
    require(boss.is_sweep);
    return settle(player, boss, std::max(1u, player.state.player_info.power / 10));
}

/// The price of a reset after so many: resets past the last row cost what the last row asks.
const g_world_boss_times& resetPriceAt(uint8_t resets) {
    const g_world_boss_times* price = nullptr;
    for (const g_world_boss_times& row : g_world_boss_times_k)
        if (row.id <= resets && (!price || row.id > price->id)) price = &row;
    return price ? *price : g_world_boss_times_k.at(resets);
}

void removeCooldown(Player& player) {
    cs_worldBoss_times& times = player.state.worldBoss_times;
    // Only a cooldown that runs is paid away.
    require(player.now() < times.timer.ts + times.timer.dur);
    const g_world_boss_times& price = resetPriceAt(times.times);
    spend(player, {Goods::resource(E_g_res_type(price.need_res_type), price.need_res_num)});
    times.timer = player.timer(0);
    player.push<Push::worldBoss_times_update>(times);
}

cs_worldBoss_rank_list rankList(Player& player) {
    return {ranking(player.world())};
}

/// A bot hits the current boss now and then while the fight is open.
void botHits(Player& bot) {
    World& world = bot.world();
    if (!eventOf(world).isOpen) return;
    auto& bosses = eventOf(world).bosses;
    const auto boss =
        std::ranges::find_if(bosses, [](const cs_worldBoss& one) { return !one.is_lock && one.surplus_score != 0; });
    if (boss == bosses.end()) return;
    const auto score = static_cast<uint32_t>(botOf(bot).random.range(100, 500));
    deal(bot, *boss, score);
}

/// A server that starts within a fight opens it at once, to close at its usual time.
void openIfUnderway(World& world) {
    const uint32_t lasts = globalOf(Var::world_boss_battle_continue_time);
    for (const auto& [hour, minute] : openings()) {
        const std::optional<uint32_t> opened = lastTime(world, {hour, minute}, world.now());
        if (!opened || world.now() >= *opened + lasts || !isFightDay(world, *opened)) continue;
        open(world);
        eventOf(world).openedAt = *opened;
        eventOf(world).closesAt = *opened + lasts;
        return;
    }
}

void arm(World& world) {
    std::vector<Phase> phases;
    const uint32_t lasts = globalOf(Var::world_boss_battle_continue_time) / 60;
    int number = 0;
    for (const auto& [hour, minute] : openings()) {
        const std::string name = std::to_string(++number);
        const int closes = (hour * 60 + minute + static_cast<int>(lasts)) % (24 * 60);
        phases.push_back({"open " + name, {hour, minute}, open});
        phases.push_back({"close " + name, {closes / 60, closes % 60}, close});
    }
    Calendar::of(world).add(world, kSchedule, std::move(phases));
    Calendar::of(world).add(world, kDaysSchedule, {{"day", {0, 0}, tellEveryone}});
    openIfUnderway(world);
}

const Feature worldBoss("world boss", [](Feature& feature) {
    feature.atStart(arm);
    feature.beforeLogin([](Player& player) { player.state.worldBoss_state = shortState(player.world()); });
    feature.seedBot([](Player& bot) { actEvery(bot, kBotHitSeconds, botHits); });
    feature.serve<Request::worldBoss_state>(fullState, E_g_function::worldBoss);
    feature.serve<Request::worldBoss_battle_start>(startBattle, E_g_function::worldBoss);
    feature.serve<Request::worldBoss_battle_result>(finishBattle, E_g_function::worldBoss);
    feature.serve<Request::worldBoss_battle_sweep>(sweep, E_g_function::worldBoss);
    feature.serve<Request::worldBoss_remove_times_dur>(removeCooldown, E_g_function::worldBoss);
    feature.serve<Request::worldBoss_rank_list>(rankList, E_g_function::worldBoss);
});

}  // namespace
}  // namespace legions::localserver
