/*
 * Keeps the player's battle reports, first filled from the snapshot and then lengthened by pushes.
 * The day is checked only when the list is read, so reports of other days stay in memory until
 * then.
 */
#include "wars/decisive/model/juezhan_report_list.h"

#include "core/session/svr_push_msg.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/model/juezhan_player_state.h"

namespace legions {
namespace {

const PlayerFeature<JueZhanReportList> decisiveWarReportList;

const FeaturePush<cs_s_push_type::jueZhan_report_add> handle_jueZhan_report_add(&JueZhanReportList::AddReport);

}  // namespace

JueZhanReport::JueZhanReport(const cs_jueZhan_report& record) : record_(record), rivalPlayerId_(record.player_id) {}

cs_jueZhan_battle_type JueZhanReport::result_type() const {
    switch (record_.type) {
        case cs_battle_result_type::off_win: return cs_jueZhan_battle_type::win;
        case cs_battle_result_type::draw: return cs_jueZhan_battle_type::draw;
        // Any type but off_win and draw counts as a fail.
        default: return cs_jueZhan_battle_type::fail;
    }
}

std::string JueZhanReport::GetRivalCampName() const {
    return JuezhanPlayerState::GetRivalCampName_(rivalCampId());
}

JueZhanReportList::JueZhanReportList(PlayerState& player, const cs_player_state& snapshot) : ps_(&player) {
    for (const cs_jueZhan_report& record : snapshot.jueZhan_reports.reports)
        reports_.push_back(std::make_shared<const JueZhanReport>(record));
}

void JueZhanReportList::AddReport(const cs_jueZhan_report& record) {
    auto report = std::make_shared<const JueZhanReport>(record);
    reports_.push_back(report);
    // The report is stored first, so a handler that reads the list finds it there if it is of the
    // current day.
    eventReportAdd.raise(report);
}

const std::vector<JueZhanReportPtr>& JueZhanReportList::reports() {
    const uint8_t today = ps_->feature<JueZhanMgrState>().curDay();
    // On day 3 a report of day 2 goes. The caller gets the member itself, so a later push or read
    // changes what he holds.
    std::erase_if(reports_, [today](const JueZhanReportPtr& report) { return report->day() != today; });
    return reports_;
}

}  // namespace legions
