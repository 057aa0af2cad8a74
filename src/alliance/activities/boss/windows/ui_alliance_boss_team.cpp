// The player's boss team: while it gathers, its members and their readiness with the captain's start, the leave, the
// call to arms and the chat; a short count while the server prepares the battles; then each member's battle, the
// team's stars and at the end its result. The boss side's arrival leads to the formation screen.
#include <array>

#include "alliance/activities/boss/alliance_boss_state.h"
#include "alliance/activities/boss/boss_battle.h"
#include "alliance/activities/boss/boss_words.h"
#include "alliance/activities/boss/windows/boss_look.h"
#include "alliance/activities/boss/windows/boss_team_window.h"
#include "base/log.h"
#include "base/text/unicode.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/cards/ui_hero_card_cutter.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "resources/loaders/graphic_loaders.h"
#include "social/chat/ui_group_chat.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/open_data.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Status = cs_alliance_boss_team_status;
using BattleStatus = cs_alliance_boss_team_member_battle_status;

// The limit comes from the team type, so the cells made here match what a team can hold. Both
// panels make this many cells once and then refill them.
constexpr size_t kPlaces = AllianceBossTeam::maxMembers;
constexpr size_t kTeamStars = 15;
constexpr size_t kMemberStars = 3;
// The count shows 3, 2, 1 and 0 for a second each, so it runs four seconds in all.
constexpr int kCountFrom = 3;
constexpr int kCalltoarmSeconds = 20;
/// The touch blocker waits no longer than this for the boss side, so that a lost push cannot lock the window.
constexpr float kBlockerSeconds = 30;
const Color kWhite{1, 1, 1, 1};
// Tints for the call to arms button: grey while its wait runs, white once it can be pressed again.
// The parts run from 0 to 1, hence the division by 255.
const Color kGrey{111 / 255.0f, 111 / 255.0f, 111 / 255.0f, 1};

// Fetched anew at each use, so nothing in these windows holds on to the state itself.
AllianceBossState& bossState() {
    return PlayerState::current().feature<AllianceBossState>();
}

// Compares the id inside the member's player record, while the rows elsewhere compare player_id
// with pid().
bool isMine(const cs_alliance_boss_team_member& member) {
    return member.player.id == PlayerState::current().playerId();
}

// The player's own icon is set up through initializeSelf and takes nothing from the member record;
// the others are drawn from the record the team carries.
void showPlayer(UI_PlayerIcon& icon, const cs_alliance_boss_team_member& member) {
    if (isMine(member)) return icon.initializeSelf();
    icon.Initialize(member.player);
}

/// A nonzero answer is told; success shows nothing, for the team's push tells it.
void tellFailure(const Verdict& verdict) {
    // The result is dropped on purpose: the callers have nothing more to do after a failure than
    // let it be told.
    allowed(verdict);
}

// Declared ahead because the gathering panel keeps a reference to the window, while the window
// holds the panel. Panel methods that call into the window are therefore defined after both
// classes.
class UI_AllianceBossTeam;

