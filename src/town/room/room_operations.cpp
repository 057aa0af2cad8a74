/*
 * Sends the requests for entering and leaving the town's room and for its list of players, and
 * keeps the latest list granted to getRoomPlayers().
 */
#include "town/room/room_operations.h"

#include "player/state/operation.h"
#include "player/state/player_feature.h"

namespace legions {
namespace {

const PlayerFeature<RoomOperations> roomOperations;

}  // namespace

void RoomOperations::loginRoom(Answer answered) {
    request<cs_request_type::login_room>({}, std::move(answered));
}
void RoomOperations::logoutRoom() {
    request<cs_request_type::logout_room>({}, Answer());
}

void RoomOperations::get_players_room_info(VerdictWith<cs_room_players> answered) {
    request<cs_request_type::room_players>({}, std::move(answered));
}

void RoomOperations::getRoomPlayers(VerdictWith<cs_room_players> answered) {
    // The callback shares the slot instead of holding `this`. A refusal leaves the earlier list,
    // and the caller hears of it either way.
    get_players_room_info(
        [kept = players_, answered = std::move(answered)](const Verdict& verdict, const cs_room_players& list) {
            if (verdict.done()) *kept = list;
            answered(verdict, list);
        });
}

}  // namespace legions
