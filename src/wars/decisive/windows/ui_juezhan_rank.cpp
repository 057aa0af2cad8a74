// The day ranks of one battle field: a tab for each day of the war, and for the chosen day each camp's best fighters,
// the camps with the line each is fighting on, and when the ranks were last counted. Days without ranks are locked.

#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "core/time/server_time_stamp.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "wars/decisive/model/juezhan_player_state.h"
#include "wars/decisive/windows/decisive_war_open_data.h"
#include "wars/decisive/windows/decisive_war_panels.h"

namespace legions {
namespace {

/// The line a camp fights on, after losing this many.
std::string GetLegionName(uint8_t lostLines) {
    switch (lostLines) {
        case 0: return Localization::findLocText("ui_juezhan_line_1");
        case 1: return Localization::findLocText("ui_juezhan_line_2");
        case 2: return Localization::findLocText("ui_juezhan_line_3");
        default: return {};
    }
}

class UI_JueZhan_Rank_Player final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_playerRank", rank_);
        f.field("m_playerName", name_);
        f.field("m_playerScore", score_);
    }

    void Init(const cs_jueZhan_player_rank& entry) {
        if (rank_) rank_->setPlainText(std::to_string(entry.rank));
        name_->setPlainText(entry.player_id.name);
        score_->setPlainText(std::to_string(entry.score));
    }

private:
    Ref<UIText> rank_, name_, score_;
};
LEGIONS_COMPONENT(UI_JueZhan_Rank_Player);

/// One day's ranks: each camp's best, the first places marked.
class UI_JueZhan_Rank_RankArea final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Player", rowTemplate_);
        f.field("m_grid_camp1TopFive", camp1TopFive_);
        f.field("m_grid_camp2TopFive", camp2TopFive_);
        f.field("m_TopFiveObj", topFive_);
        f.field("m_List_Title_Camp1", titles1_);
        f.field("m_List_Title_Camp2", titles2_);
        f.field("m_lastRefreshTime", lastRefreshTime_);
        f.field("m_empty", empty_);
    }

    /// A day on which neither camp has anyone ranked says so.
    void Init(cs_jueZhan_camp_rank camp1, cs_jueZhan_camp_rank camp2, uint32_t lastRefresh) {
        lastRefreshTime_->setPlainText(ServerTimeStamp(lastRefresh).tsTimeStr());
        topFive_->setActive(true);
        empty_->setActive(camp1.ranks.empty() && camp2.ranks.empty());
        fill(std::move(camp1), *camp1TopFive_, *titles1_);
        fill(std::move(camp2), *camp2TopFive_, *titles2_);
    }

private:
    void fill(cs_jueZhan_camp_rank camp, Node& grid, Node& titles) {
        stableSort(camp.ranks, [](const auto& one, const auto& other) { return one.rank < other.rank; });
        fillCells(grid, *rowTemplate_, camp.ranks, &UI_JueZhan_Rank_Player::Init);
        for (size_t place = 0; place < camp.ranks.size() && place < static_cast<size_t>(titles.childCount()); ++place)
            titles.child(static_cast<int>(place)).setActive(true);
    }

    Ref<UI_JueZhan_Rank_Player> rowTemplate_;
    Ref<Node> camp1TopFive_, camp2TopFive_, topFive_, titles1_, titles2_, empty_;
    Ref<UIText> lastRefreshTime_;
};
LEGIONS_COMPONENT(UI_JueZhan_Rank_RankArea);

/// What the day tabs share of the window: where their areas go, and the camps' labels.
struct RankAreaPlace {
    Ref<UI_JueZhan_Rank_RankArea> areaTemplate;
    Ref<Node> grid;
    Ref<UIText> camp1Name, camp2Name;
};

/// The tab of one day: open when the day has ranks, locked otherwise.
class UI_JueZhan_Rank_Toggle final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_dayName", dayName_);
        f.field("m_lock", lock_);
        f.method("OnClickThisBtn", &UI_JueZhan_Rank_Toggle::OnClickThisBtn);
    }

    /// A day without ranks is locked. Whether it is the last day changes nothing that the tab shows.
    void Init(const RankAreaPlace& place, JueZhanStatePtr campaign, std::optional<cs_jueZhan_daily_rank> day,
              int dayNumber, std::vector<Ref<UI_JueZhan_Rank_Toggle>> others) {
        place_ = place;
        JZSta_ = std::move(campaign);
        rankSta_ = std::move(day);
        otherToggles_ = std::move(others);
        dayName_->format("ui_juezhan_rank_toggle_name", StringUtil::ParseCN_Num(dayNumber));
        const bool open = rankSta_.has_value();
        node().get<Control>().setInteractable(open);
        lock_->setActive(!open);
    }

    bool isCurrentBtn() const { return isCurrentDay_; }
    /// The day shown stands out among the tabs as a chosen tab does.
    void SetCurrentDay(bool current) {
        isCurrentDay_ = current;
        if (rankArea_) rankArea_->node().setActive(current);
        node().get<Image>().setSprite(Sprite::named(current ? "button_red" : "button_dark"));
    }

    void OnClickThisBtn() {
        if (isCurrentDay_ || !rankSta_ || !JZSta_) return;
        if (!rankArea_) {
            rankArea_ = &addCell(*place_.grid, *place_.areaTemplate);
            rankArea_->Init(camp1RankSta(), camp2RankSta(), rankSta_->last_ref_ts);
        }
        SetCurrentDay(true);
        for (const Ref<UI_JueZhan_Rank_Toggle>& other : otherToggles_) {
            if (other) other->SetCurrentDay(false);
        }
        // Each camp's label names the other camp, with the line that camp fights on.
        const g_jueZhan* row = JZSta_->jueZhanTable();
        if (!row) return;
        place_.camp1Name->setPlainText(JuezhanPlayerState::GetRivalCampName_(row->camp2_id) + " " +
                                       GetLegionName(camp2RankSta().fail_times));
        place_.camp2Name->setPlainText(JuezhanPlayerState::GetRivalCampName_(row->camp1_id) + " " +
                                       GetLegionName(camp1RankSta().fail_times));
    }

