// The world boss's window: while the fight is open, the bosses, the leaders, the player's own score and a rolling
// countdown to the close; while it is closed, the opening hours, what can be won and the last fight's length.
#include <memory>
#include <optional>

#include "base/containers/sort.h"
#include "base/log.h"
#include "base/math/random.h"
#include "base/text/strings.h"
#include "core/text/string_util.h"
#include "modes/world_boss/windows/ui_world_boss_boss.h"
#include "modes/world_boss/windows/world_boss_window.h"
#include "modes/world_boss/world_boss_state.h"
#include "player/cells/reward_cells.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/widgets/badges.h"
#include "player/widgets/ui_player_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/effects/ui_roll_num.h"
#include "ui/popups/ui_rule.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Var = E_g_global_var;

// Each call looks the state up through the current player, so the callers hold no copy of their
// own.
WorldBossState& bossState() {
    return PlayerState::current().feature<WorldBossState>();
}

/// The window opens on the days of the event; before them a message tells how long until they come.
void openOnTheEventsDays() {
    const WorldBossState& state = bossState();
    if (state.ActivityIsOpen()) {
        UIWindowMgr::open("UI_WorldBoss");
    } else if (const std::optional<ServerTimer>& opens = state.ActivityOpenTimer()) {
        // Before the event, a known opening time gives a message with the days left, and the
        // window stays shut.
        UIDlgMgr::showMessage("ui_worldBoss_isopen", true, {opens->remainDayStr()});
    } else {
        logError("error code: 2");
    }
}

const FunctionRoute route(E_g_function::worldBoss, openOnTheEventsDays);

/// Within this many seconds of the opening, the closed panel counts down.
constexpr uint32_t kSoonSeconds = 600;
// The tick is shorter than a second, so a countdown shows each new second with little delay and a
// change of boss or phase is noticed quickly.
constexpr double kTick = 0.2;
constexpr double kRefreshSeconds = 30;
/// After a failed fetch, the tick asks again after this long.
constexpr double kRetrySeconds = 1;

/// One place of the top three, or the player's own line.
class UI_WorldBoss_Rank_Player final : public Component {
public:
    void describe(Fields& f) override {
        f.optional("m_rankIcon", rankIcon_);
        f.optional("m_rankText", rankText_);
        f.optional("m_playerName", playerName_);
        f.field("m_Kill", kill_);
        f.optional("m_ObjNone", objNone_);
        f.optional("m_BGNone", bgNone_);
    }

    /// `topThreeIndex` is the place for an empty one of the top three, -1 for the own line.
    void init(const PlayerScore* score, int topThreeIndex) {
        // All parts start hidden and the setters below switch on the ones they fill, so a line
        // used again for another player keeps nothing of the last one. Parts absent from the
        // layout come as null and are skipped.
        for (Node* part :
             {node(rankIcon_), node(rankText_), node(playerName_), killParent(), node(objNone_), node(bgNone_)}) {
            if (part) part->setActive(false);
        }
        if (score) {
            setRank(score->rank());
            setName(score->playerId.name());
            return setScore(score->score());
        }
        // Without a score, the place itself serves as the rank: an empty second place shows 2. For
        // the own line, -1 becomes 0, which setRank writes as "--".
        setRank(static_cast<uint32_t>(std::max(topThreeIndex, 0)));
        // The own line, and a place whose layout has no picture for an empty one, fall back to a
        // blank name and a score of 0. Otherwise the name and score stay hidden and the empty look
        // replaces them.
        if (topThreeIndex < 0 || !objNone_) {
            setName({});
            return setScore(0);
        }
        objNone_->setActive(true);
        if (bgNone_) bgNone_->setActive(true);
    }

private:
    template <class T>
    static Node* node(const Ref<T>& ref) {
        // An unset reference turns into a null pointer, so init can put optional parts of
        // different types in one list.
        return ref ? &ref->node() : nullptr;
    }
    static Node* node(const Ref<Node>& ref) { return ref ? ref.get() : nullptr; }
    // The score is shown and hidden through its parent, so whatever else stands under that node
    // goes with the number.
    Node* killParent() const { return kill_ ? kill_->node().parent() : nullptr; }

