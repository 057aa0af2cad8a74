/*
 * Holds competitions as the client knows them: participants, a brief with its timers and
 * participant map, and the player's own competition, which adds push handlers and events. The
 * brief builds the map and one timer from its record; Competition changes that same protected
 * state and then notifies its listeners.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "base/events/event.h"
#include "core/time/server_timer.h"
#include "protocol/messages/competition.h"

namespace legions {

/// One participant of a competition.
class CompetitionPlayerInfo {
public:
    // Keeps its own copy of the record, so the message it came from may go.
    explicit CompetitionPlayerInfo(const cs_competition_player_info& record) : playerInfo_(record) {}

    uint32_t PlayerId() const { return playerInfo_.player_id; }
    const std::string& Name() const { return playerInfo_.name; }
    uint16_t Level() const { return playerInfo_.level; }
    uint32_t Power() const { return playerInfo_.power; }
    uint32_t Power_Highest() const { return playerInfo_.power_highest; }
    uint8_t VipLevel() const { return playerInfo_.vip; }
    uint8_t RoleId() const { return playerInfo_.role_id; }
    uint32_t IconIndex() const { return playerInfo_.icon_index; }
    uint16_t PlayTimes() const { return playerInfo_.play_times; }
    uint16_t WinTimes() const { return playerInfo_.win_times; }
    uint32_t Score() const { return playerInfo_.score; }
    // Changes this one value and raises no event, as does setRank; telling listeners is left to
    // Competition's handlers.
    void setScore(uint32_t score) { playerInfo_.score = score; }
    uint16_t Rank() const { return playerInfo_.rank; }
    void setRank(uint16_t rank) { playerInfo_.rank = rank; }
    const cs_player_show& ShowInfo() const { return playerInfo_.show_info; }
    const std::string& ServerName() const { return playerInfo_.server_name; }
    const cs_competition_player_info& record() const { return playerInfo_; }

    // Replaces the whole record, score and rank included, so values set through the setters before
    // are lost. The id should stay the same, since the map's key is not changed with it.
    void Update(const cs_competition_player_info& record) { playerInfo_ = record; }

private:
    cs_competition_player_info playerInfo_;
};

using CompetitionPlayerPtr = std::shared_ptr<CompetitionPlayerInfo>;

/// Any competition as listed or looked up: a snapshot that no push reaches.
class CompetitionBrief {
public:
    explicit CompetitionBrief(const cs_competition_brief& record);
    virtual ~CompetitionBrief() = default;

    uint32_t CompetitionGuid() const { return brief_.competition_guid; }
    uint16_t TemplateId() const { return brief_.template_id; }
    uint32_t CreatorId() const { return brief_.creator_id; }
    cs_competition_status Status() const { return brief_.status; }
    // Changes the status alone: no timer is made or dropped. Competition::CompetitionStartup sets
    // status and play timer together.
    void setStatus(cs_competition_status status) { brief_.status = status; }
    /// Made only for a brief built while it registers.
    const std::optional<ServerTimer>& RegisterTimer() const { return registerTimer_; }
    /// Made for a brief built while it plays, or at its start.
    const std::optional<ServerTimer>& PlayTimer() const { return playTimer_; }
    /// By player id.
    const std::map<uint32_t, CompetitionPlayerPtr>& Players() const { return players_; }
    /// The participant of that id, or null.
    CompetitionPlayerInfo* player(uint32_t playerId) const;
    // The player list inside is the one received at construction. Those who enter, quit or change
    // later are found through Players().
    const cs_competition_brief& record() const { return brief_; }

protected:
    cs_competition_brief brief_;
    // Filled by the constructor only, and still there after the competition has started, so
    // Status() tells the phase and not the presence of this timer.
    std::optional<ServerTimer> registerTimer_;
    std::optional<ServerTimer> playTimer_;
    // Copying a brief copies the pointers, so both copies then share the same participant objects.
    std::map<uint32_t, CompetitionPlayerPtr> players_;
};

using CompetitionBriefPtr = std::shared_ptr<CompetitionBrief>;

/// The competition the player takes part in, kept current by the server's pushes, each announced as an event.
class Competition : public CompetitionBrief {
public:
    // The base is built from the brief part, so it chooses its timer and participants by the same
    // rules as a listed competition.
    explicit Competition(const cs_competition& record) : CompetitionBrief(record.brief_info), competition_(record) {}

    void PlayerEnter(const cs_competition_player_info& record);
    void PlayerQuit(const cs_competition_player_info& record);
    void CompetitionStartup(const cs_timer& timer);
    // Only announces: status and timers stay as they are. The same holds for CompetitionEnd.
    void CompetitionRegisterTimeout() { CompetitionRegisterTimeoutEvent.raise(*this); }
    void CompetitionEnd() { CompetitionEndEvent.raise(*this); }
    void UpdatePlayer(const cs_competition_player_info& record);
    void UpdateRanks(const cs_competition_ranks& record);

    Event<const CompetitionPlayerInfo&> PlayerEnterEvent;
    // The reference is sure to be valid only during the call, as the participant has left the map
    // by then. A listener that needs the data later must copy it.
    Event<const CompetitionPlayerInfo&> PlayerQuitEvent;
    Event<> CompetiitonStartupEvent;
    Event<const Competition&> CompetitionRegisterTimeoutEvent;
    Event<const Competition&> CompetitionEndEvent;
    Event<const CompetitionPlayerInfo&> PlayerUpdateEvent;
    // Carries no list; listeners read the new ranks from Players().
    Event<> RanksUpdateEvent;

private:
    // The full record as received; none of the handlers here write to it, so current values come
    // from the base class.
    cs_competition competition_;
};

}  // namespace legions
