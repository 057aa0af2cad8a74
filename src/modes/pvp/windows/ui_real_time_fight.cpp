// The window of real-time duels: the player's rank level, score and season, what the season gives, the salary, and
// the fight, which queues for a rival and plays the versus animation once one is found.
#include <algorithm>

#include "base/text/strings.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/help_battel_hero.h"
#include "core/text/string_util.h"
#include "core/time/server_timer.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/ui_rect.h"
#include "modes/pvp/pvp_state_new.h"
#include "modes/pvp/rts_pvp_win_box_state.h"
#include "modes/pvp/windows/pvp_level_looks.h"
#include "modes/pvp/windows/pvp_rank_open_data.h"
#include "player/cells/reward_cells.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/identity/player_info.h"
#include "player/rewards/loots.h"
#include "player/rewards/reward_box_state.h"
#include "player/rewards/rwd_util.h"
#include "player/rewards/windows/reward_popups.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/open_data.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::pvp, "UI_RealTimeFight");

/// How long the rival stands in the versus animation before the formation screen.
constexpr double kVersusSeconds = 3;

PVPStateNew& pvp() {
    return PVPStateNew::current();
}

/// The wins of the fights as a percentage of one decimal at most, in the one form of every count: "0%" without
/// fights as after a first loss.
std::string winRate(uint32_t wins, uint32_t fights) {
    // No fights are caught before the division. The casts keep the fraction: 1 win in 4 fights
    // gives 0.25, where whole numbers would give 0.
    return StringUtil::ToPercent(fights == 0 ? 0.0f : static_cast<float>(wins) / static_cast<float>(fights), 1);
}

/// The formation screen of the duel, on the side that the match gave, for its ban and pick.
void enterTheDuel(bool isOff) {
    const auto info = std::make_shared<EmbattleInfo>();
    info->type = E_g_battle_type::pvp;
    info->isOffensive = isOff;
    // Type and side are set before this call, which takes no arguments and has just the object's
    // fields to go by.
    info->enter();
}

/// The length of the win bar, which the box of the most wins reaches.
constexpr float kWinBarLength = 542.4f;

RtsPvpWinBoxState& winBoxes() {
    return PlayerState::current().feature<RtsPvpWinBoxState>();
}

/// A box on the win bar: closed, ready with its red dot, or opened.
class StarRewards final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Icon", icon_);
        f.field("RedDot", redDot_);
        f.field("Effects", effects_);
        f.field("Count", count_);
        f.field("Sprite", sprites_);
        f.method("OnClick", &StarRewards::OnClick);
    }

    void InitBox(uint16_t id) {
        // Only the id is kept. Everything else about the box is looked up through box() when it is
        // needed, so the marker holds no copy that could fall behind the state.
        id_ = id;
        count_->setPlainText(std::to_string(box().Box().need_win));
    }

private:
    // The id must be one that ALLBOX() holds. update() comes here each frame, so InitBox() has to
    // follow directly on the creation of the marker, as showBoxes() does.
    WinBoxState& box() const { return winBoxes().ALLBOX().at(id_); }

    void update() override {
        // The state is polled each frame, so a box that becomes ready or has been claimed changes
        // its look without any notice being sent to the marker.
        const auto state = box().can_get();
        // The first sprite stands for a box not yet opened, ready or not, and the second for one
        // already taken. Without exactly two sprites the icon keeps the picture it has.
        if (sprites_.size() == 2)
            icon_->setSprite(sprites_[state == WinBoxState::can_get_win_box::already_get ? 1 : 0]);
        const bool ready = state == WinBoxState::can_get_win_box::ok;
        redDot_->setActive(ready);
        effects_->setActive(ready);
    }

    void OnClick() {
        using enum WinBoxState::can_get_win_box;
        const auto state = box().can_get();
        // Turns the box's state into that of the reward window: ok becomes Open, not_meed_win
        // becomes Close, and whatever remains counts as already rewarded.
        const RewardBoxState shown = state == ok             ? RewardBoxState::Open
                                     : state == not_meed_win ? RewardBoxState::Close
                                                             : RewardBoxState::AlreadyRwd;
        // The callback carries the id by value and goes to the static Apply(), so claiming from
        // the reward window does not rely on this marker still existing.
        auto param = std::make_shared<RewardBoxParam>(RwdUtil::RwdId2CSRwds(box().Box().rewards_id), shown,
                                                      [id = id_] { Apply(id); });
        param->Title = box().Box().name;
        UIWindowMgr::open("UI_Reward_Box", param);
    }

    // Nothing is redrawn after the claim; the marker's update() finds the new state by itself.
    static void Apply(uint16_t id) {
        winBoxes().ALLBOX().at(id).claim(
            whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards); })));
    }

    uint16_t id_ = 0;
    Ref<Image> icon_;
    Ref<Node> redDot_, effects_;
    Ref<UIText> count_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};
