/*
 * Reads the settings file for CLI11, turning each line that is neither blank nor a comment into
 * one item with a single input.
 */
#include "app/settings_file.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <istream>

#include "base/text/strings.h"

namespace legions {
namespace {

bool isQuoted(std::string_view value) {
    // The length check keeps a lone quote from counting as both ends; valueOf would otherwise
    // subtract 2 from a length of 1.
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

/// The value of a line, without its quotes or its comment.
std::string valueOf(std::string_view text) {
    text = trim(text);
    if (isQuoted(text)) return std::string(text.substr(1, text.size() - 2));
    // Passes over a '#' inside a word: "a#b # note" gives "a#b", since only the second '#' follows
    // a space.
    for (std::size_t at = text.find('#'); at != text.npos; at = text.find('#', at + 1)) {
        if (at > 0 && (text[at - 1] == ' ' || text[at - 1] == '\t')) return std::string(trim(text.substr(0, at)));
    }
    return std::string(text);
}

class SettingsFileFormat final : public CLI::ConfigBase {
public:
    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
        std::vector<CLI::ConfigItem> items;
        int number = 0;
        for (std::string line; std::getline(input, line);) {
            ++number;
            const std::string_view text = trim(line);
            if (text.empty() || text.front() == '#' || text.front() == ';') continue;
            // Splits at the first '=', so that "name=a=b" gives the value "a=b". Without one, the
            // whole line is the name.
            const std::size_t equals = text.find('=');
            CLI::ConfigItem& item = items.emplace_back();
            item.name = valueOf(text.substr(0, equals));
            item.inputs = {equals == text.npos ? "true" : valueOf(text.substr(equals + 1))};
            // Section headings such as "[video]" are refused, as is a line that starts with '='.
            if (item.name.empty() || item.name.front() == '[') {
                throw CLI::ConfigError(fmt::format("line {} of the settings file names no setting: {}", number, text));
            }
        }
        return items;
    }
};

}  // namespace

std::shared_ptr<CLI::Config> settingsFileFormat() {
    return std::make_shared<SettingsFileFormat>();
}

}  // namespace legions
