#pragma once

#include <functional>

#include "core/game_mgr.h"
#include "player/state/outcome.h"

namespace legions {

/// Calls an operation's callback in the form that it takes: `(bool)`, `(bool, Result&)`, `(cs_error)` or
/// `(cs_error, Result&)`. An empty one is left alone.
template <class Callback, class Result>
void reportOutcome(Callback& callback, cs_error error, Result& result) {
    if constexpr (requires { callback.target_type(); }) {
        if (!callback) return;
    }
    if constexpr (std::is_invocable_v<Callback&, cs_error, Result&>) {
        callback(error, result);
    } else if constexpr (std::is_invocable_v<Callback&, cs_error>) {
        callback(error);
    } else if constexpr (std::is_invocable_v<Callback&, bool, Result&>) {
        callback(error == cs_error::ok, result);
    } else {
        callback(error == cs_error::ok);
    }
}

/// The second half of every check-and-request pair: `requestIf<type>(CanSell() == ok, {id}, done)`.
///
/// The callback always runs, so that no caller is left waiting: at once and as a failure when the check refused
/// (nothing is sent then), otherwise with the server's answer, after the pushes that carry the effect.
template <cs_request_type Type, class Result = RequestResult<Type>, class Callback>
void requestIf(bool allowed, const RequestParam<Type>& param, Callback callback) {
    if (!allowed) {
        Result blank{};
        return reportOutcome(callback, cs_error::COMMON_TIPS_invalid_request, blank);
    }
    if constexpr (std::is_same_v<Result, NoRecord>) {
        GameMgr::netRequest<Type>(param, [callback = std::move(callback)](cs_error error) mutable {
            NoRecord none;
            reportOutcome(callback, error, none);
        });
    } else {
        GameMgr::netRequest<Type, Result>(param,
                                          [callback = std::move(callback)](cs_error error, Result& result) mutable {
                                              reportOutcome(callback, error, result);
                                          });
    }
}

/// An operation without a check.
template <cs_request_type Type, class Result = RequestResult<Type>, class Callback>
void request(const RequestParam<Type>& param, Callback callback) {
    requestIf<Type, Result>(true, param, std::move(callback));
}

}  // namespace legions
