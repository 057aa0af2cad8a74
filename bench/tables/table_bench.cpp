/*
 * Times the loading of 100,000 encoded rows into a program-wide table, once with short numeric
 * rows and once with texts. Both benchmarks pass their table and a row maker to one template,
 * which encodes the rows before the clock starts.
 */
#include <benchmark/benchmark.h>

#include "tables/files/table_file.h"
#include "tables/rows/rewards.h"
#include "tables/rows/role.h"

namespace legions {
namespace {

constexpr std::uint32_t rowCount = 100'000;

template <class Row, class MakeRow>
void measureLoading(benchmark::State& state, ListTable<Row>& table, MakeRow makeRow) {
    TableFile<Row> rows;
    for (std::uint32_t i = 0; i < rowCount; ++i) rows.records.push_back(makeRow(i));
    const Bytes file = codec::encode(rows);
    for (auto _ : state) {
        table.load(file);
        // The check and the clearing stay off the clock, and each load starts from an empty table.
        state.PauseTiming();
        if (table.size() != rowCount) state.SkipWithError("rows were lost");
        table.clear();
        state.ResumeTiming();
    }
    state.SetLabel("target 60 ms");
}

void load100kRewardRows(benchmark::State& state) {
    // Row 5 becomes {1, 1, 1, 5, 5}: four rows in turn share the first value and differ in the
    // second.
    measureLoading(state, g_rewards_k, [](std::uint32_t i) { return g_rewards{i / 4, std::uint8_t(i % 4), 1, i, 5}; });
}

void load100kTexts(benchmark::State& state) {
    measureLoading(state, loc_text_k, [](std::uint32_t i) {
        return loc_text{"ui_window_label_" + std::to_string(i), "A sentence of ordinary length.", "一句普通长度的话。"};
    });
}

BENCHMARK(load100kRewardRows)->Unit(benchmark::kMillisecond);
BENCHMARK(load100kTexts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
