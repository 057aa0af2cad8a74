/*
 * Keeps one city's record, the alliance's bid on it and the members sent there, and answers what
 * the player may do with it. Pushes and info answers arrive through `AllianceBattleState`, which
 * finds the city by id; a change is stored first and its event raised after. Bids and joins run a
 * local check before the request, and that check reads the other cities through the shared state,
 * because the limits span the whole war.
 */
#include "wars/siege/alliance_battle_city.h"

#include <algorithm>

#include "alliance/economy/alliance_buildings.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "core/text/string_util.h"
#include "heroes/model/hero_util.h"
#include "player/state/operation.h"
#include "tables/table_util.h"
#include "wars/siege/alliance_battle_state.h"
#include "wars/siege/siege_refusals.h"

namespace legions {
namespace {

// A set is spread over several rows that share an id, so the whole table is scanned; a set without
// rows has power 0.
uint32_t legionSetPower(uint16_t setId) {
    uint32_t power = 0;
    for (const g_battle_legions& legion : g_battle_legions_k)
        if (legion.id == setId) power += HeroUtil::calcHeroPower(legion);
    return power;
}

uint32_t garrisonPower(uint8_t cityId) {
    uint32_t power = 0;
    for (const g_alliance_battle_npc& guard : g_alliance_battle_npc_k)
        if (guard.city_id == cityId) power += legionSetPower(guard.hero_legions_id);
    return power;
}

}  // namespace

// The battle field only stores the reference to this city, so it may be built while the city is
// still under construction. The record gets its id here, so that it names the city before the
// first update; the garrison's power comes from tables and is summed once.
AllianceBattleCity::AllianceBattleCity(PlayerState& player, const g_alliance_battle_city& row)
    : ps_(player), stat_(row), city_{.city_id = row.id}, bf_(*this), npcPower_(garrisonPower(row.id)) {}

uint32_t AllianceBattleCity::EnemyPower() const {
    if (IsDef()) return city_.off_power;
    // A holder id of 0 means that no alliance has the city, so the garrison's power stands in for
    // `def_power`.
    if (city_.def.id != 0) return city_.def_power;
    return npcPower_;
}

bool AllianceBattleCity::IsDef() const {
    const std::shared_ptr<AllianceState> alliance = allianceOf(ps_);
    // The null check comes first: a player without an alliance defends nothing, not even a city
    // whose holder id is 0.
    return alliance && city_.def.id == alliance->guid();
}

bool AllianceBattleCity::IsJoined() const {
    return std::ranges::any_of(prepareMembers_,
                               [&](const auto& member) { return member->PlayerId().id == ps_.playerId(); });
}

uint32_t AllianceBattleCity::MinePower() const {
    uint32_t power = 0;
    for (const auto& member : prepareMembers_) power += member->Power();
    return power;
}

std::string AllianceBattleCity::AllianceName(const cs_alliance_id& side) const {
    if (side.id != 0) return side.name;
    return StringUtil::ToLocal(stat_.npc_alliance_name);
}

cs_alliance_battle_city_status AllianceBattleCity::Status() const {
    using Phase = cs_alliance_battle_city_status;
    const AllianceBattleState& state = ps_.feature<AllianceBattleState>();
    if (!state.IsOpen()) return Phase::none;
    // Both timers are absent until the first info answer; until then the server's status is all
    // there is to show.
    if (!state.BidTimer() || !state.PrepareTimer()) return city_.status;
    // Bid is tested before prepare because both timers may be running at once: with 10 minutes
    // left to bid and 70 to prepare, the phase is bid.
    if (!state.BidTimer()->isTimeout()) return Phase::bid;
    if (!state.PrepareTimer()->isTimeout()) return Phase::prepare;
    return city_.status;
}

uint8_t AllianceBattleCity::NeedAllianceLevel() {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_battle_bid_need_level));
}

uint16_t AllianceBattleCity::NeedMemberNum() {
    return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_battle_bid_need_member_num));
}

uint8_t AllianceBattleCity::BidCityNumMax() {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_battle_bid_city_max));
}

int32_t AllianceBattleCity::RemainFunds() const {
    const std::shared_ptr<AllianceState> alliance = allianceOf(ps_);
    if (!alliance) return 0;
    const auto hall = alliance->part<AllianceBuildings>().findBuilding(E_g_alliance_building_type::juyitang);
    const g_alliance_building_level* level = hall ? hall->curLvl() : nullptr;
    // Without a hall, or a row for its level, nothing is held back. The reserve is 64 bits wide so
    // that the difference may fall below 0 before it is clamped: funds of 5000 with a reserve of
    // 2000 leave 3000, funds of 1500 leave 0.
    const int64_t reserve = level ? level->change_value1 : 0;
    return static_cast<int32_t>(std::max<int64_t>(0, alliance->funds() - reserve));
}

// The order of the tests decides which refusal the player reads when several apply: the alliance's
// level and size come before his rank, and these before the city's own conditions. The later tests
// use the alliance pointer, so its null check must stay first.
AllianceBattleCity::E_CanBid AllianceBattleCity::CanBid() const {
    const std::shared_ptr<AllianceState> alliance = allianceOf(ps_);
    if (!alliance) return E_CanBid::NotPresident;
    const AllianceBattleState& state = ps_.feature<AllianceBattleState>();
    if (alliance->info().level < NeedAllianceLevel()) return E_CanBid::NotEnoughLevel;
    if (alliance->memberNum() < NeedMemberNum()) return E_CanBid::NotEnoughMemberCnt;
    if (!alliance->mine() || alliance->mine()->rank() != static_cast<uint8_t>(E_g_alliance_rank::president))
        return E_CanBid::NotPresident;
    if (city_.def.id == alliance->guid()) return E_CanBid::WasMine;
    if (!stat_.can_bid) return E_CanBid::NotBid;
    // One already bid for may be raised at either limit.
    if (!bidded_ && state.BidCitiesNum() >= BidCityNumMax()) return E_CanBid::BidCityMax;
    // A new bid must leave room for one more city among those held and bid for. With a limit of 3,
    // one held and one bid for make 2, so the bid passes; two held and one bid for make 3, which
    // is `Occupylimit`. A raise adds no city and skips the sum.
    if (bidded_ || state.BidCitiesNum() + state.OccupyCityNum() < static_cast<int>(state.CanBidNum()))
        return E_CanBid::OK;
    return E_CanBid::Occupylimit;
}

