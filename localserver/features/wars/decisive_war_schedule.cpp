// When the decisive war is fought, and what the bots do in it. The war opens at the start of each fight span of its
// open days, pauses in each truce span and closes when the spans are over, by the minute; every change is pushed to
// everyone online.
// At each midnight the war's day moves on. While it is open, a bot of either camp fights every few seconds.

#include <algorithm>

#include "base/log.h"
#include "localserver/features/wars/decisive_war.h"
#include "localserver/world/bots.h"
#include "tables/rows.h"
#include "tables/rules/day_times.h"
#include "tables/rules/decisive_war_rules.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Var = E_g_global_var;
using State = cs_jueZhan_state;
using Msg = E_g_jueZhan_msg;

/// How often some bot fights while the war is open.
constexpr double kBotSeconds = 5;
/// A streak that is told to everyone, and the one that ends a bot's part.
constexpr uint8_t kToldStreak = 6;
constexpr uint8_t kLongestStreak = kLongestDecisiveStreak;

/// A span of the day in minutes, as the schedule runs by the minute.
struct Span {
    int begins = 0;
    int ends = 0;

    /// At its end the next phase begins, so a phase holds the minute it begins and not the one it ends.
    bool runsAt(int minute) const { return begins <= minute && minute < ends; }
};

std::vector<Span> spansOf(Var variable) {
    const DaySpans read = readDaySpans(TableUtil::GetGlobalVarString(variable));
    if (read.problem) logWarning("{} holds no spans of the day: {}", enumName(variable), *read.problem);
    std::vector<Span> spans;
    for (const DaySpan& span : read.spans) spans.push_back({span.begins / 60, span.ends / 60});
    return spans;
}

std::vector<int> openDays() {
    const DaysOfWeek read = readWeekDays(TableUtil::GetGlobalVarString(Var::jueZhan_open_week));
    if (read.problem) logWarning("The decisive war's open days are none: {}", *read.problem);
    return read.days;
}

Recurrence at(int minuteOfDay, const std::vector<int>& days) {
    return {minuteOfDay / 60, minuteOfDay % 60, days};
}

// The phases.

void tellEveryone(World& world) {
    const cs_jueZhan_mgr& mgr = decisiveWarOf(world).mgr;
    for (Player* player : world.players()) {
        if (!player->isBot() && player->online()) player->push<Push::jueZhan_mgr_update>(mgr);
    }
}

const std::vector<Phase>& phases(World& world);

/// Until the next change of phase; none when no span is set.
cs_timer phaseTimer(World& world) {
    std::optional<uint32_t> next;
    for (const Phase& phase : phases(world)) {
        if (const std::optional<uint32_t> stamp = nextTime(world, phase.begins, world.now())) {
            next = std::min(next.value_or(*stamp), *stamp);
        }
    }
    return {.ts = world.now(), .dur = next ? *next - world.now() : 0};
}

void botFights(World& world);
void leaveTheFields(World& world);

void enter(World& world, State state) {
    DecisiveWar& war = decisiveWarOf(world);
    const bool opens = state == State::open && war.mgr.state != State::open;
    if (state == State::close) leaveTheFields(world);
    war.mgr.state = state;
    war.mgr.timer = phaseTimer(world);
    tellEveryone(world);
    if (opens) world.after(kBotSeconds, [&world] { botFights(world); });
}

/// The day of the war: the place of today among the open days of the week, from 1.
uint8_t dayOf(World& world) {
    const std::vector<int> days = openDays();
    uint8_t day = 0;
    for (const int weekDay : days) {
        const std::optional<uint32_t> last = lastTime(world, {0, 0, {weekDay}}, world.now());
        const std::optional<uint32_t> monday = lastTime(world, {0, 0, {1}}, world.now());
        if (last && monday && *last >= *monday) ++day;
    }
    return day;
}

void turnTheDay(World& world) {
    decisiveWarOf(world).mgr.cur_day = dayOf(world);
    tellEveryone(world);
}

/// What the war is in at a minute of an open day: a truce wherever a truce span runs, the fight wherever a fight span
/// does, closed elsewhere.
State stateAt(int minute, const std::vector<Span>& fights, const std::vector<Span>& truces) {
    const auto runs = [minute](const std::vector<Span>& spans) {
        return std::ranges::any_of(spans, [minute](const Span& span) { return span.runsAt(minute); });
    };
    return runs(truces) ? State::truce : runs(fights) ? State::open : State::close;
}

