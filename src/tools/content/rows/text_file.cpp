/*
 * Cuts each line at its first equals sign and files the two trimmed halves as a text; a line that
 * fails is noted and the next one is still read.
 */
#include "tools/content/rows/text_file.h"

#include "base/failure.h"
#include "base/text/strings.h"

namespace legions {
namespace {

std::string textOf(std::string_view written) {
    // The second quote must be the last character: "a" loses its quotes, but "a" or "b" keeps all
    // four.
    const bool quoted = written.size() >= 2 && written.starts_with('"') && written.find('"', 1) == written.size() - 1;
    return replaceAll(quoted ? written.substr(1, written.size() - 2) : written, "\\n", "\n");
}

}  // namespace

void readTextFile(const std::filesystem::path& file, TableSet& tables, ContentErrors& errors) {
    for (const SourceLine& line : readSourceLines(file)) {
        errors.attempt(line.place, [&] {
            const std::string_view text = line.text;
            const auto equals = text.find('=');
            if (equals == std::string_view::npos) fail("expected key = text");
            tables.addText(std::string(trim(text.substr(0, equals))), textOf(trim(text.substr(equals + 1))),
                           line.place);
        });
    }
}

}  // namespace legions
