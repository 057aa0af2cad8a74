// The way into the cross-server alliance battle: the season's phase and time, the rewards on show, and the button that
// registers the alliance or enters its field. Closing it leaves the competition.

#include "alliance/state/alliance_home.h"
#include "base/log.h"
#include "core/game_mgr.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "player/cells/reward_cells.h"
#include "player/cells/ui_item.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/windows/open_data.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/cross_server/cross_server_refusals.h"
#include "wars/cross_server/global_alliance_battle.h"
#include "wars/cross_server/windows/cross_server_open_data.h"
#include "wars/cross_server/windows/cross_server_ways.h"

namespace legions {
namespace {

using Status = cs_gab_status;
using Battle = GlobalAllianceBattle;

constexpr Color kGrey = Color::fromBytes(111, 111, 111);

// Looks the feature up through the current player state on every call and keeps no copy, so a
// caller needs a player state to exist. That is why onDestroy asks findPlayerState() before coming
// here.
Battle& battle() {
    return PlayerState::current().feature<Battle>();
}

// A window counts as built when a template can be found under its name. OnOpen hands the answer to
// showIfItLeads for the three side buttons.
bool isBuilt(const char* window) {
    return Assets::find<Template>(window) != nullptr;
}

// OnOpen draws the window once and then leaves redrawing to two events, the battle's status change
// and the alliance's registration update, which both end in RefreshAllView. The countdown is apart
// from these and is written each frame in lateUpdate. The main button reads the status again at
// the click, so what it does follows the battle's present phase rather than the text last drawn.
class UI_GABEntry final : public Component, public ICustomClose {
public:
    void describe(Fields& f) override {
        f.field("ButtonMainButton", mainButton_);
        f.field("ButtonRank", rankButton_);
        f.field("ButtonRwdPreview", rwdPreviewButton_);
        f.field("ButtonSchedule", scheduleButton_);
        f.field("RwdContainer", rwdContainer_);
        f.field("RwdCell", rwdCell_);
        f.field("StatusTips", statusTips_);
        f.field("TextButtonMainButton", mainButtonText_);
        f.field("TimeText", timeText_);
        f.method("OnOpen", &UI_GABEntry::OnOpen);
        f.method("EventMainButtonClick", &UI_GABEntry::EventMainButtonClick);
        f.method("EventOpenRank", &UI_GABEntry::EventOpenRank);
        f.method("EventOpenSchedule", &UI_GABEntry::EventOpenSchedule);
        f.method("EventPreviewRwd", &UI_GABEntry::EventPreviewRwd);
    }

    // The window closes in the answer to the quit request, not at the click. The result of
    // allowed() is not looked at, so the close follows for a refusal as well as for a success.
    void OnCustomClose() override {
        battle().RequestQuit(whileWaiting([](const Verdict& verdict) {
            allowed(verdict);
            UIWindowMgr::close();
        }));
    }

private:
    /// What the season may bring, without counts.
    void RefreshMaybeGetRwdView() {
        showRewards(*rwdContainer_, *rwdCell_,
                    static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::gab_showingrwd)), false);
    }

    void OnOpen() {
        RefreshMaybeGetRwdView();
        showIfItLeads(*rankButton_, isBuilt("UI_SeaElectionRanking"));
        showIfItLeads(*rwdPreviewButton_, isBuilt("UI_Alliance_battle_rank_rewards"));
        showIfItLeads(*scheduleButton_, isBuilt("UI_Alliance_battle_Schedule"));
        // Without a season there is no phase to draw, so the texts are set here by hand and the
        // time stays hidden. RefreshAllView is for the other branch, where the status has a
        // meaning.
        if (battle().NoSeason()) {
            statusTips_->setText("ui_gab_entry_status_not_start");
            mainButtonText_->setText("ui_gab_entry_mainButton_noseason");
            timeText_->setActive(false);
            ObjectUtil::SetAllGraphicColor(*mainButton_, kGrey);
            // The grey is paint alone; this flag is what makes EventMainButtonClick return at
            // once.
            mainButtonInert_ = true;
        } else {
            timeText_->setActive(true);
            RefreshAllView();
        }
        battle().StatusChangeEvent.subscribe(this, &UI_GABEntry::RefreshAllView);
        if (const std::shared_ptr<AllianceState> alliance = allianceOf(PlayerState::current())) {
            // The alliance subscribed to is remembered, so that onDestroy leaves that same one
            // even if the player's alliance is another by then. The pointer is weak, so the window
            // does not keep the alliance alive.
            alliance_ = alliance;
            alliance->EventUpdateRegisterGAB.subscribe(this, &UI_GABEntry::RefreshAllView);
        }
    }

