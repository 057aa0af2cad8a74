#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/math/random.h"
#include "localserver/world/feature_data.h"
#include "localserver/world/sessions.h"

namespace legions::localserver {

class Player;

/// The account that starts with everything unlocked. So do accounts whose names begin with it.
inline constexpr std::string_view kVeteran = "veteran";
inline constexpr uint16_t kServerId = 1;

struct Ports {
    int game = 30001;
    int entry = 30006;
    int file = 30010;
    int log = 30003;
    int battleCheck = 30009;
    int pkCheck = 30019;
};

/// All that the server knows: its players, its clock and what is due.
class World : public FeatureData {
public:
    explicit World(uint32_t startTime);
    ~World();

    /// The account's player, made and seeded at its first use.
    Player& player(const std::string& account);
    /// A player of no account, who never logs in (`world/bots.h` makes them), seeded as every new player.
    Player& addBot();
    /// Never a bot: no login reaches one.
    Player* findPlayer(std::string_view account) const;
    /// A bot, or an account's player once he has a role: before it, nobody else may reach him.
    Player* findPlayerById(uint32_t id) const;
    /// For a look that changes nothing: the request's transaction keeps no copy of him for it.
    const Player* seePlayerById(uint32_t id) const;
    /// The bots first, then the accounts, each in the order in which they came.
    std::vector<Player*> players() const;
    std::vector<Player*> bots() const;

    /// Seconds since 1970.
    uint32_t now() const { return static_cast<uint32_t>(time_); }
    uint64_t nowMilliseconds() const { return static_cast<uint64_t>(time_ * 1000); }
    /// A client learns of the change at its next login.
    void setTime(uint32_t stamp) { time_ = stamp; }
    /// Moves the clock on and runs what has become due, each at its own time.
    void advance(double seconds);
    /// As `advance`, to a time stamp; never backwards.
    void advanceTo(uint32_t stamp);
    /// Seconds until the move of the clock under way ends; 0 outside a move. What only keeps the scene lively may
    /// skip to its end, as nobody watches it on the way.
    double restOfMove() const { return std::max(0.0, moveEnd_ - time_); }
    void after(double seconds, std::function<void()> action);
    /// After `first` seconds, and then every `seconds` from each run.
    void every(double first, double seconds, std::function<void()> action);
    /// At a time stamp, or right away if that has passed.
    void at(uint32_t stamp, std::function<void()> action);

    uint64_t newGuid() { return ++lastGuid_; }

    /// What a request moves of the world's own, beside the players and the features' data: the shared draws and the
    /// last guid. Its transaction keeps them, so that a refused request leaves the next draw and guid as they were.
    struct Kept {
        Random random;
        uint64_t lastGuid;
    };
    Kept kept() const { return {random, lastGuid_}; }
    void putBack(const Kept& kept) {
        random = kept.random;
        lastGuid_ = kept.lastGuid;
    }

    Ports ports;
    /// Hours east of Greenwich.
    int8_t timezone = 0;
    Random random;
    Sessions sessions;

private:
    std::vector<std::unique_ptr<Player>> players_;
    std::vector<std::unique_ptr<Player>> bots_;
    struct Due {
        std::function<void()> action;
        /// 0 for an action that runs once.
        double period = 0;
    };
    /// Now, or at the commit of the request being answered.
    void schedule(double when, Due due);

    std::multimap<double, Due> due_;
    double time_;
    double moveEnd_ = 0;
    uint64_t lastGuid_ = 100000;
};

}  // namespace legions::localserver
