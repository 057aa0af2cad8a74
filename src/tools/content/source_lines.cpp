/*
 * Reads a whole file and keeps the lines that carry content, each with its place for error
 * messages.
 */
#include "tools/content/source_lines.h"

#include "base/failure.h"
#include "base/system/files.h"
#include "base/text/strings.h"

namespace legions {

std::vector<SourceLine> readSourceLines(const std::filesystem::path& file) {
    const auto content = readFile(file);
    if (!content) fail("{} cannot be read", file.string());
    std::vector<SourceLine> lines;
    int number = 0;
    for (std::string& line : split(*content, '\n')) {
        // Counted before the skip, so blank lines and comments do not shift the numbers.
        ++number;
        if (trim(line).empty() || trim(line).starts_with('#')) continue;
        lines.push_back({fmt::format("{}:{}", file.string(), number), std::move(line)});
    }
    return lines;
}

}  // namespace legions
