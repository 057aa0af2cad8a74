/*
 * Counts the duels won in the current period and decides which win boxes may be opened. The login
 * snapshot fills the counter and the boxes, and two pushes update them later. A box reads the wins
 * and the season through the state that owns it. Nothing is cleared when a period or season ends:
 * old values stop counting because their timers no longer pass.
 */
#include "modes/pvp/rts_pvp_win_box_state.h"

#include <algorithm>
#include <optional>

#include "modes/pvp/pvp_state_new.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr RefusalWords winBoxWords{"ui_failTips_winBox_"};

const PlayerFeature<RtsPvpWinBoxState> winBoxState;
const FeaturePush<cs_s_push_type::rtspvp_update_win_times> handle_times(&RtsPvpWinBoxState::update_times);
const FeaturePush<cs_s_push_type::rtspvp_update_win_box> handle_box(&RtsPvpWinBoxState::update_box_state);

/// Whether a timer still runs and began within the season that started at `seasonStart`.
bool runsInSeason(const ServerTimer& timer, uint32_t seasonStart) {
    // A timer may still run from an earlier season and must not count in this one: for a season
    // started at 1000, a timer begun at 999 fails and one begun at 1000 passes.
    return seasonStart != 0 && !timer.isTimeout() && timer.startTS() >= seasonStart;
}

}  // namespace

WinBoxState::WinBoxState(const g_rtspvp_win_box& row, const RtsPvpWinBoxState& owner, const cs_timer& timer,
                         PlayerState& ps)
    : G_(&row), state_(owner), rest_timer_(timer), ps_(ps) {}

uint16_t WinBoxState::ID() const {
    return G_->id;
}

void WinBoxState::Update_state(bool claimed, const cs_timer& timer) {
    is_already_get_ = claimed;
    rest_timer_ = ServerTimer(timer);
}

bool WinBoxState::Is_already_get() const {
    return runsInSeason(rest_timer_, state_.curSeasonStartTS()) && is_already_get_;
}

WinBoxState::can_get_win_box WinBoxState::can_get() const {
    if (Is_already_get()) return can_get_win_box::already_get;
    // Tested before the wins, because outside a season Win_time gives 0, which would still satisfy
    // a box whose need_win is 0.
    if (state_.curSeasonStartTS() == 0) return can_get_win_box::not_season;
    return state_.Win_time() >= G_->need_win ? can_get_win_box::ok : can_get_win_box::not_meed_win;
}

void WinBoxState::claim(VerdictWith<cs_rewards> cb) const {
    requestIf<cs_request_type::rtspvp_get_win_box>(Verdict::of(can_get(), can_get_win_box::ok, winBoxWords), {G_->id},
                                                   std::move(cb), winBoxWords);
}

RtsPvpWinBoxState::RtsPvpWinBoxState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player),
      win_times_(snapshot.win_times.times),
      showtime_(snapshot.win_times.reset_timer),
      rest_timer_(snapshot.win_times.reset_timer) {
    for (const g_rtspvp_win_box& row : g_rtspvp_win_box_k) {
        allBOX_.try_emplace(row.id, row, *this, snapshot.win_times.reset_timer, player);
    }
    // The claims come after the boxes are built, because update_box_state drops a record whose id
    // is not in the map.
    for (const cs_rtspvp_win_box& claimed : snapshot.win_box) update_box_state(claimed);
}

uint32_t RtsPvpWinBoxState::curSeasonStartTS() const {
    const g_pvp_season* row = ps_.feature<PVPStateNew>().seasonRow();
    return row ? row->start_ts : 0;
}

uint32_t RtsPvpWinBoxState::Win_time() const {
    return runsInSeason(rest_timer_, curSeasonStartTS()) ? win_times_ : 0;
}

const ServerTimer& RtsPvpWinBoxState::Showtime() {
    if (showtime_.isTimeout()) computeShowtime();
    return showtime_;
}

void RtsPvpWinBoxState::computeShowtime() {
    const uint32_t now = ps_.curServerTS();
    if (const uint32_t start = curSeasonStartTS(); start != 0) {
        const uint32_t period =
            static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(E_g_global_var::rtspvp_win_interval_time))) *
            3600;
        // Without a period there is nothing to count down to.
        if (period == 0) return;
        const uint32_t elapsed = now - start;
        // Counts to the next multiple of the period after the season's start: with 24 hours, or
        // 86400 seconds, and 100000 elapsed, 2 * 86400 - 100000 leaves 72800. At an exact multiple
        // a full period begins.
        showtime_ = ServerTimer(now, (elapsed / period + 1) * period - elapsed);
        return;
    }
    // Outside seasons, to the nearest season ahead.
    std::optional<uint32_t> nearest;
    for (const g_pvp_season& row : g_pvp_season_k) {
        // Only later starts pass, which also keeps the unsigned difference from wrapping.
        if (row.start_ts > now && (!nearest || row.start_ts - now < *nearest)) nearest = row.start_ts - now;
    }
    // With no season ahead the timed-out timer stays, so the next Showtime call searches again.
    if (nearest) showtime_ = ServerTimer(now, *nearest);
}

void RtsPvpWinBoxState::update_times(const cs_rtspvp_win_times& record) {
    win_times_ = record.times;
    rest_timer_ = ServerTimer(record.reset_timer);
}

void RtsPvpWinBoxState::update_box_state(const cs_rtspvp_win_box& record) {
    const auto box = allBOX_.find(record.box_id);
    if (box != allBOX_.end()) box->second.Update_state(true, record.reset_timer);
}

}  // namespace legions
