// One battle field's figures: the camps' members, provokers, lines won and the bonus of a camp that has lost lines,
// the player's own score there, and the way into a plain or a full part.

#include "base/text/number_format.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "player/energy/energy_buy_data.h"
#include "player/widgets/ui_com_res.h"
#include "tables/table_util.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/decisive/battle/decisive_war_battle.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/model/juezhan_player_state.h"
#include "wars/decisive/windows/decisive_war_open_data.h"
#include "wars/decisive/windows/decisive_war_panels.h"

namespace legions {
namespace {

using EnergyError = JuezhanPlayerState::EnergyError;

JuezhanPlayerState& jzPlayer() {
    return JuezhanPlayerState::current();
}

/// A line of the field, marked with the flag of the camp that has won it.
class UI_JueZhan_BattleFieldInfo_Legion final : public Component {
public:
    void describe(Fields& f) override { f.field("m_flag", flag_); }

    // May be called again as the figures change. The camp id matters only for a won line;
    // otherwise the flag is just hidden.
    void Init(bool isWin, uint8_t campId) {
        flag_->node().setActive(isWin);
        if (isWin) DecisiveWarPictures::show(*flag_, DecisiveWarPictures::flagOf(campId));
    }

private:
    Ref<Image> flag_;
};
LEGIONS_COMPONENT(UI_JueZhan_BattleFieldInfo_Legion);

// OnOpen draws what stays the same while the window is open and leaves the camps' figures to
// refreshFigures, which also runs at each update of the field. Both start buttons lead to battle,
// which goes through the obstacles, asks for a rival and launches the battle.
class UI_JueZhan_BattleFieldInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("LoadNeedTimes", needTimes_);
        f.field("LoadNeedDoubleTimes", needDoubleTimes_);
        f.field("ownInfo", ownInfo_);
        f.field("scorePercent", scorePercent_);
        f.field("battlefieldTitle", battlefieldTitle_);
        f.field("battlefieldName", battlefieldName_);
        f.field("battlefieldIcon", battlefieldIcon_);
        f.field("camp1JoinedNum", camp1JoinedNum_);
        f.field("camp2JoinedNum", camp2JoinedNum_);
        f.field("camp1ProvokedNum", camp1ProvokedNum_);
        f.field("camp2ProvokedNum", camp2ProvokedNum_);
        f.field("m_camp1Legions", camp1Legions_);
        f.field("m_camp2Legions", camp2Legions_);
        f.field("m_camp1MoreScore", camp1MoreScore_);
        f.field("m_camp2MoreScore", camp2MoreScore_);
        f.field("m_camp1MoreScoreText", camp1MoreScoreText_);
        f.field("m_camp2MoreScoreText", camp2MoreScoreText_);
        f.field("m_Battle_PunishTime", punishTime_);
        f.field("m_Battle_PunishTimer", punishTimer_);
        f.method("OnOpen", &UI_JueZhan_BattleFieldInfo::OnOpen);
        f.method("OnButtonStart", &UI_JueZhan_BattleFieldInfo::OnButtonStart);
        f.method("OnButtonStartFully", &UI_JueZhan_BattleFieldInfo::OnButtonStartFully);
        f.method("OnButtonRank", &UI_JueZhan_BattleFieldInfo::OnButtonRank);
    }

private:
    void OnOpen(const DecisiveWarBattleFieldOpenParam& param) {
        JZSta_ = param.jueZhanSta;
        JZBFSta_ = param.battleFieldSta;
        // Without the campaign or the field nothing is filled in and no update is followed.
        if (!JZSta_ || !JZBFSta_) return;
        // The plain part is priced at one order, the full part at what energyNeed gives, so the
        // second price follows the player state's rule.
        needTimes_->InitByEnergy(E_g_energy_type::jueZhan, 1);
        needDoubleTimes_->InitByEnergy(E_g_energy_type::jueZhan, JuezhanPlayerState::energyNeed(true));
        ownInfo_->node().setActive(jzPlayer().isJoinedCamp());
        // The score on this field is filled in only for a player with a camp; for others the panel
        // is hidden.
        if (jzPlayer().isJoinedCamp()) ownInfo_->InitByBattleId(JZBFSta_->id());
        const g_jueZhan_battlefield* row = JZBFSta_->gBattlefield();
        battlefieldTitle_->setPlainText(row ? Localization::findLocText(row->name) : std::string());
        battlefieldName_->format("ui_juezhan_rank_toggle_name",
                                 StringUtil::ParseCN_Num(JueZhanMgrState::current().curDay()));
        // Without a table row the path is empty, which hides the icon, just as the title above
        // becomes empty.
        DecisiveWarPictures::show(*battlefieldIcon_, row ? "UI/JueZhan/Battlefield_Bg/" + row->icon : std::string());
        // Later updates redraw the figures only. The title, the day and the prices stay as they
        // were set at opening.
        JZBFSta_->eventUpdate.replace(this, [this] { refreshFigures(); });
        refreshFigures();
    }

    void refreshFigures() {
        const JueZhanBattleFieldCampState* camp1 = JZBFSta_->camp1();
        const JueZhanBattleFieldCampState* camp2 = JZBFSta_->camp2();
        // The figures are drawn for both camps or not at all, because the score bar needs the two
        // together. If one is missing, what was shown before stays.
        if (!camp1 || !camp2) return;
        camp1JoinedNum_->setPlainText(std::to_string(camp1->joinNum));
        camp2JoinedNum_->setPlainText(std::to_string(camp2->joinNum));
        camp1ProvokedNum_->setPlainText(std::to_string(camp1->provokedNum));
        camp2ProvokedNum_->setPlainText(std::to_string(camp2->provokedNum));
        scorePercent_->Init(*camp1, *camp2);
        showLines(*camp1Legions_, *camp1);
        showLines(*camp2Legions_, *camp2);
        showBonus(*camp1MoreScore_, *camp1MoreScoreText_, *camp1);
        showBonus(*camp2MoreScore_, *camp2MoreScoreText_, *camp2);
    }

