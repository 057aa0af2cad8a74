#pragma once

#include <functional>
#include <type_traits>

#include "core/game_mgr.h"
#include "player/state/outcome.h"

namespace legions {

/// Whether a callback takes the one answer: `(const Verdict&)`, or `(const Verdict&, Result&)`. A callback of the
/// server's code or of a flag would learn of a local refusal only as a code that has no words of the feature.
template <class Callback, class Result>
concept TakesVerdict =
    std::is_invocable_v<Callback&, const Verdict&, Result&> || std::is_invocable_v<Callback&, const Verdict&>;

/// Calls a request's callback with the verdict, and the result if it takes one. An empty one is left alone.
template <class Callback, class Result>
void reportVerdict(Callback& callback, const Verdict& verdict, Result& result) {
    static_assert(TakesVerdict<Callback, Result>,
                  "a request answers once, with a Verdict: take (const Verdict&) or (const Verdict&, const Result&)");
    if constexpr (requires { callback.target_type(); }) {
        if (!callback) return;
    }
    if constexpr (std::is_invocable_v<Callback&, const Verdict&, Result&>) {
        callback(verdict, result);
    } else {
        callback(verdict);
    }
}

/// The second half of every check-and-request pair: `requestIf<type>(canSell(), {id}, answered, shopWords)`.
///
/// The callback always runs, so that no caller is left waiting: at once with the check's refusal when it refused
/// (nothing is sent then), otherwise with the server's answer, after the pushes that carry the effect. A code of the
/// server is told in `words`, the feature's own, which fall back on the server's and the common ones.
template <cs_request_type Type, class Result = RequestResult<Type>, class Callback>
void requestIf(const Verdict& check, const RequestParam<Type>& param, Callback callback,
               RefusalWords words = serverWords) {
    if (check.refused()) {
        Result blank{};
        return reportVerdict(callback, check, blank);
    }
    if constexpr (std::is_same_v<Result, NoRecord>) {
        GameMgr::netRequest<Type>(param, [callback = std::move(callback), words](cs_error error) mutable {
            NoRecord none;
            reportVerdict(callback, Verdict::of(error, words), none);
        });
    } else {
        GameMgr::netRequest<Type, Result>(
            param, [callback = std::move(callback), words](cs_error error, Result& result) mutable {
                reportVerdict(callback, Verdict::of(error, words), result);
            });
    }
}

/// An operation without a check.
template <cs_request_type Type, class Result = RequestResult<Type>, class Callback>
void request(const RequestParam<Type>& param, Callback callback, RefusalWords words = serverWords) {
    requestIf<Type, Result>(Verdict(), param, std::move(callback), words);
}

}  // namespace legions