Phase entering(State state, Recurrence when) {
    const char* name = state == State::open ? "fight" : state == State::truce ? "truce" : "close";
    return {name, std::move(when), [state](World& w) { enter(w, state); }};
}

/// The days that follow an open day at midnight, on which the war, still on at 24:00, closes: all but the open days
/// that begin in a span of their own.
std::vector<int> closingAtMidnight(const std::vector<int>& days, State atMidnight) {
    std::vector<int> closing;
    for (const int day : days) {
        const int next = day % 7 + 1;
        const bool goesOn = atMidnight != State::close && std::ranges::find(days, next) != days.end();
        if (!goesOn) closing.push_back(next);
    }
    std::ranges::sort(closing);
    return closing;
}

/// On the open days a phase begins at each minute where the war's state changes, however the spans lie over one
/// another: the war closes where the last of the spans that hold it ends. Read once, when the war is armed.
std::vector<Phase> phasesOfTheTables() {
    const std::vector<int> days = openDays();
    // A week of no open days would be every day to the calendar.
    if (days.empty()) return {};
    const std::vector<Span> fights = spansOf(Var::jueZhan_daily_fight_time);
    const std::vector<Span> truces = spansOf(Var::jueZhan_daily_truce_time);
    std::vector<int> changes;
    for (const std::vector<Span>* spans : {&fights, &truces}) {
        for (const Span& span : *spans) changes.insert(changes.end(), {span.begins, span.ends});
    }
    std::ranges::sort(changes);
    const auto [last, end] = std::ranges::unique(changes);
    changes.erase(last, end);
    std::vector<Phase> phases;
    State before = State::close;
    for (const int minute : changes) {
        if (minute >= 24 * 60) break;
        const State state = stateAt(minute, fights, truces);
        if (state != before) phases.push_back(entering(state, at(minute, days)));
        before = state;
    }
    if (before != State::close)
        phases.push_back(entering(State::close, at(0, closingAtMidnight(days, stateAt(0, fights, truces)))));
    return phases;
}

/// The phases as the war was armed with them.
struct DecisiveWarPhases {
    std::vector<Phase> phases;
};

const std::vector<Phase>& phases(World& world) {
    return world.data<DecisiveWarPhases>().phases;
}

void arm(World& world) {
    DecisiveWar& war = decisiveWarOf(world);
    Calendar& calendar = Calendar::of(world);
    world.data<DecisiveWarPhases>().phases = phasesOfTheTables();
    calendar.add(world, kDecisiveWarSchedule, phases(world));
    calendar.add(world, kDecisiveWarDays, {{"midnight", {0, 0}, turnTheDay}});
    war.mgr.cur_day = dayOf(world);
    // A server that starts within a span is in its phase at once.
    const std::string phase = calendar.phaseOf(world, kDecisiveWarSchedule);
    enter(world, phase == "fight" ? State::open : phase == "truce" ? State::truce : State::close);
}

// The bots.

std::vector<Player*> fighters(World& world) {
    std::vector<Player*> found;
    for (Player* bot : world.bots()) {
        if (bot->state.jueZhan_info.camp_id != 0) found.push_back(bot);
    }
    return found;
}

cs_jueZhan_msg messageOf(const Player& bot, Msg type) {
    const cs_jueZhan_player_info& part = bot.state.jueZhan_info;
    return {.juezhanId = part.jueZhan_id,
            .battlefield_id = part.battlefield_id,
            .type = static_cast<uint8_t>(type),
            .player_id = bot.state.player_info,
            .camp_id = part.camp_id,
            .ts = bot.now()};
}

/// A bot on a field counts among its camp's fighters there, as a player does, until it leaves.
void standOnField(Player& bot, uint8_t fieldId) {
    cs_jueZhan_player_info& part = bot.state.jueZhan_info;
    cs_jueZhan_battlefield& field = fieldOf(bot.world(), part.jueZhan_id, fieldId != 0 ? fieldId : part.battlefield_id);
    uint32_t& count = campOnField(field, part.camp_id).join_num;
    count = fieldId != 0 ? count + 1 : (count == 0 ? 0 : count - 1);
    part.battlefield_id = fieldId;
    tellField(bot.world(), part.jueZhan_id, field);
}

