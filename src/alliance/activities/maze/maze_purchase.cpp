// The maze's entries that the purchase window sells from the counter of entries.
#include "alliance/activities/maze/maze_entries.h"
#include "player/energy/energy_buy_data.h"

namespace legions {
namespace {

const auto buying = buyMazeTries.fill([](uint8_t count, Answer answered) {
    PlayerState::current().feature<MazeEntries>().request_buy_time(count, std::move(answered));
});

}  // namespace
}  // namespace legions