    void setRank(uint32_t rank) {
        if (rankText_) {
            // Rank 0 means that the player has no place yet.
            rankText_->setPlainText(rank == 0 ? "--" : std::to_string(rank));
            rankText_->setActive(true);
        }
        if (rankIcon_) {
            rankIcon_->Init(static_cast<int>(rank));
            rankIcon_->setActive(true);
        }
    }

    void setName(const std::string& name) {
        if (!playerName_) return;
        playerName_->setPlainText(name);
        playerName_->setActive(true);
    }

    void setScore(uint32_t score) {
        kill_->setPlainText(std::to_string(score));
        if (Node* parent = killParent()) parent->setActive(true);
    }

    Ref<UI_ComTopRank> rankIcon_;
    Ref<UIText> rankText_, playerName_, kill_;
    Ref<Node> objNone_, bgNone_;
};
LEGIONS_COMPONENT(UI_WorldBoss_Rank_Player);

/// The time left to the close, in rolling digits of days, hours, minutes and seconds.
class UI_WorldBoss_Timer final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_RollNum_Day", rollDay_);
        f.field("m_RollNum_Hour", rollHour_);
        f.field("m_RollNum_Min", rollMin_);
        f.field("m_RollNum_Second", rollSecond_);
        f.field("m_Desc_Day", descDay_);
        f.field("m_Desc_Hour", descHour_);
        f.field("m_Desc_Min", descMin_);
        f.field("m_Desc_Second", descSecond_);
    }

    /// The parts of the remaining time, read from its text: seconds, minutes, hours, days; -1 for one not there.
    static std::array<int, 4> parts(const std::string& remain) {
        std::array<int, 4> values{-1, -1, -1, -1};
        const std::vector<std::string> pieces = split(remain, ':');
        for (size_t index = 0; index < pieces.size() && index < values.size(); ++index) {
            // The text is read from its end, because its larger units may be missing. "02:15"
            // gives 15 seconds and 2 minutes, and leaves hours and days at -1. A piece that isn't
            // a number counts as 0 and is still shown.
            values[index] = static_cast<int>(parseInteger(pieces[pieces.size() - 1 - index]).value_or(0));
        }
        return values;
    }

    void SetNum(const ServerTimer& timer) {
        const std::array<int, 4> values = parts(timer.remainStr());
        // When the text has shrunk to seconds alone, the seconds' digits change from the rolling
        // style to the countdown style.
        const bool secondsAlone = values[1] < 0 && values[2] < 0 && values[3] < 0;
        rollSecond_->rollType = secondsAlone ? E_RollNumType::Countdown : E_RollNumType::Roll;
        // The first value after the panel is enabled is set without a tween; the later ones roll
        // from the number shown before.
        const bool tween = std::exchange(isInited_, true);
        // The columns stand in the order that parts returns, seconds first, so one index serves
        // both arrays.
        const std::array<std::pair<Ref<UIRollNum>, Ref<UIText>>, 4> columns{
            {{rollSecond_, descSecond_}, {rollMin_, descMin_}, {rollHour_, descHour_}, {rollDay_, descDay_}}};
        for (size_t index = 0; index < columns.size(); ++index) {
            const auto& [roll, desc] = columns[index];
            const bool shown = values[index] >= 0;
            roll->setActive(shown);
            desc->setActive(shown);
            if (shown) roll->SetNum(std::max(values[index], 0), tween);
        }
    }

private:
    // A panel that was hidden holds an old time, and rolling from it to the current one would
    // mislead.
    void onEnable() override { isInited_ = false; }

    Ref<UIRollNum> rollDay_, rollHour_, rollMin_, rollSecond_;
    Ref<UIText> descDay_, descHour_, descMin_, descSecond_;
    bool isInited_ = false;
};
LEGIONS_COMPONENT(UI_WorldBoss_Timer);

/// While the fight is open: the bosses, the top three and the player's own line.
class UI_WorldBoss_IsOpen final : public Component {
public:
    void describe(Fields& f) override {
        f.field("timer", timer_);
        f.field("ownInfo", ownInfo_);
        f.field("list_rank", listRank_);
        f.field("m_Grid_Boss", gridBoss_);
        f.field("m_Boss", bossTemplate_);
        f.field("m_FinalBossName", finalBossName_);
        f.field("m_KillFinalBossDesc", killFinalBossDesc_);
        f.method("OnButtonClickLuckyReward", &UI_WorldBoss_IsOpen::OnButtonClickLuckyReward);
        f.method("OnButtonClickReport", &UI_WorldBoss_IsOpen::OnButtonClickReport);
    }

