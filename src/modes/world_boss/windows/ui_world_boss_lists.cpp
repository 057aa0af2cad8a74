// The small windows of the world boss: the full ranking, the player's hits, the bosses' killers, a boss's kill
// reward, the lucky box and its winners. Each is built when it opens.
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "heroes/cards/ui_hero_card_cutter.h"
#include "modes/world_boss/windows/report_underline.h"
#include "modes/world_boss/windows/world_boss_open_data.h"
#include "player/cells/reward_cells.h"
#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "player/widgets/badges.h"
#include "player/widgets/ui_player_icon.h"
#include "resources/loaders/graphic_loaders.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

// Fills the windows' cells from the shared WorldBossState, from a server answer or from reward
// ids. The list windows gather their rows on creation and pass them to fillCells with a template
// cell and the function that fills it. The full ranking differs in timing: the player's own line
// appears at once, the others when the request is answered, possibly after the window has closed.
// The kill reward window instead receives its boss through OnOpen. A player id of 0 means nobody,
// be it no killer or an empty winner's slot.
WorldBossState& bossState() {
    return PlayerState::current().feature<WorldBossState>();
}

// Takes the name from the battle's row, as the boss's cell does. The report lines use the hero's
// name instead, so the two texts come from different keys.
std::string bossName(const WorldBoss& boss) {
    return StringUtil::ToLocal(g_battle_k.at(boss.battle_id()).name);
}

/// One line of the full ranking.
class UI_WorldBOss_BigRank_Player final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_LoadRank", loadRank_);
        f.field("m_Rank", rank_);
        f.field("m_VipObj", vipObj_);
        f.field("m_PlayerIcon", playerIcon_);
        f.field("m_PlayerName", playerName_);
        f.field("m_playerLevel", playerLevel_);
        f.field("m_KillNum", killNum_);
    }

    // Shows the rank either as a badge or as a number, never both: rank 3 gets the badge, rank 4
    // the number. The two tests, below 4 and above 3, must change together.
    void Init(const cs_worldBoss_player_score& score) {
        loadRank_->Init(static_cast<int>(score.rank));
        loadRank_->setActive(score.rank < 4);
        rank_->setPlainText(std::to_string(score.rank));
        rank_->setActive(score.rank > 3);
        vipObj_->setActive(false);
        playerIcon_->Initialize(score.player_id);
        playerLevel_->format("ui_worldBoss_playerLevel", score.player_id.level);
        playerName_->setPlainText(score.player_id.name);
        killNum_->setPlainText(std::to_string(score.score));
    }

private:
    Ref<UI_ComTopRank> loadRank_;
    Ref<UIText> rank_, playerName_, playerLevel_, killNum_;
    Ref<Node> vipObj_;
    Ref<UI_PlayerIcon> playerIcon_;
};
LEGIONS_COMPONENT(UI_WorldBOss_BigRank_Player);

class UI_WorldBoss_BigRank final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Grid_Player", gridPlayer_);
        f.field("m_Player", player_);
        f.field("m_OwnRank", ownRank_);
        f.field("m_OwnRankNum", ownRankNum_);
        f.field("m_OwnkillNum", ownKillNum_);
        f.field("m_NoRank", noRank_);
    }

private:
    // The player's own rank and score are already in the shared state, so they are drawn before
    // the request goes out and do not wait for it.
    void onCreate() override {
        showOwn();
        // The waiting screen goes down whenever the answer comes, even after the window has closed.
        bossState().RankList(whileWaiting(onSuccess([self = keep(this)](const cs_worldBoss_rank_list& list) {
            // The handle from keep(this) lets the callback read the flag after the window is gone;
            // the flag then stops build() from filling cells of a destroyed window.
            if (!self->destroyed_) self->build(list);
        })));
    }

    void onDestroy() override { destroyed_ = true; }

    // Takes the list by value because the answer arrives const and has to be sorted. Lines of
    // equal rank keep the order they arrived in, and an empty list turns the no-rank notice on.
    void build(cs_worldBoss_rank_list list) {
        stableSort(list.list, [](const auto& one, const auto& other) { return one.rank < other.rank; });
        fillCells(*gridPlayer_, *player_, list.list, &UI_WorldBOss_BigRank_Player::Init);
        noRank_->setActive(list.list.empty());
    }

    // A rank of 0 means the player is not ranked: the caption changes and the number is hidden,
    // while the score is shown in both cases.
    void showOwn() {
        const PlayerScore& mine = bossState().mineScore();
        ownRank_->setText(mine.rank() != 0 ? "ui_worldBoss_SmallRank_ownRank" : "ui_worldBoss_SmallRank_ownNoRank");
        ownRankNum_->setActive(mine.rank() != 0);
        ownRankNum_->setPlainText(std::to_string(mine.rank()));
        ownKillNum_->setPlainText(std::to_string(mine.score()));
    }

    Ref<Node> gridPlayer_, noRank_;
    Ref<UI_WorldBOss_BigRank_Player> player_;
    Ref<UIText> ownRank_, ownRankNum_, ownKillNum_;
    bool destroyed_ = false;
};
LEGIONS_COMPONENT(UI_WorldBoss_BigRank);

