// The player's past duels, the newest first, each with its way to be watched again or shared; and the list of rank
// levels with what each pays a day.
#include <algorithm>

#include "base/containers/sort.h"
#include "base/log.h"
#include "battle/formation/launch/replay_door.h"
#include "core/text/string_util.h"
#include "core/time/server_time_stamp.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "flow/game_flow.h"
#include "modes/pvp/pvp_state_new.h"
#include "modes/pvp/windows/pvp_level_looks.h"
#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

PVPStateNew& pvp() {
    return PVPStateNew::current();
}

/// What a record without a replay, or with a give-up, says; and how high its label stands: above the buttons of a
/// replay, or in the middle without them.
struct Description {
    const char* key;
    float y;
};

/// None for a record whose label stays hidden; an error for a pair of give-ups that cannot be.
std::optional<Description> describe(const cs_report& report) {
    // A replay_id of 0 means that there is no replay. The flag chooses both the wording,
    // cs_report_1_ with a replay and cs_report_0_ without, and the height: 22 above the buttons, 0
    // where they are hidden.
    const bool replay = report.replay_id != 0;
    const float y = replay ? 22.0f : 0.0f;
    if (report.is_i_give_up == 1 && report.is_rival_give_up == 0)
        return Description{replay ? "cs_report_1_is_i_give_up" : "cs_report_0_is_i_give_up", y};
    if (report.is_i_give_up == 0 && report.is_rival_give_up == 1)
        return Description{replay ? "cs_report_1_is_rival_give_up" : "cs_report_0_is_rival_give_up", y};
    // With no give-up, a record that has a replay needs no words. Without one, the text says who
    // was off line, and is_win decides it: 1 names the enemy, any other value the player himself.
    if (report.is_i_give_up == 0 && report.is_rival_give_up == 0) {
        if (replay) return std::nullopt;
        return Description{report.is_win == 1 ? "cs_report_enemy_off_line" : "cs_report_mine_off_line", y};
    }
    // Reached by 1 and 1, and by any flag that is neither 0 nor 1. The record is logged and its
    // label stays hidden, while the rest of the row is still shown.
    logError("a duel's record says both {} and {} gave up", report.is_i_give_up, report.is_rival_give_up);
    return std::nullopt;
}

// One past duel. UI_RealTimeWar fills it through show, which also keeps the record so that the two
// buttons know their replay when they are tapped later.
class UI_RealTimeWarCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Win", win_);
        f.field("m_Lose", lose_);
        f.field("m_NewScore", newScore_);
        f.field("m_OldScore", oldScore_);
        f.field("m_Time", time_);
        f.field("m_RivalName", rivalName_);
        f.field("m_Desc", desc_);
        f.field("m_Replay", replay_);
        f.field("m_Share", share_);
        f.method("OnClickReplay", &UI_RealTimeWarCell::OnClickReplay);
        f.method("OnClickShare", &UI_RealTimeWarCell::OnClickShare);
    }

    void show(const cs_report& report) {
        report_ = report;
        // Each node tests its own value, so an is_win other than 0 and 1 shows neither.
        win_->setActive(report.is_win == 1);
        lose_->setActive(report.is_win == 0);
        newScore_->setPlainText(std::to_string(report.new_score));
        oldScore_->setPlainText(std::to_string(report.old_score));
        time_->setPlainText(ServerTimeStamp(report.ts).passedStr());
        // Another player's name is shown as it stands.
        rivalName_->setPlainText(report.rival_name);
        const bool replay = report.replay_id != 0;
        replay_->setActive(replay);
        share_->setActive(replay);
        // Hidden first, since describe may give nothing; the text of a former record then cannot
        // remain in sight.
        desc_->setActive(false);
        // The member describe(Fields&) hides the free function of the same name inside this class,
        // so the call must name the namespace.
        if (const auto description = legions::describe(report)) {
            desc_->setText(description->key);
            desc_->setActive(true);
            UiRect::of(desc_->node()).setAnchoredPosition(Vec2(0, description->y));
        }
    }

private:
    void OnClickReplay() {
        watchReplay(cs_battle_replay_guid_type::local, report_.replay_id, [] { GameFlow::inst().initWorldMap(); });
    }

    void OnClickShare() { shareReplay(cs_battle_replay_guid_type::local, report_.replay_id); }

    cs_report report_;
    Ref<Node> win_, lose_, replay_, share_;
    Ref<UIText> newScore_, oldScore_, time_, rivalName_, desc_;
};
LEGIONS_COMPONENT(UI_RealTimeWarCell);

class UI_RealTimeWar final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Rows", rows_);
        f.field("m_Cell", cell_);
        f.field("m_None", none_);
    }

private:
    void onCreate() override {
        // This is the state's own list and not a copy, so the sort below reorders it for every
        // other reader of ReportL too.
        std::vector<cs_report>& reports = pvp().ReportL();
        // Newest first: times 100, 300 and 200 come out as 300, 200, 100. Equal times keep the
        // order they had. The sort has to come before fillCells, which makes the rows from the
        // list.
        stableSort(reports, [](const cs_report& one, const cs_report& other) { return one.ts > other.ts; });
        fillCells(*rows_, *cell_, reports, &UI_RealTimeWarCell::show);
        none_->setActive(reports.empty());
    }

    Ref<Node> rows_, none_;
    Ref<UI_RealTimeWarCell> cell_;
};
LEGIONS_COMPONENT(UI_RealTimeWar);

/// One rank level: its name, the score it needs, its title's picture and its daily salary.
class UI_MilitaryRankCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Rank", rank_);
        f.field("Count", count_);
        f.field("Icon", icon_);
        f.field("Rewards", rewards_);
        f.field("Item", item_);
    }

    void Init(const g_pvp_level& row) {
        rank_->setPlainText(StringUtil::ToLocal(row.level_name));
        count_->setPlainText(std::to_string(row.need_score));
        showPvpLevelIcon(*icon_, row.level);
        // The row holds only a reward id; it is turned into rewards and then into listing entries,
        // each of which fills one UIItem cell.
        const auto entries = RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(row.daily_rewards_id), true, true);
        fillCells(*rewards_, *item_, entries, [](UIItem& cell, const ListingRwd& rwd) { cell.InitByReward(rwd); });
    }

private:
    Ref<UIText> rank_, count_;
    Ref<Image> icon_;
    Ref<Node> rewards_;
    Ref<UIItem> item_;
};
LEGIONS_COMPONENT(UI_MilitaryRankCell);

class UI_MilitaryRanks final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Group", group_);
        f.field("m_Cell", cell_);
    }

private:
    void onCreate() override {
        // The cells are given pointers into g_pvp_level_k, so no row is copied, and the levels are
        // listed in the table's own order.
        std::vector<const g_pvp_level*> rows;
        for (const g_pvp_level& row : g_pvp_level_k) rows.push_back(&row);
        fillCells(*group_, *cell_, rows, [](UI_MilitaryRankCell& cell, const g_pvp_level* row) { cell.Init(*row); });
    }

    Ref<Node> group_;
    Ref<UI_MilitaryRankCell> cell_;
};
LEGIONS_COMPONENT(UI_MilitaryRanks);

}  // namespace
}  // namespace legions
