// The hub of one tournament: its phase and time, the entrants or the player's rank and score, the reward boxes of the
// player's bracket, the achievement, the podium with its figures, and the ways to register, leave, take the supply,
// meet a rival and edit the defence.
#include "base/containers/sort.h"
#include "base/log.h"
#include "base/text/enum_names.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/arrays/defence_save.h"
#include "battle/formation/launch/embattle_info.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas/image.h"
#include "heroes/model/hero_state.h"
#include "modes/competition/competition_launch.h"
#include "modes/competition/competition_rules.h"
#include "modes/competition/player_competition.h"
#include "modes/competition/windows/champion_open_data.h"
#include "modes/ranks/windows/rank_open_data.h"
#include "player/cells/reward_cells.h"
#include "player/cells/ui_item.h"
#include "player/energy/energy_state.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/rewards/windows/reward_popups.h"
#include "player/widgets/badges.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_player_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/previews/character_previews.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Status = cs_competition_status;

// Runs the main window of one tournament through registration and play. OnOpen picks the brief to
// show, subscribes to the player's own tournament if there is one, and fills the regions; after
// that, clicks, server answers and tournament events refresh the regions they touch. The data
// comes from _competitionBrief, which also serves an outsider, and from the running Competition,
// which UpdateBrief puts in the brief's place. The phase in _UIType decides most branches, so it
// is renewed before the refreshes that read it. A battle passes through the rival's animation,
// whose event leads to the launch.
PlayerCompetition& competitions() {
    return PlayerState::current().feature<PlayerCompetition>();
}

/// A refusal or an error of the server, the cool-down with its time left.
bool isEmpty(const cs_rewards& rewards) {
    return RwdUtil::IsEmpty(rewards);
}

/// A reward box: a bracket's chest, which shows what it holds.
class UI_Champion_Details_RewardBox final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Box", box_);
        f.field("m_Text", text_);
        f.method("OnClick", &UI_Champion_Details_RewardBox::OnClick);
    }

    // Takes two texts: one written on the box, the other kept for the popup. The reward stays an
    // id here and is turned into items only when the box is clicked.
    void show(uint32_t rewardId, const std::string& sprite, std::string text, std::string details, uint32_t minScore) {
        _rewardID = rewardId;
        _imgSpr = sprite;
        _des = std::move(text);
        _rewardDetailsDes = std::move(details);
        _minScore = minScore;
        _canClick = true;
        box_->setSprite(Sprite::named(_imgSpr));
        // The size is taken from the sprite, so this has to follow setSprite; otherwise the box
        // would keep the size of the image before it.
        box_->setNativeSize();
        text_->setPlainText(_des);
    }

private:
    void OnClick() {
        // False until show has filled the box, so an empty box opens no popup.
        if (!_canClick) return;
        ShowRewParam param;
        param.title = StringUtil::ToLocal("ui_champion_match_rankrewardbox_title");
        param.desc = _rewardDetailsDes;
        param.button = StringUtil::ToLocal("ui_com_btn_yes");
        param.reward = RwdUtil::RwdId2CSRwds(_rewardID);
        param.clickCb = [] { UIWindowMgr::close(); };
        UIWindowMgr::open("UI_ShowRew", std::move(param));
    }

    uint32_t _rewardID = 0;
    std::string _imgSpr, _des, _rewardDetailsDes;
    bool _canClick = false;
    uint32_t _minScore = 0;
    Ref<Image> box_;
    Ref<UIText> text_;
};
LEGIONS_COMPONENT(UI_Champion_Details_RewardBox);

/// One of the two tasks of the achievement: battles won, or battles fought.
class UI_Champion_Details_TaskCell final : public Component {
public:
    // Here pay means battles fought: show sets PlayTimes against achievement_pay for it, and
    // WinTimes against achievement_win for win.
    enum class DesType { pay = 0, win = 1 };

    void describe(Fields& f) override {
        f.field("m_Text", text_);
        f.field("m_Done", done_);
    }

    // The info may be null, for a player without an entry. The count is then 0 and the progress is
    // a red zero before the target, such as 0/5 for a target of 5.
    void show(uint16_t templateId, const CompetitionPlayerInfo* info, DesType type) {
        _tempID = templateId;
        _info = info;
        _type = type;
        const g_competition& row = g_competition_k.at(templateId);
        const uint32_t target = type == DesType::win ? row.achievement_win : row.achievement_pay;
        const uint32_t count = info == nullptr ? 0 : type == DesType::win ? info->WinTimes() : info->PlayTimes();
        const std::string progress = info ? competitionRules::progressMarkup(count, target)
                                          : fmt::format("<color=#FF0000FF>0</color>/{0}", target);
        // The progress carries colour tags, so the text has to be set as markup and not as plain
        // text.
        text_->setMarkup(StringUtil::ToLocal(
            type == DesType::win ? "ui_champion_match_task_des1" : "ui_champion_match_task_des2", progress));
        // Reaching the target is enough: with a target of 5, a count of 4 leaves the mark hidden
        // and 5 shows it.
        done_->setActive(count >= target);
    }

private:
    uint16_t _tempID = 0;
    const CompetitionPlayerInfo* _info = nullptr;
    DesType _type = DesType::pay;
    Ref<UIText> text_;
    Ref<Node> done_;
};
LEGIONS_COMPONENT(UI_Champion_Details_TaskCell);

