/*
 * Keeps the start and end timers of the activities that the server runs, and tells listeners when
 * one opens or closes. The states are made once from the table; the snapshot and later pushes both
 * go through ActivityNew(), which ignores a type without a state. Both timers are set and cleared
 * together, so the queries test only the first before reading both.
 */
#include "player/activities/activity_state.h"

#include "core/session/svr_push_msg.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"

namespace legions {
namespace {

const PlayerFeature<Activities> activities;

const FeaturePush<cs_s_push_type::activity_new> handle_activity_new(&Activities::ActivityNew);

const SvrPushMsg<cs_s_push_type::activity_close> handle_activity_close([](PlayerState& player, const cs_uint8& type) {
    player.feature<Activities>().ActivityClose(E_g_activity_type{type.value});
});

}  // namespace

bool ActivityState::IsStart() const {
    return startTimer_ && startTimer_->isTimeout() && !endTimer_->isTimeout();
}

// With a run from 100 to 200, the stamps 101 to 199 belong to it.
bool ActivityState::InActivity(uint32_t stamp) const {
    return startTimer_ && startTimer_->endTS() < stamp && stamp < endTimer_->endTS();
}

void ActivityState::update(const cs_activity& run) {
    startTimer_.emplace(run.start_timer);
    endTimer_.emplace(run.end_timer);
    weight_ = run.weight;
    advertisementWeight_ = run.advertisement_weight;
    setId_ = run.set_id;
    imageDownloadUrl_ = run.url;
}

// Only the timers go; weights, set id and image address keep the values of the last run.
void ActivityState::close() {
    startTimer_.reset();
    endTimer_.reset();
}

Activities::Activities(PlayerState&, const cs_player_state& snapshot) {
    for (const g_activity_type& row : g_activity_type_k) {
        if (row.need_gm != 0) states_.emplace(E_g_activity_type{row.id}, std::make_shared<ActivityState>(row));
    }
    // Nobody can have subscribed to this object yet, so these calls only fill the states.
    for (const cs_activity& run : snapshot.activities) ActivityNew(run);
}

std::shared_ptr<ActivityState> Activities::find(E_g_activity_type type) const {
    const auto found = states_.find(type);
    return found == states_.end() ? nullptr : found->second;
}

void Activities::ActivityNew(const cs_activity& run) {
    const auto type = static_cast<E_g_activity_type>(run.type);
    const auto state = find(type);
    if (!state) return;
    // Updated before the events, so that listeners already read the new timers.
    state->update(run);
    if (run.is_new) eventStateActivityNew.raise(type);
    eventActivityNew.raise(type);
}

void Activities::ActivityClose(E_g_activity_type type) {
    const auto state = find(type);
    if (!state) return;
    state->close();
    eventActivityClose.raise(type);
}

}  // namespace legions
