#pragma once

#include <functional>
#include <vector>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "heroes/collections/hero_roster.h"
#include "player/identity/player_info.h"
#include "player/state/daily_counters.h"
#include "player/state/player_state.h"
#include "protocol/messages/battle_array.h"
#include "protocol/messages/battle_setup.h"
#include "protocol/messages/realtime_pvp.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/values.h"
#include "tables/rows_fwd.h"

namespace legions {

/// What the formation screen does with the ban and pick of a real-time duel. The screen registers itself while it is
/// open, and the state hands it the pushes of the room.
class PvpBanPickScreen {
public:
    virtual ~PvpBanPickScreen() = default;
    virtual void push_pvp_bp_pick(const cs_pvp_bp_pick& record) = 0;
    virtual void push_pvp_bp_ban(const cs_pvp_bp_ban& record) = 0;
    virtual void push_pvp_bp_heroSelecetd(const cs_ba_rivalHero& record) = 0;
    virtual void push_pvp_bp_heroUnselected(const cs_ba_index& record) = 0;
    virtual void push_pvp_bp_herosExchanged(const cs_pvp_bp_exchange& record) = 0;
    virtual void push_pvp_bp_heroBaned(uint16_t heroId) = 0;
    virtual void push_pvp_chat(uint8_t phrase) = 0;
};

/// Real-time duels as the player sees them: the rank and season, the pool of heroes brought to matches, matching, the
/// rival, the ban and pick room, and the end of a match.
class PVPStateNew {
public:
    static constexpr StatePlace place = after<BattleArrays, DailyCounters, HeroRoster, MineInfo>();

    LEGIONS_MEMBER_ENUM(can_up_hero_hero_pool_, int, not_function, not_hero, not_hero_rarity, rtspvp_hero_pool_full,
                        not_normal, hero_already_in_hero_pool, ok);
    LEGIONS_MEMBER_ENUM(can_down_hero_save_ba_, int, not_function, not_hero, not_normal, not_find_for_save_ba, ok);
    LEGIONS_MEMBER_ENUM(can_ghost_up_hero_, int, rtspvp_hero_pool_full, not_function, ok);
    LEGIONS_MEMBER_ENUM(can_change_hero_pool_hero_, int, not_function, hero_already_in_hero_pool, not_normal, not_hero,
                        ok);

    using Guids = std::vector<uint64_t>;

    PVPStateNew(PlayerState& player, const cs_player_state& snapshot);
    static PVPStateNew& current();

    /// The first season of the table that encloses now, both ends included; 0 for none.
    uint16_t season() const;
    bool isSeasonOpen() const { return season() != 0; }
    /// The row of the season, or null.
    const g_pvp_season* seasonRow() const;
    uint32_t seasonWinTimes() const { return pvpInfo_.season_win_times; }
    uint32_t seasonTimes() const { return pvpInfo_.season_times; }
    uint8_t level() const { return level_; }
    uint32_t score() const { return score_; }
    const cs_pvp& pvpInfo() const { return pvpInfo_; }
    bool isPlaying() const { return isPlaying_; }
    const cs_player_id& rivalInfo() const { return rivalInfo_; }
    const cs_pvp& rivalPvp() const { return rivalPvp_; }
    bool isOff() const { return isOff_; }
    uint8_t roomStateMachine() const { return roomStateMachine_; }
    /// The daily salary's counter: 0 while it is still to be taken today.
    uint8_t dailyRewardsTimes() const;
    const Guids& heroPool() const;

    can_up_hero_hero_pool_ can_up_hero_save_ba(const Guids& guids) const;
    can_down_hero_save_ba_ can_down_hero_save_ba(const Guids& guids) const;
    can_ghost_up_hero_ can_ghost_up_hero() const;
    can_change_hero_pool_hero_ can_change_save_ba_hero(uint64_t guid) const;
    bool can_pvp() const;
    /// Whether a match may be asked for: the function open, the duels' hours, and enough heroes in the pool.
    Verdict canMatch() const;

    // The pool's answers come through `update_ui`, with the code of each, and to the caller with the verdict of the
    // check as well.
    void Request_up_hero(const Guids& guids, uint8_t is_up, Answer cb = {}) const;
    void Request_ghost_up(uint8_t is_up, Answer cb = {}) const;
    void Request_change_hero(uint64_t poolHero, uint64_t newHero, Answer cb = {}) const;