class UI_WorldBoss_ReportItem final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_reportText", reportText_);
        f.field("m_bottomLine", bottomLine_);
    }

    /// Shows the line and underlines its first coloured segment, the boss's name.
    void SetReportText(const std::string& text) {
        reportText_->setMarkup(text);
        const UnderlinedSegment segment = underlinedSegment(text);
        const Label& label = reportText_->textComp();
        UiRect& line = UiRect::of(*bottomLine_);
        line.setAnchoredPosition(AxisX, charactersWidth(label, segment.before));
        line.setWidth(charactersWidth(label, segment.underlined));
    }

private:
    Ref<UIText> reportText_;
    Ref<Node> bottomLine_;
};
LEGIONS_COMPONENT(UI_WorldBoss_ReportItem);

class UI_WorldBoss_Report final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_reportPanel", reportPanel_);
        f.field("m_reportItem", reportItem_);
    }

    /// The time of day in the player's zone: the hour unpadded, the minute in two digits.
    static std::string ts2s(uint32_t ts) {
        const DateTime time = PlayerState::current().tsToDateTime(ts);
        return fmt::format("{}:{:02}", time.hour, time.minute);
    }

private:
    // Leaves out reports whose timer has run out. It gathers pointers rather than copies, so the
    // reports must stay in place until fillCells has used them.
    void onCreate() override {
        std::vector<const Report*> shown;
        for (const Report& report : bossState().Reports()) {
            if (!report.Timer().isTimeout()) shown.push_back(&report);
        }
        fillCells(*reportPanel_, *reportItem_, shown, [](UI_WorldBoss_ReportItem& line, const Report* report) {
            // The report holds a boss id, not a hero id, so the boss's row is looked up first to
            // build the name's key: hero 12 gives "hero_name_12".
            const g_world_boss& row = g_world_boss_k.at(report->S().boss_id);
            line.SetReportText(StringUtil::ToLocal("ui_worldBoss_Report_Info", ts2s(report->Timer().startTS()),
                                                   StringUtil::ToLocal("hero_name_" + std::to_string(row.hero_id)),
                                                   report->S().score));
        });
    }

    Ref<Node> reportPanel_;
    Ref<UI_WorldBoss_ReportItem> reportItem_;
};
LEGIONS_COMPONENT(UI_WorldBoss_Report);

/// One boss and who killed it.
class UI_WorldBoss_KillInfo_Boss final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_IsKillObj", isKillObj_);
        f.field("m_NotKillObj", notKillObj_);
        f.field("m_BossName1", bossName1_);
        f.field("m_BossName2", bossName2_);
        f.field("m_BossIcon", bossIcon_);
        f.field("m_HeroIconCut", heroIconCut_);
        f.field("m_PlayerName", playerName_);
        f.field("m_PlayerIcon", playerIcon_);
    }

    // Hides both blocks and then shows exactly one, so a cell filled a second time keeps nothing
    // of its earlier state. The test is the killer's id, not the remaining score that the boss's
    // cell goes by.
    void Init(const WorldBoss& boss) {
        isKillObj_->setActive(false);
        notKillObj_->setActive(false);
        // Each state shows the name in its own block.
        for (const Ref<UIText>& name : {bossName1_, bossName2_}) name->setPlainText(bossName(boss));
        bossIcon_->SetPath("UI/HeroPortrait_7201013/" + g_hero_k.at(boss.gWorldBoss().hero_id).icon);
        // The cutter reads only the cut of the row it is given: the boss's own.
        g_hero cut{};
        cut.icon_lineup_cutrect = boss.gWorldBoss().icon_lineup_cutrect;
        heroIconCut_->Cut(cut);
        // Without a killer the method ends here, before the player's icon and name are touched;
        // they have nobody to show.
        if (boss.playerId.id() == 0) return notKillObj_->setActive(true);
        isKillObj_->setActive(true);
        playerIcon_->Initialize(boss.state.player_id);
        playerName_->setPlainText(boss.playerId.name());
    }

private:
    Ref<Node> isKillObj_, notKillObj_;
    Ref<UIText> bossName1_, bossName2_, playerName_;
    Ref<TextureLoader> bossIcon_;
    Ref<UI_HeroCardCutter> heroIconCut_;
    Ref<UI_PlayerIcon> playerIcon_;
};
LEGIONS_COMPONENT(UI_WorldBoss_KillInfo_Boss);