/// A member while the team gathers: his readiness, and for the captain a button that puts him out.
class UI_AllianceBossTeam_Player_Prepare final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Node", node_);
        f.field("m_PlayerIcon", icon_);
        f.field("m_PlayerName", name_);
        f.field("m_PlayerLv", level_);
        f.field("m_Power", power_);
        f.field("m_FunctionBtn", functionBtn_);
        f.field("m_kickSprite", kickSprite_);
        f.field("m_captainSprite", captainSprite_);
        f.field("m_StateText", stateText_);
        f.field("m_TextStyleRed", redStyle_);
        f.field("m_TextStyleGreen", greenStyle_);
        f.method("OnButtonKickTeam", &UI_AllianceBossTeam_Player_Prepare::OnButtonKickTeam);
    }

    // Fills the row from one member, or hides it for null. The captain's id decides both what the
    // row's button shows and whether it may be used.
    void Init(const cs_alliance_boss_team_member* member, uint32_t captain) {
        // The member is copied, so a later press on the button does not depend on a pointer into
        // the team's list, which a push may have changed.
        p_ = member ? std::optional(*member) : std::nullopt;
        node_->setActive(p_.has_value());
        if (!p_) return;
        showPlayer(*icon_, *p_);
        name_->setPlainText(p_->player.name);
        level_->setText(std::to_string(p_->player.level));
        power_->Initialize(p_->player.power, UI_PowerShow::DescType::PowerBrief);
        const bool captainsRow = p_->player_id == captain;
        const bool iAmCaptain = captain == pid();
        showsCaptain_ = captainsRow;
        // The captain sees this image on each filled row; the others see it on the captain's row
        // alone, where it is a mark and not a button.
        functionBtn_->node().setActive(iAmCaptain || captainsRow);
        functionBtn_->setSprite(Sprite::named(captainsRow ? captainSprite_ : kickSprite_));
        // The captain counts as ready whatever his flag says, since he starts the battle instead
        // of confirming.
        const bool ready = captainsRow || p_->is_ready != 0;
        stateText_->setText(ready ? "ui_allianceBossTeam_okPrepare" : "ui_allianceBossTeam_needPrepare");
        stateText_->setColor(ready ? greenStyle_ : redStyle_);
    }

private:
    void onCreate() override { node_->setActive(false); }

    void OnButtonKickTeam() {
        // The captain's row uses the same image for his star, so a press there must do nothing.
        // Otherwise the captain would ask to put himself out.
        if (!p_ || showsCaptain_) return;
        bossState().teamKick(p_->player.id, whileWaiting(tellFailure));
    }

    Ref<Node> node_;
    Ref<UI_PlayerIcon> icon_;
    Ref<UIText> name_, level_, stateText_;
    Ref<UI_PowerShow> power_;
    Ref<Image> functionBtn_;
    std::string kickSprite_ = "glyph_close", captainSprite_ = "title_star";
    Color redStyle_{0.88f, 0.28f, 0.24f, 1}, greenStyle_{0.3f, 0.85f, 0.45f, 1};
    std::optional<cs_alliance_boss_team_member> p_;
    bool showsCaptain_ = false;
};
LEGIONS_COMPONENT(UI_AllianceBossTeam_Player_Prepare);

/// The gathering team: its members, power and the stars it needs, and the buttons of the captain and the others.
class UI_AllianceBossTeam_Prepare final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Power", power_);
        f.field("m_Player", player_);
        f.field("m_PreparePlayerParent", parent_);
        f.field("m_DissolveButtonText", dissolveText_);
        f.field("m_StartImage", startImage_);
        f.field("m_StartText", startText_);
        f.field("m_StartOK", startOk_);
        f.field("m_StartError", startError_);
        f.field("m_NeedMemberText", needMemberText_);
        f.field("m_StarParent", starParent_);
        f.field("m_Star", star_);
        f.field("m_CalltoarmText", calltoarmText_);
        f.field("m_CalltoarmImage", calltoarmImage_);
        f.method("OnButtonStartBattle", &UI_AllianceBossTeam_Prepare::OnButtonStartBattle);
        f.method("OnButtonLeaveTeam", &UI_AllianceBossTeam_Prepare::OnButtonLeaveTeam);
        f.method("OnButtonChat", &UI_AllianceBossTeam_Prepare::OnButtonChat);
        f.method("OnButtonCalltoarm", &UI_AllianceBossTeam_Prepare::OnButtonCalltoarm);
    }

    void Init(UI_AllianceBossTeam& owner);
    // False when there is no team, so callers need no check of their own.
    bool isCaptain() const { return team() && team()->captainPlayerId() == pid(); }
    bool canStar() const { return bossState().canTeamBattleStart() == AllianceBossState::E_CanTeamBattleStart::OK; }
    const std::optional<cs_alliance_boss_team_member>& self() const { return self_; }