    void OnButtonClickLuckyReward() { UIWindowMgr::open("UI_WorldBoss_LuckyBox"); }
    void OnButtonClickReport() { UIWindowMgr::open("UI_WorldBoss_Report"); }

    void init() {
        updateBossSta();
        updateRank();
    }

    UI_WorldBoss_Timer& timer() { return *timer_; }

private:
    void updateBossSta() {
        std::vector<WorldBoss>& bosses = bossState().bosses();
        // This sorts the state's own list in place. Cells are filled by position, and the last
        // entry, with the highest id, is taken below as the final boss.
        stableSort(bosses, [](const WorldBoss& one, const WorldBoss& other) { return one.id() < other.id(); });
        for (size_t index = 0; index < bosses.size(); ++index) {
            // Cells are kept between updates and one is added when the list outgrows them. The
            // index passes the size by no more than one cell at a time, so the lookup below finds
            // its cell.
            if (index == listBoss_.size()) listBoss_.emplace_back(&addCell(*gridBoss_, *bossTemplate_));
            initWorldBossCell(*listBoss_[index], bosses[index]);
        }
        // Without bosses there is no last one to name, and back() must not be called on an empty
        // list.
        if (bosses.empty()) return;
        const g_battle& last = g_battle_k.at(bosses.back().battle_id());
        finalBossName_->format("ui_worldBoss_LuckBoxTip_Title", StringUtil::ToLocal(last.name));
        killFinalBossDesc_->format("ui_worldBoss_LuckBoxTip_desc",
                                   TableUtil::GetGlobalVarInt(Var::world_boss_lucky_player_num));
    }

    void updateRank() {
        WorldBossState& state = bossState();
        std::vector<PlayerScore>& top = state.topThreeList();
        // The lines are filled by position, so the scores have to stand by rank first. The sort
        // works on the state's own list.
        stableSort(top, [](const PlayerScore& one, const PlayerScore& other) { return one.rank() < other.rank(); });
        // The own score is passed as a pointer that is never null, so the own line takes the path
        // for a present score, even with rank 0.
        ownInfo_->init(&state.mineScore(), -1);
        for (size_t index = 0; index < listRank_.size(); ++index) {
            // Places beyond the scores get null and their own number. With one score and three
            // lines, the second and third show as empty places 2 and 3.
            listRank_[index]->init(index < top.size() ? &top[index] : nullptr, static_cast<int>(index + 1));
        }
    }

    Ref<UI_WorldBoss_Timer> timer_;
    Ref<UI_WorldBoss_Rank_Player> ownInfo_;
    std::vector<Ref<UI_WorldBoss_Rank_Player>> listRank_;
    Ref<Node> gridBoss_;
    Ref<Node> bossTemplate_;
    Ref<UIText> finalBossName_, killFinalBossDesc_;
    std::vector<Ref<Node>> listBoss_;
};
LEGIONS_COMPONENT(UI_WorldBoss_IsOpen);

/// While the fight is closed: the opening hours, or a countdown in the last minutes before one, and what can be won.
class UI_WorldBoss_IsClose final : public Component {
public:
    void describe(Fields& f) override {
        f.field("timer", timer_);
        f.field("startTime", startTime_);
        f.field("startTimeValue", startTimeValue_);
        f.field("last_usedTime", lastUsedTime_);
        f.field("lastInfoObj", lastInfoObj_);
        f.field("Groups", groups_);
        f.field("Item", item_);
        f.method("OnButtonShowKillInfo", &UI_WorldBoss_IsClose::OnButtonShowKillInfo);
        f.method("OnButtonShowLuckyPlayers", &UI_WorldBoss_IsClose::OnButtonShowLuckyPlayers);
    }

    void OnButtonShowKillInfo() { UIWindowMgr::open("UI_WorldBoss_KillInfo"); }
    void OnButtonShowLuckyPlayers() { UIWindowMgr::open("UI_WorldBoss_LuckyPlayer"); }

