/*
 * Reads the text by cutting fields off the front of a shrinking view, and hands over each record
 * as soon as it ends, so records before a syntax error have already reached the callback.
 */
#include "tables/files/csv_parser.h"

#include "base/failure.h"
#include "base/system/files.h"

namespace legions {
namespace {

bool skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The stop itself stays in the text; without one, all the rest is taken.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string takeField(std::string_view& text) {
    if (!skip(text, "\"")) return std::string(takeUntil(text, ",\r\n"));
    // Within quotes, commas and line breaks belong to the field, and a doubled quote stands for
    // one: "a""b" gives a"b.
    std::string field(takeUntil(text, "\""));
    while (skip(text, "\"\"")) field.append("\"").append(takeUntil(text, "\""));
    skip(text, "\"");
    return field;
}

}  // namespace

void CSVParser::ParseFile(const std::filesystem::path& path, const ReadLineDelegate& onLine) {
    const auto content = readFile(path);
    if (!content) fail("{} cannot be read", path.string());
    std::string_view text = *content;
    // Left in place, the byte order mark would become part of the first field.
    skip(text, "\xEF\xBB\xBF");
    ParseContent(text, onLine);
}

void CSVParser::ParseContent(std::string_view text, const ReadLineDelegate& onLine) {
    for (int lineIndex = 0; !text.empty(); ++lineIndex) {
        std::vector<std::string> line;
        do {
            line.push_back(takeField(text));
        } while (skip(text, ","));
        if (!text.empty() && !skip(text, "\n") && !skip(text, "\r\n")) {
            fail("syntax error in line:{0}", lineIndex);
        }
        onLine(lineIndex, line);
    }
}

}  // namespace legions