private:
    // Null when the player has no team. The pointer is borrowed from the state and asked for again
    // each time, because a push can drop the team between two calls.
    const AllianceBossTeam* team() const { return bossState().team().get(); }

    void onCreate() override {
        calltoarmText_->node().setActive(false);
        calltoarmImage_->setColor(kWhite);
        m_PreparePlayer.push_back(player_);
        // The cell from the layout serves as the first place, and the loop starts at 1 to add the
        // remaining ones as copies.
        for (size_t i = 1; i < kPlaces; ++i) m_PreparePlayer.emplace_back(&addCell(*parent_, *player_));
        for (size_t i = 0; i < kPlaces; ++i) m_PreparePlayer[i]->node().setName("member_" + std::to_string(i));
        // Here the star is a template alone and stays hidden, unlike in the battle panel, where it
        // is the first star of the row.
        star_->setActive(false);
        // The needed stars are laid out once, when the panel is created. Init does not touch them,
        // as they follow from the boss type and not from the members.
        if (team() && team()->typeStat())
            for (uint8_t i = 0; i < team()->typeStat()->win_need_star; ++i)
                m_stars.emplace_back(&addCell(*starParent_, *star_));
    }

    void OnButtonStartBattle();
    void OnButtonLeaveTeam();
    void OnButtonChat() { GroupChat::Show(cs_groupchat_channel::union_); }
    void OnButtonCalltoarm();
    Routine CalltoarmTimer();

    Ref<UI_PowerShow> power_;
    Ref<UI_AllianceBossTeam_Player_Prepare> player_;
    std::vector<Ref<UI_AllianceBossTeam_Player_Prepare>> m_PreparePlayer;
    Ref<Node> parent_, starParent_, star_;
    /// The stars that the boss needs to fall.
    std::vector<Ref<Node>> m_stars;
    Ref<UIText> dissolveText_, startText_, needMemberText_, calltoarmText_;
    Ref<Image> startImage_, calltoarmImage_;
    std::string startOk_ = "button_gold", startError_ = "button_dark";
    // The player's own entry as of the last Init, empty if the team does not list him. The ready
    // button and the window's close question both read it.
    std::optional<cs_alliance_boss_team_member> self_;
    // Set in Init and tested before use in the callbacks, which can run after the window is gone.
    Ref<UI_AllianceBossTeam> ab_;
    // Works as a lock and not as the shown count: it holds 20 for the whole wait and goes back to
    // 0 at the end.
    int calltoarmTimer = 0;
};
LEGIONS_COMPONENT(UI_AllianceBossTeam_Prepare);

/// A member's battle: still fighting, offline, timed out, or the stars he earned.
class UI_AllianceBossTeam_Player_Start final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Node", node_);
        f.field("m_PlayerIcon", icon_);
        f.field("m_PlayerName", name_);
        f.field("m_PlayerLv", level_);
        f.field("m_Power", power_);
        f.field("m_StarParent", starParent_);
        f.field("m_Star", star_);
        f.field("m_StarOnSprite", starOn_);
        f.field("m_StarOffSprite", starOff_);
        f.field("m_Offline", offline_);
        f.field("m_Timeout", timeout_);
        f.field("m_InBattle", inBattle_);
    }

    // Shows one state of the member's battle, or hides the row for null. It can be called again on
    // each team push, so it first undoes what the last call showed.
    void Init(const cs_alliance_boss_team_member* member) {
        p_ = member ? std::optional(*member) : std::nullopt;
        // All marks are hidden first, so each early return below leaves just its own mark visible.
        for (Ref<Node> node : {node_, offline_, timeout_, starParent_, inBattle_}) node->setActive(false);
        if (!p_) return;
        node_->setActive(true);
        showPlayer(*icon_, *p_);
        name_->setPlainText(p_->player.name);
        level_->setText(std::to_string(p_->player.level));
        power_->Initialize(p_->player.power, UI_PowerShow::DescType::PowerBrief);
        // Stars are put out before the marks are chosen. Without this, a cell that showed three
        // stars and now gets a member with one would keep three lit.
        for (const Ref<Image>& star : m_Stars) star->setSprite(Sprite::named(starOff_));
        // Offline and timeout are tested before the fighting mark, so they win over it; the stars
        // are reached when none of the three applies.
        if (p_->battle_status == BattleStatus::offline) return offline_->setActive(true);
        if (p_->battle_status == BattleStatus::timeout) return timeout_->setActive(true);
        if (AllianceBossTeam::inBattle(*p_)) return inBattle_->setActive(true);
        starParent_->setActive(true);
        // Capped at the stars the row has: a value of 2 lights the first two, and a value of 5
        // would light three instead of running past the list.
        for (size_t i = 0; i < std::min<size_t>(p_->star, kMemberStars); ++i)
            m_Stars[i]->setSprite(Sprite::named(starOn_));
    }