AllianceBattleCity::E_CanBid AllianceBattleCity::CanBid(uint32_t add) const {
    const E_CanBid allowed = CanBid();
    if (allowed != E_CanBid::OK) return allowed;
    const int32_t funds = RemainFunds();
    if (funds < 1) return E_CanBid::NotEnoughFunds;
    // The funds are at least 1 here, so the cast to unsigned cannot turn a negative into a huge
    // sum. With 100 to spend, 100 passes and 101 is `PriceError`.
    if (static_cast<uint32_t>(funds) < add) return E_CanBid::PriceError;
    return E_CanBid::OK;
}

void AllianceBattleCity::BidList(VerdictWith<cs_alliance_battle_bid_l> answered) const {
    request<cs_request_type::alliance_battle_bid_l>({Id()}, std::move(answered));
}

// A city lives as long as the player's state, and the session drops the answers it waits for when it closes, before a
// new login replaces that state: so an answer finds its city.

void AllianceBattleCity::Bid(uint32_t add, Answer answered) {
    const Verdict check = Verdict::of(CanBid(add), E_CanBid::OK, siegeBidWords);
    requestIf<cs_request_type::alliance_battle_bid>(check, {.city_id = Id(), .price_add = add},
                                                    [this, answered = std::move(answered)](const Verdict& verdict) {
                                                        // The flag is set before the caller is answered, so
                                                        // that a `CanBid` or `BidCitiesNum` called from the
                                                        // answer already counts this city. A refusal leaves
                                                        // the flag as it was.
                                                        if (verdict.done()) bidded_ = true;
                                                        if (answered) answered(verdict);
                                                    });
}

void AllianceBattleCity::Join(Answer answered) const {
    const uint8_t joined = ps_.feature<AllianceBattleState>().CityId();
    // Joining the same city again is left to the server to judge; only another city is refused
    // here. A player listed in city 3 is refused for city 5 but may ask for 3.
    const Verdict check =
        joined == 0 || joined == Id() ? Verdict() : Refusal(siegeWords, std::string("youalreadyjoinedothercity"));
    requestIf<cs_request_type::alliance_battle_mb_join>(check, {Id()}, std::move(answered));
}

void AllianceBattleCity::Leave(Answer answered) {
    request<cs_request_type::alliance_battle_mb_escape>(
        {Id()}, [this, answered = std::move(answered)](const Verdict& verdict) {
            if (verdict.done()) {
                const auto own = std::ranges::find_if(
                    prepareMembers_, [&](const auto& member) { return member->PlayerId().id == ps_.playerId(); });
                // The player may already be gone from the list, for instance by a delete push that
                // came before this answer, so the end must be tested before erasing.
                if (own != prepareMembers_.end()) prepareMembers_.erase(own);
                EventUpdateMembers.raise();
            }
            if (answered) answered(verdict);
        });
}

void AllianceBattleCity::UpdateInfo(const cs_alliance_battle_city& record) {
    // The old sides must be saved before the record is overwritten. This happens on every update,
    // even one that leaves the sides unchanged.
    offOld_ = city_.off;
    defOld_ = city_.def;
    city_ = record;
    EventUpdateInfo.raise();
}

void AllianceBattleCity::UpdateBid() {
    bidded_ = true;
    EventUpdateInfo.raise();
}

void AllianceBattleCity::ClearBid() {
    // `ApplyInfo` calls this for every city that is not listed, so the early return spares
    // listeners an event where nothing changed.
    if (!bidded_) return;
    bidded_ = false;
    EventUpdateInfo.raise();
}

void AllianceBattleCity::MemberAdd(const cs_alliance_battle_team_mb& record) {
    // The member keeps a plain pointer to this city's battle field, which is valid for as long as
    // the city lives.
    auto member = std::make_shared<AllianceBattleMember>(record, &bf_);
    const auto known = std::ranges::find_if(
        prepareMembers_, [&](const auto& joined) { return joined->PlayerId().id == record.player_id.id; });
    // The replacement is a new object: whoever still holds the old one no longer gets its updates,
    // and subscriptions to its `EventUpdate` do not carry over.
    if (known != prepareMembers_.end()) {
        *known = std::move(member);
    } else {
        prepareMembers_.push_back(std::move(member));
    }
    EventUpdateMembers.raise();
}

void AllianceBattleCity::MemberDelete(uint32_t playerId) {
    const auto found =
        std::ranges::find_if(prepareMembers_, [&](const auto& member) { return member->PlayerId().id == playerId; });
    // An unknown player is passed over without an event, as when `Leave` has already removed him.
    if (found == prepareMembers_.end()) return;
    prepareMembers_.erase(found);
    EventUpdateMembers.raise();
}

void AllianceBattleCity::ClearMembers() {
    if (prepareMembers_.empty()) return;
    prepareMembers_.clear();
    EventUpdateMembers.raise();
}

}  // namespace legions
