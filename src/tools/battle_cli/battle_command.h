#pragma once

#include <span>
#include <string>
#include <string_view>

namespace legions {

/// One command of `legions-battle`; a static one registers itself.
class BattleCommand {
public:
    /// Gets the arguments after the command's name and gives the exit code. What it throws goes to standard error.
    using Action = int (*)(std::span<const std::string> arguments);

    /// `parameters` is shown in the usage, and says how many arguments are taken: "FILE [FOLDER]" takes one or two,
    /// "FILE..." at least one.
    BattleCommand(std::string_view name, std::string_view parameters, std::string_view summary, Action action);

    /// Runs the command that the first word names; throws the usage when the words fit none.
    static int run(std::span<const std::string> words);
};

}  // namespace legions