LEGIONS_COMPONENT(StarRewards);

/// The versus animation: it tells the window at the moment that its clip chooses.
class UI_RealTimeAnimator final : public Component {
public:
    void describe(Fields& f) override { f.method("Event", &UI_RealTimeAnimator::Event); }

    // Set anew by playVersusAnimation() before each showing. Event() does nothing while it is
    // empty.
    std::function<void()> onEvent;

private:
    void Event() {
        if (onEvent) onEvent();
    }
};
LEGIONS_COMPONENT(UI_RealTimeAnimator);

// The main window works in two rhythms. refresh() writes level, score, counts and rank when the
// window is enabled or the duel state reports a change, and update() follows each frame what
// depends on the season, the salary and the win boxes. A fight runs from OnClickFight() through
// the answer of match() to playVersusAnimation(), whose clip event starts playVersus(), and that
// ends in enterTheDuel(). matching_ marks the wait for a rival, and isPlay_ remembers that one was
// found, for the level-up effect afterwards.
class UI_RealTimeFight final : public Component, public ICustomClose {
public:
    void describe(Fields& f) override {
        f.field("m_PlayerIcon", playerIcon_);
        f.field("m_PlayerName", playerName_);
        f.field("m_Power", power_);
        f.field("m_LevelName", levelName_);
        f.field("m_LevelIcon", levelIcon_);
        f.field("m_PublicHeros", publicHeros_);
        f.field("m_PublicHero", publicHero_);
        f.field("m_Score", score_);
        f.field("m_Rank", rank_);
        f.field("m_Fights", fights_);
        f.field("m_Wins", wins_);
        f.field("m_WinRate", winRate_);
        f.field("m_OpenTime", openTime_);
        f.field("m_Season", season_);
        f.field("m_SeasonPicture", seasonPicture_);
        f.field("m_SeasonRewards", seasonRewards_);
        f.field("m_RewardTitle", rewardTitle_);
        f.field("m_NoSeason", noSeason_);
        f.field("m_RankRewards", rankRewards_);
        f.field("Item", item_);
        f.field("m_Fight", fight_);
        f.field("m_Matching", matchingPanel_);
        f.field("m_Versus", versus_);
        f.field("m_VersusAni", versusAni_);
        f.field("m_RivalPanel", rivalPanel_);
        f.field("m_RivalIcon", rivalIcon_);
        f.field("m_RivalName", rivalName_);
        f.field("m_RivalLevel", rivalLevel_);
        f.field("m_SalaryDot", salaryDot_);
        f.method("OnClickFight", &UI_RealTimeFight::OnClickFight);
        f.method("OnClickCancel", &UI_RealTimeFight::OnClickCancel);
        f.method("OnClickSalary", &UI_RealTimeFight::OnClickSalary);
        f.method("OnClickRanks", &UI_RealTimeFight::OnClickRanks);
        f.method("OnClickHeroPool", &UI_RealTimeFight::OnClickHeroPool);
        f.method("OnClickRecords", &UI_RealTimeFight::OnClickRecords);
        f.method("OnClickRankRewards", &UI_RealTimeFight::OnClickRankRewards);
        f.method("OnClickRankLevels", &UI_RealTimeFight::OnClickRankLevels);
        f.field("m_HeroPoolDot", heroPoolDot_);
        f.field("m_Markers", markers_);
        f.field("m_Box", boxTemplate_);
        f.field("m_WinFill", winFill_);
        f.field("m_Residue", residue_);
        f.field("m_LevelUp", levelUp_);
    }

