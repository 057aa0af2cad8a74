#include "localserver/game_service.h"

#include <algorithm>
#include <chrono>

#include "base/failure.h"
#include "base/log.h"
#include "localserver/features/player/functions.h"
#include "localserver/world/client_buffer.h"
#include "localserver/world/transaction.h"

namespace legions::localserver {
namespace {

template <class Table>
const MessageHandler* handlerIn(const Table& table, typename Table::key_type type) {
    const auto found = table.find(type);
    return found == table.end() ? nullptr : &found->second;
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Interventions::Mishap takeFirst(std::deque<Interventions::Mishap>& mishaps) {
    if (mishaps.empty()) return {};
    const Interventions::Mishap first = mishaps.front();
    mishaps.pop_front();
    return first;
}

/// All that a client asks before its player has a role: the battle that he watches first, and the role itself.
bool comesBeforeARole(cs_request_type type) {
    return type == cs_request_type::firstBattle_replayInfo || type == cs_request_type::create_role;
}

/// A request that only the windows of a function send waits for the player to open it.
void requireItsFunction(const Player& player, cs_request_type type) {
    const auto& gates = Features::all().functionGates;
    if (const auto gate = gates.find(type); gate != gates.end()) requireFunction(player, gate->second);
}

}  // namespace

GameService::GameService(World& world, Interventions& interventions, int port, Clock clock)
    : world_(world), interventions_(interventions), clock_(clock ? std::move(clock) : steadySeconds), listener_(port) {}

GameService::~GameService() {
    for (const Link& link : links_) {
        if (link->player) link->player->setOutbox({});
    }
}

void GameService::step() {
    accept();
    for (const Link& link : links_) {
        if (!keepsUp(*link)) continue;
        serve(link);
        timeMessage(*link);
    }
    for (const Link& link : links_) {
        link->flush();
        if (link->unsentBytes() > kMostUnsentEver) {
            logWarning("local server: dropping a client that has not read {} bytes", link->unsentBytes());
            link->close();
        }
        if (!link->socket().isOpen()) logOut(*link);
    }
    std::erase_if(links_, [](const Link& link) { return !link->socket().isOpen(); });
}

void GameService::accept() {
    while (auto socket = listener_.accept()) {
        const Link& link = links_.emplace_back(std::make_shared<ClientLink>(std::move(*socket)));
        link->largestMessage = kLargestLogin;
        link->largestSent = clientBuffer();
        link->openedAt = clock_();
    }
}

bool GameService::keepsUp(ClientLink& link) const {
    const double now = clock_();
    if (!link.player && now - link.openedAt > kLoginSeconds) {
        logWarning("local server: closing a connection that has not logged in for {} s", kLoginSeconds);
    } else if (link.partBegunAt && now - *link.partBegunAt > kMessageSeconds) {
        logWarning("local server: closing a connection whose message has not come whole in {} s", kMessageSeconds);
    } else {
        return true;
    }
    link.close();
    return false;
}

void GameService::timeMessage(ClientLink& link) const {
    // While its answers wait unread it is not read, and the rest of its message cannot come.
    if (!link.holdsPartOfAMessage() || link.unsentBytes() > kMostUnsent) {
        link.partBegunAt.reset();
    } else if (!link.partBegunAt) {
        link.partBegunAt = clock_();
    }
}

void GameService::serve(const Link& link) {
    // The answers of a client that does not read stay unwritten, and so do its requests, in the system's buffers.
    for (int count = 0; count < kMessagesPerStep && link->unsentBytes() <= kMostUnsent; ++count) {
        const std::optional<Bytes> message = link->next();
        if (!message) return;
        guarded("the local server", [&] { handle(link, *message); });
        world_.advance(0);
    }
}

bool GameService::hasWork() const {
    return std::ranges::any_of(links_, [](const Link& link) {
        return link->socket().isOpen() && link->holdsMessage() && link->unsentBytes() <= kMostUnsent;
    });
}

std::vector<int> GameService::descriptors() const {
    std::vector<int> all{listener_.descriptor()};
    for (const Link& link : links_) all.push_back(link->socket().descriptor());
    return all;
}

void GameService::handle(const Link& link, ByteView bytes) {
    if (!link->player) return logIn(link, bytes);
    const std::optional<Message> message = parseClientMessage(bytes);
    if (!message) return logWarning("local server: a message of {} bytes is too short", bytes.size());
    if (message->isPush) return handlePush(*link->player, *message);
    handleRequest(link, *message);
}

void GameService::logIn(const Link& link, ByteView bytes) {
    cs_login_info login;
    if (!codec::decode(bytes, login)) return link->close();
    if (interventions_.recording) interventions_.seenLogins.push_back(login);
    if (const cs_login_result result = admit(login); result != cs_login_result::ok) {
        link->sendMessage(loginResultMessage(result, {}));
        return;
    }

    Player& player = world_.player(login.userid);
    for (const Link& earlier : links_) {
        if (earlier->player != &player) continue;
        earlier->close();
        logOut(*earlier);
    }
    Features::all().beforeLogin.run(player);
    const auto result = player.hasRole() ? cs_login_result::ok : cs_login_result::new_login;
    // A snapshot that the client cannot take would leave it waiting: the connection ends at once.
    if (!link->sendMessage(loginResultMessage(result, codec::encode(player.state)))) return link->close();
    link->player = &player;
    link->largestMessage = ClientLink::kLargestMessage;
    player.setOutbox([link](const Bytes& message) { link->sendMessage(message); });
    Features::all().afterLogin.run(player);
}

cs_login_result GameService::admit(const cs_login_info& login) const {
    const bool verified = world_.sessions.admits(login.userid, login.session);
    return interventions_.loginRefusal.value_or(verified ? cs_login_result::ok : cs_login_result::session_timeout);
}

void GameService::logOut(ClientLink& link) {
    Player* player = std::exchange(link.player, nullptr);
    if (!player) return;
    player->setOutbox({});
    Features::all().afterLogout.run(*player);
}

void GameService::handlePush(Player& player, const Message& push) {
    const auto type = static_cast<cs_c_push_type>(push.code);
    if (interventions_.recording)
        interventions_.seenPushes.emplace_back(type, Bytes(push.record.begin(), push.record.end()));
    if (type == cs_c_push_type::ping) {
        if (!interventions_.ignoresPings) player.push<cs_s_push_type::pong>();
    } else if (const MessageHandler* handler = handlerIn(Features::all().clientPushes, type);
               handler && player.hasRole()) {
        // A push that no feature takes is dropped without a line, as a request that none serves is refused without
        // one: a client may send it as often as it likes, and the log would be its to fill. So is every push but the
        // keep-alive before a role: no room, battle or peer has the player yet.
        (*handler)(player, push.record);
    }
}

void GameService::handleRequest(const Link& link, const Message& request) {
    const auto type = static_cast<cs_request_type>(request.code);
    const uint32_t id = request.requestId;
    const Bytes param(request.record.begin(), request.record.end());
    if (interventions_.recording) interventions_.seenRequests.emplace_back(type, param);

    auto& queued = interventions_.mishaps[type];
    const Interventions::Mishap mishap =
        queued.empty() && interventions_.chance ? interventions_.chance(type) : takeFirst(queued);
    if (mishap.dropped) return;
    if (mishap.refusal) {
        link->sendMessage(responseMessage(id, *mishap.refusal, {}));
        return;
    }
    world_.after(mishap.delaySeconds, [=, this] {
        if (link->player) link->sendMessage(answer(*link, id, type, param));
    });
}

Bytes GameService::answer(const ClientLink& link, uint32_t id, cs_request_type type, ByteView param) {
    Player& player = *link.player;
    // An account without a role is only on its way to one: anything else that it asks would be done for a player who
    // is not there yet, and is refused as a request for what is not there.
    if (!player.hasRole() && !comesBeforeARole(type))
        return responseMessage(id, cs_error::COMMON_TIPS_invalid_request, {});
    const MessageHandler* replaced = handlerIn(interventions_.requests, type);
    const MessageHandler* handler = replaced ? replaced : handlerIn(Features::all().requests, type);
    // A code that no feature serves is refused as a request for what is not there, and like that one it writes
    // nothing: a client may send it as often as it likes, and the log would be its to fill.
    if (!handler) return responseMessage(id, cs_error::COMMON_TIPS_invalid_request, {});
    try {
        // A request changes all that it asks or, refused or failed, nothing: its transaction puts back what the
        // handler had changed, and drops the pushes and actions that it had left to follow.
        Transaction transaction(player);
        // A handler that a test puts in place of a feature's answers in its place, the function's gate with it.
        if (!replaced) requireItsFunction(player, type);
        const Bytes result = (*handler)(player, param);
        Features::all().afterRequest.run(player);
        Bytes message = responseMessage(id, cs_error::ok, result);
        // An answer that the client cannot take is told as a failure, and the request changes nothing.
        if (!link.takes(message)) return responseMessage(id, cs_error::COMMON_TIPS_unknown_error, {});
        transaction.commit();
        return message;
    } catch (const Refusal& refusal) {
        return responseMessage(id, refusal.error, {});
    } catch (...) {
        logCurrentException("the local server's handler of " + enumName(type));
        return responseMessage(id, cs_error::COMMON_TIPS_unknown_error, {});
    }
}

}  // namespace legions::localserver
