#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/alliance_siege.h"
#include "tables/rows.h"
#include "wars/siege/alliance_battle_bf.h"
#include "wars/siege/alliance_battle_member.h"

namespace legions {

/// One city of the siege war: who attacks and who holds it, the members of the player's alliance sent to it, and
/// its battle field.
class AllianceBattleCity final {
public:
    using Members = std::vector<std::shared_ptr<AllianceBattleMember>>;
    LEGIONS_MEMBER_ENUM(E_CanBid, int, OK, PriceError, NotEnoughFunds, NotEnoughMemberCnt, NotEnoughLevel, NotPresident,
                        NotBid, WasMine, BidCityMax, Occupylimit);

    AllianceBattleCity(PlayerState& player, const g_alliance_battle_city& row);
    AllianceBattleCity(const AllianceBattleCity&) = delete;
    AllianceBattleCity& operator=(const AllianceBattleCity&) = delete;

    const g_alliance_battle_city& Stat() const { return stat_; }
    uint8_t Id() const { return stat_.id; }
    const cs_alliance_battle_city& Record() const { return city_; }
    const cs_alliance_id& Off() const { return city_.off; }
    const cs_alliance_id& Def() const { return city_.def; }
    /// The sides of the record that the last update replaced: those of the war just fought. Absent before it.
    const std::optional<cs_alliance_id>& OffOld() const { return offOld_; }
    const std::optional<cs_alliance_id>& DefOld() const { return defOld_; }
    uint32_t OffPower() const { return city_.off_power; }
    uint32_t DefPower() const { return city_.def_power; }
    const Members& PrepareMembers() const { return prepareMembers_; }
    AllianceBattleBF& BF() { return bf_; }
    const AllianceBattleBF& BF() const { return bf_; }
    bool Bidded() const { return bidded_; }
    /// The phase that every window shows: none on a closed day, else the shared timers' while they run, else the
    /// server's.
    cs_alliance_battle_city_status Status() const;

    /// The first refusal of the bid's conditions, or `OK`.
    E_CanBid CanBid() const;
    /// As `CanBid`, and whether the funds that bids may spend cover `add`.
    E_CanBid CanBid(uint32_t add) const;
    /// The funds beyond the reserve that the alliance hall keeps, never below 0.
    int32_t RemainFunds() const;
    static uint8_t NeedAllianceLevel();
    static uint16_t NeedMemberNum();
    static uint8_t BidCityNumMax();

    /// The player's alliance holds the city.
    bool IsDef() const;
    bool IsJoined() const;
    /// The power of the side the player's alliance fights: the attacker's when it holds the city, else the
    /// holder's, or the garrison's.
    uint32_t EnemyPower() const;
    uint32_t NpcPower() const { return npcPower_; }
    uint32_t MinePower() const;
    /// The side's name, or the garrison's when the side is no alliance.
    std::string AllianceName(const cs_alliance_id& side) const;

    /// The bids made for the city.
    void BidList(VerdictWith<cs_alliance_battle_bid_l> answered) const;
    /// Raises the alliance's bid by `add`. A refused check sends nothing and answers at once.
    void Bid(uint32_t add, Answer answered);
    /// The player arrives in the list by push; one who has joined another city is told so.
    void Join(Answer answered) const;
    void Leave(Answer answered);

    void UpdateInfo(const cs_alliance_battle_city& record);
    void UpdateBid();
    /// A later info that no longer lists the city: its bid is gone, as at a new week's bidding.
    void ClearBid();
    /// A player already in the list is replaced where he stands, so that a repeated push counts him once.
    void MemberAdd(const cs_alliance_battle_team_mb& record);
    void MemberDelete(uint32_t playerId);
    /// Empties the list, telling only when it held someone.
    void ClearMembers();
    void UpdateBF(const cs_alliance_battle_bf_info& record) { bf_.UpdateInfo(record); }

    Event<> EventUpdateInfo;
    Event<> EventUpdateMembers;

private:
    PlayerState& ps_;
    const g_alliance_battle_city& stat_;
    cs_alliance_battle_city city_;
    Members prepareMembers_;
    AllianceBattleBF bf_;
    bool bidded_ = false;
    std::optional<cs_alliance_id> offOld_;
    std::optional<cs_alliance_id> defOld_;
    uint32_t npcPower_ = 0;
};

}  // namespace legions
