/*
 * Builds a competition's state from a server record and applies later pushes to it. Each handler
 * changes the data first and raises its event afterwards, so listeners read the new state.
 */
#include "modes/competition/competition.h"

namespace legions {

CompetitionBrief::CompetitionBrief(const cs_competition_brief& record) : brief_(record) {
    // The record's `use_loc` is not for these timers: both run on the server's clock.
    if (record.status == cs_competition_status::register_)
        registerTimer_.emplace(record.register_timer.ts, record.register_timer.dur);
    else
        playTimer_.emplace(record.play_timer.ts, record.play_timer.dur);
    // Keyed by id, so a participant listed twice keeps the later record.
    for (const cs_competition_player_info& player : record.players)
        players_[player.player_id] = std::make_shared<CompetitionPlayerInfo>(player);
}

CompetitionPlayerInfo* CompetitionBrief::player(uint32_t playerId) const {
    const auto found = players_.find(playerId);
    return found == players_.end() ? nullptr : found->second.get();
}

void Competition::PlayerEnter(const cs_competition_player_info& record) {
    auto entry = std::make_shared<CompetitionPlayerInfo>(record);
    // An id already present gets a new object, and the event is raised again; pointers taken
    // earlier keep the old one.
    players_[record.player_id] = entry;
    PlayerEnterEvent.raise(*entry);
}

void Competition::PlayerQuit(const cs_competition_player_info& record) {
    const auto found = players_.find(record.player_id);
    if (found == players_.end()) return;
    // This copy keeps the participant alive for the event after the erase. Listeners find the
    // player already missing from Players().
    const CompetitionPlayerPtr removed = found->second;
    players_.erase(found);
    PlayerQuitEvent.raise(*removed);
}

void Competition::CompetitionStartup(const cs_timer& timer) {
    brief_.status = cs_competition_status::play;
    brief_.play_timer = timer;
    if (playTimer_)
        *playTimer_ = ServerTimer(timer.ts, timer.dur);
    else
        playTimer_.emplace(timer.ts, timer.dur);
    CompetiitonStartupEvent.raise();
}

void Competition::UpdatePlayer(const cs_competition_player_info& record) {
    CompetitionPlayerInfo* entry = player(record.player_id);
    if (entry == nullptr) return;
    // Overwrites the shared object in place, so holders of its pointer see the change. Unknown ids
    // raise no event.
    entry->Update(record);
    PlayerUpdateEvent.raise(*entry);
}

void Competition::UpdateRanks(const cs_competition_ranks& record) {
    for (const cs_competition_rank& rank : record.ranks) {
        // Ids not found are skipped, and participants not named keep their rank. The event comes
        // once, after the whole list.
        if (CompetitionPlayerInfo* entry = player(rank.player_id)) entry->setRank(rank.rank);
    }
    RanksUpdateEvent.raise();
}

}  // namespace legions