    /// The window may not close while it matches or plays the versus animation.
    void OnCustomClose() override {
        // The two conditions join without a gap: the answer to match() clears matching_ and
        // activates versus_ within the same call, so no close can slip in between.
        if (matching_ || versus_->activeSelf()) return;
        UIWindowMgr::close();
    }

private:
    void onCreate() override {
        // Remembered so that update() redraws the season's rewards only when a later season
        // begins; the rewards of the season already running are drawn once below.
        lastSeason_ = pvp().season();
        playerIcon_->initializeSelf();
        const PlayerInfo& me = PlayerState::current().playerInfo();
        playerName_->setPlainText(me.name());
        power_->Initialize(me.power(), UI_PowerShow::DescType::None);
        // The spans apart by a no-break space, which the text's markers would give; an argument's markers are not
        // expanded.
        openTime_->format(
            "ui_reltimefight_opentime",
            replaceAll(TableUtil::GetGlobalVarString(E_g_global_var::pvp_open_time), "|", StringUtil::Space));
        fillCells(*publicHeros_, *publicHero_, g_pvp_publicHeros_k,
                  [](HelpBattelHero& cell, const g_pvp_publicHeros& row) { cell.Init(row); });
        // Without a season there is no row and nothing to draw. update() hides the empty container
        // then, and fills it should a season start while the window is open.
        if (const g_pvp_season* row = pvp().seasonRow()) showRewards(*seasonRewards_, *item_, row->rewardID);
        showBoxes();
        pvp().eventUpdate.subscribe(this, &UI_RealTimeFight::refresh);
    }

    void onEnable() override {
        refresh();
        // The season's times too, which each frame keeps up, from the first frame on.
        update();
    }

    /// One marker a box, at its share of the bar.
    void showBoxes() {
        auto& boxes = winBoxes().ALLBOX();
        // Without boxes lastNeed_ stays 0, which update() reads as an empty bar instead of
        // dividing by it.
        if (boxes.empty()) return;
        // The last box in the container's order is taken for the one with the most wins, so the
        // boxes must be ordered by rising need_win. A larger need earlier on would place its
        // marker beyond the end of the bar.
        lastNeed_ = std::prev(boxes.end())->second.Box().need_win;
        // half_ is the length of bar for one win. If the last box needs 20 wins it is 542.4 / 20 =
        // 27.12, so a box of 5 wins stands at 135.6 and the last one at 542.4, the very end.
        half_ = lastNeed_ == 0 ? 0 : kWinBarLength / static_cast<float>(lastNeed_);
        for (auto& [id, box] : boxes) {
            StarRewards& marker = addCell(*markers_, *boxTemplate_);
            marker.InitBox(id);
            // Centred on its share of the bar.
            UiRect& place = UiRect::of(marker.node());
            place.setPivot(Vec2(0.5f, 0.5f));
            place.setAnchoredPosition(Vec2(half_ * static_cast<float>(box.Box().need_win), 0));
        }
    }

