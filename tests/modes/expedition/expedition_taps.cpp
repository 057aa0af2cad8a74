// The expedition's place in the random taps: its first battle fought to its result.

#include "support/game/random_taps.h"

namespace legions {
namespace {

const randomTaps::Places places = {
    {"the expedition",
     randomTaps::byItsButton(E_g_function::expedition),
     {"m_Grid/1", "<battle>", "<wait>UI_Expedition_BattleResult"}},
};

}  // namespace
}  // namespace legions