private:
    void onCreate() override {
        star_->node().setActive(true);
        // A copied cell brings the stars of the one it was copied from.
        while (starParent_->childCount() < static_cast<int>(kMemberStars)) addCell(*starParent_, *star_);
        // Gathered from the parent's children after the loop has filled it up, so copied and own
        // stars are found alike and in their order on screen.
        for (Node* star : starParent_->children()) m_Stars.push_back(star->find<Image>());
        writeInBattle();
        // Comes last because Init goes through the star list, and it leaves the row hidden until a
        // member is given.
        Init(nullptr);
    }

    /// The words stand one letter a label, so that each can move on its own.
    void writeInBattle() {
        // Children without a text are passed over, so the labels may stand among other nodes.
        for (Node* child : inBattle_->children())
            if (const Ref<UIText> label = child->find<UIText>()) m_BattleTexts.push_back(label);
        // Taken as UTF-32 so that one element is one code point. Cutting the UTF-8 bytes would
        // split letters outside ASCII. With four labels and a word of three letters the last label
        // is emptied; with five letters the fifth is not shown.
        const std::u32string letters = toUtf32(Localization::findLocText("ui_allianceBossTeam_playerInBattle"));
        for (size_t i = 0; i < m_BattleTexts.size(); ++i)
            m_BattleTexts[i]->setPlainText(i < letters.size() ? toUtf8(letters.substr(i, 1)) : std::string());
    }

    Ref<Node> node_, starParent_, offline_, timeout_, inBattle_;
    Ref<UI_PlayerIcon> icon_;
    Ref<UIText> name_, level_;
    Ref<UI_PowerShow> power_;
    Ref<Image> star_;
    std::vector<Ref<Image>> m_Stars;
    /// One letter of the fighting mark each.
    std::vector<Ref<UIText>> m_BattleTexts;
    std::string starOn_ = "star_on", starOff_ = "star_off";
    std::optional<cs_alliance_boss_team_member> p_;
};
LEGIONS_COMPONENT(UI_AllianceBossTeam_Player_Start);