    void refresh() {
        PVPStateNew& state = pvp();
        levelName_->setPlainText(pvpLevelName(state.level()));
        showPvpLevelIcon(*levelIcon_, state.level());
        const g_pvp_level* next = g_pvp_level_k.find(state.level() + 1);
        const g_pvp_level* current = g_pvp_level_k.find(state.level());
        // The score is shown against what the next level needs. At the highest level there is no
        // next row, so the current level's own need is used, and 0 when neither row exists.
        const uint32_t need = next ? next->need_score : current ? current->need_score : 0;
        score_->setPlainText(std::to_string(state.score()) + "/" + std::to_string(need));
        // Outside a season the counts read 0 and the rate 0%, whatever numbers the state still
        // holds.
        const bool inSeason = state.isSeasonOpen();
        fights_->setPlainText(std::to_string(inSeason ? state.seasonTimes() : 0));
        wins_->setPlainText(std::to_string(inSeason ? state.seasonWinTimes() : 0));
        winRate_->setPlainText(inSeason ? winRate(state.seasonWinTimes(), state.seasonTimes()) : winRate(0, 0));
        refreshRank();
        // Back from a won match that raised the level; never at the first showing, which found no match.
        if (isPlay_ && hisLevel_ < state.level()) levelUp_->play("RealTimeFight");
        // Updated after the comparison, so one rise plays once. With 4 remembered and level 5 now,
        // the effect plays and 5 is stored; the next refresh compares 5 with 5 and stays still. It
        // is stored without a match as well, so that a later match is measured from the right
        // level.
        hisLevel_ = state.level();
    }

    void refreshRank() {
        // Without a season no request is sent and a default text stands in for the rank.
        if (!pvp().isSeasonOpen()) return rank_->setPlainText(StringUtil::ToLocal("ui_realtimefight_rankdefault"));
        // The first page is asked for merely because the player's own rank comes with it; its
        // players are not used here. A rank of 0 means that the player is not on the list.
        pvp().request_look_global_ranks(
            1, whileWaiting(onSuccess([self = keep(this)](const cs_global_pvp_rank& ranks) {
                                if (ranks.rank == 0)
                                    return self->rank_->setPlainText(StringUtil::ToLocal("ui_rank_bottom_notOnRank"));
                                self->rank_->setPlainText(std::to_string(ranks.rank));
                            }),
                            false));
    }

    void update() override {
        PVPStateNew& state = pvp();
        // The dot shows as long as no salary has been taken, the same test that enables the button
        // in the salary window.
        salaryDot_->setActive(state.dailyRewardsTimes() == 0);
        heroPoolDot_->setActive(state.heroPool().empty());
        const g_pvp_season* row = state.seasonRow();
        // Notices a new season while the window stays open. The comparison with lastSeason_ keeps
        // the reward cells from being rebuilt each frame, and only a higher id counts as new.
        if (row && row->id > lastSeason_) {
            lastSeason_ = row->id;
            showRewards(*seasonRewards_, *item_, row->rewardID);
        }
        // From here on the missing row decides what is visible: noSeason_ shows exactly when the
        // other season parts are hidden.
        seasonRewards_->setActive(row != nullptr);
        rewardTitle_->setActive(row != nullptr);
        rankRewards_->setActive(row != nullptr);
        noSeason_->setActive(row == nullptr);
        season_->setActive(row != nullptr);
        seasonPicture_->node().setActive(row != nullptr);
        residue_->setActive(row != nullptr);
        // The fill is a share from 0 to 1. With a last box of 20 wins, 5 wins give 27.12 * 5 /
        // 542.4 = 0.25; 25 wins would give 1.25 and are cut to 1.
        const uint32_t wins = winBoxes().Win_time();
        // The bar is full once the box of the most wins is reached.
        winFill_->setFillAmount(lastNeed_ == 0 ? 0.0f
                                               : std::min(1.0f, half_ * static_cast<float>(wins) / kWinBarLength));
        // A fight can be started only during a season.
        fight_->setInteractable(row != nullptr);
        // The lines below read the row, so the return must stay after the switches above, which
        // have to run without a season too.
        if (!row) return;
        // Timer and picture are renewed only when the season's id changes, which spares loading
        // the sprite at each frame. The id starts at 0, so the first row with another id passes.
        if (seasonTimerId_ != row->id) {
            seasonTimerId_ = row->id;
            // The timer takes a start and a duration, not an end: a season from 1000 to 4600 gives
            // a duration of 3600.
            seasonTimer_ = ServerTimer(row->start_ts, row->end_ts - row->start_ts);
            seasonPicture_->setSprite(Sprite::loadAsset("UI/PvpNew/" + row->icon));
        }
        season_->setPlainText(StringUtil::ToLocal("ui_realtimefight_season") + " " + seasonTimer_.remainDayStr());
        // This is the remaining time of the win boxes, taken from their own timer and not from the
        // season's.
        residue_->format("ui_realtimefight_residue", winBoxes().Showtime().remainDayStr());
    }

