#include "engine/routines/y_routine.h"

#include <algorithm>

#include "engine/routines/routine_run.h"

namespace legions {

YRoutine::YRoutine(std::string name, Routine main)
    : name_(std::move(name)), stack_(std::make_shared<RoutineRun>(std::move(main))) {}

bool YRoutine::run() {
    if (stack_->finished()) return false;
    stack_->resumeOnce();
    return true;
}

void YRoutineEnv::start(std::string name, Routine main) {
    routines_.push_back(std::make_shared<YRoutine>(std::move(name), std::move(main)));
}

bool YRoutineEnv::kill(std::string_view name) {
    const auto found = std::ranges::find(routines_, name, &YRoutine::name);
    if (found == routines_.end()) return false;
    routines_.erase(found);
    return true;
}

// Over a copy of the list, since a step may start or kill routines.
void YRoutineEnv::run() {
    for (const auto& routine : std::vector(routines_)) {
        if (std::ranges::count(routines_, routine) > 0 && !routine->run()) std::erase(routines_, routine);
    }
}

}  // namespace legions