    void init() {
        // Two openings a day are told, each as an hour and a minute from the global table.
        startTimeValue_->format("ui_worldBoss_avtivityInfo_startTime_value", global(Var::world_boss_open_time1),
                                global(Var::world_boss_open_time1_minute), global(Var::world_boss_open_time2),
                                global(Var::world_boss_open_time2_minute));
        WorldBossState& state = bossState();
        // An empty top three is taken to mean that there is no last fight to tell of, so its block
        // and its length stay out.
        lastInfoObj_->setActive(!state.topThreeList().empty());
        if (!state.topThreeList().empty()) lastUsedTime_->setPlainText(StringUtil::TimeDurationStr(state.dur()));
    }

    void setTimer(const std::string& text) {
        timer_->setPlainText(text);
        // The countdown and the opening hours take turns: setTimer shows the one and hides the
        // other, and closeTimer swaps them back. Calling either again changes nothing but the
        // text.
        startTime_->setActive(false);
        timer_->node().parent()->setActive(true);
    }

    void closeTimer() {
        startTime_->setActive(true);
        timer_->node().parent()->setActive(false);
    }

private:
    static int global(Var variable) { return TableUtil::GetGlobalVarInt(variable); }

    void onStart() override {
        // The template's cell hides its count.
        for (const Ref<UIItem>& cell : showRewards(*groups_, *item_, global(Var::world_boss_possible_get))) {
            cell->node().setLocalScale(Vec3(0.875f));
        }
    }

    // The panel returns to the opening hours when it is hidden, so an old countdown doesn't show
    // when it appears again before the next tick.
    void onDisable() override { closeTimer(); }

    Ref<UIText> timer_, startTimeValue_, lastUsedTime_;
    Ref<Node> startTime_, lastInfoObj_, groups_;
    Ref<UIItem> item_;
};
LEGIONS_COMPONENT(UI_WorldBoss_IsClose);

class UI_WorldBoss;
// The window last created, for refreshWorldBoss to reach from outside. It owns nothing and is null
// while there is no window.
UI_WorldBoss* openWindow = nullptr;

// Fetches the state, picks the panel for the open or closed phase and keeps it current. Fetches
// write into the shared WorldBossState; updateUI and the tick read from there, so the routines
// need not pass results to each other.
class UI_WorldBoss final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Resources", resources_);
        f.field("ui_close", uiClose_);
        f.field("ui_open", uiOpen_);
        f.method("OnClickRank", &UI_WorldBoss::OnClickRank);
        f.method("OnClickRule", &UI_WorldBoss::OnClickRule);
        f.method("OnClickClose", &UI_WorldBoss::OnClickClose);
    }

    /// The state is fetched behind the waiting screen; the panels follow it on success, and then `done` runs.
    void updateWorldBossState(std::function<void()> done) {
        // The callback holds the window and takes over `done`, since both are needed when the
        // answer comes, long after this call has returned. On a failure neither the panels nor
        // `done` run.
        bossState().getWorldBossState(whileWaiting(onSuccess([self = keep(this), done = std::move(done)] {
            self->updateUI();
            if (done) done();
        })));
    }