    void OnClickFight() {
        // Raised before the request goes out, so that OnCustomClose() holds the window open from
        // the first moment of the wait.
        matching_ = true;
        matchingPanel_->setActive(true);
        pvp().match([self = keep(this)](const Verdict& verdict) {
            // The wait is over whatever the verdict says, so this comes before the check. Left set
            // after a refusal, it would keep the window from closing.
            self->matching_ = false;
            if (!allowed(verdict)) {
                self->matchingPanel_->setActive(false);
                self->isPlay_ = false;
                return;
            }
            // From now on a refresh() that finds a higher level plays the level-up effect. It
            // stays set until a later match is refused or cancelled.
            self->isPlay_ = true;
            self->matchingPanel_->setActive(false);
            self->playVersusAnimation();
        });
    }

    void OnClickCancel() {
        // The window changes only once the cancel has succeeded. After a refused one the panel
        // stays and matching_ still blocks closing, since match() may yet bring a rival.
        pvp().match_cancel(onSuccess([self = keep(this)] {
            self->matchingPanel_->setActive(false);
            self->isPlay_ = false;
            self->matching_ = false;
        }));
    }

    void OnClickSalary() { UIWindowMgr::open("UI_RealTimeFight_Salary"); }
    void OnClickHeroPool() { UIWindowMgr::open("UI_EditorialTeam"); }
    void OnClickRecords() { UIWindowMgr::open("UI_RealTimeWars"); }

    void OnClickRankRewards() {
        // The rank is fetched before the window opens and is handed over with it; a rank of 0
        // leads to the text for unranked players there. The table is left at the parameter's
        // default.
        pvp().request_look_player_global_ranks(whileWaiting(onSuccess([](const cs_uint32& rank) {
                                                                auto param = std::make_shared<RankRewardOpenParam>();
                                                                param->currentrank = rank.value;
                                                                UIWindowMgr::open("UI_RealTimeFight_RankReward", param);
                                                            }),
                                                            false));
    }
    void OnClickRankLevels() { UIWindowMgr::open("UI_MilitaryRanks"); }

    void OnClickRanks() {
        // The first page is fetched ahead, so the ranking opens with rows at hand and does not
        // open at all if the request fails. UI_Rank_PVP uses this page in place of its own first
        // request.
        pvp().request_look_ranks(1, whileWaiting(onSuccess([](const cs_pvp_rank& ranks) {
                                                     auto param = std::make_shared<PvpRankOpenParam>();
                                                     param->firstPage = ranks;
                                                     UIWindowMgr::open("UI_Rank_PVP", param);
                                                 }),
                                                 false));
    }

    void playVersusAnimation() {
        // The rival is hidden until the clip's event, when playVersus() fills in the panel and
        // shows it.
        rivalPanel_->setActive(false);
        versus_->setActive(true);
        // The handler is set before the node is activated, because activation can start the clip,
        // and an event that finds no handler is lost together with the duel's start.
        versusAni_->onEvent = whileAlive(this, [this] { start([this] { return playVersus(); }); });
        versusAni_->node().setActive(true);
    }

