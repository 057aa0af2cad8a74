// The seven days in the random taps: a later day's labels, its half-price offer and the final heroes.

#include "support/game/random_taps.h"

namespace legions {
namespace {

const randomTaps::Places places = {
    {"the seven days",
     randomTaps::byItsButton(E_g_function::sevenDayActivities),
     {"day_2", "panel_2/label_2", "m_HalfPrice/m_Button", "m_ShowFinal"}},
};

}  // namespace
}  // namespace legions
