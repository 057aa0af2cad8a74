#pragma once

// All that a file under features/ needs; docs/local_server.md shows how to write one.

#include <algorithm>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "base/failure.h"
#include "localserver/net/http_types.h"
#include "localserver/world/calendar.h"
#include "localserver/world/goods.h"
#include "localserver/world/player.h"
#include "localserver/world/world.h"
#include "protocol/requests.h"
#include "tables/enums.h"

namespace legions::localserver {

/// Thrown by a handler to answer with an error code.
struct Refusal {
    cs_error error;
};

[[noreturn]] void refuse(cs_error error);
void(require)(bool allowed, cs_error otherwise = cs_error::COMMON_TIPS_invalid_request);

/// Refuses a text that the server keeps for other players to read when it would show them nothing: empty, or only
/// spaces of any width, line breaks, zero-width and other hidden characters, as a name that shows nothing is refused.
void requireShowsSomething(std::string_view text, cs_error otherwise = cs_error::COMMON_TIPS_invalid_request);

/// Runs a step outside any request (a feature's step, a timed action, a route) as `guarded` does, telling a refusal by
/// its code: a `require` that fails there, where no answer carries it, would otherwise be logged as an unknown
/// exception that says nothing of its cause.
template <class Action>
bool guardedStep(std::string_view where, Action&& action) {
    return guarded(where, [&] {
        try {
            action();
        } catch (const Refusal& refusal) {
            fail("refused with {}", enumName(refusal.error));
        }
    });
}

#ifdef LEGIONS_COVERAGE
/// A check's condition and code, taken once where the check is written.
struct CheckHere {
    CheckHere(bool allowed, cs_error otherwise = cs_error::COMMON_TIPS_invalid_request)
        : allowed(allowed), otherwise(otherwise) {}
    bool allowed;
    cs_error otherwise;
};
// The coverage build makes each check a branch where it is written, so that its report tells, line by line, which
// refusals a test has met; elsewhere a check is the function above. An expression, as a call of it is.
#define require(...)                                                                \
    ({                                                                              \
        if (::legions::localserver::CheckHere check_(__VA_ARGS__); !check_.allowed) \
            ::legions::localserver::refuse(check_.otherwise);                       \
    })
#endif

/// The row that a number of the request names, as a table's `find` gives it: a client may send a number that names
/// none, which is refused as any other request that asks for what is not there, before anything is changed.
template <class Row>
const Row& requireRow(const Row* row, cs_error otherwise = cs_error::COMMON_TIPS_invalid_request) {
    require(row != nullptr, otherwise);
    return *row;
}

/// A number of the request in the narrower type of what it names: one that the type cannot hold names nothing, and is
/// refused rather than cut to another that may be there.
template <std::unsigned_integral Narrow>
Narrow requireFits(std::uint64_t number, cs_error otherwise = cs_error::COMMON_TIPS_invalid_request) {
    require(number <= std::numeric_limits<Narrow>::max(), otherwise);
    return static_cast<Narrow>(number);
}

/// What a list that a request carries may hold. The client sends what its windows let the player pick, but a list
/// can come with any length and any entries, each as often as the sender likes.
template <class Entry>
struct ListRule {
    size_t most = 0;
    /// Whether an entry may stand in the list at all: a hero that the player has, a row of a table, ...
    std::function<bool(const Entry&)> admits = {};
    /// What no two entries may share, as two forms of one hero; without it, two equal entries are a repeat.
    std::function<uint64_t(const Entry&)> key = {};
    /// An empty place, as 0 in a line-up: it counts in the length, and is neither admitted nor a repeat.
    std::optional<Entry> blank = {};
    /// Only where the client itself lets one entry stand in several places, as an item in several slots.
    bool repeats = false;
};

/// The one check of every list that a request carries: refuses it when it is longer than `rule.most`, holds an entry
/// that the rule does not admit, or one twice.
template <class Entry>
void requireList(std::span<const Entry> list, const ListRule<Entry>& rule,
                 cs_error otherwise = cs_error::COMMON_TIPS_invalid_request) {
    require(list.size() <= rule.most, otherwise);
    std::vector<const Entry*> seen;
    for (const Entry& entry : list) {
        if (rule.blank && entry == *rule.blank) continue;
        require(!rule.admits || rule.admits(entry), otherwise);
        const auto same = [&](const Entry* earlier) {
            return rule.key ? rule.key(*earlier) == rule.key(entry) : *earlier == entry;
        };
        require(rule.repeats || std::ranges::none_of(seen, same), otherwise);
        seen.push_back(&entry);
    }
}
template <class Entry>
void requireList(const std::vector<Entry>& list, const ListRule<Entry>& rule,
                 cs_error otherwise = cs_error::COMMON_TIPS_invalid_request) {
    requireList(std::span<const Entry>(list), rule, otherwise);
}

/// Takes the encoded parameter and gives the encoded result.
using MessageHandler = std::function<Bytes(Player&, ByteView record)>;

/// Wraps `Result handler(Player&[, const Param&])`, whose result is void for NoRecord.
template <class Param, class Handler>
MessageHandler decoding(Handler handler) {
    return [handler](Player& player, ByteView record) mutable -> Bytes {
        Param param;
        require(codec::decode(record, param));
        const auto call = [&] {
            if constexpr (std::is_invocable_v<Handler&, Player&>) {
                return handler(player);
            } else {
                return handler(player, param);
            }
        };
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return {};
        } else {
            return codec::encode(call());
        }
    };
}