/// The battles: each member's, the team's stars, the time left and at the end the result.
class UI_AllianceBossTeam_Start final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_LookreWardsButton", rewardsButton_);
        f.field("m_PlayerParent", parent_);
        f.field("m_Player", player_);
        f.field("m_StarParent", starParent_);
        f.field("m_Star", star_);
        f.field("m_BattlestarOff", starOff_);
        f.field("m_BattlestarOn", starOn_);
        f.field("m_TimerText", timerText_);
        f.field("m_TimerParent", timerParent_);
        f.field("m_NotarizeBattleResult", confirmButton_);
        f.field("m_ResultStart", resultStart_);
        f.field("m_ResultWin", resultWin_);
        f.field("m_ResultLose", resultLose_);
        f.method("OnButtonLookreWards", &UI_AllianceBossTeam_Start::OnButtonLookreWards);
        f.method("OnButtonNotarizeBattleResult", &UI_AllianceBossTeam_Start::OnButtonNotarizeBattleResult);
    }

    uint32_t currentStar() const { return team() ? team()->star() : 0; }

    // Redraws the whole panel from the held team. The window calls it on each push while the team
    // fights and once it is final, so it must set each part both ways.
    void Init() {
        const AllianceBossTeam* held = team();
        if (!held) return;
        const auto& members = held->members();
        for (size_t i = 0; i < kPlaces; ++i) m_Players[i]->Init(i < members.size() ? &members[i] : nullptr);
        const uint32_t stars = currentStar();
        // With 7 stars the indexes 0 to 6 are lit and 7 to 14 are dark; a total above 15 lights
        // them all.
        for (size_t i = 0; i < kTeamStars; ++i) m_Stars[i]->setSprite(Sprite::named(i < stars ? starOn_ : starOff_));
        const bool final = held->status() == Status::final;
        // Reaching the needed number is enough: with 10 needed, 10 wins and 9 loses. If the boss
        // type's row is not found, it does not count as won.
        const bool won = held->typeStat() && stars >= held->typeStat()->win_need_star;
        // Rewards can be looked at after the end alone, even if the stars already suffice while
        // members still fight.
        rewardsButton_->setActive(final && won);
        confirmButton_->setActive(final);
        timerParent_->setActive(!final);
        const bool fighting = held->status() == Status::battle;
        resultStart_->setActive(fighting);
        // The result marks depend on the status not being battle. The window calls Init here for
        // battle and final, so in practice they appear with the final status.
        resultWin_->setActive(!fighting && won);
        resultLose_->setActive(!fighting && !won);
    }

private:
    const AllianceBossTeam* team() const { return bossState().team().get(); }

    void onCreate() override {
        for (Ref<Node> node : {resultStart_, resultWin_, resultLose_, rewardsButton_, confirmButton_})
            node->setActive(false);
        m_Players.push_back(player_);
        for (size_t i = 1; i < kPlaces; ++i) m_Players.emplace_back(&addCell(*parent_, *player_));
        star_->node().setActive(true);
        // The star from the layout is the first of the row, so it was made active above, and 14
        // copies follow.
        m_Stars.push_back(star_);
        for (size_t i = 1; i < kTeamStars; ++i) m_Stars.emplace_back(&addCell(*starParent_, *star_));
    }

    void update() override {
        const AllianceBossTeam* held = team();
        // Runs each frame from the team's own timer. Once that has run out the text is left as it
        // was, so no negative time is shown.
        if (held && !held->timer().isTimeout()) timerText_->setText(StringUtil::TimeDurHourStr(held->timer().remain()));
    }

    void OnButtonLookreWards() { UIWindowMgr::open("UI_AllianceBossreWards"); }

    /// The window goes at once; the team itself is dropped by the server's leave push.
    void OnButtonNotarizeBattleResult() {
        // Raising the leave event here makes the window's LeaveTeam run without waiting for the
        // push. When the push raises it again, isLeaveTeam_ turns the second run away.
        bossState().teamEscape(whileWaiting(onSuccess([] { bossState().eventUpdateTeamLeave.raise(); })));
    }

    Ref<Node> rewardsButton_, parent_, starParent_, timerParent_, confirmButton_, resultStart_, resultWin_, resultLose_;
    Ref<UI_AllianceBossTeam_Player_Start> player_;
    std::vector<Ref<UI_AllianceBossTeam_Player_Start>> m_Players;
    Ref<Image> star_;
    std::vector<Ref<Image>> m_Stars;
    std::string starOff_ = "star_off", starOn_ = "star_on";
    Ref<UIText> timerText_;
};
LEGIONS_COMPONENT(UI_AllianceBossTeam_Start);

