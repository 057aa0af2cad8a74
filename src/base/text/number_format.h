#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as players read them, in every locale alike. A pattern is empty (the plain form), a letter with a count
// ("D2", "F1", "N0", "P1", "X2", "x") or a picture ("00", "0.##", "#,##0", "0.#%"). Halves round away from zero.
namespace legions {

/// A float counts with 7 significant digits, so 0.1f prints as "0.1".
std::string formatFloat(float value, std::string_view pattern = {});

/// A double counts with 15.
std::string formatDouble(double value, std::string_view pattern = {});

std::string formatInteger(int64_t value, std::string_view pattern = {});
std::string formatUnsigned(uint64_t value, std::string_view pattern = {});

}  // namespace legions
