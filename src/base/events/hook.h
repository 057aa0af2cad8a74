#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace legions {

template <class Signature>
class Hook;

/// A point at which a lower layer calls into a higher one that it cannot include. The lower layer declares
/// `inline constinit Hook<bool()> townIsReady;`, and a feature fills it from a static object in its own file:
/// `const auto ready = townIsReady.fill([] { return ...; });`.
///
/// A hook without a result calls every filling, oldest first. One with a result asks only the newest, so a test can
/// fill it for a while; unfilled, it gives a default result.
template <class Result, class... Args>
class Hook<Result(Args...)> {
public:
    /// Fills the hook while it lives.
    class Filling {
    public:
        Filling(Hook& hook, std::function<Result(Args...)> call)
            : hook_(hook), call_(std::move(call)), older_(std::exchange(hook.newest_, this)) {}
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

        ~Filling() {
            Filling** link = &hook_.newest_;
            while (*link != this) link = &(*link)->older_;
            *link = older_;
        }

    private:
        friend class Hook;

        Hook& hook_;
        std::function<Result(Args...)> call_;
        mutable Filling* older_;
    };

    [[nodiscard]] Filling fill(std::function<Result(Args...)> call) { return Filling(*this, std::move(call)); }

    explicit operator bool() const { return newest_ != nullptr; }

    Result operator()(Args... arguments) const {
        if constexpr (std::is_void_v<Result>) {
            callOldestFirst(newest_, arguments...);
        } else {
            return newest_ ? newest_->call_(std::forward<Args>(arguments)...) : Result{};
        }
    }

private:
    static void callOldestFirst(const Filling* filling, Args&... arguments) {
        if (!filling) return;
        callOldestFirst(filling->older_, arguments...);
        filling->call_(arguments...);
    }

    Filling* newest_ = nullptr;
};

}  // namespace legions