// The window that holds both panels and picks one by the team's status. Pushes arrive as three
// events of the boss state: a changed team runs Init again, a dropped team runs LeaveTeam, and the
// boss side's arrival goes to the formation screen. It also owns the touch blocker, which the
// gathering panel sets through blockTouches after a successful start.
class UI_AllianceBossTeam final : public UtilBehaviour, public ICustomClose {
public:
    // Set on creation and cleared on destruction; this is how code outside the class learns
    // whether the window exists.
    static inline Ref<UI_AllianceBossTeam> inst;
    static bool isOpenWindow() { return static_cast<bool>(inst); }

    void describe(Fields& f) override {
        f.field("m_Prepare", prepare_);
        f.field("m_Start", start_);
        f.field("m_Card", card_);
        f.field("m_HeroIconCut", cutter_);
        f.field("m_DifficultyText", difficulty_);
        f.field("m_HeroName", name_);
        f.field("m_Timer", timer_);
        f.field("m_TimerText", timerText_);
        f.field("m_ColorImage", frame_);
        frames_.describe(f);
        f.field("m_EvenTrigger", evenTrigger_);
        f.field("m_SeeDescText", seeDescText_);
        f.method("OnOpen", &UI_AllianceBossTeam::OnOpen);
        f.method("OnForeground", &UI_AllianceBossTeam::OnForeground);
    }

    bool isCaptain() const { return isCaptain_; }
    // The ready status does not count: during the short count a member is not yet fighting.
    // Without a team it is false.
    bool isBatle() const {
        const auto& held = bossState().team();
        return held && (held->status() == Status::battle || held->status() == Status::final);
    }
    void markActiveLeave() { activeLeaveTeam = true; }

    /// Touches wait until the boss side has come, the team is back to gathering, or the wait is too long.
    void blockTouches() {
        evenTrigger_->setActive(true);
        // The earlier wait must end first. Blocked at second 0 and again at second 10, the old
        // routine would lift the blocker at 30, ten seconds before the new wait is over.
        blocker_.stop();
        blocker_ = start([this]() -> Routine {
            co_await seconds(kBlockerSeconds);
            evenTrigger_->setActive(false);
        });
    }

private:
    void onCreate() override {
        inst = this;
        // Neither panel shows until Init has seen the status and chosen one.
        for (Node* node : {&start_->node(), &prepare_->node(), &*timer_, &*evenTrigger_}) node->setActive(false);
        // The text set next is already looked up, so the label must not translate it again as a
        // key.
        seeDescText_->setTranslate(false);
        seeDescText_->setPlainText(Localization::containsKey("ui_alliance_bossTeam_see_bg")
                                       ? Localization::findLocText("ui_alliance_bossTeam_see_bg")
                                       : "奖");
        AllianceBossState& state = bossState();
        state.eventUpdateTeamLeave.subscribe(this, [this] { LeaveTeam(); });
        state.eventUpdateTeam.subscribe(this, [this] { Init(); });
        state.eventUpdateRemoteInfo.subscribe(this, [this] { onBossSide(); });
    }

    void onDestroy() override {
        // Clears the pointer only if it still names this window, so that a newer one that has
        // taken its place is not forgotten.
        if (inst.get() == this) inst = nullptr;
    }

    void OnOpen() {
        const AllianceBossTeam* held = bossState().team().get();
        if (!held) return UIWindowMgr::close();
        // Kept for later, because the team can no longer be asked once it has been dropped, and
        // LeaveTeam needs the answer then.
        isCaptain_ = held->captainPlayerId() == pid();
        if (const g_alliance_boss_type* row = held->typeStat())
            showBoss(*row, {*card_, *cutter_, *name_, *difficulty_, *frame_, frames_});
        Init();
    }