private:
    const cs_jueZhan_camp_rank& camp1RankSta() { return campRank(camp1RankSta_, true); }
    const cs_jueZhan_camp_rank& camp2RankSta() { return campRank(camp2RankSta_, false); }

    const cs_jueZhan_camp_rank& campRank(std::optional<cs_jueZhan_camp_rank>& cached, bool first) {
        if (cached) return *cached;
        const g_jueZhan* row = JZSta_ ? JZSta_->jueZhanTable() : nullptr;
        const uint8_t campId = row ? (first ? row->camp1_id : row->camp2_id) : 0;
        cached.emplace();
        if (!rankSta_) return *cached;
        for (const cs_jueZhan_camp_rank& camp : rankSta_->camps_rank) {
            if (camp.camp_id == campId) cached = camp;
        }
        return *cached;
    }

    RankAreaPlace place_;
    Ref<UI_JueZhan_Rank_RankArea> rankArea_;
    Ref<Node> lock_;
    Ref<UIText> dayName_;
    JueZhanStatePtr JZSta_;
    std::optional<cs_jueZhan_daily_rank> rankSta_;
    std::optional<cs_jueZhan_camp_rank> camp1RankSta_, camp2RankSta_;
    std::vector<Ref<UI_JueZhan_Rank_Toggle>> otherToggles_;
    bool isCurrentDay_ = false;
};
LEGIONS_COMPONENT(UI_JueZhan_Rank_Toggle);

class UI_JueZhan_Rank final : public Component {
public:
    void describe(Fields& f) override {
        f.field("toggleList", toggles_);
        f.field("m_RankArea", place_.areaTemplate);
        f.field("m_grid_ranks", place_.grid);
        f.field("m_camp1Name", place_.camp1Name);
        f.field("m_camp2Name", place_.camp2Name);
        f.field("m_Flag_1", flag1_);
        f.field("m_Flag_2", flag2_);
        f.method("OnOpen", &UI_JueZhan_Rank::OnOpen);
    }

private:
    void OnOpen(const DecisiveWarBattleFieldOpenParam& param) {
        const JueZhanStatePtr campaign = param.jueZhanSta;
        if (!campaign || !param.battleFieldSta) return;
        if (const g_jueZhan* row = campaign->jueZhanTable()) {
            DecisiveWarPictures::show(*flag1_, DecisiveWarPictures::flagOf(row->camp1_id));
            DecisiveWarPictures::show(*flag2_, DecisiveWarPictures::flagOf(row->camp2_id));
        }
        // Every day is locked under its own number until the ranks come, and stays so if they are refused.
        InstRanks(campaign, {});
        JuezhanPlayerState::current().GetBattlefieldRank(
            whileWaiting(onSuccess([self = keep(this), campaign](const cs_jueZhan_battlefield_rank& answer) {
                self->InstRanks(campaign, answer);
            })),
            campaign->id(), param.battleFieldSta->id());
    }

    void InstRanks(const JueZhanStatePtr& campaign, cs_jueZhan_battlefield_rank answer) {
        stableSort(answer.ranks, [](const auto& one, const auto& other) { return one.day < other.day; });
        const size_t days = answer.ranks.size();
        for (size_t index = 0; index < toggles_.size(); ++index) {
            std::vector<Ref<UI_JueZhan_Rank_Toggle>> others;
            for (const Ref<UI_JueZhan_Rank_Toggle>& other : toggles_)
                if (other != toggles_[index]) others.push_back(other);
            if (index >= days) {
                toggles_[index]->Init(place_, nullptr, std::nullopt, static_cast<int>(index + 1), std::move(others));
            } else {
                toggles_[index]->Init(place_, campaign, answer.ranks[index], answer.ranks[index].day,
                                      std::move(others));
            }
        }
        if (!toggles_.empty()) toggles_.front()->OnClickThisBtn();
    }

    std::vector<Ref<UI_JueZhan_Rank_Toggle>> toggles_;
    RankAreaPlace place_;
    Ref<Image> flag1_, flag2_;
};
LEGIONS_COMPONENT(UI_JueZhan_Rank);

}  // namespace
}  // namespace legions
