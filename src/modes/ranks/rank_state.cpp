#include "modes/ranks/rank_state.h"

#include <algorithm>

#include "player/identity/player_info.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/table_util.h"

namespace legions {
namespace {

const PlayerFeature<RankWorships> rankWorships;
/// A refused worship, whose one reason from the server is a player who has left the board.
constexpr RefusalWords worshipWords{"ui_rank_message_", "ui_rank_message_player_not_on_rank"};

/// The server's "no such player on the board" is told as the board tells a player who is not on it.
Verdict worshipVerdict(const Verdict& verdict) {
    return withOwnRows(verdict, worshipWords, {{cs_error::rank_worship_not_exist, "player_not_on_rank"}});
}
const FeaturePush<cs_s_push_type::rank_worship_update> handle_worship_update(&RankWorships::update);

}  // namespace

RankWorships::RankWorships(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), worships_(snapshot.rank_worships) {}

bool RankWorships::look_worship_player(uint32_t playerId) const {
    // Each entry is the player worshipped and when; the list may still hold the days before.
    const uint32_t today = ps_.zeroTS();
    return std::ranges::any_of(worships_.worship_players, [&](const cs_uint32_double& done) {
        return done.value1 == playerId && done.value2 > today;
    });
}

int RankWorships::worshipsPerDay() {
    return std::max(0, TableUtil::GetGlobalVarInt(E_g_global_var::rank_worship_count));
}

int RankWorships::worshipsLeft() const {
    return std::max(0, worshipsPerDay() - ps_.daily().rankWorshipTimes());
}

void RankWorships::show_rank_req(E_g_ranks_type type, uint8_t page, VerdictWith<cs_rank_list> answered) {
    request<cs_request_type::show_rank_request>({.type = static_cast<uint8_t>(type), .page = page},
                                                std::move(answered));
}

void RankWorships::rank_alliance_pape(uint32_t allianceGuid, uint32_t page,
                                      VerdictWith<cs_rank_alliance_list> answered) {
    request<cs_request_type::show_alliance_rank_pape>({.value1 = allianceGuid, .value2 = page}, std::move(answered));
}

Verdict RankWorships::canWorship(uint32_t playerId) const {
    if (playerId == ps_.playerInfo().id()) return Refusal(worshipWords, std::string("player_not_on_rank"));
    if (look_worship_player(playerId)) return Refusal(worshipWords, std::string("already_worship"));
    if (worshipsLeft() <= 0) return Refusal(worshipWords, std::string("not_enough_worshipCnt"));
    return {};
}

void RankWorships::rank_worship(E_g_ranks_type type, uint32_t playerId, Answer answered) const {
    requestIf<cs_request_type::rank_worship>(
        canWorship(playerId), {.type = static_cast<uint8_t>(type), .player_id = playerId},
        [answered = std::move(answered)](const Verdict& verdict) { answered(worshipVerdict(verdict)); }, worshipWords);
}

void RankWorships::update(const cs_rank_worship_list& record) {
    worships_ = record;
    eventRankWorshipUpdate.raise();
}

}  // namespace legions