    // Brings the window in line with the team's status. It runs on opening and on each team push.
    // With no team it leaves everything as it is, since going away is LeaveTeam's part.
    void Init() {
        const AllianceBossTeam* held = bossState().team().get();
        if (!held) return;
        fought_ = isBatle();
        switch (held->status()) {
            case Status::wait:
                // Also reached when the team falls back to gathering after a start, so the blocker
                // and the count are taken away here.
                evenTrigger_->setActive(false);
                timer_->setActive(false);
                start_->node().setActive(false);
                prepare_->node().setActive(true);
                return prepare_->Init(*this);
            case Status::ready:
                // The panels are not switched, so the gathering one, if it was up, stays during
                // the count. Touches are blocked so that nobody acts on a team about to fight.
                timer_->setActive(true);
                blockTouches();
                start(Ready());
                return;
            case Status::battle:
            case Status::final:
                timer_->setActive(false);
                prepare_->node().setActive(false);
                start_->node().setActive(true);
                return start_->Init();
        }
    }

    Routine Ready() {
        for (int count = kCountFrom; count >= 0; --count) {
            timerText_->setText(std::to_string(count));
            co_await seconds(1);
        }
    }

    /// A ready member who closes withdraws first, so that the captain does not start without him.
    void OnCustomClose() override {
        // Closing at once is fine for the captain, for a fighting or finished team, and for a
        // member who is not ready. For the rest, the question comes first.
        const auto& self = prepare_->self();
        if (isCaptain_ || isBatle() || !self || self->is_ready == 0) return UIWindowMgr::close();
        // The team's window goes when the team fights or breaks up, and the question with it.
        const AskedOver asked(node());
        UIDlgMgr::messageBoxYN(
            [self = keep(this)](bool yes) {
                if (!yes || !self) return;
                // The window closes when the withdrawal has succeeded. If it is refused the window
                // stays, and the member is still ready.
                bossState().ready(false, whileWaiting(onSuccess([self] {
                                      if (self) UIWindowMgr::close();
                                  })));
            },
            "ui_allianceBossTeam_close");
    }

    void LeaveTeam() {
        // The leave can be raised more than once for one departure, and the message and the
        // closing must happen once.
        if (isLeaveTeam_) return;
        isLeaveTeam_ = true;
        // Told just to a member who was put out or whose team broke up: not after his own leave,
        // not after the battles, and not to the captain, who ended the team himself.
        if (!activeLeaveTeam && !fought_ && !isCaptain_) UIDlgMgr::showMessage("ui_allianceBossTeam_passiveLeaveTeam");
        // Another window may lie above this one, and close would then hit that one. In that case
        // OnForeground does the closing when this window is on top again.
        if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
    }

