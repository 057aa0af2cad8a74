#pragma once

#include <vector>

#include "engine/routines/routine.h"

namespace legions {

/// A routine under way: it and the routines that it has called, the running one last.
class RoutineRun final : public Owned {
public:
    explicit RoutineRun(Routine main);

    bool finished() const { return stack_.empty() || cancelled_; }
    void cancel() override;

    /// Resumes the innermost routine once. True when it now waits, false when it called another or finished.
    bool resumeOnce();

    /// Resumes until a routine waits or all have finished.
    void step();

    /// Whether the wait is over, asked in the phase for routines or at the end of the frame.
    bool isDue(bool atEndOfFrame) const;

    void beginWait(Wait wait);
    void push(Routine::Frame callee);

private:
    void release();

    Routine main_;
    std::vector<Routine::Frame> stack_;
    Wait wait_;
    double dueAt_ = 0;
    int64_t waitingSince_ = 0;
    bool waiting_ = false;
    bool resuming_ = false;
    bool cancelled_ = false;
};

}  // namespace legions
