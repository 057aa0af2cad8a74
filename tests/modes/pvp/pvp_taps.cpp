// The duels' places in the random taps: their window, and a duel fought to its result.

#include "support/game/random_taps.h"

namespace legions {
namespace {

const randomTaps::Places places = {
    {"the duels", randomTaps::byItsButton(E_g_function::pvp), {"m_Fight"}},
    {"the duels, fought to the result",
     randomTaps::byItsButton(E_g_function::pvp),
     {"m_Fight", "<picks>", "<wait>BattleStopping_PVP"}},
};

}  // namespace
}  // namespace legions
