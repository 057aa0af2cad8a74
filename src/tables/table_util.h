#pragma once

#include <string>

#include "tables/enums.h"

namespace legions {

/// The tunable constants of g_global_var. There is no default: one without a row throws std::out_of_range.
struct TableUtil {
    static std::int32_t GetGlobalVarInt(E_g_global_var type);
    static float GetGlobalVarFloat(E_g_global_var type);
    static const std::string& GetGlobalVarString(E_g_global_var type);
};

}  // namespace legions
