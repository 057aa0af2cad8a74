#include "engine/routines/routine.h"

#include "base/failure.h"
#include "engine/routines/routine_run.h"
#include "engine/runtime/engine.h"

namespace legions {
namespace {

std::vector<std::shared_ptr<RoutineRun>> running;

Owner& mutableEngineOwner() {
    static Owner owner;
    return owner;
}

void resumeDue(bool atEndOfFrame) {
    // Those started during this pass have had their step.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        RoutineRun& run = *running[i];
        bool due = false;
        if (!guarded("a routine's condition", [&] { due = run.isDue(atEndOfFrame); })) run.cancel();
        if (due) run.step();
    }
    std::erase_if(running, [](const auto& run) { return run->finished(); });
}

void stopAll() {
    mutableEngineOwner().cancelOwned();
    for (const auto& run : std::exchange(running, {})) run->cancel();
}

const FrameHook inFrame(Phase::Routines, [] { resumeDue(false); });
const FrameHook atEndOfFrame(Phase::EndOfFrame, [] { resumeDue(true); });
const FrameHook atReset(Phase::Reset, stopAll, -100);

}  // namespace

void Routine::Waiting::await_suspend(Frame frame) {
    frame.promise().run->beginWait(std::move(wait));
}

void Routine::Calling::await_suspend(Frame caller) const {
    caller.promise().run->push(callee);
}

void Routine::Calling::await_resume() const {
    if (callee && callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

bool RoutineHandle::isDone() const {
    const auto run = run_.lock();
    return !run || run->finished();
}

void RoutineHandle::stop() {
    if (const auto run = std::exchange(run_, {}).lock()) run->cancel();
}

RoutineHandle startRoutine(const Owner& owner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    running.push_back(run);
    owner.own(run);
    run->step();
    return RoutineHandle(run);
}

Routine routineOf(std::function<Routine()> body) {
    co_await body();
}

const Owner& engineOwner() {
    return mutableEngineOwner();
}

}  // namespace legions
