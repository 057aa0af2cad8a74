#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace legions {

/// Who is to fill a hook.
enum class HookFiller : uint8_t {
    /// A feature of this game: unfilled, it waits for that feature to be built.
    game,
    /// The platform that the client runs on (its SDK, store, recorder or analytics), which this client does not have.
    platform,
    /// A test, which puts it in the place of something real while it runs.
    tests,
    /// Whoever wishes to hear of what it tells; unfilled, nothing is missing.
    listeners,
};

/// What every hook has, whatever it calls: its name, and a count of the calls that found nothing to call.
class HookBase {
public:
    constexpr HookBase(const char* name, HookFiller filler, bool acts) : name_(name), filler_(filler), acts_(acts) {}
    HookBase(const HookBase&) = delete;
    HookBase& operator=(const HookBase&) = delete;

    const char* name() const { return name_; }
    HookFiller filler() const { return filler_; }
    /// Whether it does something rather than answer. Unfilled, one that acts does nothing, so no control may lead to
    /// it; one that answers gives its default, which is the answer while the feature that knows better is not there.
    bool acts() const { return acts_; }
    /// Whether something fills it now. A control whose action needs an unfilled hook is not shown.
    virtual bool filled() const = 0;
    explicit operator bool() const { return filled(); }

    /// The calls that found it unfilled, and so did nothing or gave the default result.
    unsigned unfilledCalls() const { return unfilledCalls_.load(std::memory_order_relaxed); }

protected:
    ~HookBase() = default;

    void countUnfilledCall() const { unfilledCalls_.fetch_add(1, std::memory_order_relaxed); }

private:
    const char* name_;
    HookFiller filler_;
    bool acts_;
    mutable std::atomic<unsigned> unfilledCalls_{0};
};

/// Every hook declared with `LEGIONS_HOOK`, in the program, so that those left unfilled can be listed.
class HookListing {
public:
    struct Entry {
        const HookBase* hook;
        /// The header that declares it, from within "src/".
        std::string_view header;
    };

    HookListing(const HookBase& hook, const char* file);

    static const std::vector<Entry>& all();
    /// Those that nothing fills, header by header: first those that wait for a feature, then the platform's.
    static std::string unfilled();
};

template <class Signature>
class Hook;

/// A point at which a lower layer calls into a higher one that it cannot include. The lower layer declares it in a
/// header, `LEGIONS_HOOK(townIsReady, bool());`, and a feature fills it from a static object in its own file:
/// `const auto ready = townIsReady.fill([] { return ...; });`.
///
/// A hook without a result calls every filling, oldest first. One with a result asks only the newest, so a test can
/// fill it for a while; unfilled, it gives a default result.
template <class Result, class... Args>
class Hook<Result(Args...)> final : public HookBase {
public:
    constexpr explicit Hook(const char* name, HookFiller filler = HookFiller::game)
        : HookBase(name, filler, std::is_void_v<Result>) {}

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

    bool filled() const override { return newest_ != nullptr; }

    Result operator()(Args... arguments) const {
        if (!newest_) countUnfilledCall();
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

/// Declares a hook in a header, at namespace scope, and lists it: `LEGIONS_HOOK(openMails, void());`.
#define LEGIONS_HOOK(name, ...) LEGIONS_HOOK_FOR(, ::legions::HookFiller::game, name, __VA_ARGS__)
/// The same for a hook that only the platform fills, and that stays empty in this client.
#define LEGIONS_PLATFORM_HOOK(name, ...) LEGIONS_HOOK_FOR(, ::legions::HookFiller::platform, name, __VA_ARGS__)
/// A hook through which a test takes the place of something real.
#define LEGIONS_TEST_HOOK(name, ...) LEGIONS_HOOK_FOR(, ::legions::HookFiller::tests, name, __VA_ARGS__)
/// A hook that tells of something, for whoever wishes to hear of it.
#define LEGIONS_NOTICE_HOOK(name, ...) LEGIONS_HOOK_FOR(, ::legions::HookFiller::listeners, name, __VA_ARGS__)
/// A hook that is a static member of a class.
#define LEGIONS_MEMBER_HOOK(name, ...) LEGIONS_HOOK_FOR(static, ::legions::HookFiller::game, name, __VA_ARGS__)
#define LEGIONS_MEMBER_PLATFORM_HOOK(name, ...) \
    LEGIONS_HOOK_FOR(static, ::legions::HookFiller::platform, name, __VA_ARGS__)

// The hook is initialised as a constant, before any filling from another file can reach it; its listing may come later.
#define LEGIONS_HOOK_FOR(storage, filler, name, ...)                           \
    storage inline constinit ::legions::Hook<__VA_ARGS__> name{#name, filler}; \
    storage inline const ::legions::HookListing name##Listing_ {               \
        name, __FILE__                                                         \
    }