/// When the war closes, the bots' parts end with it.
void leaveTheFields(World& world) {
    for (Player* bot : fighters(world)) {
        if (bot->state.jueZhan_info.battlefield_id == 0) continue;
        bot->data<uint8_t>() = 0;
        standOnField(*bot, 0);
    }
}

/// One battle of a bot on its field: a win against a player of the other camp or the computer, or a loss.
void fightOnce(Player& bot, Player* rival) {
    World& world = bot.world();
    DecisiveWar& war = decisiveWarOf(world);
    cs_jueZhan_player_info& part = bot.state.jueZhan_info;
    if (part.battlefield_id == 0) standOnField(bot, static_cast<uint8_t>(war.random.range(1, 4)));
    uint8_t& streak = bot.data<uint8_t>();
    const bool won = war.random.range(0, 100) < 60;
    if (!won) {
        if (!rival) tellMessage(world, messageOf(bot, Msg::juezhan_msg_defeatedForComputer));
        streak = 0;
        scoreBattle(bot, part.battlefield_id, false, 0);
        return;
    }
    ++streak;
    const g_jueZhan_score* row = g_jueZhan_score_k.find(std::min(streak, kLongestStreak));
    const uint32_t score =
        row ? (rival ? row->player_score + row->player_add_score : row->npc_score + row->npc_add_score) : 0;
    scoreBattle(bot, part.battlefield_id, true, score);
    if (rival) {
        cs_jueZhan_msg beaten = messageOf(bot, Msg::jueZhan_msg_beatPlayer);
        beaten.rival_type = static_cast<uint8_t>(cs_juezhan_rival_type::player);
        beaten.rival_id = rival->state.player_info;
        tellMessage(world, beaten);
    }
    if (streak >= kToldStreak) {
        cs_jueZhan_msg told = messageOf(bot, Msg::jueZhan_msg_lianSheng);
        told.win_times = streak;
        tellMessage(world, told);
    }
    if (streak == kToldStreak) tellMessage(world, messageOf(bot, Msg::juezhan_msg_jinJun));
    if (streak >= kLongestStreak) {
        streak = 0;
        standOnField(bot, 0);
    }
}

/// Some bot fights, and the next one in a few seconds, for as long as the war stays open.
void botFights(World& world) {
    if (!isWarOpen(world)) return;
    DecisiveWar& war = decisiveWarOf(world);
    const std::vector<Player*> all = fighters(world);
    if (!all.empty()) {
        Player& bot = *all[static_cast<size_t>(war.random.range(0, static_cast<int>(all.size())))];
        std::vector<Player*> rivals;
        for (Player* other : all) {
            if (other->state.jueZhan_info.camp_id != bot.state.jueZhan_info.camp_id) rivals.push_back(other);
        }
        const bool againstPlayer = !rivals.empty() && war.random.range(0, 100) < 70;
        Player* rival =
            againstPlayer ? rivals[static_cast<size_t>(war.random.range(0, static_cast<int>(rivals.size())))] : nullptr;
        fightOnce(bot, rival);
    }
    world.after(kBotSeconds, [&world] { botFights(world); });
}

/// The bots take the camps in turn, of the first campaign if the tables hold any.
void enlist(Player& bot) {
    const DecisiveWar& war = decisiveWarOf(bot.world());
    if (war.campaigns.empty()) return;
    const cs_jueZhan& campaign = war.campaigns.begin()->second;
    cs_jueZhan_player_info& part = bot.state.jueZhan_info;
    part.jueZhan_id = campaign.id;
    part.camp_id = campaign.camps[static_cast<size_t>(botOf(bot).rank) % campaign.camps.size()].id;
    for (cs_jueZhan_camp& camp : decisiveWarOf(bot.world()).campaigns.begin()->second.camps) {
        if (camp.id == part.camp_id) ++camp.join_num;
    }
}

const Feature decisiveWarSchedule("decisive war schedule", [](Feature& feature) {
    feature.seedBot(enlist);
    feature.atStart(arm);
});

}  // namespace

bool isDoubleTime(World& world) {
    const int64_t local = int64_t{world.now()} + int64_t{world.timezone} * 3600;
    const auto secondOfDay = static_cast<int>((local % kSecondsOfDay + kSecondsOfDay) % kSecondsOfDay);
    return readDaySpans(TableUtil::GetGlobalVarString(Var::juezhan_double_integral)).holds(secondOfDay);
}

}  // namespace legions::localserver
