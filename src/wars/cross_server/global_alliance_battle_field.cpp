/*
 * Models the field of the alliance battle: its players, the two alliances, and the cities they
 * fight over. The field owns one shared object per player, and the cities' side lists point to
 * those same objects, so an update made through the field is seen in every list. Pushes for a city
 * go through the field, which finds it by id and lets it change its record before any event is
 * raised. Joining, quitting and lining up are only asked of the server here; the lists and records
 * change when its pushes come.
 */
#include "wars/cross_server/global_alliance_battle_field.h"

#include <algorithm>

#include "base/log.h"
#include "player/state/operation.h"
#include "tables/rows.h"
#include "wars/cross_server/cross_server_refusals.h"

namespace legions {
namespace {

using PlayerList = GlobalAllianceBattleCity::PlayerList;

// listOf() returns a reference, so the empty list for an unknown alliance has to outlive the call.
const PlayerList noPlayers;

}  // namespace

// The record is replaced inside the same object, so whoever holds this player sees the new values.
void GlobalAllianceBattlePlayer::Update(const cs_gab_field_player& record) {
    record_ = record;
    EventUpdate.raise();
}

// The sides are fixed here: an entry is made for each alliance in the record, and later rounds
// only refill them. The field's players must already be in place, as the ids are looked up there.
// The city keeps a reference to the field and must not outlive it.
GlobalAllianceBattleCity::GlobalAllianceBattleCity(const cs_gab_city& record, GlobalAllianceBattleField& field)
    : record_(record), field_(field), timer_(record.timer.ts, record.timer.dur) {
    for (const cs_gab_city_alliance_players& side : record.alliance_players)
        players_.emplace(side.global_alliance_guid, PlayerList{});
    fillPlayers(record.alliance_players);
}

/// Each alliance the city was built with keeps its list, empty when the record names it no more.
void GlobalAllianceBattleCity::fillPlayers(const std::vector<cs_gab_city_alliance_players>& lists) {
    // The key is known to exist, so the lookup adds nothing to the map while the loop runs over
    // it.
    for (auto& [alliance, list] : players_) players_[alliance].clear();
    for (const cs_gab_city_alliance_players& side : lists) {
        // Tested first because `operator[]` below would quietly add a third side.
        if (!players_.contains(side.global_alliance_guid)) {
            logWarning("City {} of the alliance battle has no side {}", record_.id, side.global_alliance_guid);
            continue;
        }
        PlayerList& list = players_[side.global_alliance_guid];
        // An id the field does not know is logged by player() and left out, so a list can be
        // shorter than the record's.
        for (const uint32_t id : side.players)
            if (Player player = field_.player(id)) list.push_back(std::move(player));
    }
}

const PlayerList& GlobalAllianceBattleCity::listOf(uint64_t alliance) const {
    const auto found = players_.find(alliance);
    return found == players_.end() ? noPlayers : found->second;
}

// A winner of 0 means that nobody holds the city yet. If our alliance is 7, a winner of 7 gives
// `OurAlliance` and 9 gives `EnemyAlliance`.
GlobalAllianceBattleCity::CityBelongEnum GlobalAllianceBattleCity::CityBelong() const {
    if (record_.win_alliance_guid == 0) return CityBelongEnum::None;
    return record_.win_alliance_guid == field_.SelfAllianceGlobalGuId() ? CityBelongEnum::OurAlliance
                                                                        : CityBelongEnum::EnemyAlliance;
}

const PlayerList& GlobalAllianceBattleCity::OurPlayers() const {
    return listOf(field_.SelfAllianceGlobalGuId());
}

const PlayerList& GlobalAllianceBattleCity::EnemyPlayers() const {
    return listOf(field_.EnemyAllianceGlobalGuId());
}

// Counts the player's own side only, not everyone in the city, and gives 0 when he is not on the
// field.
size_t GlobalAllianceBattleCity::PeopleCount() const {
    const Player self = field_.Self();
    return self ? listOf(self->GlobalAllianceGuId()).size() : 0;
}

// Goes by the city named in each player's record, whereas OurPlayers() gives the side list. The
// two can differ: PlayerJoin() and PlayerQuit() change the list but not the record, and the
// field's UpdatePlayer() changes the record but not the list.
PlayerList GlobalAllianceBattleCity::TotalOurPlayers() const {
    PlayerList here = field_.OurPlayers();
    // `here` is a copy made for this call, so erasing from it leaves the field's players alone.
    std::erase_if(here, [&](const Player& player) { return player->CityId() != record_.id; });
    return here;
}

// Like TotalOurPlayers(), this goes by the players' records and not by the side list.
PlayerList GlobalAllianceBattleCity::TotalEnemyPlayers() const {
    PlayerList here = field_.EnemyPlayers();
    std::erase_if(here, [&](const Player& player) { return player->CityId() != record_.id; });
    return here;
}

const g_global_alliance_battle_city* GlobalAllianceBattleCity::TInfo() const {
    const g_global_alliance_battle_city* row = g_global_alliance_battle_city_k.find(record_.id);
    if (!row) logWarning("No city of the alliance battle has the id {}", record_.id);
    return row;
}

// The side lists are replaced by the round's, not added to. The last winner stays in the record,
// so CityBelong() goes on naming his side until the next BattleResult().
void GlobalAllianceBattleCity::NewRound(const cs_gab_field_round& record) {
    record_.round = record.round;
    timer_.update(record.timer);
    record_.matches = record.matches;
    fillPlayers(record.alliance_players);
    record_.status = cs_gab_city_status::ready;
    NewRoundEvent.raise();
}

// The status goes from `ready` to `fight` here, which also ends the time in which players of this
// city can be inspired.
void GlobalAllianceBattleCity::BeginFight(const cs_gab_field_fight_data& record) {
    record_.status = cs_gab_city_status::fight;
    record_.fight_data = record.fight_data;
    timer_.update(record.timer);
    BeginFightEvent.raise();
}

void GlobalAllianceBattleCity::BattleResult(uint64_t winner) {
    record_.status = cs_gab_city_status::end;
    record_.win_alliance_guid = winner;
    BattleEndEvent.raise();
}

// The player must already be known to the field, so the push that adds him there has to come
// before this one. His alliance decides which side he is added to.
void GlobalAllianceBattleCity::PlayerJoin(uint32_t playerId) {
    const Player player = field_.player(playerId);
    if (!player) return;
    if (!players_.contains(player->GlobalAllianceGuId()))
        return logWarning("City {} has no side for player {}", record_.id, playerId);
    players_[player->GlobalAllianceGuId()].push_back(player);
    NewPlayerEvent.raise(player);
}

void GlobalAllianceBattleCity::PlayerQuit(uint32_t playerId) {
    const Player player = field_.player(playerId);
    if (!player) return;
    if (!players_.contains(player->GlobalAllianceGuId())) return;
    // Compares pointers, which works because the field keeps a single object for each player.
    // Finding none is no error, and the event is raised all the same.
    std::erase(players_[player->GlobalAllianceGuId()], player);
    PlayerQuitEvent.raise(player);
}

GlobalAllianceBattleField::GlobalAllianceBattleField(const cs_gab_field& record, uint32_t selfId)
    : record_(record), selfId_(selfId) {
    // Should the record name a player twice, the first entry is kept, as `emplace` does not
    // overwrite.
    for (const cs_gab_field_player& each : record.players)
        players_.emplace(each.guid, std::make_shared<GlobalAllianceBattlePlayer>(each));
    for (const cs_global_alliance_brief& each : record.alliances) alliances_.emplace(each.guid, each);
    // Last, as the cities find their players in the field.
    for (const cs_gab_city& each : record.cities)
        cities_.emplace(each.id, std::make_unique<GlobalAllianceBattleCity>(each, *this));
}

const GlobalAllianceBrief* GlobalAllianceBattleField::OurAlliance() const {
    const auto found = alliances_.find(record_.self_alliance_guid);
    return found == alliances_.end() ? nullptr : &found->second;
}

const GlobalAllianceBrief* GlobalAllianceBattleField::EnemyAlliance() const {
    const auto found = alliances_.find(record_.enemy_alliance_guid);
    return found == alliances_.end() ? nullptr : &found->second;
}

// Logs a miss, so it suits ids that ought to be known; Self() looks for itself and stays silent,
// since the player may well not be on the field.
GlobalAllianceBattleField::Player GlobalAllianceBattleField::player(uint32_t id) const {
    const auto found = players_.find(id);
    if (found != players_.end()) return found->second;
    logWarning("The alliance battle's field has no player {}", id);
    return nullptr;
}

GlobalAllianceBattleCity* GlobalAllianceBattleField::city(uint8_t id) const {
    const auto found = cities_.find(id);
    if (found != cities_.end()) return found->second.get();
    logWarning("The alliance battle's field has no city {}", id);
    return nullptr;
}

GlobalAllianceBattleField::Player GlobalAllianceBattleField::Self() const {
    const auto found = players_.find(selfId_);
    return found == players_.end() ? nullptr : found->second;
}

// City id 0 in a player's record stands for no city.
bool GlobalAllianceBattleField::IsJoined() const {
    const Player self = Self();
    return self && self->CityId() != 0;
}

// Builds a new list by going through all the players, so a caller who needs it several times
// should keep the result.
PlayerList GlobalAllianceBattleField::ofAlliance(uint64_t alliance) const {
    PlayerList found;
    for (const auto& [id, player] : players_)
        if (player->GlobalAllianceGuId() == alliance) found.push_back(player);
    return found;
}

PlayerList GlobalAllianceBattleField::OurPlayers() const {
    return ofAlliance(record_.self_alliance_guid);
}

PlayerList GlobalAllianceBattleField::EnemyPlayers() const {
    return ofAlliance(record_.enemy_alliance_guid);
}

GlobalAllianceBattleField::ECanJoinCity GlobalAllianceBattleField::CanJoinCity() const {
    return IsJoined() ? ECanJoinCity::AlreadyJoin : ECanJoinCity::Ok;
}

// A city can be left only while its status is `wait`; from its first round on the answer is a
// status error. Self() needs no test of its own here, as IsJoined() has already found him.
GlobalAllianceBattleField::ECanQuitCity GlobalAllianceBattleField::CanQuitCity() const {
    if (!IsJoined()) return ECanQuitCity::NotJoin;
    const auto joined = cities_.find(Self()->CityId());
    if (joined == cities_.end() || joined->second->Status() != cs_gab_city_status::wait)
        return ECanQuitCity::StatusError;
    return ECanQuitCity::Ok;
}

// Only the player's having joined already is checked here; whether the city exists or is open to
// him is left to the server.
void GlobalAllianceBattleField::RequestJoinCity(uint8_t cityId, Answer answered) const {
    const Verdict check =
        CanJoinCity() == ECanJoinCity::Ok ? Verdict() : Refusal(crossServerCityWords, std::string("alreadyjoinedcity"));
    requestIf<cs_request_type::gab_join_city>(check, {cityId}, std::move(answered), crossServerWords);
}

void GlobalAllianceBattleField::RequestQuitCity(Answer answered) const {
    requestIf<cs_request_type::gab_quit_city>(Verdict::of(CanQuitCity(), ECanQuitCity::Ok, crossServerWords), {},
                                              std::move(answered), crossServerWords);
}

void GlobalAllianceBattleField::RequestSetBattleArray(const cs_ba& lineUp, Answer answered) const {
    request<cs_request_type::set_gab_battle_array>(lineUp, std::move(answered), crossServerWords);
}

// A player already known is updated in place, not replaced, because the cities' lists point to his
// object. That raises his own event but not the field's PlayerUpdateEvent.
void GlobalAllianceBattleField::NewPlayer(const cs_gab_field_player& record) {
    const auto known = players_.find(record.guid);
    if (known != players_.end()) return known->second->Update(record);
    players_.emplace(record.guid, std::make_shared<GlobalAllianceBattlePlayer>(record));
}

// Two events follow each other: the player's own from Update(), then the field's for those who
// watch all players.
void GlobalAllianceBattleField::UpdatePlayer(const cs_gab_field_player& record) {
    const Player known = player(record.guid);
    if (!known) return;
    known->Update(record);
    PlayerUpdateEvent.raise(known);
}

void GlobalAllianceBattleField::NewRound(const cs_gab_field_round& record) {
    if (GlobalAllianceBattleCity* known = city(record.city_id)) known->NewRound(record);
}

void GlobalAllianceBattleField::BeginFight(const cs_gab_field_fight_data& record) {
    if (GlobalAllianceBattleCity* known = city(record.city_id)) known->BeginFight(record);
}

// `value1` is the city, cut to the byte that keys it, and `value2` the guid of the alliance that
// won.
void GlobalAllianceBattleField::CityBattleResult(const cs_ulong_double& record) {
    GlobalAllianceBattleCity* known = city(static_cast<uint8_t>(record.value1));
    if (!known) return;
    known->BattleResult(record.value2);
    // By now the city already has its new owner and has raised its own BattleEndEvent, so
    // listeners here can read CityBelong().
    EventCityResult.raise(*known);
    CityUpdateEvent.raise(*known);
}

}  // namespace legions