private:
    void onCreate() override {
        openWindow = this;
        // A change of the cooldown means that the fetched state is out of date, so it is fetched
        // again.
        bossState().eventWorldBossCoolDownUpdate.subscribe(this,
                                                           [this](const ServerTimer&) { updateWorldBossState({}); });
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
    }

    void onEnable() override {
        // The tick reads the phase, the boss and the timer as soon as it starts, so it and the
        // regular refresh wait for the first successful answer. The sounds need no state and start
        // at once.
        updateWorldBossState([self = keep(this)] {
            self->start([self] { return self->tick(); });
            self->start([self] { return self->refreshEvery(); });
        });
        start([this] { return sounds(); });
    }

    // Enabling starts the routines anew, so leaving them running here would double them.
    void onDisable() override { stopRoutines(); }

    void onDestroy() override {
        destroyed_ = true;
        // A newer window may already have put itself here, and its pointer must stay.
        if (openWindow == this) openWindow = nullptr;
    }

    void updateUI() {
        // Callbacks keep the window object, so an answer can arrive after onDestroy, when the
        // panels must no longer be touched.
        if (destroyed_) return;
        const bool open = bossState().state();
        uiOpen_->setActive(open);
        uiClose_->setActive(!open);
        if (open) return uiOpen_->init();
        uiClose_->init();
    }

    void setTimer(bool isOpen, const ServerTimer& timer) {
        if (isOpen) return uiOpen_->timer().SetNum(timer);
        uiClose_->setTimer(timer.remainStr());
    }

    /// Fetches the state and waits for its answer; a failure waits a moment, so that the caller may ask again.
    Routine fetch() {
        // The optional has three readings: empty while no answer has come, then true or false for
        // its result. It is shared because the request's callback can outlive this routine.
        auto answered = std::make_shared<std::optional<bool>>();
        bossState().getWorldBossState([self = keep(this), answered](const Verdict& verdict) {
            *answered = verdict.done();
            if (verdict.done()) self->updateUI();
        });
        co_await until([answered] { return answered->has_value(); });
        // Without this pause a lasting failure would make the tick send one request after another.
        if (!**answered) co_await seconds(kRetrySeconds);
    }

    /// Keeps the panels in step with the state, five times a second.
    Routine tick() {
        WorldBossState& state = bossState();
        // The boss and phase last acted upon. Other fetches change the state while this routine
        // sleeps, and the comparison with these values reveals it.
        uint8_t curBossId = state.curBossId();
        bool isOpen = state.state();
        updateUI();
        while (true) {
            if (state.curBossId() != curBossId) {
                if (state.state()) uiOpen_->init();
                curBossId = state.curBossId();
            }
            // The phase turned through another fetch, such as the regular refresh. A fresh fetch
            // brings the panels over to it, and the loop starts again with the new timer.
            if (isOpen != state.state()) {
                co_await fetch();
                isOpen = state.state();
                continue;
            }
            // Despite its name this is also true throughout an open fight, whose countdown always
            // shows. While closed, 601 seconds left keep the opening hours on screen and 600 bring
            // the countdown.
            const bool isSoonStart = isOpen || state.timer().remain() <= kSoonSeconds;
            if (state.timer().isTimeout()) {
                // The finished time is shown before the fetch, so the display doesn't stop short
                // of its end while the answer is awaited.
                setTimer(isOpen, state.timer());
                co_await fetch();
                isOpen = state.state();
                // The server may not have turned the phase yet.
                if (state.timer().isTimeout()) co_await seconds(kRetrySeconds);
                continue;
            }
            if (isSoonStart) {
                setTimer(isOpen, state.timer());
            } else if (!isOpen) {
                uiClose_->closeTimer();
            }
            co_await seconds(kTick);
        }
    }

    Routine refreshEvery() {
        while (true) {
            // The wait comes first, as this routine starts right after a successful fetch.
            co_await seconds(kRefreshSeconds);
            // The answer is not awaited and a failure is ignored, since the next round asks again.
            // There is no waiting screen, so the player isn't interrupted.
            bossState().getWorldBossState([self = keep(this)](const Verdict& verdict) {
                if (verdict.done()) self->updateUI();
            });
        }
    }

    Routine sounds() {
        static const std::array<const char*, 3> kSounds{"ui_battle_button", "ui_Com_forge_1stclass",
                                                        "ui_Com_forge_2ndclass"};
        while (true) {
            // The index below needs the upper end of range to be excluded, so that it stays within
            // 0 to 2. By the same rule the pause lasts 5 to 10 seconds.
            co_await seconds(Random::shared().range(5, 11));
            UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound,
                             kSounds[static_cast<size_t>(Random::shared().range(0, 3))]);
        }
    }

    void OnClickRule() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_worldBoss_rule_title", "ui_worldBoss_rule_desc", true, false));
    }

    void OnClickClose() { UIWindowMgr::close(); }

    void OnClickRank() {
        UIWindowMgr::open("UI_WorldBoss_Rank");
        // The panels behind the ranking are brought up to date as well; the empty callback is
        // allowed, as it is tested before it runs.
        updateWorldBossState({});
    }

    Ref<UI_PlayerState> resources_;
    Ref<UI_WorldBoss_IsClose> uiClose_;
    Ref<UI_WorldBoss_IsOpen> uiOpen_;
    bool destroyed_ = false;
};
LEGIONS_COMPONENT(UI_WorldBoss);

}  // namespace

void refreshWorldBoss(std::function<void()> done) {
    // Without a window nothing is fetched and `done` is dropped without running, so a caller can't
    // count on it being called.
    if (openWindow) openWindow->updateWorldBossState(std::move(done));
}

}  // namespace legions
