/*
 * Checks the CSV parser on text and on files, and how a header cell splits into a column's type,
 * name and length. The parsing cases go through collectInto, whose delegate gathers the lines that
 * the parser hands over one at a time and fails the test if their indices do not run on from 0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/system/files.h"
#include "support/base/folders.h"
#include "tables/files/csv_parser.h"
#include "tables/files/data_table_loader.h"

namespace legions {
namespace {

using Lines = std::vector<std::vector<std::string>>;

// The delegate keeps a reference to the caller's lines, which must outlive the parse.
CSVParser::ReadLineDelegate collectInto(Lines& lines) {
    return [&](int lineIndex, const std::vector<std::string>& line) {
        EXPECT_EQ(lineIndex, std::ssize(lines));
        lines.push_back(line);
    };
}

Lines parsed(std::string_view text) {
    Lines lines;
    CSVParser::ParseContent(text, collectInto(lines));
    return lines;
}

TEST(Csv, SplitsLinesAndFields) {
    const std::pair<const char*, Lines> cases[] = {
        {"", {}},
        {"a, b\n", {{"a", " b"}}},
        {"a,\r\n\nb,", {{"a", ""}, {""}, {"b", ""}}},
        {R"(a,"b,""c""",d"e)", {{"a", R"(b,"c")", "d\"e"}}},
        {"\"\",\"x\ny\"", {{"", "x\ny"}}},
        {"\"never, closed\n", {{"never, closed\n"}}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(parsed(text), lines) << text;
}

TEST(Csv, AStrayCharacterStopsTheParse) {
    for (const char* text : {"ok\na\rb", "ok\na\r", "ok\n\"a\"b"}) {
        EXPECT_THAT([&] { parsed(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq("syntax error in line:1")));
    }
}

TEST(Csv, AFileMayBeginWithAByteOrderMark) {
    const TemporaryFolder folder;
    writeFile(folder.path() / "a.csv", "\uFEFFid,name");
    Lines lines;
    CSVParser::ParseFile(folder.path() / "a.csv", collectInto(lines));
    // The mark belongs to the file, so the first name is "id" without it.
    EXPECT_EQ(lines, (Lines{{"id", "name"}}));
    EXPECT_THROW(CSVParser::ParseFile(folder.path() / "none.csv", collectInto(lines)), std::runtime_error);
}

TEST(Csv, AHeaderCellDescribesItsColumn) {
    // The order is type, name, length; -1 stands for a cell that gives no length.
    EXPECT_THAT(DataTableLoader::field("id:uint16:key"), testing::FieldsAre("uint16", "id", -1));
    EXPECT_THAT(DataTableLoader::field("title:string(32)"), testing::FieldsAre("string", "title", 32));
    EXPECT_THROW(DataTableLoader::field("title"), std::invalid_argument);
    EXPECT_THROW(DataTableLoader::field("title:string(x)"), std::invalid_argument);
}

}  // namespace
}  // namespace legions
