#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "base/text/enum_names.h"
#include "core/refusals/refusal.h"
#include "protocol/enums.h"
#include "ui/dialogs/ui_dlg_mgr.h"

// The road of most buttons: check, wait, request, tip.
//
//     if (!allowed(salary_->CheckGetRwd(), GetRwdResult::OK, salaryWords)) return;
//     salary_->GetRwd(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) { ... })));
namespace legions {

/// Has the network waiting overlay up from its construction until `end` or its destruction.
class WaitingScope {
public:
    explicit WaitingScope(bool isDelay = true);
    ~WaitingScope();
    WaitingScope(const WaitingScope&) = delete;
    WaitingScope& operator=(const WaitingScope&) = delete;

    void end();

private:
    int showing_ = 0;  ///< Which showing of the overlay this scope began; 0 for none.
};

/// Whether `callWithAllOrNone` can call it so, which lets a caller ask which form of an answer a callback takes.
template <class Function, class... Args>
concept CallableWithAllOrNone = std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>;

/// Calls with all the arguments, or with none if that is what the function takes.
template <class Function, class... Args>
    requires CallableWithAllOrNone<Function, Args...>
void callWithAllOrNone(Function& function, Args&&... arguments) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
        function(std::forward<Args>(arguments)...);
    } else {
        function();
    }
}

enum class FailureAs { Tip, Box };

/// Tells the refusal in its words (`refusalKey`), unless the session has told it already as a common tip.
void tell(const Refusal& refusal, FailureAs as = FailureAs::Tip);

/// Tells the refusal in a box and calls back once the player has confirmed it. A common tip is told there as well, for
/// a flow that waits on the box.
void tell(const Refusal& refusal, std::function<void()> confirmed);

/// Whether it is done; a refusal is told.
bool allowed(const Verdict& verdict, FailureAs as = FailureAs::Tip);

/// Whether a check's result is `ok`; any other is told in the feature's words.
template <NamedEnum Result>
bool allowed(Result result, Result ok, RefusalWords words, FailureAs as = FailureAs::Tip) {
    return allowed(Verdict::of(result, ok, words), as);
}

/// Whether the server agreed; a refusal is told in these words.
bool succeeded(cs_error error, RefusalWords words = serverWords, FailureAs as = FailureAs::Tip);

/// Tells the refusal of an answer that its callback does not take: a verdict, or a code of the server, first.
template <class First, class... Rest>
void tellUntaken(const First& answer, const Rest&...) {
    if constexpr (std::is_same_v<First, Verdict>) {
        if (answer.refused()) tell(answer.refusal(), FailureAs::Tip);
    } else if constexpr (std::is_same_v<First, cs_error>) {
        succeeded(answer, serverWords, FailureAs::Tip);
    }
}
inline void tellUntaken() {}

/// Raises the waiting overlay now, and gives a callback that lowers it and then calls `answered`. It is also lowered
/// if that callback is dropped without a call, so a failed check or a lost request cannot leave it up. A callback that
/// takes nothing still runs after a refusal, which is told first, so that no refusal goes unsaid.
template <class Callback>
auto whileWaiting(Callback answered, bool isDelay = true) {
    return [scope = std::make_shared<WaitingScope>(isDelay), answered = std::move(answered)](auto&&... results)
        requires CallableWithAllOrNone<Callback, decltype(results)...>
    {
        scope->end();
        if constexpr (!std::is_invocable_v<Callback&, decltype(results)...>) tellUntaken(results...);
        callWithAllOrNone(answered, std::forward<decltype(results)>(results)...);
    };
}

/// For a request whose answer needs nothing more.
inline auto whileWaiting() {
    return whileWaiting([] {});
}

/// A callback that takes the verdict (or the server's code) first: it tells a refusal, and otherwise passes the rest
/// to `done`. `words` tell a code; a verdict carries its own.
template <class Callback>
auto onSuccess(Callback done, RefusalWords words = serverWords, FailureAs as = FailureAs::Tip) {
    return [done = std::move(done), words, as]<class First>(const First& answer, auto&&... results)
        requires(std::is_same_v<First, Verdict> || std::is_same_v<First, cs_error>) &&
                CallableWithAllOrNone<Callback, decltype(results)...>
    {
        bool accepted = false;
        if constexpr (std::is_same_v<First, Verdict>) {
            accepted = allowed(answer, as);
        } else {
            accepted = succeeded(answer, words, as);
        }
        if (accepted) callWithAllOrNone(done, std::forward<decltype(results)>(results)...);
    };
}

}  // namespace legions