    /// Queues for a match: `cb` hears a refusal at once, or later that a rival was found or none came in time.
    void match(Answer cb);
    void match_cancel(Answer cb) const;
    void give_up(Answer cb) const;
    void request_pvp_chat(uint8_t index, Answer cb) const;
    void request_pvp_bp_select(uint8_t slot, uint64_t hero, uint8_t heroType, Answer cb) const;
    void pvp_bp_unselect(uint8_t slot, Answer cb) const;
    void pvp_bp_exchange(uint8_t slot1, uint8_t slot2, Answer cb) const;
    void request_pvp_bp_ban(const std::vector<uint8_t>& slots, Answer cb) const;
    void request_pvp_bp_skip(Answer cb) const;
    /// Whether the daily salary may be taken: the function is open and it was not taken today.
    Verdict canClaimSalary() const;
    void request_daily_rewards(VerdictWith<cs_rewards> cb) const;
    void request_look_ranks(uint8_t page, VerdictWith<cs_pvp_rank> cb) const;
    void request_look_global_ranks(uint8_t page, VerdictWith<cs_global_pvp_rank> cb) const;
    void request_look_player_global_ranks(VerdictWith<cs_uint32> cb) const;
    /// The formation screen is loaded: ban and pick may begin.
    static void toServer_enterBattleSceneOK();

    void serverPush_match_timeout();
    void serverPush_match_success(const cs_pvp_matchResult& record);
    void serverPush_pvp_chat(uint8_t phrase);
    void serverPush_pvp_give_up(const cs_pvp_give_up& record);
    void serverPush_pick(const cs_pvp_bp_pick& record);
    void serverPush_ban(const cs_pvp_bp_ban& record);
    void serverPush_bp_heroSelected(const cs_ba_rivalHero& record);
    void serverPush_bp_heroUnselected(const cs_ba_index& record);
    void serverPush_bp_herosExchanged(const cs_pvp_bp_exchange& record);
    void serverPush_bp_heroBaned(uint16_t heroId);
    void serverPush_bp_finish(const cs_battle_rtspvp_info& record);
    void serverPush_finish(const cs_pvp_finish& record);
    void serverPush_battle_result(const cs_pvp_finish& record);
    void serverPush_update(const cs_pvp& record);
    void serverPush_report_update(const cs_report& record);

    /// The player's duels, as the records window last ordered them.
    std::vector<cs_report>& ReportL() { return reportL_; }

    /// The formation screen of a duel, while it is open.
    static inline PvpBanPickScreen* banPickScreen = nullptr;

    Event<> eventUpdate;
    /// The code of every answer about the pool.
    Event<cs_error> update_ui;
    /// A match has ended, by its finish or by a give-up; after the state has changed.
    Event<> eventMatchEnded;
    /// The result of the duel's battle, after its result panel has been built.
    Event<const cs_pvp_finish&> eventBattleResult;

private:
    /// The answer of a request about the pool, after its check.
    VerdictWith<cs_rtspvp_hero_pool> poolAnswer(Answer cb) const;
    /// The matching ends: a rival was found, or none, and the queue's caller hears it once.
    void endMatching(const Verdict& verdict);
    /// A ban or pick push for the screen, or an error when no screen is open.
    void forward(const char* what, const std::function<void(PvpBanPickScreen&)>& push) const;
    void endMatch(bool isWin, int32_t scoreDelta, const char* winKey, const char* loseKey);
    void showBattleResult(const cs_pvp_finish& record);

    PlayerState& ps_;
    cs_pvp pvpInfo_;
    uint8_t level_ = 0;
    uint32_t score_ = 0;
    Answer matchResultCB_;
    bool isPlaying_ = false;
    /// The result screen of this match's battle is up: its own button leads out, not the message of the match's end.
    bool resultShown_ = false;
    uint8_t roomStateMachine_ = 0;
    cs_player_id rivalInfo_;
    cs_pvp rivalPvp_;
    bool isOff_ = false;
    std::vector<const g_pvp_season*> seasonl_;
    std::vector<cs_report> reportL_;
};

}  // namespace legions
