#include "town/room/room_operations.h"

#include "player/state/operation.h"
#include "player/state/player_feature.h"

namespace legions {
namespace {

const PlayerFeature<RoomOperations> roomOperations;

}  // namespace

void RoomOperations::loginRoom(Outcome done) {
    request<cs_request_type::login_room>({}, std::move(done));
}
void RoomOperations::logoutRoom() {
    request<cs_request_type::logout_room>({}, Outcome());
}

void RoomOperations::get_players_room_info(OutcomeWith<cs_room_players> done) {
    request<cs_request_type::room_players>({}, std::move(done));
}

void RoomOperations::getRoomPlayers(OutcomeWith<cs_room_players> done) {
    get_players_room_info([kept = players_, done = std::move(done)](cs_error error, const cs_room_players& list) {
        if (error == cs_error::ok) *kept = list;
        done(error, list);
    });
}

}  // namespace legions