class UI_WorldBoss_KillInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Grid", grid_);
        f.field("m_Row", row_);
    }

private:
    // Sorts the shared list itself, not a copy, so bosses held as 3, 1, 2 stay as 1, 2, 3 for
    // other users of the state after this window closes. Pointers into the list taken earlier may
    // then point at a different boss.
    void onCreate() override {
        std::vector<WorldBoss>& bosses = bossState().bosses();
        stableSort(bosses, [](const WorldBoss& one, const WorldBoss& other) { return one.id() < other.id(); });
        fillCells(*grid_, *row_, bosses, &UI_WorldBoss_KillInfo_Boss::Init);
    }

    Ref<Node> grid_;
    Ref<UI_WorldBoss_KillInfo_Boss> row_;
};
LEGIONS_COMPONENT(UI_WorldBoss_KillInfo);

class UI_WorldBoss_KillBossBox final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_KillName", killName_);
        f.field("m_NotKill", notKill_);
        f.field("m_Grid_Item", gridItem_);
        f.field("m_Item", item_);
        f.method("OnOpen", &UI_WorldBoss_KillBossBox::OnOpen);
    }

private:
    // Receives the boss that the cell passed when its box was tapped. The reward is shown whether
    // or not the boss has been killed; just the line above it changes between the killer's name
    // and the notice.
    void OnOpen(const KillBossBoxData& data) {
        const bool killed = data.sta.playerId.id() != 0;
        killName_->setActive(killed);
        notKill_->setActive(!killed);
        // The other windows here set a player's name as plain text. This one becomes part of a
        // formatted line, so it goes through Inert first.
        if (killed) killName_->format("ui_worldBoss_killBy", RichTextUtil::Inert(data.sta.playerId.name()));
        showRewards(*gridItem_, *item_, data.sta.gWorldBoss().kill_boss_rwd_id);
    }

    Ref<UIText> killName_;
    Ref<Node> notKill_, gridItem_;
    Ref<UIItem> item_;
};
LEGIONS_COMPONENT(UI_WorldBoss_KillBossBox);

class UI_WorldBoss_LuckyBox final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Grid_Item", gridItem_);
        f.field("m_Item", item_);
    }

private:
    // The reward id is a global setting, so the window needs neither a boss nor data passed in
    // when it opens.
    void onCreate() override {
        showRewards(*gridItem_, *item_, TableUtil::GetGlobalVarInt(E_g_global_var::world_boss_lucky_reward_id));
    }

    Ref<Node> gridItem_;
    Ref<UIItem> item_;
};
LEGIONS_COMPONENT(UI_WorldBoss_LuckyBox);

class UI_WorldBoss_LuckyPlayer_Player final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_NoPlayer", noPlayer_);
        f.field("m_PlayerIcon", playerIcon_);
        f.field("m_PlayerName", playerName_);
    }

    // Switches between a winner and the empty-slot notice. The icon and name are set to match in
    // both cases, so a slot can be filled again with either kind of entry.
    void Init(const PlayerScore& score) {
        const bool someone = score.playerId.id() != 0;
        noPlayer_->setActive(!someone);
        playerIcon_->setActive(someone);
        playerName_->setActive(someone);
        if (!someone) return;
        playerIcon_->Initialize(score.state.player_id);
        playerName_->setPlainText(score.playerId.name());
    }

private:
    Ref<Node> noPlayer_;
    Ref<UI_PlayerIcon> playerIcon_;
    Ref<UIText> playerName_;
};
LEGIONS_COMPONENT(UI_WorldBoss_LuckyPlayer_Player);

class UI_WorldBoss_LuckyPlayer final : public Component {
public:
    void describe(Fields& f) override { f.field("m_Grid_Players", slots_); }

private:
    void onCreate() override {
        const std::vector<PlayerScore>& lucky = bossState().luckyList();
        // Stops at the shorter of the two lists. With three winners and five slots, the last two
        // slots get no Init and stay as they were laid out; with more winners than slots, the
        // surplus is not shown.
        for (size_t index = 0; index < lucky.size() && index < slots_.size(); ++index) {
            slots_[index]->Init(lucky[index]);
        }
    }

    // The slots are bound as a fixed set instead of being made by fillCells, so their number sets
    // how many winners can appear.
    std::vector<Ref<UI_WorldBoss_LuckyPlayer_Player>> slots_;
};
LEGIONS_COMPONENT(UI_WorldBoss_LuckyPlayer);

}  // namespace
}  // namespace legions
