// The login activities: the continuous login counts the days logged in without a break, the accumulated login every
// day logged in while the run is on. The server lists their tiers; each is claimed once a run.
#include <algorithm>
#include <array>

#include "localserver/features/activities/activities.h"
#include "localserver/features/tier_activities/runs.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Type = E_g_activity_type;
using namespace tiers;
constexpr uint32_t kDay = 86400;

/// The days that each tier needs, and its rewards.
struct LoginTier {
    uint8_t days;
    uint32_t rewardId;
};
constexpr std::array kTiers{LoginTier{1, 985401}, LoginTier{2, 985402}, LoginTier{3, 985403}, LoginTier{5, 985404}};

cs_activity_login& recordOf(Player& player, Type type) {
    return type == Type::continuous_login ? player.state.continuous_login : player.state.accumulate_login;
}

cs_activity_login freshRecord(Player& player, const cs_activity& run, Type type) {
    cs_activity_login record{.times = 1, .ts = stampIn(player, run), .type = idOf(type)};
    for (size_t i = 0; i < kTiers.size(); ++i) {
        record.rewards.push_back({.id = static_cast<uint16_t>(i + 1),
                                  .reward = listed(rewardSet(kTiers[i].rewardId)),
                                  .need_times = kTiers[i].days,
                                  .type = idOf(type),
                                  .set_id = run.set_id});
    }
    return record;
}

uint32_t daysSince(const Player& player, uint32_t stamp) {
    return (midnightOf(player.world(), player.now()) - midnightOf(player.world(), stamp)) / kDay;
}

/// The days counted today, as the client counts them: a day for each midnight since the record's stamp.
uint32_t daysCounted(const Player& player, const cs_activity_login& record) {
    return record.times + daysSince(player, record.ts);
}

/// Brings the record of the run to today at a login: a later day adds one, and a continuous login that missed a day
/// starts over at one, its claims kept.
void logInToday(Player& player, Type type) {
    cs_activity_login& record = recordOf(player, type);
    const cs_activity* run = runOf(player.world(), type);
    if (!run) {
        record = {};
        return;
    }
    if (!inRun(*run, record.ts) || record.type != idOf(type)) {
        record = freshRecord(player, *run, type);
        return;
    }
    const uint32_t missed = daysSince(player, record.ts);
    if (missed == 0) return;
    record.times = type == Type::continuous_login && missed > 1 ? 1 : record.times + 1;
    record.ts = std::max(player.now(), record.ts);
}

template <Type type>
cs_rewards claimLogin(Player& player, const cs_uint32& id) {
    const cs_activity* run = runOf(player.world(), type);
    require(run != nullptr, cs_error::activity_already_end);
    cs_activity_login& record = recordOf(player, type);
    require(inRun(*run, record.ts), cs_error::login_activite_not_open);
    auto tier = std::ranges::find(record.rewards, id.value, &cs_activity_login_reward::id);
    require(tier != record.rewards.end());
    require(!tier->is_get, cs_error::login_activite_already_get);
    require(daysCounted(player, record) >= tier->need_times, cs_error::login_activite_not_enough);
    tier->is_get = true;
    player.push<Push::login_activite_reward_update>(*tier);
    return grant(player, rewardSet(kTiers.at(tier->id - 1).rewardId));
}

const Feature login("login activities", [](Feature& feature) {
    feature.beforeLogin([](Player& player) {
        logInToday(player, Type::continuous_login);
        logInToday(player, Type::cumulative_login);
    });
    feature.serve<Request::continuous_login_activity_get_rewards>(claimLogin<Type::continuous_login>);
    feature.serve<Request::accumulate_login_activity_get_rewards>(claimLogin<Type::cumulative_login>);
});

}  // namespace
}  // namespace legions::localserver
