#pragma once

// Tables of limits: each row sets a player at the edge of one, asks once, and tells what a refusal left and what an
// allowed request gave.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>

#include "simulation/records/battle_records.h"
#include "support/server/bare_client.h"
#include "support/server/holdings.h"

namespace legions::localserver {

/// The line-up with its first hero in its first empty place too, as no formation sends it.
inline cs_ba withAHeroTwice(cs_ba lineUp) {
    lineUp.heros.resize(std::max(lineUp.heros.size(), static_cast<size_t>(formationPlaces)));
    const auto hero = std::ranges::find_if(lineUp.heros, [](uint64_t guid) { return guid != 0; });
    *std::ranges::find(lineUp.heros, uint64_t{0}) = *hero;
    return lineUp;
}

/// A row of a table of limits on a fixture `Edge`, which holds a server, its player and a client, and gives `kept()`:
/// all that the world keeps of the player, his records among it.
template <class Edge>
struct LimitRow {
    const char* name;
    /// Sets the player at the edge; it may ask the server what it needs to.
    std::function<void(Edge&)> setUp;
    std::function<cs_error(Edge&)> ask;
    cs_error expected;
    /// Whether the request, allowed, changes what the world keeps of the player; a message to others need not.
    bool moves = true;
};

/// Each row asked on a fresh server: what it is answered; for a refusal, that the player's records and what the world
/// keeps of him are as they were; for a request at the edge that is allowed, that it moved something.
template <class Edge>
void expectEachRow(std::span<const LimitRow<Edge>> rows) {
    for (const LimitRow<Edge>& row : rows) {
        SCOPED_TRACE(row.name);
        Edge edge;
        row.setUp(edge);
        const Holdings held(edge.player);
        const Bytes before = edge.kept();

        const cs_error answer = row.ask(edge);
        EXPECT_EQ(answer, row.expected);
        if (row.expected == cs_error::ok && row.moves) {
            EXPECT_FALSE(edge.kept() == before) << "an allowed request changed nothing";
        } else if (row.expected != cs_error::ok && answer != cs_error::ok) {
            // A request allowed where a refusal was due has failed above: what it changed is no refusal's doing.
            EXPECT_TRUE(holdsAsBefore(edge.player, held));
            EXPECT_TRUE(edge.kept() == before) << "a refusal changed what the world keeps of the player";
        }
    }
}

/// A request of one record, asked by the row's client.
template <class Edge, class Param>
std::function<cs_error(Edge&)> askingOf(cs_request_type type, Param param) {
    return [type, param](Edge& edge) { return edge.client.ask(type, codec::encode(param)); };
}

template <class Edge>
std::function<cs_error(Edge&)> askingOf(cs_request_type type) {
    return [type](Edge& edge) { return edge.client.ask(type); };
}

}  // namespace legions::localserver