    void OnForeground() {
        if (isLeaveTeam_ && UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
    }

    void onBossSide() {
        launchAllianceBoss();
        evenTrigger_->setActive(false);
    }

    Ref<UI_AllianceBossTeam_Prepare> prepare_;
    Ref<UI_AllianceBossTeam_Start> start_;
    Ref<TextureLoader> card_;
    Ref<UI_HeroCardCutter> cutter_;
    Ref<UIText> difficulty_, name_, timerText_, seeDescText_;
    Ref<Node> timer_, evenTrigger_;
    Ref<Image> frame_;
    DifficultyFrames frames_;
    RoutineHandle blocker_;
    bool activeLeaveTeam = false;
    bool isCaptain_ = false;
    bool isLeaveTeam_ = false;
    /// Whether the team had begun its battles: the leave push has dropped it by the time the leave is handled.
    bool fought_ = false;
};
LEGIONS_COMPONENT(UI_AllianceBossTeam);

// Redraws the gathering panel from the held team and keeps the window for the button callbacks. It
// is called each time the window's Init finds the team waiting.
void UI_AllianceBossTeam_Prepare::Init(UI_AllianceBossTeam& owner) {
    ab_ = &owner;
    // All places are emptied before the members are put in, so when a team of four shrinks to
    // three the fourth row does not linger.
    for (const Ref<UI_AllianceBossTeam_Player_Prepare>& cell : m_PreparePlayer) cell->Init(nullptr, 0);
    self_.reset();
    const AllianceBossTeam* held = team();
    if (!held) return;
    const auto& members = held->members();
    for (size_t i = 0; i < members.size() && i < kPlaces; ++i) {
        m_PreparePlayer[i]->Init(&members[i], held->captainPlayerId());
        if (members[i].player_id == pid()) self_ = members[i];
    }
    power_->Initialize(" " + std::to_string(held->power()), UI_PowerShow::DescType::FullPower);
    const bool captain = isCaptain();
    dissolveText_->setText(captain ? "ui_alliance_bossTeam_dissolveTeam" : "ui_alliance_bossTeam_leaveTeam");
    const bool ready = self_ && self_->is_ready != 0;
    startText_->setText(captain ? "ui_alliance_bossTeam_start"
                                : (ready ? "ui_allianceBossTeam_prepareEsc" : "ui_allianceBossTeam_prepare"));
    // Other members always get the bright button, as they can switch their readiness at any time;
    // the captain's is dark until the state says the battle can start.
    startImage_->setSprite(Sprite::named(!captain || canStar() ? startOk_ : startError_));
    needMemberText_->format("ui_allianceBossTeam_startBattleNeedMember", AllianceBossState::startBattleNeedMemberCnt());
}

void UI_AllianceBossTeam_Prepare::OnButtonStartBattle() {
    if (isCaptain()) {
        // The window is captured and not the panel, since blocking touches is the window's work,
        // and it may be gone when the answer comes.
        bossState().teamBattleStart(whileWaiting(onSuccess([owner = ab_] {
            if (owner) owner->blockTouches();
        })));
        return;
    }
    // One button both confirms and withdraws, so it sends the opposite of the current flag. A
    // missing own entry counts as not ready.
    const bool ready = self_ && self_->is_ready != 0;
    bossState().ready(!ready, whileWaiting(tellFailure));
}

void UI_AllianceBossTeam_Prepare::OnButtonLeaveTeam() {
    const bool captain = isCaptain();
    const AskedOver asked(node());
    UIDlgMgr::messageBoxYN(
        [captain, owner = ab_](bool yes) {
            if (!yes) return;
            // Marked before the request goes out, so that LeaveTeam already finds it set and does
            // not tell the member that he was removed.
            if (!captain && owner) owner->markActiveLeave();
            bossState().teamEscape(whileWaiting(tellFailure));
        },
        captain ? "ui_allianceBossTeam_teamEscape_captain" : "ui_allianceBossTeam_teamEscape_leave");
}

void UI_AllianceBossTeam_Prepare::OnButtonCalltoarm() {
    // Further presses are ignored while the wait runs. The wait begins after a successful answer,
    // so a refused call can be tried again at once.
    if (calltoarmTimer >= 1) return;
    bossState().teamConvene(whileWaiting(onSuccess([self = keep(this)] {
        if (!self) return;
        self->start(self->CalltoarmTimer());
        UIDlgMgr::showMessage("E_CanTeamConvene_OK");
    })));
}

/// The call can be made again 21 seconds after it went out.
Routine UI_AllianceBossTeam_Prepare::CalltoarmTimer() {
    calltoarmTimer = kCalltoarmSeconds;
    calltoarmText_->node().setActive(true);
    calltoarmImage_->setColor(kGrey);
    for (int left = kCalltoarmSeconds; left >= 0; --left) {
        calltoarmText_->setText(std::to_string(left));
        co_await seconds(1);
    }
    calltoarmText_->node().setActive(false);
    calltoarmImage_->setColor(kWhite);
    calltoarmTimer = 0;
}

}  // namespace

// The window's class is hidden in the unnamed namespace, so other code asks through this function.
bool isBossTeamShown() {
    return UI_AllianceBossTeam::isOpenWindow();
}

}  // namespace legions
