#pragma once

#include <cstdint>
#include <string>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/alliance_siege.h"
#include "protocol/messages/battle_setup.h"

namespace legions {

class AllianceBattleBF;

/// One player sent to a besieged city, or one of its garrison: the server's record with the sums of his legions.
class AllianceBattleMember final {
public:
    LEGIONS_MEMBER_ENUM(E_CanBuff, int, OK, NotEnoughRes, Invalid, BuffedTimesMax, BuffTimesMax);

    AllianceBattleMember(const cs_alliance_battle_team_mb& record, AllianceBattleBF* bf);

    /// Replaces the record and recounts the sums.
    void Update(const cs_alliance_battle_team_mb& record);
    void ReCalcHPAndPower();

    const cs_player_id& PlayerId() const { return mb_.player_id; }
    /// A garrison member's name is a text key.
    std::string Name() const;
    uint8_t BuffedTimes() const { return mb_.buffed_times; }
    uint8_t WinTimes() const { return mb_.win_times; }
    /// Only the first set on this object counts: the fighting window adds a win per victory it shows, and the next
    /// push brings new objects with the server's count.
    void SetWinTimes(uint8_t wins);
    cs_battle_player_info& BattleInfo() { return mb_.battle_info; }
    uint8_t FightIndex() const { return fightIndex_; }
    /// In the legions' raw fixed-point unit; they follow the playback, which lowers a legion's hit points in place.
    int64_t HPRemain();
    int64_t HPMax() const { return hpMax_; }
    uint32_t Power();
    AllianceBattleBF* BF() const { return bf_; }

    /// A cheer costs items, else diamonds, real ones when those are short.
    static uint16_t BuffNeedItemId();
    static uint16_t BuffNeedItemCnt();
    static uint32_t BuffNeedDiamond();
    static uint8_t BuffedTimesMax();
    /// Whether the player may cheer this member now, checked in the order that the refusals are told.
    E_CanBuff CanBuff(const PlayerState& player) const;
    /// The same as the verdict that is told.
    Verdict mayBuff(const PlayerState& player) const;
    /// Cheers the member. A refused check sends nothing and answers at once; the new counts come by push.
    void AllianceBattleBuff(const PlayerState& player, Answer answered) const;

    Event<> EventUpdate;

private:
    AllianceBattleBF* bf_;
    cs_alliance_battle_team_mb mb_;
    int64_t hpRemain_ = 0;
    int64_t hpMax_ = 0;
    uint32_t power_ = 0;
    uint8_t fightIndex_ = 0;
    bool wintimeSetted_ = false;
};

}  // namespace legions