    void onDestroy() override {
        // The window may go down after the player state has gone, and battle() cannot be asked
        // without one.
        if (GameMgr::findPlayerState()) battle().StatusChangeEvent.unsubscribe(this);
        if (const std::shared_ptr<AllianceState> alliance = alliance_.lock())
            alliance->EventUpdateRegisterGAB.unsubscribe(this);
    }

    void RefreshAllView() {
        RefreshMainButtonView();
        RefreshStatusView();
    }

    void RefreshMainButtonView() {
        const Status status = battle().Status();
        // At the end of the season the button keeps the text it had; RefreshStatusView does
        // likewise with the tips and the time.
        if (status == Status::end) return;
        // Registration is the one phase with two texts, chosen by whether the alliance is
        // registered already. The other phases take their key from the status name, as
        // "ui_gab_entry_mainButton_ready" for ready.
        if (status == Status::register_) {
            return mainButtonText_->setText(battle().IsRegistered() ? "ui_gab_entry_mainButton_register_done"
                                                                    : "ui_gab_entry_mainButton_register");
        }
        mainButtonText_->setText("ui_gab_entry_mainButton_" + statusName(status));
    }

    void RefreshStatusView() {
        const Status status = battle().Status();
        if (status == Status::end) return;
        statusTips_->setText("ui_gab_entry_status_" + statusName(status));
        timeText_->setActive(status != Status::not_start);
    }

    /// The names of the texts' keys: "register" for the member that C++ cannot name so.
    static std::string statusName(Status status) {
        std::string name = enumName(status);
        // Takes off one underscore at the very end: "register_" becomes "register", while
        // "not_start" keeps the one inside it. An empty name is let through, for back() must not
        // be called on it.
        if (!name.empty() && name.back() == '_') name.pop_back();
        return name;
    }

    void lateUpdate() override {
        // The timer may be absent even within a season, so it is tested before it is read. The
        // remaining time is finished text and not a key, hence setPlainText.
        if (!battle().NoSeason() && battle().Timer()) timeText_->setPlainText(battle().Timer()->remainStr());
    }

    void EventMainButtonClick() {
        if (mainButtonInert_) return;
        switch (battle().Status()) {
            case Status::not_start: return tell(Refusal(crossServerWords, std::string("gab_not_start")));
            case Status::register_:
                // The success callback shows a message and no more. The button's own text changes
                // when EventUpdateRegisterGAB calls RefreshAllView.
                return battle().RequestRegister(
                    whileWaiting(onSuccess([] { UIDlgMgr::showMessage("ui_gab_register_success"); })));
            case Status::ready:
            case Status::fight: return enterTheField();
            case Status::wait: return tell(Refusal(crossServerWords, std::string("gab_wait")));
            case Status::end: return;
        }
    }

    // Tells the player that there is no season and returns true in that case, so the openers below
    // go on when it returns false.
    bool noSeasonTold() const {
        if (battle().NoSeason()) UIDlgMgr::showMessage("ui_gab_entry_noseason");
        return battle().NoSeason();
    }

    void EventOpenRank() {
        if (!noSeasonTold()) UIWindowMgr::open("UI_SeaElectionRanking");
    }

    void EventPreviewRwd() {
        if (!noSeasonTold()) UIWindowMgr::open("UI_Alliance_battle_rank_rewards");
    }

    void EventOpenSchedule() {
        if (!noSeasonTold()) openSchedule();
    }

    Ref<Node> mainButton_, rankButton_, rwdPreviewButton_, scheduleButton_, rwdContainer_;
    Ref<UIItem> rwdCell_;
    Ref<UIText> statusTips_, mainButtonText_, timeText_;
    std::weak_ptr<AllianceState> alliance_;
    bool mainButtonInert_ = false;
};
LEGIONS_COMPONENT(UI_GABEntry);

}  // namespace
}  // namespace legions