/// As `decoding`, for a handler whose result must be that of the request.
template <cs_request_type Type, class Handler>
MessageHandler requestHandler(Handler handler) {
    using Returned = std::remove_cvref_t<
        typename std::conditional_t<std::is_invocable_v<Handler&, Player&>, std::invoke_result<Handler&, Player&>,
                                    std::invoke_result<Handler&, Player&, RequestParam<Type>&>>::type>;
    static_assert(ResultOf<std::conditional_t<std::is_void_v<Returned>, NoRecord, Returned>, Type>,
                  "the handler returns another record than its request has");
    return decoding<RequestParam<Type>>(std::move(handler));
}

/// Steps that run for a player: by their order, and within one order by the name of their feature.
class PlayerSteps {
public:
    using Step = std::function<void(Player&)>;

    void add(int order, const std::string& feature, Step step);
    /// A step that throws is logged, and the others still run.
    void run(Player& player) const;

private:
    std::multimap<std::pair<int, std::string>, Step> steps_;
};

/// Steps that run once for the world, when the server starts: by their order, then by the name of their feature.
class WorldSteps {
public:
    using Step = std::function<void(World&)>;

    void add(int order, const std::string& feature, Step step);
    void run(World& world) const;

private:
    std::multimap<std::pair<int, std::string>, Step> steps_;
};

/// What all features have registered.
struct Features {
    static Features& all();

    std::map<cs_request_type, MessageHandler> requests;
    /// The function whose windows alone send each of these requests: below its opening, the request is refused before
    /// any handler of it runs, as the client tells a function that is not open yet.
    std::map<cs_request_type, E_g_function> functionGates;
    std::map<cs_c_push_type, MessageHandler> clientPushes;
    std::map<std::pair<HttpHost, std::string>, HttpHandler> routes;
    std::map<E_g_reward_type, GoodsKind> goods;
    /// The currencies that no purse of the player holds.
    std::map<E_g_res_type, GoodsKind> currencies;
    PlayerSteps seeds;
    PlayerSteps veteranSeeds;
    PlayerSteps botSeeds;
    WorldSteps starts;
    PlayerSteps beforeLogin;
    PlayerSteps afterLogin;
    PlayerSteps afterLogout;
    PlayerSteps afterRequest;
};

/// One feature of the server: a static object in the feature's file, whose function registers what it does.
/// Registering a request, push, route or kind of goods twice is an error.
class Feature {
public:
    /// Orders of seeding. What others build on (heroes, say) comes earlier than `Normal`.
    enum Order { Identity = -100, Possessions = -50, Normal = 0, Last = 100 };

    Feature(std::string name, void (*describe)(Feature&));

    /// `handler` is `Result (Player&, const Param&)`, without the parameter or result that the request does not have.
    /// What it pushes reaches the client before the answer; `refuse` and `require` answer with an error, and undo all
    /// that the handler had changed, pushed or scheduled (`world/transaction.h`).
    template <cs_request_type Type, class Handler>
    void serve(Handler handler) {
        addRequest(Type, requestHandler<Type>(std::move(handler)));
    }
    /// As above, for a request that only the windows of `opensWith` send: a player who has not opened it yet, by his
    /// level, VIP or guide, is refused with `function_not_open` whatever he asks of it.
    template <cs_request_type Type, class Handler>
    void serve(Handler handler, E_g_function opensWith) {
        serve<Type>(std::move(handler));
        addFunctionGate(Type, opensWith);
    }

    /// `handler` is `void (Player&[, const Body&])`.
    template <cs_c_push_type Type, class Handler>
    void onPush(Handler handler) {
        addClientPush(Type, decoding<PushBody<Type>>(std::move(handler)));
    }

    /// Fills the snapshot of every new player.
    void seed(PlayerSteps::Step step, int order = Normal);
    /// Runs for a veteran, after all the seeds of a new player.
    void seedVeteran(PlayerSteps::Step step, int order = Normal);
    /// Runs for a bot, after all the seeds of a new player, when its name, level and looks are drawn (`world/bots.h`).
    void seedBot(PlayerSteps::Step step, int order = Normal);
    /// Runs once when the server starts, after the bots are made: the place to arm a schedule of the calendar.
    void atStart(WorldSteps::Step step, int order = Normal);
    /// Brings the snapshot up to date just before it is sent.
    void beforeLogin(PlayerSteps::Step step, int order = Normal);
    /// May push: the client has its snapshot by then.
    void afterLogin(PlayerSteps::Step step, int order = Normal);
    void afterLogout(PlayerSteps::Step step, int order = Normal);
    /// Runs after every request that a handler has answered, before the answer: for what follows from any change.
    void afterRequest(PlayerSteps::Step step, int order = Normal);

    void goods(E_g_reward_type type, GoodsKind kind);
    /// A currency kept elsewhere than in the player's purses, as an alliance keeps its funds.
    void currency(E_g_res_type type, GoodsKind kind);
    /// Answers any method on `path`; one that ends in "/" also answers all below it.
    void route(HttpHost host, const std::string& path, HttpHandler handler);

private:
    void addRequest(cs_request_type type, MessageHandler handler);
    void addClientPush(cs_c_push_type type, MessageHandler handler);
    void addFunctionGate(cs_request_type type, E_g_function function);

    std::string name_;
};

}  // namespace legions::localserver
