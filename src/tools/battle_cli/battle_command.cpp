/*
 * Holds the tool's commands by name and picks the one to run. Static BattleCommand objects fill
 * the map as they are constructed, and `run` then checks the first word and the argument count
 * against it, failing with the whole usage when they do not fit.
 */
#include "tools/battle_cli/battle_command.h"

#include <algorithm>
#include <map>

#include "base/failure.h"
#include "base/text/strings.h"

namespace legions {
namespace {

struct Command {
    std::string parameters;
    std::string summary;
    BattleCommand::Action action;

    bool takes(std::size_t count) const {
        const auto words = splitWords(parameters);
        // With no bracketed word this is the end, so every word is required: "FOLDER" takes
        // exactly one.
        const auto required =
            std::ranges::find_if(words, [](const std::string& word) { return word.starts_with('['); });
        const bool repeats = parameters.find("...") != parameters.npos;
        return count >= static_cast<std::size_t>(required - words.begin()) && (repeats || count <= words.size());
    }
};

std::map<std::string, Command>& commands() {
    // Built on first use, so that a static command elsewhere can register whatever the order of
    // initialisation.
    static std::map<std::string, Command> byName;
    return byName;
}

std::string usage() {
    std::string text = "usage: legions-battle COMMAND";
    for (const auto& [name, command] : commands()) {
        text += fmt::format("\n  {} {}\n      {}", name, command.parameters, command.summary);
    }
    return text;
}

}  // namespace

BattleCommand::BattleCommand(std::string_view name, std::string_view parameters, std::string_view summary,
                             Action action) {
    commands().emplace(name, Command{std::string(parameters), std::string(summary), action});
}

int BattleCommand::run(std::span<const std::string> words) {
    const auto found = words.empty() ? commands().end() : commands().find(words.front());
    if (found == commands().end() || !found->second.takes(words.size() - 1)) fail("{}", usage());
    return found->second.action(words.subspan(1));
}

}  // namespace legions
