/*
 * Holds a campaign's figures and brings them up to date from the server's records. A campaign's
 * record is passed down to its battle fields and camps: those already known are changed in place,
 * new ones are added and none is removed. Camp scores are not stored but summed from the fields.
 * The Update methods apply a record through UpdateInfo and then raise their event.
 */
#include "wars/decisive/model/juezhan_state.h"

#include <algorithm>

#include "core/time/server_clock.h"
#include "tables/table_util.h"
#include "wars/decisive/model/juezhan_mgr_state.h"

namespace legions {

JueZhanBattleFieldCampState::JueZhanBattleFieldCampState(const cs_jueZhan_battlefield_camp& record)
    : camp_id(record.camp_id),
      joinNum(record.join_num),
      provokedNum(record.provoked_num),
      winTimes(record.win_times),
      failTimes(record.fail_times),
      score(record.score) {}

std::string JueZhanBattleFieldCampState::name() const {
    const g_jueZhan_camp* row = g_jueZhan_camp_k.find(camp_id);
    return row ? row->name : std::string();
}

float JueZhanBattleFieldCampState::lineTimes() const {
    // A camp that has not lost here keeps its plain scores, with no table read; 2, 3 or more
    // losses share one multiplier.
    if (failTimes == 0) return 1.0f;
    if (failTimes == 1) return TableUtil::GetGlobalVarFloat(E_g_global_var::jueZhan_lose_once_rwd_multiple);
    return TableUtil::GetGlobalVarFloat(E_g_global_var::jueZhan_lose_twice_rwd_multiple);
}

JueZhanBattleField::JueZhanBattleField(const cs_jueZhan_battlefield& record) : id_(record.id) {
    UpdateInfo(record);
}

void JueZhanBattleField::UpdateInfo(const cs_jueZhan_battlefield& record) {
    state_ = record.state;
    lastFailCampId_ = record.last_camp_id;
    // A record that leaves a camp out keeps that camp's last figures rather than losing them.
    for (const cs_jueZhan_battlefield_camp& camp : record.camps_info) {
        // A new object takes the place of the old one, so a pointer got from camp() is good only
        // until the next record that names the camp.
        auto figures = std::make_shared<const JueZhanBattleFieldCampState>(camp);
        if (camp.camp_id == 1) camp1_ = std::move(figures);
        if (camp.camp_id == 2) camp2_ = std::move(figures);
    }
}

void JueZhanBattleField::Update(const cs_jueZhan_battlefield& record) {
    UpdateInfo(record);
    eventUpdate.raise(this);
}

const JueZhanBattleFieldCampState* JueZhanBattleField::camp(uint8_t campId) const {
    if (campId == 1) return camp1();
    if (campId == 2) return camp2();
    return nullptr;
}

const g_jueZhan_battlefield* JueZhanBattleField::gBattlefield() const {
    return g_jueZhan_battlefield_k.find(id_);
}

std::pair<float, float> JueZhanBattleField::postion() const {
    const g_jueZhan_battlefield* row = gBattlefield();
    return row ? std::pair(row->x, row->y) : std::pair(0.0f, 0.0f);
}

JueZhanCampState::JueZhanCampState(const JueZhanState& campaign, const cs_jueZhan_camp& record)
    : joinNum(record.join_num), campaign_(&campaign), id_(record.id) {}

uint32_t JueZhanCampState::score() const {
    uint32_t total = 0;
    for (const auto& [fieldId, field] : campaign_->battleFields()) {
        // A field that has no figures for this camp adds nothing: 300 and 200 on two fields and
        // none on the third make 500.
        if (const JueZhanBattleFieldCampState* figures = field->camp(id_)) total += figures->score;
    }
    return total;
}

JueZhanState::JueZhanState(JueZhanMgrState& mgr, uint8_t id)
    : mgr_(&mgr), id_(id), timer_(ServerClock::current().curServerTS(), battleDuration()) {}

uint32_t JueZhanState::battleDuration() {
    // A negative setting becomes 0; cast as it is, -1 would turn into a duration of 4294967295.
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(E_g_global_var::juezhan_each_battle_dur)));
}

void JueZhanState::UpdateInfo(const cs_jueZhan& record) {
    hasInfo_ = true;
    for (const cs_jueZhan_battlefield& field : record.battlefields) {
        if (const JueZhanBattleFieldPtr held = findBattlefield(field.id)) {
            // Raises the field's own event at once, before the camps below and the campaign's
            // event, so its handlers may still see the camps' old joinNum.
            held->Update(field);
        } else {
            battleFields_.emplace(field.id, std::make_shared<JueZhanBattleField>(field));
        }
    }
    for (const cs_jueZhan_camp& camp : record.camps) {
        if (const JueZhanCampPtr held = findCamp(camp.id)) {
            held->joinNum = camp.join_num;
        } else {
            // The camp keeps this campaign's address to sum its score, so the campaign must
            // outlive it and stay where it is.
            camps_.emplace(camp.id, std::make_shared<JueZhanCampState>(*this, camp));
        }
    }
}

void JueZhanState::Update(const cs_jueZhan& record) {
    UpdateInfo(record);
    eventUpdate.raise(this);
}

void JueZhanState::updateEachBattleResult(const cs_juezhan_battele_result& record) {
    // The countdown restarts from the record's time before the event, so handlers already read the
    // new timer.
    timer_ = ServerTimer(record.ts, battleDuration());
    battleResultUpdate.raise(record);
}

JueZhanBattleFieldPtr JueZhanState::findBattlefield(uint8_t id) const {
    const auto found = battleFields_.find(id);
    return found == battleFields_.end() ? nullptr : found->second;
}

JueZhanCampPtr JueZhanState::findCamp(uint8_t id) const {
    const auto found = camps_.find(id);
    return found == camps_.end() ? nullptr : found->second;
}

bool JueZhanState::isOpen() const {
    // The state is the manager's, so all campaigns under one manager open and close together.
    return mgr_->state() != cs_jueZhan_state::close;
}

}  // namespace legions
