// The overlord's place in the random taps: its preliminaries.

#include "support/game/random_taps.h"

namespace legions {
namespace {

const randomTaps::Places places = {
    {"the overlord", randomTaps::byItsButton(E_g_function::overlord), {"Preliminaries"}},
};

}  // namespace
}  // namespace legions
