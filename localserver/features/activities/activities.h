#pragma once

#include <functional>
#include <optional>

#include "localserver/feature.h"
#include "tables/rows/activity.h"

namespace legions::localserver {

/// The schedule on which every activity begins a fresh run: the start of the server's week.
inline constexpr std::string_view kActivityWeek = "activities";

/// How long a run lasts, and with which of its table's sets.
struct ActivityRun {
    uint32_t seconds = 7 * 86400;
    /// None for the set of its `g_activity_type` row.
    std::optional<uint32_t> setId{};
    uint32_t weight = 0;
};

/// Begins a run now, in place of any that is on, and tells every player online; it closes by itself at its end.
void openActivity(World& world, E_g_activity_type type, ActivityRun run = {});
/// Ends the run that is on, if any, and tells every player online.
void closeActivity(World& world, E_g_activity_type type);
/// A fresh run as long as the last one and of its set, so that progress starts over.
void renewActivity(World& world, E_g_activity_type type);
/// The run that is on; null when none is.
const cs_activity* runOf(World& world, E_g_activity_type type);

/// Hears every run as it ends, at its time, by a close or with a fresh run in its place, before the players are told:
/// the activities that hand out rewards at the end listen, as a static object
/// `const AtRunEnd rewarded([](World& world, const cs_activity& run) { ... });`.
class AtRunEnd {
public:
    using Listener = std::function<void(World&, const cs_activity&)>;

    explicit AtRunEnd(Listener listener);
    ~AtRunEnd();
    AtRunEnd(const AtRunEnd&) = delete;

private:
    Listener listener_;
};

}  // namespace legions::localserver
