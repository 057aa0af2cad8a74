#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"
#include "protocol/messages/alliance_cross_server.h"
#include "protocol/messages/battle_array.h"
#include "tables/rows_fwd.h"
#include "wars/cross_server/global_alliance_brief.h"

namespace legions {

class GlobalAllianceBattleField;

/// A player of either alliance on the field, with his wins, inspirations and the strength of his line-up.
class GlobalAllianceBattlePlayer final {
public:
    explicit GlobalAllianceBattlePlayer(const cs_gab_field_player& record)
        : record_(record), playerInfo_(record.info) {}

    void Update(const cs_gab_field_player& record);

    uint32_t Id() const { return record_.guid; }
    uint64_t GlobalAllianceGuId() const { return record_.alliance_global_guid; }
    uint8_t CityId() const { return record_.city_id; }
    uint8_t WinTimes() const { return record_.win_times; }
    void SetWinTimes(uint8_t wins) { record_.win_times = wins; }
    uint32_t InspireTimes() const { return record_.inspire_times; }
    uint8_t Buff() const { return record_.buff; }
    uint64_t MaxHp() const { return record_.max_hp; }
    uint64_t CurrentHp() const { return record_.current_hp; }
    /// As he was when the field first heard of him: his name, icon and power do not change with his records.
    const PlayerInfo& playerInfo() const { return playerInfo_; }

    Event<> EventUpdate;

private:
    cs_gab_field_player record_;
    PlayerInfo playerInfo_;
};

/// A city of the field: who of each alliance joined it, and its battle round by round.
class GlobalAllianceBattleCity final {
public:
    using Player = std::shared_ptr<GlobalAllianceBattlePlayer>;
    using PlayerList = std::vector<Player>;
    LEGIONS_MEMBER_ENUM(CityBelongEnum, int, None, OurAlliance, EnemyAlliance);

    GlobalAllianceBattleCity(const cs_gab_city& record, GlobalAllianceBattleField& field);

    const ServerTimer& Timer() const { return timer_; }
    uint8_t CityId() const { return record_.id; }
    cs_gab_city_status Status() const { return record_.status; }
    uint8_t Round() const { return record_.round; }
    const std::vector<cs_gab_city_match>& Matches() const { return record_.matches; }
    const std::vector<cs_gab_fight_data>& FightData() const { return record_.fight_data; }
    uint64_t WinAllianceGlobalGuId() const { return record_.win_alliance_guid; }
    const OrderedMap<uint64_t, PlayerList>& Players() const { return players_; }
    CityBelongEnum CityBelong() const;
    const PlayerList& OurPlayers() const;
    const PlayerList& EnemyPlayers() const;
    /// The players of the player's own alliance in the city.
    size_t PeopleCount() const;
    /// Those of the field whose own record names this city.
    PlayerList TotalOurPlayers() const;
    PlayerList TotalEnemyPlayers() const;
    /// Null, logged, when the design data has no such city.
    const g_global_alliance_battle_city* TInfo() const;

    void NewRound(const cs_gab_field_round& record);
    void BeginFight(const cs_gab_field_fight_data& record);
    void BattleResult(uint64_t winner);
    void PlayerJoin(uint32_t playerId);
    void PlayerQuit(uint32_t playerId);

    Event<> BattleEndEvent;
    Event<> NewRoundEvent;
    Event<const Player&> NewPlayerEvent;
    Event<const Player&> PlayerQuitEvent;
    Event<> BeginFightEvent;

private:
    void fillPlayers(const std::vector<cs_gab_city_alliance_players>& lists);
    const PlayerList& listOf(uint64_t alliance) const;

    cs_gab_city record_;
    OrderedMap<uint64_t, PlayerList> players_;
    GlobalAllianceBattleField& field_;
    ServerTimer timer_;
};

/// The player's alliance against one enemy over a set of cities, as the server last told it.
class GlobalAllianceBattleField final {
public:
    using Player = GlobalAllianceBattleCity::Player;
    using PlayerList = GlobalAllianceBattleCity::PlayerList;
    LEGIONS_MEMBER_ENUM(ECanJoinCity, int, Ok, AlreadyJoin);
    LEGIONS_MEMBER_ENUM(ECanQuitCity, int, Ok, NotJoin, StatusError);

    GlobalAllianceBattleField(const cs_gab_field& record, uint32_t selfId);
    GlobalAllianceBattleField(const GlobalAllianceBattleField&) = delete;
    GlobalAllianceBattleField& operator=(const GlobalAllianceBattleField&) = delete;

    const OrderedMap<uint64_t, GlobalAllianceBrief>& Alliances() const { return alliances_; }
    const OrderedMap<uint8_t, std::unique_ptr<GlobalAllianceBattleCity>>& Cities() const { return cities_; }
    const OrderedMap<uint32_t, Player>& Players() const { return players_; }
    uint64_t SelfAllianceGlobalGuId() const { return record_.self_alliance_guid; }
    uint64_t EnemyAllianceGlobalGuId() const { return record_.enemy_alliance_guid; }
    /// Null when the field does not hold that alliance.
    const GlobalAllianceBrief* OurAlliance() const;
    const GlobalAllianceBrief* EnemyAlliance() const;
    /// Null, logged, for a player the field does not know.
    Player player(uint32_t id) const;
    GlobalAllianceBattleCity* city(uint8_t id) const;
    /// The logged-in player; null when the field does not list him.
    Player Self() const;
    bool IsJoined() const;
    PlayerList OurPlayers() const;
    PlayerList EnemyPlayers() const;

    ECanJoinCity CanJoinCity() const;
    ECanQuitCity CanQuitCity() const;
    /// The player may join one city at a time; a player of another city is told so.
    void RequestJoinCity(uint8_t cityId, Answer answered) const;
    void RequestQuitCity(Answer answered) const;
    /// A line-up of its own for the battle; the windows fight with the standing offensive one instead.
    void RequestSetBattleArray(const cs_ba& lineUp, Answer answered) const;

    void NewPlayer(const cs_gab_field_player& record);
    void UpdatePlayer(const cs_gab_field_player& record);
    void NewRound(const cs_gab_field_round& record);
    void BeginFight(const cs_gab_field_fight_data& record);
    void CityBattleResult(const cs_ulong_double& record);

    Event<GlobalAllianceBattleCity&> CityUpdateEvent;
    Event<GlobalAllianceBattleCity&> EventCityResult;
    Event<const Player&> PlayerUpdateEvent;

private:
    PlayerList ofAlliance(uint64_t alliance) const;

    cs_gab_field record_;
    uint32_t selfId_;
    OrderedMap<uint64_t, GlobalAllianceBrief> alliances_;
    OrderedMap<uint8_t, std::unique_ptr<GlobalAllianceBattleCity>> cities_;
    OrderedMap<uint32_t, Player> players_;
};

}  // namespace legions
