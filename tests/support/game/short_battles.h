#pragma once

#include <algorithm>

#include "base/failure.h"
#include "localserver/feature.h"
#include "protocol/codec/streams.h"
#include "support/server/test_server.h"

namespace legions {

/// The server starts the battles of this request as usual, save that one side keeps a single legion, which falls at
/// once: the battle ends within moments, as the attackers win or lose.
template <cs_request_type Type>
void shortenBattles(TestServer& server, bool attackersWin) {
    server.serve<Type>([attackersWin](localserver::Player& player, const RequestParam<Type>& start) {
        const auto& usual = localserver::Features::all().requests.at(Type);
        cs_battle_field_info record;
        if (!codec::decode(usual(player, codec::encode(start)), record)) fail("an undecodable battle");
        auto& losers = (attackersWin ? record.def_player : record.off_player).legions;
        losers.resize(std::min<size_t>(losers.size(), 1));
        return record;
    });
}

}  // namespace legions
