#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "base/events/owner.h"

namespace legions {

class RoutineRun;

/// What a routine waits for.
struct Wait {
    enum class Kind { Frame, GameSeconds, RealSeconds, EndOfFrame, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait nextFrame() {
    return {};
}
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Both take one frame at least.
inline Wait seconds(double span) {
    return {Wait::Kind::GameSeconds, span};
}
inline Wait realSeconds(double span) {
    return {Wait::Kind::RealSeconds, span};
}

/// Asked now, and then once a frame.
inline Wait until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// A function that goes on over several frames. It does nothing until it is started (`Component::start`,
/// `startRoutine`) or awaited by another. Take its parameters by value, as it outlives its caller.
///
/// It can `co_await` a Wait, another Routine (whose exception it then gets), or anything with `isDone()`, directly or
/// behind a pointer: a RoutineHandle, a Tween, a request.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Waiting {
        Wait wait;

        bool await_ready() const { return wait.condition && wait.condition(); }
        void await_suspend(Frame frame);
        void await_resume() const {}
    };

    struct Calling {
        Frame callee;

        bool await_ready() const { return !callee; }
        void await_suspend(Frame caller) const;
        void await_resume() const;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        Waiting await_transform(Wait wait) const { return {std::move(wait)}; }
        Calling await_transform(Routine&& callee) const { return {callee.frame_}; }

        template <class Polled>
            requires requires(const Polled& polled) { polled.isDone(); }
        Waiting await_transform(const Polled& polled) const {
            return {until([&polled] { return polled.isDone(); })};
        }

        /// A pointer that is or becomes empty counts as done.
        template <class Pointer>
            requires requires(Pointer pointer) { pointer->isDone(); }
        Waiting await_transform(Pointer pointer) const {
            return {until([pointer] { return !pointer || pointer->isDone(); })};
        }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Refers to a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    /// Finished, failed, stopped or never started.
    bool isDone() const;

    /// True while it runs.
    explicit operator bool() const { return !isDone(); }

    /// A routine that stops itself runs on to its next wait.
    void stop();

private:
    std::weak_ptr<RoutineRun> run_;
};

/// Runs the first step now; the routine stops when its owner ends. An exception that leaves it is logged.
RoutineHandle startRoutine(const Owner& owner, Routine routine);

/// Wraps a lambda so that its captures live as long as its routine.
Routine routineOf(std::function<Routine()> body);

/// For work that belongs to no object: it ends when the engine is reset.
const Owner& engineOwner();

}  // namespace legions
