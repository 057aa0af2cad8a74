#pragma once

#include <optional>

#include "player/guide_line/guide_line.h"
#include "player/state/outcome.h"
#include "player/state/state_place.h"
#include "protocol/messages/social.h"
#include "protocol/records_fwd.h"

namespace legions {

class PlayerState;

/// The player's requests about the town's room: `player.feature<RoomOperations>()`.
class RoomOperations {
public:
    static constexpr StatePlace place = after<GuideLine>();
    RoomOperations(PlayerState&, const cs_player_state&) {}

    static void loginRoom(Answer answered = {});
    static void logoutRoom();

    /// Who is in town, the player included.
    static void get_players_room_info(VerdictWith<cs_room_players> answered);
    /// The same, keeping the answer.
    void getRoomPlayers(VerdictWith<cs_room_players> answered);

    /// None until the first list has come.
    const std::optional<cs_room_players>& room_players() const { return *players_; }

private:
    std::shared_ptr<std::optional<cs_room_players>> players_ = std::make_shared<std::optional<cs_room_players>>();
};

}  // namespace legions
