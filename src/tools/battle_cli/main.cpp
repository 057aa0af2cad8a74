/*
 * Runs the command given by the arguments and returns its exit code; an exception, or output that
 * cannot be flushed, gives 1.
 */
#include <iostream>
#include <vector>

#include "base/failure.h"
#include "tools/battle_cli/battle_command.h"

int main(int argc, char** argv) {
    try {
        const int exitCode = legions::BattleCommand::run(std::vector<std::string>(argv + 1, argv + argc));
        if (!std::cout.flush()) legions::fail("the output cannot be written");
        return exitCode;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
