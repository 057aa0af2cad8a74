#include "engine/routines/routine_run.h"

#include "base/failure.h"
#include "engine/runtime/time.h"

namespace legions {

RoutineRun::RoutineRun(Routine main) : main_(std::move(main)) {
    if (main_.frame_) push(main_.frame_);
}

void RoutineRun::push(Routine::Frame callee) {
    callee.promise().run = this;
    stack_.push_back(callee);
}

void RoutineRun::cancel() {
    cancelled_ = true;
    if (!resuming_) release();
}

// Each callee is a temporary in its caller's frame, so destroying the main frame destroys them all.
void RoutineRun::release() {
    stack_.clear();
    wait_ = {};
    const Routine gone = std::move(main_);
}

bool RoutineRun::resumeOnce() {
    const Routine::Frame frame = stack_.back();
    waiting_ = false;
    resuming_ = true;
    frame.resume();
    resuming_ = false;
    if (frame.done()) {
        stack_.pop_back();
        if (const auto failure = frame.promise().failure; failure && stack_.empty()) {
            guarded("a routine", [&] { std::rethrow_exception(failure); });
        }
    }
    if (finished()) release();
    return waiting_;
}

void RoutineRun::step() {
    while (!finished() && !resumeOnce()) {
    }
}

void RoutineRun::beginWait(Wait wait) {
    // Sums of frame times fall a hair short of the round figure that they stand for.
    constexpr double tolerance = 1e-6;
    dueAt_ = (wait.kind == Wait::Kind::RealSeconds ? Time::realNow() : Time::now()) + wait.seconds - tolerance;
    wait_ = std::move(wait);
    waitingSince_ = Time::frameCount();
    waiting_ = true;
}

bool RoutineRun::isDue(bool atEndOfFrame) const {
    if (finished() || atEndOfFrame != (wait_.kind == Wait::Kind::EndOfFrame)) return false;
    if (atEndOfFrame) return true;
    if (waitingSince_ == Time::frameCount()) return false;
    switch (wait_.kind) {
        case Wait::Kind::GameSeconds: return Time::now() >= dueAt_;
        case Wait::Kind::RealSeconds: return Time::realNow() >= dueAt_;
        case Wait::Kind::Condition: return wait_.condition();
        default: return true;
    }
}

}  // namespace legions
