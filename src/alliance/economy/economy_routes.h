#pragma once

#include <functional>

#include "tables/enums.h"

namespace legions {

/// Whether what costs the alliance may be done: tells why not, without an alliance or while it is in debt.
bool fundsAllowIt();

/// Opens the function's window only for a member of an alliance, and, unless `evenInDebt`, one not in debt: as a
/// static object beside the window.
class AllianceRoute {
public:
    AllianceRoute(E_g_function function, const char* window, bool evenInDebt = false);
    AllianceRoute(E_g_function function, std::function<void()> open, bool evenInDebt = false);
};

}  // namespace legions
