#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace legions {

/// Gives the value of a name in a formula, or throws.
using FormulaNames = std::function<double(const std::string& name)>;

/// Works out numbers and names joined by + - * / % and parentheses. Throws std::runtime_error.
double evaluateFormula(std::string_view formula, const FormulaNames& names);

/// Replaces every $(formula) in `text` by its value.
std::string expandFormulas(std::string_view text, const FormulaNames& names);

}  // namespace legions
