#pragma once

#include "core/session/net_request.h"
#include "protocol/pushes.h"

namespace legions {

class PlayerState;

/// One entry of the push table, for as long as it lives. A later one for the same type takes an earlier one's place.
class NetPushHandler {
public:
    using Call = std::function<void(RecordBytes)>;

    NetPushHandler(cs_s_push_type type, Call call);
    ~NetPushHandler();
    NetPushHandler(const NetPushHandler&) = delete;
    NetPushHandler& operator=(const NetPushHandler&) = delete;

    void operator()(RecordBytes record) const { call_(record); }

protected:
    static PlayerState& player();

private:
    cs_s_push_type type_;
    Call call_;
};

/// Null for a type that has no handler.
const NetPushHandler* findPushHandler(cs_s_push_type type);

/// Those that come all the time and change nothing in the player's state: the room's comings, goings and moves, and
/// the answer to the keep-alive.
bool isChatter(cs_s_push_type type);

/// Declares the handler of a server push, as a static object in the feature's own file:
///
///     const SvrPushMsg<cs_s_push_type::pay_finished> handle_pay_finished(&payFinished);
///
/// The handler takes `(PlayerState&, const Body&)`, `(const Body&)`, `(PlayerState&)` or nothing. A push that one
/// operation of a player's feature takes as it comes is declared with `FeaturePush` (player/state/player_feature.h).
template <cs_s_push_type Type>
class SvrPushMsg : public NetPushHandler {
public:
    template <class Handler>
    explicit SvrPushMsg(Handler handler)
        : NetPushHandler(Type, [handler](RecordBytes bytes) mutable { call(handler, bytes); }) {}

private:
    using Body = PushBody<Type>;

    template <class Handler>
    static void call(Handler& handler, [[maybe_unused]] RecordBytes bytes) {
        if constexpr (std::is_invocable_v<Handler&, PlayerState&, Body&>) {
            Body body = deserializeRecord<Body>(bytes);
            std::invoke(handler, player(), body);
        } else if constexpr (std::is_invocable_v<Handler&, Body&>) {
            Body body = deserializeRecord<Body>(bytes);
            handler(body);
        } else if constexpr (std::is_invocable_v<Handler&, PlayerState&>) {
            std::invoke(handler, player());
        } else {
            static_assert(std::is_invocable_v<Handler&>, "the handler does not take this push's record");
            handler();
        }
    }
};

}  // namespace legions
