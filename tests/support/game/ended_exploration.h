#pragma once

#include <cstdint>
#include <vector>

#include "localserver/world/player.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

/// Explorations that the player finds over on the server when he comes: their time ran out hours ago.
namespace legions::endedExploration {

/// The first party, led by the player's first hero; its lines are the caller's to add.
inline cs_queue firstParty(const localserver::Player& self) {
    cs_queue queue{.end_timer = {.ts = self.now() - 20000, .dur = 14400}, .queue_type = 1, .current_hp = 70, .map = 1};
    queue.hero01_guid = self.state.heros.at(0).guid;
    queue.hero01_temp_id = self.state.heros.at(0).id;
    return queue;
}

/// A line of the first party, the guid-th second after it set out.
inline cs_queue_record line(const localserver::Player& self, uint64_t guid, E_g_explore_result_type result) {
    return {.guid = guid,
            .queue_type = 1,
            .creat_ts = self.now() - 19000 + static_cast<uint32_t>(guid),
            .result = static_cast<uint8_t>(result),
            .event_guid = 1};
}

/// The first party, back with two failures to remedy, in place of any first party there was.
inline void withTwoFailures(localserver::Player& self) {
    cs_queue queue = firstParty(self);
    for (const uint64_t guid : {1u, 2u}) {
        queue.record_list.push_back(line(self, guid, E_g_explore_result_type::failure));
        queue.record_list.back().hp_zj = 10;
    }
    std::erase_if(self.state.explore.queue_list, [](const cs_queue& other) { return other.queue_type == 1; });
    self.state.explore.queue_list.push_back(queue);
}

}  // namespace legions::endedExploration
