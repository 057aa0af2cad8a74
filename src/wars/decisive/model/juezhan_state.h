#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "base/events/event.h"
#include "core/time/server_timer.h"
#include "protocol/messages/decisive_war.h"
#include "tables/rows/decisive_war.h"

namespace legions {

class JueZhanMgrState;
class JueZhanState;

/// One camp's figures on one battle field, replaced as a whole by every update of the field.
struct JueZhanBattleFieldCampState {
    explicit JueZhanBattleFieldCampState(const cs_jueZhan_battlefield_camp& record);

    uint8_t camp_id = 0;
    uint32_t joinNum = 0;
    uint32_t provokedNum = 0;
    uint8_t winTimes = 0;
    uint8_t failTimes = 0;
    uint32_t score = 0;

    /// The camp's name key; empty for a camp that has no row.
    std::string name() const;
    /// What the camp's scores on this field are multiplied by after it has lost here once, or twice and more.
    float lineTimes() const;
};

/// One battle field of a campaign.
class JueZhanBattleField {
public:
    explicit JueZhanBattleField(const cs_jueZhan_battlefield& record);

    void UpdateInfo(const cs_jueZhan_battlefield& record);
    void Update(const cs_jueZhan_battlefield& record);

    uint8_t id() const { return id_; }
    cs_jueZhan_state state() const { return state_; }
    uint8_t lastFailCampId() const { return lastFailCampId_; }
    /// Absent until a record names that camp.
    const JueZhanBattleFieldCampState* camp1() const { return camp1_.get(); }
    const JueZhanBattleFieldCampState* camp2() const { return camp2_.get(); }
    const JueZhanBattleFieldCampState* camp(uint8_t campId) const;
    /// Null for a field without a row.
    const g_jueZhan_battlefield* gBattlefield() const;
    /// Where the field stands on the campaign's map; the middle for a field without a row.
    std::pair<float, float> postion() const;

    Event<JueZhanBattleField*> eventUpdate;

private:
    uint8_t id_ = 0;
    cs_jueZhan_state state_ = cs_jueZhan_state::open;
    uint8_t lastFailCampId_ = 0;
    std::shared_ptr<const JueZhanBattleFieldCampState> camp1_;
    std::shared_ptr<const JueZhanBattleFieldCampState> camp2_;
};

/// One camp of a campaign.
class JueZhanCampState {
public:
    JueZhanCampState(const JueZhanState& campaign, const cs_jueZhan_camp& record);

    void Update(const cs_jueZhan_camp& record) { joinNum = record.join_num; }

    uint8_t id() const { return id_; }
    /// Null for a camp without a row.
    const g_jueZhan_camp* gCamp() const { return g_jueZhan_camp_k.find(id_); }
    /// The camp's scores over all the campaign's battle fields, worked out at every read.
    uint32_t score() const;

    uint32_t joinNum = 0;

private:
    const JueZhanState* campaign_;
    uint8_t id_;
};

using JueZhanBattleFieldPtr = std::shared_ptr<JueZhanBattleField>;
using JueZhanCampPtr = std::shared_ptr<JueZhanCampState>;

/// One campaign: its two camps, its battle fields and the countdown of one battle. Windows hold it for as long as
/// they show it, so the manager keeps the same object for as long as the server lists its id.
class JueZhanState {
public:
    JueZhanState(JueZhanMgrState& mgr, uint8_t id);

    void UpdateInfo(const cs_jueZhan& record);
    void Update(const cs_jueZhan& record);
    void updateMsg(const cs_jueZhan_msg& record) { msgUpdate.raise(record); }
    void updateEachBattleResult(const cs_juezhan_battele_result& record);

    uint8_t id() const { return id_; }
    /// Empty until the first answer about the campaign; they grow and never shrink.
    const std::map<uint8_t, JueZhanCampPtr>& camps() const { return camps_; }
    const std::map<uint8_t, JueZhanBattleFieldPtr>& battleFields() const { return battleFields_; }
    JueZhanBattleFieldPtr findBattlefield(uint8_t id) const;
    JueZhanCampPtr findCamp(uint8_t id) const;
    /// Whether an answer about the campaign has come.
    bool hasInfo() const { return hasInfo_; }

    /// Null for a campaign without a row.
    const g_jueZhan* jueZhanTable() const { return g_jueZhan_k.find(id_); }
    /// The camps and battle fields of the campaign's row; 0 for a campaign without a row.
    uint8_t camp1Id() const { return fromRow(&g_jueZhan::camp1_id); }
    uint8_t camp2Id() const { return fromRow(&g_jueZhan::camp2_id); }
    uint8_t battleField1Id() const { return fromRow(&g_jueZhan::battlefield1_id); }
    uint8_t battleField2Id() const { return fromRow(&g_jueZhan::battlefield2_id); }
    uint8_t battleField3Id() const { return fromRow(&g_jueZhan::battlefield3_id); }
    /// A truce counts as open.
    bool isOpen() const;
    const ServerTimer& timer() const { return timer_; }
    JueZhanMgrState& mgr() const { return *mgr_; }

    Event<JueZhanState*> eventUpdate;
    Event<cs_jueZhan_msg> msgUpdate;
    Event<cs_juezhan_battele_result> battleResultUpdate;

private:
    static uint32_t battleDuration();
    uint8_t fromRow(uint8_t g_jueZhan::* field) const {
        const g_jueZhan* row = jueZhanTable();
        return row ? row->*field : 0;
    }

    JueZhanMgrState* mgr_;
    uint8_t id_;
    bool hasInfo_ = false;
    ServerTimer timer_;
    std::map<uint8_t, JueZhanCampPtr> camps_;
    std::map<uint8_t, JueZhanBattleFieldPtr> battleFields_;
};

using JueZhanStatePtr = std::shared_ptr<JueZhanState>;

}  // namespace legions
