// The town's place in the random taps: the town itself, where the governor's talk presents a hero.

#include "support/game/random_taps.h"

namespace legions {
namespace {

const randomTaps::Places places = {
    {"the town, at the governor's talk", {}, {"<talk>3", "UI_Talk", "UI_Talk"}},
};

}  // namespace
}  // namespace legions
