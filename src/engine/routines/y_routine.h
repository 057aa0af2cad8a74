#pragma once

#include <string>
#include <vector>

#include "engine/routines/routine.h"

namespace legions {

/// A routine stepped by hand rather than by frames. Any wait, call or return takes one `run`.
class YRoutine {
public:
    YRoutine(std::string name, Routine main);

    const std::string& name() const { return name_; }

    /// False when there was nothing left to step.
    bool run();

private:
    std::string name_;
    std::shared_ptr<RoutineRun> stack_;
};

/// Steps several of them, in the order in which they were started.
class YRoutineEnv {
public:
    void start(std::string name, Routine main);

    /// Removes the first of that name; false when there is none.
    bool kill(std::string_view name);
    void run();

private:
    std::vector<std::shared_ptr<YRoutine>> routines_;
};

}  // namespace legions
