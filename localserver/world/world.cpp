#include "localserver/world/world.h"

#include "base/failure.h"
#include "localserver/feature.h"

namespace legions::localserver {
namespace {

constexpr uint32_t kFirstPlayerId = 1001;

}  // namespace

World::World(uint32_t startTime) : random(startTime), time_(startTime) {}

World::~World() = default;

Player& World::player(const std::string& account) {
    if (Player* known = findPlayer(account)) return *known;
    const auto id = static_cast<uint32_t>(kFirstPlayerId + players_.size());
    Player& player = *players_.emplace_back(std::make_unique<Player>(*this, account, id));
    Features::all().seeds.run(player);
    if (account.starts_with(kVeteran)) Features::all().veteranSeeds.run(player);
    return player;
}

Player* World::findPlayer(std::string_view account) const {
    for (const auto& player : players_) {
        if (player->account() == account) return player.get();
    }
    return nullptr;
}

Player* World::findPlayerById(uint32_t id) const {
    const uint32_t position = id - kFirstPlayerId;
    return position < players_.size() ? players_[position].get() : nullptr;
}

std::vector<Player*> World::players() const {
    std::vector<Player*> all;
    for (const auto& player : players_) all.push_back(player.get());
    return all;
}

void World::advance(double seconds) {
    time_ += seconds;
    while (!due_.empty() && due_.begin()->first <= time_) {
        const auto entry = due_.extract(due_.begin());
        guarded("a timed action of the local server", entry.mapped());
    }
}

void World::after(double seconds, std::function<void()> action) {
    due_.emplace(time_ + seconds, std::move(action));
}

}  // namespace legions::localserver
