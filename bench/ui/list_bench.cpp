/*
 * Times one engine frame while a recycling list of 10,000 rows scrolls steadily. The screen is
 * parsed from an inline template, the list is given a function that fills a cell for an index, and
 * each round moves the scroll position before running the frame.
 */
#include <benchmark/benchmark.h>

#include "engine/runtime/engine.h"
#include "engine/templates/template.h"
#include "engine/ui/controls/scroll_view.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/recycle_scroller.h"

namespace legions {
namespace {

/// Half a row enters in every frame. Drawing is off.
void scrollingFrameOf10000Rows(benchmark::State& state) {
    constexpr int rows = 10000;
    Node& screen = Template::parse(R"(<Canvas><RecycleList name="list"><ListRow name="row">
        <Icon sprite="star_on"/><Value name="rank" size="* *"/><Value text="12,480" wrap="false"/>
    </ListRow></RecycleList></Canvas>)")
                       ->instantiate();
    auto& list = screen.child("list").get<RecycleScroller>();
    list.Initialize([](Node& cell, int index) { cell.child("rank").get<UIText>().setText(index); },
                    *screen.findDescendant("row"));
    list.Reload(rows);
    int frame = 0;
    for ([[maybe_unused]] const auto round : state) {
        // The position falls from 1 towards 0 in 20,000 steps, two to a row: frame 1 gives
        // 0.99995, frame 19,999 gives 0.00005, and frame 20,000 jumps back to 1.
        list.Scroller().setVerticalNormalizedPosition(1 - static_cast<float>(++frame % (2 * rows)) / (2 * rows));
        Engine::frame(1.0 / 30);
    }
    state.counters["cells"] = static_cast<double>(list.Cells().size());
    state.SetLabel("target 0.3 ms");
    Engine::reset();
}
BENCHMARK(scrollingFrameOf10000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