/// One place of the podium.
class UI_Champion_Details_Top3 final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Shadow", shadow_);
        f.field("m_RankIcon", rankIcon_);
        f.field("m_Name", name_);
        f.field("m_Score", score_);
        f.field("m_ScoreTitle", scoreTitle_);
    }

    // Called once, when the hub makes the cell; the place keeps its rank while the entrants shown
    // in it change.
    void setRank(uint32_t rank) { rankIcon_->Init(static_cast<int>(rank)); }

    // Stands in for a rank nobody holds and shows the template's minimum score in place of a
    // player's. It sets the same four parts as showEntrant, so a cell can go from one to the other
    // and back with nothing left over.
    void showPlaceholder(uint32_t minScore) {
        score_->setPlainText(std::to_string(minScore));
        name_->setPlainText("??????");
        shadow_->setActive(true);
        scoreTitle_->setText("ui_champion_create_match_minscore");
    }

    void showEntrant(const CompetitionPlayerInfo& entrant) {
        score_->setPlainText(std::to_string(entrant.Score()));
        name_->setPlainText(entrant.Name());
        shadow_->setActive(false);
        scoreTitle_->setText("ui_champion_create_match_curscore");
    }

private:
    Ref<Node> shadow_;
    Ref<UI_ComTopRank> rankIcon_;
    Ref<UIText> name_, score_, scoreTitle_;
};
LEGIONS_COMPONENT(UI_Champion_Details_Top3);

/// The rival that a match has drawn, shown before the battle. Its animation's event tells the hub.
class UI_Champion_Rival_Ani final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Body", body_);
        f.field("m_Icon", icon_);
        f.field("m_Name", name_);
        f.field("m_Score", score_);
        f.method("OnAniEvent", &UI_Champion_Rival_Ani::OnAniEvent);
    }

    // The hub sets this in OnOpen to start revealRival. While it is empty, the animation's event
    // is ignored.
    std::function<void()> onEvent;

    void showRival(const CompetitionRival& rival) {
        body_->setActive(true);
        // The icon takes a player id record, so one is put together from the rival's data. The
        // icon index is narrowed to 8 bits and has to stay within 0 to 255 to keep its meaning.
        cs_player_id id;
        id.id = rival.PlayerId();
        id.icon_index = static_cast<uint8_t>(rival.IconIndex());
        id.name = rival.Name();
        id.role_id = rival.RoleId();
        icon_->initializeOther(id);
        name_->setPlainText(rival.Name());
        score_->setPlainText(StringUtil::ToLocal("ui_champion_create_match_curscore") + " " +
                             std::to_string(rival.Score()));
    }

    // Hides the rival's body alone; the hub switches off this component's node and the layer
    // around it afterwards.
    void hideBody() { body_->setActive(false); }

private:
    void OnAniEvent() {
        if (onEvent) onEvent();
    }

    Ref<Node> body_;
    Ref<UI_PlayerIcon> icon_;
    Ref<UIText> name_, score_;
};
LEGIONS_COMPONENT(UI_Champion_Rival_Ani);

class UI_Champion_JoinAndDetails final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_TimeTitle", timeTitle_);
        f.field("m_Time", time_);
        f.field("m_ReportBtn", reportBtn_);
        f.field("m_RankBtn", rankBtn_);
        f.field("m_DefenceBtn", defenceBtn_);
        f.field("m_Resources", resources_);
        f.field("m_CountGroup", countGroup_);
        f.field("m_Count", count_);
        f.field("m_RankGroup", rankGroup_);
        f.field("m_Rank", rank_);
        f.field("m_Score", score_);
        f.field("m_BoxTemplate", boxTemplate_);
        f.field("m_SingleBox", singleBox_);
        f.field("m_PlayBoxes", playBoxes_);
        f.field("m_CurBox", curBox_);
        f.field("m_NextBox", nextBox_);
        f.field("m_TaskRewards", taskRewards_);
        f.field("m_TaskRewardItem", taskRewardItem_);
        f.field("m_Tasks", tasks_);
        f.field("m_TaskRow", taskRow_);
        f.field("m_ClaimBtn", claimBtn_);
        f.field("m_ClaimLabel", claimLabel_);
        f.field("m_BattleRewards", battleRewards_);
        f.field("m_BattleRewardItem", battleRewardItem_);
        f.field("m_JoinBtn", joinBtn_);
        f.field("m_JoinCost", joinCost_);
        f.field("m_CancelBtn", cancelBtn_);
        f.field("m_BattleBtn", battleBtn_);
        f.field("m_BattleCost", battleCost_);
        f.field("m_RegisterAni", registerAni_);
        f.field("m_RegisterEffect", registerEffect_);
        f.field("m_Podium", podium_);
        f.field("m_PodiumCell", podiumCell_);
        f.field("m_Model", model_);
        f.field("m_SupplyBtn", supplyBtn_);
        f.field("m_Reveal", reveal_);
        f.field("m_RevealAni", revealAni_);
        f.method("OnOpen", &UI_Champion_JoinAndDetails::OnOpen);
        f.method("OnForeground", &UI_Champion_JoinAndDetails::OnForeground);
        f.method("OnClickJoin", &UI_Champion_JoinAndDetails::OnClickJoin);
        f.method("OnClickCancel", &UI_Champion_JoinAndDetails::OnClickCancel);
        f.method("OnClickBattle", &UI_Champion_JoinAndDetails::OnClickBattle);
        f.method("OnClickSupply", &UI_Champion_JoinAndDetails::OnClickSupply);
        f.method("OnClickClaim", &UI_Champion_JoinAndDetails::OnClickClaim);
        f.method("OnClickDefence", &UI_Champion_JoinAndDetails::OnClickDefence);
        f.method("OnClickRank", &UI_Champion_JoinAndDetails::OnClickRank);
        f.method("OnClickReport", &UI_Champion_JoinAndDetails::OnClickReport);
        f.method("OnClickRankReward", &UI_Champion_JoinAndDetails::OnClickRankReward);
        f.method("OnClickHall", &UI_Champion_JoinAndDetails::OnClickHall);
    }

