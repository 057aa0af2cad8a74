#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/runtime/battle_launch.h"
#include "core/time/server_timer.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_fwd.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/battle_setup.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/story.h"
#include "tables/enums.h"

namespace legions {

/// A run of the expedition: a chain of battles against other players' line-ups, in which the player's heroes keep the
/// hit points and fury that they ended their last battle with. The server owns the run; this mirrors it.
class ExpeditionState {
public:
    LEGIONS_MEMBER_ENUM(E_CanStart, int, OK, NotEnoughHp, NotOpen, IsFinish, invalidBattleArray, FunctionNotOpen,
                        NotEnoughHeroLevel);
    LEGIONS_MEMBER_ENUM(E_CanGetRwd, int, OK, NotHaveRewards);
    LEGIONS_MEMBER_ENUM(E_CanReset, int, OK, NotEnoughTimes, FunctionNotOpen, NotPassedEasy);
    LEGIONS_MEMBER_ENUM(E_CanDiffDown, int, OK, CanNotUse);

    /// Reads the line-ups and the heroes.
    static constexpr StatePlace place = after<BattleArrays, HeroRoster>();
    ExpeditionState(PlayerState& player, const cs_player_state& snapshot);
    static ExpeditionState& current();

    E_g_expedition_battle_type type() const { return E_g_expedition_battle_type(battleIndex_.type); }
    /// The level to fight next, from 1; 0 once every level is beaten.
    uint8_t index() const { return battleIndex_.index; }
    bool isFinish() const { return index() == 0; }
    /// The level whose box waits to be taken; 0 for none.
    uint8_t getIndex() const { return getIndex_; }
    bool isGetFinal() const { return isGetFinal_ == 1; }
    bool isPassedEasy() const { return isPassedEasy_ == 1; }
    bool CanGetFinal() const { return !isGetFinal() && getIndex_ == 0; }
    uint8_t needHeroLevel() const;
    const ServerTimer& resetTimer() const { return resetTimer_; }
    const cs_battle_player_info& rivalBattlePlayerInfo() const { return rivalBattlePlayerInfo_; }
    /// The rival of a level, or null when the server has not named it.
    const cs_player_id* rival(E_g_expedition_battle_type type, uint8_t index) const;
    /// The rival of a level as its node shows it: an easy level without one borrows the hard level's.
    const cs_player_id* shownRival(E_g_expedition_battle_type type, uint8_t index) const;

    cs_rewards finalCSRewards() const;
    cs_rewards CSRewards(uint8_t index) const;
    E_CanDiffDown canDiffDown() const;

    /// What is left of a hero in this run; null for one at full strength.
    const cs_expedition_player_hero* GetHeroInfo(uint64_t heroGuid) const;

    /// The run's line-up, one guid a place (0 for an empty one), kept on the device across battles.
    std::vector<uint64_t> GetLocalLegionsGuid() const;
    /// The heroes of those places; a fallen one only with `isGetDeath`.
    std::vector<HeroPtr> GetLocalLegionsHeroSta(bool isGetDeath) const;
    /// What is left of the heroes of those places; none for a place without a hero that may fight or has fought.
    std::vector<std::optional<cs_expedition_player_hero>> GetLocalLegions() const;
    /// Keeps a line-up as the run's own.
    static void StoreLocalLegions(const cs_ba& lineUp);

    E_CanStart canStart(const cs_ba& ba) const;
    /// Asks for the battle: `answered` hears its record, or a refusal of the checks or of the server.
    void start(const cs_ba& ba, VerdictWith<cs_battle_field_info> answered) const;

    E_CanGetRwd canGetRwd(bool isFinal) const;
    /// A refused check sends nothing; the answer carries the refusal, or the rewards that the server granted.
    void getRwd(bool isFinal, VerdictWith<cs_rewards> answered) const;

    E_CanReset canReset(E_g_expedition_battle_type resetType) const;
    /// `cb` hears whether the server began the new run; false, without a request, when the check fails.
    void reset(E_g_expedition_battle_type resetType, Answer answered) const;
    void diffDown(Answer answered) const;

    /// A name and a picture for a rival whom the server sent without them.
    static std::string randomName(uint8_t gender);
    static std::string randomIcon();

    void updateBattleIndex(const cs_expedition_battle_index& index);
    void updateRival(const cs_expedition_rival& rival);
    void updateHero(const cs_expedition_player_hero& hero);
    void updateBattlePlayerInfo(const cs_battle_player_info& info);
    void updateResetTimer(const cs_timer& timer);
    void updateGet(const cs_expedition_get_info& info);
    void updateGetIndex(uint8_t index);
    void updatePassed(uint8_t passed);

    /// A new run has begun.
    Event<> eventReset;
    /// The run has moved on.
    Event<> eventUpdateInfo;

private:
    /// The device keeps one line-up, that of the player named under the first key.
    static constexpr const char* playerIdKey = "ExpeditionPlayerId";
    static constexpr const char* localLegionsKey = "ExpeditionLocalLegions";

    static uint64_t keyOf(E_g_expedition_battle_type type, uint8_t index);
    bool mayFight(const HeroPtr& hero) const;

    PlayerState& ps_;
    std::vector<cs_expedition_player_hero> heros_;
    cs_expedition_battle_index battleIndex_;
    uint8_t getIndex_ = 0;
    uint8_t isGetFinal_ = 0;
    uint8_t isPassedEasy_ = 0;
    ServerTimer resetTimer_;
    cs_battle_player_info rivalBattlePlayerInfo_;
    OrderedMap<uint64_t, cs_player_id> rivals_;
};

}  // namespace legions
