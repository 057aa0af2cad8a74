// Timed activities: each type of `g_activity_type` that the server opens runs a week, renewed at the week's start.
#include "localserver/features/activities/activities.h"

#include "localserver/features/activities/activity_pictures.h"

namespace legions::localserver {
namespace {

using Type = E_g_activity_type;

/// Monday, midnight.
const Recurrence kWeekStart{0, 0, {1}};

struct Runs {
    std::map<Type, cs_activity> on;
    /// The last run of each type, kept after a close so that it can be renewed.
    std::map<Type, cs_activity> last;
};

Runs& runsOf(World& world) {
    return world.data<Runs>();
}

uint32_t endOf(const cs_activity& run) {
    return run.end_timer.ts + run.end_timer.dur;
}

std::vector<const AtRunEnd::Listener*>& endListeners() {
    static std::vector<const AtRunEnd::Listener*> registered;
    return registered;
}

void ended(World& world, const cs_activity& run) {
    for (const AtRunEnd::Listener* listener : endListeners()) (*listener)(world, run);
}

void tellEveryone(World& world, const auto& tell) {
    for (Player* player : world.players()) tell(*player);
}

/// A run that began at `start`, as the client reads it: it counts as started once its first timer has run out.
cs_activity runFrom(Type type, uint32_t start, const ActivityRun& run) {
    const g_activity_type& row = g_activity_type_k.at(type);
    return {.type = idOf(type),
            .start_timer = {.ts = start, .dur = 0},
            .end_timer = {.ts = start, .dur = run.seconds},
            .weight = run.weight,
            .is_new = true,
            .set_id = run.setId.value_or(row.set_id),
            .url = row.isactivity_bonus != 0 ? activityPictureUrl(type) : std::string()};
}

void begin(World& world, const cs_activity& run) {
    const auto type = static_cast<Type>(run.type);
    Runs& runs = runsOf(world);
    if (const auto replaced = runs.on.find(type); replaced != runs.on.end()) ended(world, replaced->second);
    runs.on[type] = runs.last[type] = run;
    tellEveryone(world, [&](Player& player) { player.push<cs_s_push_type::activity_new>(run); });
    world.at(endOf(run), [&world, type, end = endOf(run)] {
        const cs_activity* on = runOf(world, type);
        if (on && endOf(*on) == end) closeActivity(world, type);
    });
}

/// Every type that the client keeps a state for runs from the start of the present week.
void openTheWeek(World& world) {
    const uint32_t start = *lastTime(world, kWeekStart, world.now());
    const uint32_t end = *nextTime(world, kWeekStart, world.now());
    for (const g_activity_type& row : g_activity_type_k) {
        if (row.need_gm != 0) begin(world, runFrom(static_cast<Type>(row.id), start, {.seconds = end - start}));
    }
}

void armTheWeek(World& world) {
    openTheWeek(world);
    Calendar::of(world).add(world, std::string(kActivityWeek), {{"week", kWeekStart, openTheWeek}});
}

/// The snapshot lists what is on; a run that began before the login is no news to the client.
void listRuns(Player& player) {
    player.state.activities.clear();
    for (const auto& [type, run] : runsOf(player.world()).on) {
        cs_activity& listed = player.state.activities.emplace_back(run);
        listed.is_new = false;
    }
}

const Feature activities("activities", [](Feature& feature) {
    feature.atStart(armTheWeek);
    feature.beforeLogin(listRuns);
});

}  // namespace

void openActivity(World& world, Type type, ActivityRun run) {
    begin(world, runFrom(type, world.now(), run));
}

void closeActivity(World& world, Type type) {
    const auto found = runsOf(world).on.find(type);
    if (found == runsOf(world).on.end()) return;
    const cs_activity run = found->second;
    runsOf(world).on.erase(found);
    ended(world, run);
    tellEveryone(world, [&](Player& player) { player.push<cs_s_push_type::activity_close>({idOf(type)}); });
}

void renewActivity(World& world, Type type) {
    const auto last = runsOf(world).last.find(type);
    if (last == runsOf(world).last.end()) return openActivity(world, type);
    openActivity(world, type,
                 {.seconds = last->second.end_timer.dur, .setId = last->second.set_id, .weight = last->second.weight});
}

const cs_activity* runOf(World& world, Type type) {
    const auto found = runsOf(world).on.find(type);
    return found == runsOf(world).on.end() ? nullptr : &found->second;
}

AtRunEnd::AtRunEnd(Listener listener) : listener_(std::move(listener)) {
    endListeners().push_back(&listener_);
}

AtRunEnd::~AtRunEnd() {
    std::erase(endListeners(), &listener_);
}

}  // namespace legions::localserver