private:
    // Opening and the phase.

    void OnOpen(const JoinAndDetailsOption& option) {
        // A brief handed over by the caller wins; without one the window falls back on the
        // player's own tournament. With neither, it logs the error and fills nothing.
        _competitionBrief = option._competitionBrief ? option._competitionBrief : competitions().sharedCompetition();
        if (!_competitionBrief) return logError("the tournament hub without a tournament");
        // Kept for the look-ups of InitUIType, so it has to be set before the first call of that
        // method below.
        matchGuid = _competitionBrief->CompetitionGuid();
        registerEffect_->setActive(false);
        reveal_->setActive(false);
        // The reveal is driven by the animation: its event starts the routine, and whileAlive
        // covers an event that comes after the window has gone.
        revealAni_->onEvent = whileAlive(this, [this] { start(revealRival()); });
        InitUIType();
        // A player without a tournament has nothing to subscribe to yet. UpdateBrief tries again
        // on later refreshes, for instance after he registers here.
        if (competitions().CompetitionState()) registEvent();
        resources_->Add(E_g_energy_type::competition, true);
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
        showTimeTitle();
        RefreshTopButtons();
        InitLeftUI();
        showRewards(*battleRewards_, *battleRewardItem_, templateRow().show_rewars_id, false);
        RefreshBattleBtn();
        refreshCentre();
        // Set last, because update and onEnd read it: until here no time is written, and an end of
        // the tournament is put aside instead of closing a half-filled window.
        init = true;
    }

    /// The phase at once from the brief shown, then the server's newer brief; one look-up a frame however many
    /// refreshes ask for it.
    void InitUIType() {
        _UIType = _competitionBrief->Status();
        // One refresh can come here several times: InitLeftUI calls UpdateBrief and then
        // RefreshParticipants, which calls it again. The phase is copied each time, but only the
        // first call of a frame goes on to ask the server.
        if (lookedUpInFrame_ == Time::frameCount()) return;
        lookedUpInFrame_ = Time::frameCount();
        // The answer comes later and redraws nothing itself. It changes the brief and the phase;
        // update reads them on its next run, the other regions at their next refresh.
        competitions().LookupCompetitionBrief(
            matchGuid, whileWaiting(whileAlive(this, [this](const Verdict& verdict, const CompetitionBriefPtr& brief) {
                // The player's own tournament is followed by its pushes, and stays the one shown.
                if (verdict.refused() || !brief || competitions().CompetitionState()) return;
                _competitionBrief = std::move(brief);
                _UIType = _competitionBrief->Status();
            })));
    }

    // Puts the player's running tournament in place of the brief shown, and subscribes to it if
    // that has not been done. With no tournament running, the present brief stays. InitUIType
    // comes last because it reads the phase from whichever brief was chosen.
    void UpdateBrief() {
        if (std::shared_ptr<Competition> running = competitions().sharedCompetition()) {
            _competitionBrief = running;
            registEvent();
        }
        InitUIType();
    }

    void registEvent() {
        // UpdateBrief calls this on each refresh while a tournament runs; the flag keeps it to one
        // round of subscriptions, so that an event does not run its handler more than once.
        if (eventRegist) return;
        Competition* running = competitions().CompetitionState();
        if (!running) return;
        // A shared hold on the very object subscribed to, so that stopListening can still reach it
        // after PlayerCompetition has let go of it or moved on to another.
        listened_ = competitions().sharedCompetition();
        // A change of the player's figures rebuilds the whole left side, whereas somebody entering
        // or leaving touches only the count or the rank and score.
        running->PlayerUpdateEvent.subscribe(this, &UI_Champion_JoinAndDetails::InitLeftUI);
        running->PlayerEnterEvent.subscribe(this, &UI_Champion_JoinAndDetails::RefreshParticipants);
        running->PlayerQuitEvent.subscribe(this, &UI_Champion_JoinAndDetails::RefreshParticipants);
        running->CompetitionEndEvent.subscribe(this, &UI_Champion_JoinAndDetails::onEnd);
        running->CompetitionRegisterTimeoutEvent.subscribe(this, &UI_Champion_JoinAndDetails::EndJoin);
        running->RanksUpdateEvent.subscribe(this, &UI_Champion_JoinAndDetails::onRanks);
        running->CompetiitonStartupEvent.subscribe(this, &UI_Champion_JoinAndDetails::onStartup);
        eventRegist = true;
    }

    // Mirrors registEvent, event by event: a subscription added there needs its counterpart here,
    // or the tournament would keep a handler of a destroyed window. Without an earlier
    // subscription there is nothing to undo.
    void stopListening() {
        if (!listened_) return;
        listened_->PlayerUpdateEvent.unsubscribe(this);
        listened_->PlayerEnterEvent.unsubscribe(this);
        listened_->PlayerQuitEvent.unsubscribe(this);
        listened_->CompetitionEndEvent.unsubscribe(this);
        listened_->CompetitionRegisterTimeoutEvent.unsubscribe(this);
        listened_->RanksUpdateEvent.unsubscribe(this);
        listened_->CompetiitonStartupEvent.unsubscribe(this);
        listened_.reset();
    }

    // Play is the one status tested, so a brief in any other status is shown as if it were still
    // registering.
    bool playing() const { return _UIType == Status::play; }

    // During play the player's own tournament names the template; before it, or for an outsider,
    // the brief does. The brief must not be null here, which OnOpen sees to before it fills
    // anything.
    uint16_t TemplateID() const {
        const Competition* running = competitions().CompetitionState();
        return playing() && running ? running->TemplateId() : _competitionBrief->TemplateId();
    }

    // Looked up afresh on each call, so the row follows the brief when that is replaced. A
    // reference taken earlier still belongs to the former template.
    const g_competition& templateRow() const { return g_competition_k.at(TemplateID()); }

    // Null for a player without an entry. The callers below then use rank 0 and score 0, or hide
    // the reward boxes during play.
    const CompetitionPlayerInfo* SelfPlayerInfo() const { return competitions().Self(); }

    bool isCreator() const { return _competitionBrief->CreatorId() == PlayerState::current().playerId(); }
    // Asks the brief shown and not Self(), so the answer changes only once the brief does. That is
    // why UpdateBrief goes ahead of the button refreshes.
    bool isParticipant() const { return _competitionBrief->player(PlayerState::current().playerId()) != nullptr; }

    // Every frame.

    /// The time left of the phase shown: the player's own play timer while he plays, else the shown brief's, so
    /// that an outsider and an end held back by a loading screen read a timer too, or nothing.
    void update() override {
        // The flag is also off from the drawing of a rival until the window is in front again, so
        // the time text stands still during the reveal.
        if (!init || !_competitionBrief) return;
        const Competition* running = competitions().CompetitionState();
        // Points at the optional and not at the timer inside it, since each source may have no
        // timer; the last line then writes an empty text.
        const std::optional<ServerTimer>* timer = nullptr;
        if (!playing()) {
            timer = &_competitionBrief->RegisterTimer();
        } else if (running && running->PlayTimer()) {
            timer = &running->PlayTimer();
        } else {
            timer = &_competitionBrief->PlayTimer();
        }
        time_->setPlainText(*timer ? (*timer)->remainStr() : "");
    }

    // Depends on the phase alone, so it is called where that can change: on opening, after
    // registering and at the start of play.
    void showTimeTitle() {
        timeTitle_->setText(playing() ? "ui_champion_match_remain_time" : "ui_champion_join_remain_time");
    }

    // Report and ranking go with the phase, but the defence goes with taking part, so an entrant
    // can already set it during registration.
    void RefreshTopButtons() {
        reportBtn_->ChangeState(playing());
        rankBtn_->ChangeState(playing());
        defenceBtn_->ChangeState(isParticipant());
    }

    // The left side.

    void InitLeftUI() {
        // The brief and the phase come first, as each refresh below reads the template or the
        // phase through them. This method is also the handler of PlayerUpdateEvent, so it cannot
        // count on a caller having done it.
        UpdateBrief();
        RefreshParticipants();
        RefreshRankReward();
        showRewards(*taskRewards_, *taskRewardItem_, templateRow().achievement_reward);
        RefreshAchievement();
    }

    void RefreshParticipants() {
        // Repeated here because this method also serves as an event handler on its own. When
        // InitLeftUI calls it, the frame check in InitUIType stops a second request.
        UpdateBrief();
        countGroup_->setActive(!playing());
        rankGroup_->setActive(playing());
        if (!playing()) {
            // Entrants over places, such as 12/50.
            count_->setPlainText(
                fmt::format("{0}/{1}", _competitionBrief->Players().size(), templateRow().people_number));
            return;
        }
        const CompetitionPlayerInfo* self = SelfPlayerInfo();
        // Rank 0 means no rank yet, or no entry at all, and is shown as "-".
        const uint32_t rank = self ? self->Rank() : 0;
        rank_->setPlainText(rank == 0 ? "-" : std::to_string(rank));
        score_->setPlainText(std::to_string(self ? self->Score() : 0));
    }

    // There are three outcomes. When the reward can be claimed, the button replaces the tasks;
    // when it has been taken, the button stays in its off state with another label and the task
    // rows are emptied; on any other answer the button is hidden and both tasks show their
    // progress.
    void RefreshAchievement() {
        const cs_error state = competitions().CanGetAchievementReward();
        const uint16_t templateId = TemplateID();
        if (state == cs_error::ok) {
            claimBtn_->setActive(true);
            claimBtn_->get<UIComButton>().ChangeState(true);
            claimLabel_->setText("ui_champion_join_getreward");
            tasks_->setActive(false);
            return;
        }
        if (state == cs_error::competition_already_get_achievement) {
            claimBtn_->setActive(true);
            claimBtn_->get<UIComButton>().ChangeState(false);
            claimLabel_->setText("ui_com_btn_get_ok");
            tasks_->setActive(true);
            clearCells(*tasks_, taskRow_->node());
            return;
        }
        claimBtn_->setActive(false);
        tasks_->setActive(true);
        using DesType = UI_Champion_Details_TaskCell::DesType;
        // The order on screen is that of this array, battles won before battles fought, and not
        // that of the enum.
        fillCells(*tasks_, *taskRow_, std::array{DesType::win, DesType::pay},
                  [templateId, self = SelfPlayerInfo()](UI_Champion_Details_TaskCell& row, DesType type) {
                      row.show(templateId, self, type);
                  });
    }

    /// The bracket boxes; a rank that no bracket of the template holds shows none, and the better box is always one
    /// of the same template.
    void RefreshRankReward() {
        // All three places are emptied before any branch, since several branches return early and
        // would otherwise leave a box of the former rank behind.
        clearCells(*singleBox_, boxTemplate_->node());
        clearCells(*curBox_, boxTemplate_->node());
        clearCells(*nextBox_, boxTemplate_->node());
        const CompetitionPlayerInfo* self = SelfPlayerInfo();
        const g_competition& row = templateRow();
        const uint16_t templateId = TemplateID();
        // Only play hides the boxes of somebody without an entry. During registration he goes on
        // to the last branch, which shows what the tournament offers.
        if (playing() && !self) {
            singleBox_->setActive(false);
            playBoxes_->setActive(false);
            return;
        }
        const uint32_t rank = self ? self->Rank() : 0;
        // From rank 2 down there may be something better to aim at, so two boxes are shown. With
        // brackets 1, 2 to 3 and 4 to 10, rank 5 finds 4 to 10 as its current bracket and 2 to 3
        // as the better one.
        if (playing() && rank >= 2) {
            const g_competition_rank* bracket = competitionRules::bracketOf(templateId, rank);
            singleBox_->setActive(false);
            playBoxes_->setActive(bracket != nullptr);
            if (!bracket) return;
            const std::string current = StringUtil::ToLocal("ui_champion_box_curReward");
            addBox(*curBox_, bracket->reward_id, bracket->boxImage, current, current, row.minimum_score);
            if (const g_competition_rank* better = competitionRules::betterBracket(*bracket)) {
                // The rank to reach is the one just above the current bracket: a bracket that
                // starts at 4 names rank 3.
                const std::string next = StringUtil::ToLocal("ui_champion_box_rankNun", bracket->start_rank - 1);
                addBox(*nextBox_, better->reward_id, bracket->boxImage, next, next, row.minimum_score);
            }
            return;
        }
        playBoxes_->setActive(false);
        // The first rank has no better bracket, so its reward takes the single box.
        if (playing() && rank == 1) {
            const g_competition_rank* first = competitionRules::bracketOf(templateId, 1);
            singleBox_->setActive(first != nullptr);
            if (!first) return;
            const std::string current = StringUtil::ToLocal("ui_champion_box_curReward");
            addBox(*singleBox_, first->reward_id, first->boxImage, current, current, row.minimum_score);
            return;
        }
        // Reached during registration, and in play by an entrant with rank 0. Both see the box of
        // the last bracket, with texts that name the minimum score in place of a rank.
        const g_competition_rank* entry = competitionRules::lastBracket(templateId);
        singleBox_->setActive(entry != nullptr);
        if (!entry) return;
        addBox(*singleBox_, entry->reward_id, entry->boxImage,
               StringUtil::ToLocal("ui_champion_join_box_name", row.minimum_score),
               StringUtil::ToLocal("ui_champion_box_minReward", row.minimum_score), row.minimum_score);
    }

    void addBox(Node& place, uint32_t rewardId, const std::string& sprite, std::string text, std::string details,
                uint32_t minScore) {
        UI_Champion_Details_RewardBox& box = addCell(place, *boxTemplate_);
        // The copy would otherwise keep the offset of the pattern; at zero it sits where its
        // holder is, whichever of the three places that may be.
        box.node().setLocalPosition({0, 0, 0});
        box.show(rewardId, sprite, std::move(text), std::move(details), minScore);
    }

    // The buttons of the battle.

    void RefreshBattleBtn() {
        // Once the registration animation has been started, this refresh leaves the animator alone
        // and playRegistration switches it off at its end. Without the flag, the refresh right
        // after registering would cut the animation short.
        if (!registerAniIsPlay) registerAni_->setEnabled(false);
        if (playing()) {
            joinBtn_->setActive(false);
            cancelBtn_->node().setActive(false);
            battleBtn_->setActive(true);
            battleCost_->InitByEnergy(E_g_energy_type::competition, PlayerCompetition::MatchNeededEnergy());
            return;
        }
        battleBtn_->setActive(false);
        // Asked before taking part is, so that a creator who is also an entrant gets this button
        // and not the working one. It stays visible in its off state, and OnClickCancel answers
        // with the reason.
        if (isCreator()) {
            joinBtn_->setActive(false);
            cancelBtn_->node().setActive(true);
            cancelBtn_->ChangeState(false);
            return;
        }
        cancelBtn_->ChangeState(true);
        const bool joined = isParticipant();
        // Joining and cancelling exclude each other: an entrant sees only the cancel button,
        // anybody else only the join button.
        joinBtn_->setActive(!joined);
        cancelBtn_->node().setActive(joined);
        joinCost_->InitByRes(E_g_res_type::diamond, templateRow().ticket_cost);
    }

    void OnClickJoin() {
        // With enough diamonds the registration is sent at once. Otherwise the player is offered
        // to cover the cost with diamond_real, and registerNow is handed over as the step that
        // follows.
        const uint32_t ticket = templateRow().ticket_cost;
        if (PlayerState::current().isEnoughResource(E_g_res_type::diamond, ticket)) return registerNow();
        UITools::TryCostByDiamondReal(whileAlive(this, &UI_Champion_JoinAndDetails::registerNow),
                                      DlgTypeWithIgnore::champion_register, E_g_res_type::diamond, ticket);
    }

    void registerNow() {
        competitions().RegisterCompetition(_competitionBrief->CompetitionGuid(), TemplateID(),
                                           whileWaiting(onSuccess([self = keep(this)] {
                                               self->start(self->playRegistration());
                                               // The brief has to be renewed before the calls
                                               // below: RefreshBattleBtn and RefreshTopButtons ask
                                               // isParticipant, which searches it. On the former
                                               // brief the join button could stay.
                                               self->UpdateBrief();
                                               self->RefreshParticipants();
                                               self->RefreshBattleBtn();
                                               self->RefreshTopButtons();
                                               self->showTimeTitle();
                                               self->refreshSupply();
                                           })));
    }

    // Plays the effect for exactly the length of its clip, then switches the animator and the
    // effect off again. The animator has to be enabled first, since RefreshBattleBtn leaves it
    // disabled until now.
    Routine playRegistration() {
        registerEffect_->setActive(true);
        registerAni_->setEnabled(true);
        registerAni_->play("Container");
        // Set before the wait, so that a refresh falling within the animation already sees it.
        registerAniIsPlay = true;
        co_await seconds(registerAni_->lengthOf("Container"));
        registerAni_->setEnabled(false);
        registerEffect_->setActive(false);
    }

    void OnClickCancel() {
        // The creator is told at once, before he is asked.
        if (competitions().CanCancelRegister() == cs_error::competition_owner_can_not_cancel)
            return tell(Refusal(competitionWords, cs_error::competition_owner_can_not_cancel));
        // A whole-number division for the minutes in the question: 300 gives 5, and 90 gives 1.
        const int minutes = TableUtil::GetGlobalVarInt(E_g_global_var::competition_register_cd) / 60;
        const AskedOver asked(node());  // the window closes when the registration ends
        UIDlgMgr::messageBoxYN(whileAlive(this,
                                          [this](bool yes) {
                                              if (yes) cancelNow();
                                          }),
                               "ui_champion_cancel_join_cd", true, {minutes});
    }

    void cancelNow() {
        competitions().CancelRegister(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& refund) {
            self->UpdateBrief();
            if (isEmpty(refund)) return;
            // The refreshes are handed to the display of the refund as its callback. The window
            // may be closed in the meantime, hence whileAlive around them.
            RwdUtil::LootRwds(refund, whileAlive(self.get(), [self = self.get()] {
                                  self->RefreshParticipants();
                                  self->RefreshBattleBtn();
                                  // One who has left keeps no defence here: its button would look open and do
                                  // nothing.
                                  self->RefreshTopButtons();
                              }));
        })));
    }

    void OnClickBattle() {
        competitions().RequestMatchRival(whileWaiting(onSuccess(whileAlive(this, [this] {
            // From here until OnForeground, update writes no time and onEnd only notes the end of
            // the tournament, so that the reveal is not cut off by windows closing.
            init = false;
            UpdateBrief();
            RefreshAchievement();
            reveal_->setActive(true);
            // The last sibling is drawn on top, so the reveal covers the rest of the window.
            reveal_->moveToLast();
            // The handler stops here: the animation's event carries on by starting revealRival.
            revealAni_->node().setActive(true);
        }))));
    }

    /// The rival for three seconds, then the formation screen against him.
    Routine revealRival() {
        const auto& match = competitions().MatchResult();
        // Without a drawn match there is no rival to show and no battle to launch, so the routine
        // ends before touching the window.
        if (!match) co_return;
        revealAni_->showRival(match->Rival());
        co_await seconds(3);
        revealAni_->hideBody();
        revealAni_->node().setActive(false);
        reveal_->setActive(false);
        // Read after the wait, so the battle starts with the score the player has at that moment;
        // without an entry it is 0.
        const CompetitionPlayerInfo* self = SelfPlayerInfo();
        launchCompetitionBattle(*match, self ? self->Score() : 0);
    }

    // The centre.

    void refreshCentre() {
        refreshSupply();
        RefreshTop3();
        RefreshTop3Model();
    }

    // The button needs both conditions, play and a supply state that is still false. It therefore
    // has to be refreshed when play starts as well as after the supply is taken.
    void refreshSupply() { supplyBtn_->setActive(!competitions().SupplyState() && playing()); }

    void OnClickSupply() {
        competitions().GetSupply(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            // The button is brought up to date whatever the answer holds; the reward display
            // follows only when there is something in it.
            self->refreshSupply();
            if (!isEmpty(rewards)) RwdUtil::LootRwds(rewards);
        })));
    }

    void OnClickClaim() {
        competitions().GetAchievementReward(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            // With nothing to display the achievement is refreshed at once. Otherwise the refresh
            // is the callback of the reward display, so the button changes from there.
            if (isEmpty(rewards)) return self->RefreshAchievement();
            RwdUtil::LootRwds(rewards, whileAlive(self.get(), [self = self.get()] { self->RefreshAchievement(); }));
        })));
    }

    /// The entrants ranked 1 to 3 of the brief shown, by rank.
    std::map<uint32_t, const CompetitionPlayerInfo*> topThree() const {
        std::map<uint32_t, const CompetitionPlayerInfo*> top;
        // Rank 0 falls outside the range, so unranked entrants never appear. If two entrants held
        // the same rank, the later one in the list would replace the earlier. The pointers belong
        // to the brief and are good only as long as it is held.
        for (const auto& [id, entrant] : _competitionBrief->Players()) {
            if (entrant->Rank() >= 1 && entrant->Rank() <= 3) top[entrant->Rank()] = entrant.get();
        }
        return top;
    }

    void RefreshTop3() {
        // The three cells are made on the first call and only refilled afterwards; without this
        // check each change of ranks would add three more.
        if (topDic.empty()) {
            for (int slot = 1; slot <= 3; ++slot) {
                UI_Champion_Details_Top3& cell = addCell(*podium_, *podiumCell_);
                // A slot is a position on the podium and not a rank, so the rule translates
                // between them wherever one is used to find the other.
                cell.setRank(competitionRules::rankOfPodiumSlot(slot));
                topDic[slot] = &cell;
            }
        }
        const uint32_t minScore = templateRow().minimum_score;
        // Before play the map is left empty on purpose, so each slot falls through to the
        // placeholder with the minimum score.
        const std::map<uint32_t, const CompetitionPlayerInfo*> top = playing() ? topThree() : decltype(topThree()){};
        for (const auto& [slot, cell] : topDic) {
            if (!cell) continue;
            const auto found = top.find(competitionRules::rankOfPodiumSlot(slot));
            if (found == top.end()) {
                cell->showPlaceholder(minScore);
            } else {
                cell->showEntrant(*found->second);
            }
        }
    }

    void RefreshTop3Model() {
        // No figures are drawn before play, in line with the placeholders of RefreshTop3.
        if (!playing()) return;
        std::map<int, cs_room_du_info> looks;
        for (const auto& [rank, entrant] : topThree()) {
            cs_room_du_info look = entrant->ShowInfo().du_info;
            // Changes a copy, so the mount is left out of the figures while the entrant's own
            // record keeps it.
            look.mount_id = 0;
            looks[competitionRules::podiumSlotOf(rank)] = look;
        }
        // The picture is drawn again only if a slot is new or holds another du_id. If slots 1 and
        // 2 held 7 and 8 and now hold 8 and 7, both differ and it is redrawn; with the same ids in
        // place the texture stays.
        bool differs = false;
        for (const auto& [slot, look] : looks) {
            const auto old = oldDuInfos.find(slot);
            if (old == oldDuInfos.end() || old->second.du_id != look.du_id) differs = true;
        }
        if (!looks.empty() && differs) {
            // The former picture is dropped first, then inst() is filled with the new looks. The
            // texture is fetched only after show, and the image stays hidden if there is none.
            ChampionPlayerShowRenderTexture::destroy();
            ChampionPlayerShowRenderTexture::inst().show(looks);
            model_->setTexture(ChampionPlayerShowRenderTexture::inst().rt());
            model_->setActive(model_->texture() != nullptr);
            haveRender = true;
        }
        // Stored whether or not anything was redrawn, so the next call compares with the latest
        // looks. The local map is moved from and must not be read after this.
        oldDuInfos = std::move(looks);
    }

    // Events of the player's tournament.

    /// The boxes follow the own rank too: the ranks come after the figures of a battle, so the figures' refresh
    /// showed the boxes of the ranks before it.
    void onRanks() {
        UpdateBrief();
        RefreshParticipants();
        RefreshRankReward();
        RefreshTop3();
        RefreshTop3Model();
    }

    void onStartup() {
        // Brings the new phase into _UIType before anything is redrawn: the title, the left group,
        // the supply and the buttons all branch on it. Boxes and podium are left to onRanks.
        UpdateBrief();
        showTimeTitle();
        RefreshParticipants();
        refreshSupply();
        RefreshBattleBtn();
        RefreshTopButtons();
    }

    // The creator and the other entrants get different messages for the same end of registration.
    // The windows are closed before UI_Champion opens, because the reverse order would close that
    // one too.
    void EndJoin(const Competition& competition) {
        const bool created = competition.CreatorId() == PlayerState::current().playerId();
        UIDlgMgr::showMessage(created ? "ui_champion_join_end_creator_tips" : "ui_champion_join_end_player_tips");
        UIWindowMgr::closeAll();
        UIWindowMgr::open("UI_Champion");
    }

    void onEnd(const Competition&) {
        // An end that comes before opening is finished, during a rival's reveal or under a loading
        // screen is only noted; OnForeground then carries it out.
        if (!init || UIDlgMgr::isLoading()) {
            haveEndMatchEvent = true;
            return;
        }
        EndMatch();
    }

    // Static because it needs nothing from the window: closeAll takes this window down as well,
    // and no member is touched after that.
    static void EndMatch() {
        UIDlgMgr::showMessage("ui_champion_battle_end_tips");
        UIWindowMgr::closeAll();
        UIWindowMgr::open("UI_Champion");
    }

    void OnForeground() {
        init = true;
        // An end noted earlier comes before any refresh, since the window is about to be closed
        // and has nothing left to show.
        if (haveEndMatchEvent) return EndMatch();
        UpdateBrief();
        // The player may come back from a battle with another rank, so the boxes are chosen again.
        RefreshRankReward();
    }

    void onDestroy() override {
        // Unsubscribing comes first, so no event can refresh a window that is being taken down.
        // The image then lets go of the texture before its source is destroyed.
        stopListening();
        model_->setTexture(nullptr);
        ChampionPlayerShowRenderTexture::destroy();
    }

    // The other windows.

    void OnClickDefence() {
        // Checked again here because taking part can end while the window is open, and the
        // button's state is only as recent as the last RefreshTopButtons.
        if (!isParticipant()) return;
        // Opens the formation screen for editing and not for a battle: the chosen line-up goes to
        // saveDefenceLineUp. The line-up is loaded and saved under the same battle type, and the
        // two have to stay equal or the edit would land elsewhere.
        EmbattleInfo::CustomEmbattle custom{
            .CustomEmbattleStartText = "UI_BattlePrepare_SaveLineup_BtnText",
            .CustomEmbattleTitle = "battle_embattle_prepare_title_competition_emBattle",
            .CustomEmbattleTitleDesc = "battle_embattle_prepare_desc_competition_emBattle",
            .CustomEmbattleHeros = defenceOrAttack(cs_ba_type::competition),
            .CustomEmbattleCallback = [](const cs_ba& chosen) { saveDefenceLineUp(chosen, cs_ba_type::competition); },
        };
        std::make_shared<EmbattleInfo>(std::move(custom))->enter();
    }

    void OnClickRank() {
        if (!playing()) return;
        ChampionRankParam param;
        for (const auto& [id, entrant] : _competitionBrief->Players()) {
            // Entrants without a rank are left out, since rank is the key of the list; several of
            // them would all fall on 0.
            if (entrant->Rank() != 0) param.rankData[entrant->Rank()] = entrant;
        }
        UIWindowMgr::open("UI_SmallRank", std::move(param));
    }

    void OnClickReport() {
        if (playing()) UIWindowMgr::open("UI_Champion_Report");
    }

    void OnClickRankReward() {
        const CompetitionPlayerInfo* self = SelfPlayerInfo();
        // Rank 0 tells the reward window that the player has no rank, whether he is unranked or
        // has no entry.
        UIWindowMgr::open("UI_Champion_Rank_Reward", ChampionRankRewardOption(self ? self->Rank() : 0, TemplateID()));
    }

    void OnClickHall() { UIWindowMgr::open("UI_Champion"); }

    // Either a brief from the caller or the server, or the running Competition itself, which
    // UpdateBrief stores here as a brief. It is held as const, so this window only reads it.
    std::shared_ptr<const CompetitionBrief> _competitionBrief;
    std::shared_ptr<Competition> listened_;
    // A copy of the brief's status, renewed by InitUIType; it can lag behind the brief until that
    // is called.
    Status _UIType = Status::register_;
    // Notes an end of the tournament that came at a bad moment, until OnForeground acts on it.
    bool haveEndMatchEvent = false;
    // True while the window may write its time and close itself: from the end of OnOpen, except
    // between drawing a rival and returning to the front.
    bool init = false;
    uint32_t matchGuid = 0;
    bool eventRegist = false;
    bool registerAniIsPlay = false;
    bool haveRender = false;
    // Starts at -1, which is no frame number, so the first look-up always goes through.
    int64_t lookedUpInFrame_ = -1;
    // Keyed by podium slot from 1 to 3 and not by rank, as is oldDuInfos; a rank has to be
    // translated before it is used here.
    std::map<int, Ref<UI_Champion_Details_Top3>> topDic;
    std::map<int, cs_room_du_info> oldDuInfos;

    Ref<UIText> timeTitle_, time_, count_, rank_, score_, claimLabel_;
    Ref<UIComButton> reportBtn_, rankBtn_, defenceBtn_, cancelBtn_;
    Ref<UI_PlayerState> resources_;
    Ref<Node> countGroup_, rankGroup_, singleBox_, playBoxes_, curBox_, nextBox_, taskRewards_, tasks_, claimBtn_,
        battleRewards_, joinBtn_, battleBtn_, registerEffect_, podium_, supplyBtn_, reveal_;
    // The one pattern for the boxes in singleBox_, curBox_ and nextBox_, which is why its node is
    // named each time these places are cleared.
    Ref<UI_Champion_Details_RewardBox> boxTemplate_;
    Ref<UIItem> taskRewardItem_, battleRewardItem_;
    Ref<UI_Champion_Details_TaskCell> taskRow_;
    Ref<UI_ComRes> joinCost_, battleCost_;
    Ref<Animator> registerAni_;
    Ref<UI_Champion_Details_Top3> podiumCell_;
    Ref<TextureImage> model_;
    Ref<UI_Champion_Rival_Ani> revealAni_;
};
LEGIONS_COMPONENT(UI_Champion_JoinAndDetails);

}  // namespace
}  // namespace legions