    static void showLines(Node& lines, const JueZhanBattleFieldCampState& camp) {
        int place = 0;
        // The place counts every child, even one without a marker, so a line's number is its
        // position among the children. With 2 wins and five lines, places 0 and 1 get the camp's
        // flag and places 2 to 4 have theirs hidden.
        for (Node* line : lines.children()) {
            if (const Ref<UI_JueZhan_BattleFieldInfo_Legion> marker = line->find<UI_JueZhan_BattleFieldInfo_Legion>())
                marker->Init(place < camp.winTimes, camp.camp_id);
            ++place;
        }
    }

    /// What a camp that has lost lines here scores more, as a share: "50%" for one and a half times.
    static void showBonus(Node& marker, UIText& text, const JueZhanBattleFieldCampState& camp) {
        // A factor of 1 or less means no bonus: the marker is hidden and its text left alone. A
        // factor of 1.25 gives (1.25 - 1) * 100 = 25, and the percent sign is added in its own
        // size.
        const float lineTimes = camp.lineTimes();
        marker.setActive(lineTimes > 1.0f);
        if (lineTimes <= 1.0f) return;
        text.setMarkup(formatFloat((lineTimes - 1.0f) * 100.0f) + StringUtil::ToSize(StringUtil::Percent, 18));
    }

    void OnButtonStart() { battle(false); }
    void OnButtonStartFully() { battle(true); }

    // The obstacles are tried in turn and the first one found ends the attempt: the war's phase,
    // the missing camp, the closed field, then the player's punishment and orders. Nothing is
    // requested until all have been passed.
    void battle(bool isFully) {
        const cs_jueZhan_state phase = JueZhanMgrState::current().state();
        if (phase == cs_jueZhan_state::truce) return UIDlgMgr::showMessage("ui_juezhan_message_isTruce");
        if (phase == cs_jueZhan_state::close) return tellDecisiveWarClosed();
        if (!jzPlayer().isJoinedCamp()) return UIDlgMgr::showMessage("ui_juezhan_message_noteJoinCamp");
        if (JZBFSta_->state() == cs_jueZhan_state::close) {
            return UIDlgMgr::showMessage("ui_juezhan_message_battleFieldIsColse");
        }
        // Checked for the chosen kind of part, as a full one may need more orders than a plain
        // one. A punishment starts the countdown in this window, and too few orders lead to buying
        // more.
        const EnergyError check = jzPlayer().canParticipate(isFully);
        if (check == EnergyError::Punishment_TS) return startPunishTick();
        if (check == EnergyError::NotEnoughTimes) return openEnergyBuy(E_g_energy_type::jueZhan);
        jzPlayer().ParticipateBattle(whileWaiting(onSuccess([isFully](const cs_jueZhan_rival_info& rival) {
                                         // The window closes only after a successful answer, and
                                         // before the battle is launched. The callback captures
                                         // nothing but the kind of part, so it does not depend on
                                         // the window that it closes.
                                         UIWindowMgr::close();
                                         launchDecisiveWarBattle(rival, isFully);
                                     })),
                                     JZBFSta_->id(), isFully);
    }

    void startPunishTick() {
        // The flag is true while a countdown runs, so pressing start again during the punishment
        // adds no second loop.
        if (isTimerTick_) return;
        // The first tick comes before any wait, so the time appears at once and is then renewed
        // every second.
        start([this]() -> Routine {
            while (PunishTick()) co_await seconds(1);
        });
    }

    /// Shows the time left of the punishment; false once it is over.
    bool PunishTick() {
        const ServerTimer& timer = jzPlayer().PunishmentTimer();
        // The flag, the marker and the loop all follow this one test. The tick that finds the time
        // over hides the marker, clears the flag and ends the loop, after which startPunishTick
        // can start a new one.
        isTimerTick_ = !timer.isTimeout();
        punishTime_->setActive(isTimerTick_);
        if (isTimerTick_) punishTimer_->format("UI_JueZhan_Battle_PunishTime", timer.remainStr());
        return isTimerTick_;
    }

    void OnButtonRank() {
        // The ranks get the same campaign and field that this window was opened with.
        auto data = std::make_shared<DecisiveWarBattleFieldOpenParam>();
        data->jueZhanSta = JZSta_;
        data->battleFieldSta = JZBFSta_;
        UIWindowMgr::open("UI_JueZhan_Rank", data);
    }

    Ref<UI_ComRes> needTimes_, needDoubleTimes_;
    Ref<UI_JueZhan_OwnInfo> ownInfo_;
    Ref<UI_JueZhan_ScorePercent> scorePercent_;
    Ref<UIText> battlefieldTitle_, battlefieldName_, camp1JoinedNum_, camp2JoinedNum_, camp1ProvokedNum_,
        camp2ProvokedNum_, camp1MoreScoreText_, camp2MoreScoreText_, punishTimer_;
    Ref<Image> battlefieldIcon_;
    Ref<Node> camp1Legions_, camp2Legions_, camp1MoreScore_, camp2MoreScore_, punishTime_;
    JueZhanStatePtr JZSta_;
    JueZhanBattleFieldPtr JZBFSta_;
    bool isTimerTick_ = false;
};
LEGIONS_COMPONENT(UI_JueZhan_BattleFieldInfo);

}  // namespace
}  // namespace legions
