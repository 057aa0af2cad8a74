#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/events/event.h"
#include "core/time/server_clock.h"
#include "player/state/state_place.h"
#include "protocol/enums.h"
#include "protocol/records_fwd.h"
#include "tables/enums.h"

namespace legions {

class DailyCounters;
class MineInfo;

/// The logged-in player: what every feature uses, and the way to each feature's own state. It is built from the login
/// snapshot, and changed only by the server's pushes and answers. See docs/player.md.
class PlayerState final : public Owner {
public:
    /// Runs every registered step in its order. Throws when one does.
    explicit PlayerState(const cs_player_state& snapshot);
    ~PlayerState() override;
    PlayerState(const PlayerState&) = delete;

    /// That of the latest login; throws while no player is logged in.
    static PlayerState& current();

    /// A state registered by PlayerFeature. During construction only those of a lower order exist; others throw.
    template <class T>
    T& feature() const {
        return *static_cast<T*>(findFeature(typeid(T)));
    }

    // Identity.

    uint32_t playerId() const { return playerId_; }
    MineInfo& playerInfo() const;
    /// The key of one of this player's own preferences: the server id, "|", the player id, then `suffix`.
    std::string preferenceKey(std::string_view suffix) const;
    uint8_t level() const;
    uint8_t vip() const;
    bool isEnoughPlayerLevel(uint8_t needPlayerLevel) const { return level() >= needPlayerLevel; }
    static int maxPlayerLevel();
    static int maxVIPLevel();

    uint32_t createRoleTS = 0;
    uint32_t LoginTs = 0;
    uint32_t TotalOnlineDur = 0;
    uint8_t cityId = 0;
    bool isMute = false;

    /// What the server takes the player to be busy with. Writing it raises nothing.
    cs_player_status PlayerStatus{};
    void updateStatus(cs_player_status status);
    Event<> StatusUpdateEvent;

    // Experience within the present level.

    uint32_t player_exp() const { return exp_; }
    uint32_t player_oldexp() const { return oldExp_; }
    uint32_t player_exp_max() const;
    void updatePlayerExp(uint32_t exp);
    Event<uint32_t> eventPlayerExpUpdate;

    // Resources. Amounts only ever come from the server, as absolute values.

    /// 0 for a type that nothing provides.
    uint32_t getResourceValue(E_g_res_type type) const;

    /// With `useDiamondReal`, real diamonds may stand in for too few diamonds; the two are never added.
    bool isEnoughResource(E_g_res_type type, uint32_t value, bool useDiamondReal = false) const;
    static bool IsEnoughResource(E_g_res_type type, uint32_t value) { return current().isEnoughResource(type, value); }

    /// The type that such a payment would be taken from.
    E_g_res_type getResTypeByStead(E_g_res_type type, uint32_t value) const;

    uint32_t playerMoney() const { return getResourceValue(E_g_res_type::money); }
    uint32_t diamond() const { return getResourceValue(E_g_res_type::diamond); }
    uint32_t diamondReal() const { return getResourceValue(E_g_res_type::diamond_real); }

    void updateResources(const cs_resource_list& resources);

    /// Raised with the new amount of that type.
    Event<uint32_t>& eventResourceUpdate(E_g_res_type type) { return resources_.at(static_cast<uint8_t>(type)).event; }

    /// Once after each push of resources, whatever it held.
    Event<> eventPlayerCoinUpdate;

    // The server's clock. Dates are those of the server's zone, never the device's.

    static constexpr uint32_t dayS = 86400;

    uint32_t curServerTS() const { return clock_.curServerTS(); }
    uint64_t CurServerMillisecond() const { return clock_.CurServerMillisecond(); }
    DateTime tsToDateTime(uint32_t ts) const { return clock_.tsToDateTime(ts); }
    DateTime curDateTime() const { return tsToDateTime(curServerTS()); }

    /// 1 is Monday and 7 Sunday.
    uint8_t curDayOfWeek() const;
    uint8_t curHour() const { return static_cast<uint8_t>(curDateTime().hour); }
    uint8_t curMinute() const { return static_cast<uint8_t>(curDateTime().minute); }
    uint8_t curSecond() const { return static_cast<uint8_t>(curDateTime().second); }

    /// The midnight that began the day of `ts`.
    uint32_t TimestampZero(uint32_t ts) const;
    uint32_t zeroTS() const { return TimestampZero(curServerTS()); }

    /// The town changes between day and night several times a day, beginning with day at midnight.
    bool isDaytime() const;
    static uint32_t changeCityMapDailyTimes();
    static uint32_t changeMapIntervalTS();

    /// Whether the time of day lies in one of the windows that this global variable lists.
    bool IsOpenTime(E_g_global_var variable) const;

    DailyCounters& daily() const;

private:
    template <class T>
    friend class PlayerFeature;

    struct Resource {
        uint32_t amount = 0;
        Event<uint32_t> event;
    };

    struct Feature {
        const std::type_info* type;
        std::shared_ptr<void> state;
    };

    void* findFeature(const std::type_info& type) const;
    void readResources(const cs_player_state& snapshot);
    void dropFeatures();

    ServerClock clock_ = ServerClock::current();
    uint32_t playerId_ = 0;
    uint32_t exp_ = 0;
    uint32_t oldExp_ = 0;
    std::vector<Resource> resources_;  ///< By type.
    std::vector<Feature> features_;
};

}  // namespace legions