    /// At the animation's event: the rival, then the formation screen of the duel when the match still stands.
    Routine playVersus() {
        rivalPanel_->setActive(true);
        // The rival is read when the event fires, after match() has succeeded, and not stored in
        // the window.
        rivalIcon_->initializeOther(pvp().rivalInfo());
        rivalName_->setPlainText(pvp().rivalInfo().name);
        rivalLevel_->setPlainText(pvpLevelName(pvp().rivalPvp().level));
        // The routine pauses here without blocking the frames. isPlaying() and isOff() are read
        // only after the three seconds, so they tell the state of the match at that time.
        co_await seconds(kVersusSeconds);
        rivalPanel_->setActive(false);
        // Switched off so that activating it for the next match is a real change again. Hiding
        // versus_ afterwards lets OnCustomClose() close the window once more, also when the match
        // no longer stands.
        versusAni_->node().setActive(false);
        versus_->setActive(false);
        if (pvp().isPlaying()) enterTheDuel(pvp().isOff());
    }

    Ref<UI_RealTimeAnimator> versusAni_;
    Ref<Node> rivalPanel_;
    Ref<UI_PlayerIcon> playerIcon_, rivalIcon_;
    Ref<UIText> playerName_, levelName_, score_, rank_, fights_, wins_, winRate_, openTime_, season_, rivalName_,
        rivalLevel_;
    Ref<UI_PowerShow> power_;
    Ref<Image> levelIcon_, seasonPicture_;
    Ref<Node> publicHeros_;
    Ref<HelpBattelHero> publicHero_;
    Ref<Node> seasonRewards_, rewardTitle_, rankRewards_, noSeason_, matchingPanel_, versus_, salaryDot_, heroPoolDot_;
    Ref<UIItem> item_;
    Ref<Button> fight_;
    Ref<Node> markers_;
    Ref<StarRewards> boxTemplate_;
    Ref<Image> winFill_;
    Ref<UIText> residue_;
    Ref<Animator> levelUp_;
    // The rank level at the last refresh(), -1 before the first one.
    int hisLevel_ = -1;
    float half_ = 0;
    uint32_t lastNeed_ = 0;
    uint16_t lastSeason_ = 0;
    uint16_t seasonTimerId_ = 0;
    ServerTimer seasonTimer_;
    bool matching_ = false;
    bool isPlay_ = false;
};
LEGIONS_COMPONENT(UI_RealTimeFight);

/// The daily salary of the player's rank level.
class UI_RealTimeFight_Salary final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Rewards", rewards_);
        f.field("Item", item_);
        f.field("m_Claim", claim_);
        f.method("OnClickClaim", &UI_RealTimeFight_Salary::OnClickClaim);
    }

private:
    void onCreate() override {
        // Drawn once, for the rank level at the time the window is created. A level without a row
        // in the table leaves the list empty.
        if (const g_pvp_level* row = g_pvp_level_k.find(pvp().level())) {
            showRewards(*rewards_, *item_, row->daily_rewards_id);
        }
    }

    /// Its second picture once today's salary is taken, and then no taps.
    void update() override { claim_->SetEnabled(pvp().dailyRewardsTimes() == 0); }

    void OnClickClaim() {
        // The same test as in update(), made again at the tap, so a tap that still gets through
        // after the salary was taken ends in a message and not in a second request.
        if (pvp().dailyRewardsTimes() != 0) return UIDlgMgr::showMessage("ui_pvp_alreadyget");
        // The answer only hands out the loot. The button follows by itself when update() sees the
        // changed count.
        pvp().request_daily_rewards(
            whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards); }), false));
    }

    Ref<Node> rewards_;
    Ref<UIItem> item_;
    Ref<UIComButton> claim_;
};
LEGIONS_COMPONENT(UI_RealTimeFight_Salary);

}  // namespace
}  // namespace legions
