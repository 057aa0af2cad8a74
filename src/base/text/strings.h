#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace legions {

std::string_view trim(std::string_view text);

/// Splits at every separator; empty pieces are kept, so there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);

/// Splits at runs of any of the separators; there are no empty pieces.
std::vector<std::string> splitWords(std::string_view text, std::string_view separators = " \t\r\n");

std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These change ASCII letters only, whatever the locale.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// The whole text, white space around it apart, must be the number.
std::optional<int64_t> parseInteger(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

}  // namespace legions
