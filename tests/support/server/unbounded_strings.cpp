/*
 * Reads a list from the source tree on the first call and hands the same map to each later one; if
 * the file cannot be read, the call throws and the next call tries again.
 */
#include "support/server/unbounded_strings.h"

#include <fstream>
#include <stdexcept>

#include "base/text/strings.h"

namespace legions {

const std::map<std::string, std::string>& unboundedStringReasons() {
    static const std::map<std::string, std::string> strings = [] {
        const std::string path = LEGIONS_SOURCE_DIR "/src/protocol/messages/unbounded_strings.txt";
        std::ifstream file(path);
        if (!file) throw std::runtime_error("cannot read " + path);
        std::map<std::string, std::string> read;
        // "record.field [message ...]: reason", after the comments.
        for (std::string line; std::getline(file, line);) {
            if (trim(line).empty() || line.starts_with('#')) continue;
            const size_t colon = line.find(": ");
            // "a.b c: why" gives "a.b" with "why"; without ": " the reason is empty.
            const std::string name = line.substr(0, std::min(line.find(' '), colon));
            read.emplace(name, colon == std::string::npos ? std::string() : line.substr(colon + 2));
        }
        return read;
    }();
    return strings;
}

}  // namespace legions
