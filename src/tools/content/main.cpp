/*
 * Packs a content folder, or turns one record between JSON and bytes through the standard streams.
 * The function run picks the branch by the command together with its number of arguments, so a
 * known command with a wrong count ends in the usage text like an unknown one. Mistakes travel as
 * exceptions up to main, which prints them to standard error and returns 1.
 */
#include <iostream>
#include <iterator>

#include "base/failure.h"
#include "base/system/files.h"
#include "protocol/catalogue/record_json.h"
#include "tools/content/pack_step.h"
#include "tools/content/record_types.h"

namespace legions {
namespace {

constexpr const char* usage = R"(usage: legions-content COMMAND
  pack [SOURCE [OUTPUT]]  turns the sample content (default: content) into the files that the game reads
                          (default: the packed content beside this program)
  encode TYPE             reads a record or row as JSON on standard input and writes its bytes
  decode TYPE             does the reverse)";

const RecordInfo& recordType(std::string_view name) {
    const RecordInfo* type = findRecordType(name);
    if (!type) fail("there is no record or row named {}", name);
    return *type;
}

// The empty braces make the iterator that stands for the end of the stream, so this reads all the
// input, line ends included.
std::string standardInput() {
    return {std::istreambuf_iterator<char>(std::cin), {}};
}

void run(const std::vector<std::string>& arguments) {
    const std::string command = arguments.empty() ? "" : arguments[0];
    if (command == "pack" && arguments.size() <= 3) {
        const PackContext context{arguments.size() > 1 ? arguments[1] : "content",
                                  arguments.size() > 2 ? std::filesystem::path(arguments[2]) : packedContentFolder()};
        if (!std::filesystem::is_directory(context.source)) fail("there is no folder {}", context.source.string());
        PackStep::runAll(context);
    } else if (command == "encode" && arguments.size() == 2) {
        const RecordInfo& type = recordType(arguments[1]);
        std::cout << codec::asChars(encodeJsonText(type, standardInput()));
    } else if (command == "decode" && arguments.size() == 2) {
        const RecordInfo& type = recordType(arguments[1]);
        std::cout << decodeJsonText(type, codec::asBytes(standardInput()), 2) << '\n';
    } else {
        fail("{}", usage);
    }
    // Output is buffered, so a full disk may show only at the flush. Without this check such a run
    // could still return 0.
    if (!std::cout.flush()) fail("the output cannot be written");
}

}  // namespace
}  // namespace legions

int main(int argc, char** argv) {
    try {
        legions::run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
