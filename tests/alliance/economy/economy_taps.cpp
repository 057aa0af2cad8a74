// The alliance's economy in the random taps: its task board, from which the hand-in opens, and the wishes.

#include "support/game/journey.h"
#include "support/game/random_taps.h"

namespace legions {
namespace {

const randomTaps::Places places = {
    {"the alliance's tasks", randomTaps::byItsButton(E_g_function::alliance_task), {"task_item/m_GetTaskBtn"}},
    {"the alliance's wishes", randomTaps::byItsButton(E_g_function::alliance_wishing), {"m_OpenPatchWindowBtn"}},
};

}  // namespace
}  // namespace legions
