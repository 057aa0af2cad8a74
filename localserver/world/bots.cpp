// The server's own players, who make the world look lived in.
#include "localserver/world/bots.h"

#include <array>
#include <set>

#include "localserver/feature.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

/// The strollers of the town keep the names that they have always had.
constexpr std::array<const char*, kStrollers> kStrollerNames = {"Red Crane", "Old Pine", "Plum Rain", "Jade Willow"};
constexpr std::array kFirstWords = {"Red",   "Old",  "Plum",  "Jade",  "Iron",  "Silver", "Autumn", "Hidden",
                                    "Swift", "Cold", "Amber", "Stone", "Quiet", "Golden", "Misty",  "Wild"};
constexpr std::array kSecondWords = {"Crane",  "Pine", "Rain", "Willow", "Tiger", "River",   "Lotus", "Falcon",
                                     "Bamboo", "Moon", "Peak", "Wind",   "Ox",    "Lantern", "Reed",  "Sparrow"};

template <class Words>
const char* drawn(Random& random, const Words& words) {
    return words[random.range(0, static_cast<int>(words.size()))];
}

/// Two words that no bot has yet; a number follows them once the pairs run short.
std::string nameFor(int rank, Random& random, std::set<std::string>& taken) {
    constexpr int kTries = 64;
    if (rank < kStrollers) return kStrollerNames[rank];
    for (int attempt = 0;; ++attempt) {
        std::string name = fmt::format("{} {}", drawn(random, kFirstWords), drawn(random, kSecondWords));
        if (attempt >= kTries) name += fmt::format(" {}", rank);
        if (taken.insert(name).second) return name;
    }
}

/// The strollers rise by ten levels and four of VIP each, as the town has always shown them.
void drawCard(Player& bot, int rank, Random& random) {
    cs_player_id& card = bot.state.player_info;
    const bool strolls = rank < kStrollers;
    card.level = strolls ? 20 + 10 * rank : random.range(10, 81);
    card.vip = strolls ? 4 * rank : random.range(0, 13);
    std::vector<uint8_t> roles;
    for (const g_role_info& role : g_role_info_k) roles.push_back(role.id);
    card.role_id = strolls ? rank + 1 : roles[random.range(0, static_cast<int>(roles.size()))];
    card.power = card.level * 1500 + random.range(0, 1000);
    card.power_highest = card.power;
    const g_player_level* level = g_player_level_k.find(card.level);
    bot.state.player_exp = level ? random.range(0, static_cast<int>(level->need_exp)) : 0;
}

}  // namespace

void populate(World& world, uint64_t seed, int count) {
    Random random(seed);
    std::set<std::string> taken(kStrollerNames.begin(), kStrollerNames.end());
    for (int rank = 0; rank < count; ++rank) {
        Player& bot = world.addBot();
        bot.data<Bot>() = {.rank = rank, .random = Random(random.next())};
        bot.state.player_info.name = nameFor(rank, random, taken);
        drawCard(bot, rank, random);
        Features::all().botSeeds.run(bot);
    }
}

Bot& botOf(Player& bot) {
    return bot.data<Bot>();
}

Player* botByRank(World& world, int rank) {
    for (Player* player : world.players())
        if (player->isBot() && botOf(*player).rank == rank) return player;
    return nullptr;
}

void actEvery(Player& bot, double seconds, std::function<void(Player&)> action) {
    const double first = botOf(bot).random.range(0.0f, static_cast<float>(seconds));
    bot.world().every(first, seconds, [&bot, action = std::move(action)] { action(bot); });
}

}  // namespace legions::localserver
