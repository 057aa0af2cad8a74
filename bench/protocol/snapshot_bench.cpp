/*
 * Measures how fast an encoded player state of 500 heroes decodes, beside two yardsticks on the
 * same content: Protocol Buffers parsing a mirrored message, and a bare copy of the encoded bytes.
 * The benchmarks share one state and prepare their input before the timed loop. The anchors at the
 * end pair the times, which the reporter prints as ratios.
 */
#include <benchmark/benchmark.h>

#include "bench/anchors.h"
#include "protocol/codec/streams.h"
#include "protocol/messages/snapshot.h"
#include "snapshot_mirror.h"

namespace legions {
namespace {

// The lists are sized but keep default elements, so two heroes differ only in their guid.
cs_hero grownHero(std::uint64_t guid) {
    cs_hero hero{.guid = guid, .id = 101, .level = 60};
    hero.passively_skill_l.resize(4);
    hero.passively_skills_guarantee_replace.resize(2);
    hero.passively_skills_guarantee_levelup.resize(2);
    hero.destiny_list.resize(6);
    hero.equip_l.resize(4);
    hero.weapon_l.resize(2);
    hero.soldiers_list.resize(2);
    hero.magic_item.resize(4);
    return hero;
}

// Built on the first call and then shared, so that it is made once for the whole program.
const cs_player_state& snapshotOf500Heroes() {
    static const cs_player_state snapshot = [] {
        cs_player_state made;
        for (std::uint64_t guid = 1; guid <= 500; ++guid) made.heros.push_back(grownHero(guid));
        return made;
    }();
    return snapshot;
}

void decodeSnapshotOf500Heroes(benchmark::State& state) {
    const Bytes bytes = codec::encode(snapshotOf500Heroes());
    for (auto _ : state) {
        // A fresh target each round, so that no round decodes into room that an earlier one has
        // already allocated.
        cs_player_state decoded;
        if (!codec::decode(bytes, decoded)) state.SkipWithError("the snapshot did not decode");
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
    state.SetLabel("target 300 MB/s, a tenth of Protocol Buffers' time");
}

/// The same content, decoded by Protocol Buffers from their own encoding into a message of the same shape.
void decodeItWithProtocolBuffers(benchmark::State& state) {
    snapshot_mirror::cs_player_state mirrored;
    mirror(snapshotOf500Heroes(), mirrored);
    const std::string bytes = mirrored.SerializeAsString();
    for (auto _ : state) {
        snapshot_mirror::cs_player_state decoded;
        if (!decoded.ParseFromString(bytes)) state.SkipWithError("the mirror did not decode");
        benchmark::DoNotOptimize(decoded);
    }
    // These are the bytes of the other encoding, so compare the two decoders by time, not by bytes
    // per second.
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
    state.SetLabel("anchor");
}

/// No decoding at all: a copy of our encoding's bytes.
void copyItsBytes(benchmark::State& state) {
    const Bytes bytes = codec::encode(snapshotOf500Heroes());
    for (auto _ : state) {
        Bytes copy = bytes;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
    state.SetLabel("anchor");
}

BENCHMARK(decodeSnapshotOf500Heroes)->Unit(benchmark::kMicrosecond);
BENCHMARK(decodeItWithProtocolBuffers)->Unit(benchmark::kMicrosecond);
BENCHMARK(copyItsBytes)->Unit(benchmark::kMicrosecond);
// Both names must match the registered functions: the reporter looks them up by name, and prints
// no ratio when either has no figure, as under a filter.
const BenchAnchor beyondProtocolBuffers("decodeSnapshotOf500Heroes", "decodeItWithProtocolBuffers");
const BenchAnchor beyondACopy("decodeSnapshotOf500Heroes", "copyItsBytes");

}  // namespace
}  // namespace legions
