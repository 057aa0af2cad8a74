#include "localserver/world/world.h"

#include <algorithm>

#include "base/failure.h"
#include "localserver/feature.h"
#include "localserver/world/transaction.h"

namespace legions::localserver {
namespace {

constexpr uint32_t kFirstPlayerId = 1001;
/// Bots number apart, so that the players of accounts keep their ids however many bots there are.
constexpr uint32_t kFirstBotId = 900001;

/// An account's player has the same id in every run, as on a real server: the client keeps what belongs to a player
/// under that id.
uint32_t idOfAccount(std::string_view account) {
    uint32_t hash = 2166136261u;
    for (const char c : account) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return kFirstPlayerId + hash % (kFirstBotId - kFirstPlayerId);
}

/// A request that finds another player may change him: its transaction keeps his state, for a refusal to put back.
Player* keptByTheRequest(Player* player) {
    if (Transaction* transaction = Transaction::open(); transaction && player) transaction->keep(*player);
    return player;
}

Player* atPosition(const std::vector<std::unique_ptr<Player>>& list, uint32_t position) {
    return position < list.size() ? list[position].get() : nullptr;
}

Player* withId(const std::vector<std::unique_ptr<Player>>& players, const std::vector<std::unique_ptr<Player>>& bots,
               uint32_t id) {
    if (id >= kFirstBotId) return atPosition(bots, id - kFirstBotId);
    const auto found = std::ranges::find(players, id, [](const auto& player) { return player->state.player_id; });
    return found == players.end() ? nullptr : found->get();
}

/// An account on its way to a role is nobody to the others yet: nothing is kept for it, and whoever names it is told
/// what he is told of a player who is not there.
Player* ifNamed(Player* player) {
    return player && (player->isBot() || player->hasRole()) ? player : nullptr;
}

}  // namespace

World::World(uint32_t startTime) : random(startTime), time_(startTime) {}

World::~World() = default;

Player& World::player(const std::string& account) {
    if (Player* known = findPlayer(account)) return *known;
    uint32_t id = idOfAccount(account);
    while (withId(players_, bots_, id)) id = id + 1 < kFirstBotId ? id + 1 : kFirstPlayerId;
    Player& player = *players_.emplace_back(std::make_unique<Player>(*this, account, id));
    Features::all().seeds.run(player);
    if (account.starts_with(kVeteran)) Features::all().veteranSeeds.run(player);
    return player;
}

Player& World::addBot() {
    const auto id = static_cast<uint32_t>(kFirstBotId + bots_.size());
    Player& bot = *bots_.emplace_back(std::make_unique<Player>(*this, std::string(), id));
    Features::all().seeds.run(bot);
    return bot;
}

Player* World::findPlayer(std::string_view account) const {
    const auto found = std::ranges::find(players_, account, &Player::account);
    return keptByTheRequest(found == players_.end() ? nullptr : found->get());
}

Player* World::findPlayerById(uint32_t id) const {
    return keptByTheRequest(ifNamed(withId(players_, bots_, id)));
}

const Player* World::seePlayerById(uint32_t id) const {
    return ifNamed(withId(players_, bots_, id));
}

std::vector<Player*> World::players() const {
    std::vector<Player*> all = bots();
    for (const auto& player : players_) all.push_back(player.get());
    return all;
}

std::vector<Player*> World::bots() const {
    std::vector<Player*> all;
    for (const auto& bot : bots_) all.push_back(bot.get());
    return all;
}

void World::advance(double seconds) {
    const double end = time_ + seconds;
    const double outerEnd = std::exchange(moveEnd_, std::max(moveEnd_, end));
    while (!due_.empty() && due_.begin()->first <= end) {
        auto entry = due_.extract(due_.begin());
        // An action sees the clock at its own time, so that one that comes again keeps its pace over a long move.
        time_ = std::max(time_, entry.key());
        guardedStep("a timed action of the local server", entry.mapped().action);
        // A repeated action keeps its place in the queue, which spares the bots' many acts of a long move a copy each.
        if (entry.mapped().period > 0) {
            entry.key() = time_ + entry.mapped().period;
            due_.insert(std::move(entry));
        }
    }
    time_ = end;
    moveEnd_ = outerEnd;
}

void World::advanceTo(uint32_t stamp) {
    advance(std::max(0.0, stamp - time_));
}

void World::at(uint32_t stamp, std::function<void()> action) {
    schedule(std::max<double>(stamp, time_), {.action = std::move(action)});
}

void World::after(double seconds, std::function<void()> action) {
    schedule(time_ + seconds, {.action = std::move(action)});
}

void World::every(double first, double seconds, std::function<void()> action) {
    schedule(time_ + first, {.action = std::move(action), .period = seconds});
}

void World::schedule(double when, Due due) {
    // What a request schedules waits for its answer: a refused request leaves nothing to happen later.
    if (Transaction* transaction = Transaction::open())
        return transaction->hold([this, when, due = std::move(due)] { due_.emplace(when, due); });
    due_.emplace(when, std::move(due));
}

}  // namespace legions::localserver
