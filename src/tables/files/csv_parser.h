#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace legions {

/// Reads comma-separated text. A field in double quotes may hold commas, line breaks and doubled double quotes.
struct CSVParser {
    /// Lines count from 0.
    using ReadLineDelegate = std::function<void(int lineIndex, const std::vector<std::string>& line)>;

    /// Throws std::runtime_error for a file that cannot be read, and as ParseContent does.
    static void ParseFile(const std::filesystem::path& path, const ReadLineDelegate& onLine);
    /// Throws std::runtime_error at a lone carriage return or at text behind a closing quote.
    static void ParseContent(std::string_view text, const ReadLineDelegate& onLine);
};

}  // namespace legions
