/*
 * Stores one report on the test server before login, sends another as a push, and moves the
 * current day between two reads of the list to see which reports survive.
 */
#include "wars/decisive/model/juezhan_report_list.h"

#include "support/game/journey.h"
#include "wars/decisive/model/juezhan_mgr_state.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

class JueZhanReportListTest : public Journey {
protected:
    static JueZhanReportList& list() { return player().feature<JueZhanReportList>(); }

    void pushDay(uint8_t day) {
        // The day reaches the client only as a push, so it is settled here and a caller can read
        // the list under the new day at once.
        server.player().push<Push::jueZhan_mgr_update>(
            {.state = cs_jueZhan_state::open, .cur_day = day, .id_list = {1}});
        settle();
    }
};

TEST_F(JueZhanReportListTest, ReportsOfAnEarlierDayAreDroppedForGoodByTheFirstRead) {
    server.player().state.jueZhan_reports.reports = {{.rival_type = 1, .replay_id = 5, .day = 2, .ts = 100}};
    logIn();
    pushDay(3);
    JueZhanReportPtr added;
    list().eventReportAdd.subscribe(nullptr, [&](JueZhanReportPtr report) { added = std::move(report); });
    server.player().push<Push::jueZhan_report_add>(
        {.rival_camp_id = 2, .type = cs_battle_result_type::off_win, .replay_id = 7, .is_win = true, .day = 3});
    settle();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->result_type(), cs_jueZhan_battle_type::win);
    EXPECT_EQ(added->GetRivalCampName(), "Crimson Host");

    ASSERT_EQ(list().reports().size(), 1u);
    EXPECT_EQ(list().reports().front()->replay_id(), 7u);
    // Going back to day 2 tells dropping from hiding, since a report only hidden on day 3 would
    // show again here.
    pushDay(2);
    EXPECT_TRUE(list().reports().empty()) << "the day-2 report went with the first read";
}

}  // namespace
}  // namespace legions
