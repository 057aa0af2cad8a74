/*
 * Reads a text file of table rows. Lines are joined into statements; a header statement chooses
 * the table, the columns and the defaults, and each row statement below it is completed from them
 * and passed to addRows. The current section is the state that carries over from one statement to
 * the next. Errors are noted by statement, so reading goes on behind a mistake.
 */
#include "tools/content/rows/row_file.h"

#include <algorithm>

#include "base/failure.h"
#include "tools/content/record_types.h"
#include "tools/content/rows/row_builder.h"

namespace legions {
namespace {

/// A header line and what it says about the rows under it.
struct Section {
    // Null until a header has been read.
    const RecordInfo* table = nullptr;
    std::vector<std::string> columns;
    std::vector<Word> defaults;
};

/// A header or row with the indented lines that continue it.
struct Statement {
    std::string place;
    std::vector<std::string> lines;

    bool isHeader() const { return lines.front().starts_with('['); }

    std::vector<Word> words() const {
        std::vector<Word> all;
        for (const std::string& line : lines) std::ranges::move(readWords(line), std::back_inserter(all));
        return all;
    }
};

std::vector<Statement> readStatements(const std::filesystem::path& file) {
    std::vector<Statement> statements;
    for (SourceLine& line : readSourceLines(file)) {
        // An indented line belongs to the statement above it. At the top of the file there is
        // none, so it starts its own, and every statement has at least one line.
        const bool continues = !statements.empty() && (line.text.starts_with(' ') || line.text.starts_with('\t'));
        if (!continues) statements.push_back({line.place, {}});
        statements.back().lines.push_back(std::move(line.text));
    }
    return statements;
}

// Splits a header into its parts: in "[TABLE] id name level=1" the words id and name become
// columns, while level=1 becomes a default. A title without its closing bracket finds no table.
Section readHeader(const std::vector<Word>& words) {
    const std::string& title = words.front().value;
    Section section{.table = title.ends_with(']') ? findRecordType(title.substr(1, title.size() - 2)) : nullptr};
    if (!section.table || !section.table->isRow) fail("there is no table {}", title);
    for (const Word& word : std::span(words).subspan(1)) {
        const std::string& name = word.field.empty() ? word.value : word.field;
        if (!section.table->find(name)) fail("{} has no field {}", section.table->name, name);
        if (word.field.empty()) {
            section.columns.push_back(name);
        } else {
            section.defaults.push_back(word);
        }
    }
    return section;
}

bool sets(const std::vector<Word>& words, const std::string& field) {
    return std::ranges::find(words, field, &Word::field) != words.end();
}

/// Gives every value the name of its field and adds the section's defaults.
std::vector<Word> completeRow(const Section& section, std::vector<Word> written) {
    std::vector<Word> row;
    std::size_t column = 0;
    for (Word& word : written) {
        if (word.field.empty()) {
            if (column == section.columns.size()) fail("there is no column for the value \"{}\"", word.value);
            // Only unnamed values use up columns, in the header's order; a named one may stand
            // anywhere between them. A row may have fewer values than there are columns.
            word.field = section.columns[column++];
            // A bare - skips its column: with the columns id, name and level, the row "7 - 3" sets
            // id and level. The skipped field can still get a default.
            if (word.form == Word::Form::Bare && word.value == "-") continue;
        }
        // Also catches a field that is set both by its column and by name.
        if (sets(row, word.field)) fail("{} is set twice", word.field);
        row.push_back(std::move(word));
    }
    // Defaults come last, so that what the row itself sets wins.
    for (const Word& word : section.defaults) {
        if (!sets(row, word.field)) row.push_back(word);
    }
    return row;
}

}  // namespace

void readRowFile(const std::filesystem::path& file, TableSet& tables, ContentErrors& errors) {
    Section section;
    bool headerFailed = false;
    for (const Statement& statement : readStatements(file)) {
        if (statement.isHeader()) {
            // The section changes only if the whole header is read. After a failure it still holds
            // the previous table, so the rows below are skipped until the next good header instead
            // of landing there.
            headerFailed = !errors.attempt(statement.place, [&] { section = readHeader(statement.words()); });
        } else if (!headerFailed) {
            errors.attempt(statement.place, [&] {
                if (!section.table) fail("a row needs a [table] line above it");
                addRows(tables, *section.table, completeRow(section, statement.words()), statement.place);
            });
        }
    }
}

}  // namespace legions
