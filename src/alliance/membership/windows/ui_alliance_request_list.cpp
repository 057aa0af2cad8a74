// One list for two: the requests to join the player's alliance, which its officers answer, and the invitations of
// alliances to a player without one.
#include "alliance/membership/windows/alliance_open_data.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_invite_state.h"
#include "alliance/state/alliance_request.h"
#include "player/functions/func_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Mode = UI_AllianceRequestListData::allianceRequestType;

AllianceInviteState& invites() {
    return PlayerState::current().feature<AllianceInviteState>();
}

// Fills in the mode before opening, because OnOpen picks its source, headings and buttons from
// curRequestType alone.
void openInvitations() {
    UI_AllianceRequestListData data;
    data.curRequestType = Mode::Invited;
    UIWindowMgr::open("UI_AllianceRequestList", data);
}
const FunctionRoute route(E_g_function::alliance_invite, &openInvitations);

// One row serves both lists. The Init overload that filled it decides what its buttons do: a
// non-null sta means a request to join, a null one means the invitation held in inviter.
class UI_AllianceRequestList_One final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_PlayerName", m_PlayerName);
        f.field("m_PlayerLevel", m_PlayerLevel);
        f.field("m_PlayerPower", m_PlayerPower);
        f.method("OnButtonYes", &UI_AllianceRequestList_One::OnButtonYes);
        f.method("OnButtonNo", &UI_AllianceRequestList_One::OnButtonNo);
    }

    void Init(const std::shared_ptr<AllianceRequest>& request) {
        sta = request;
        m_PlayerName->setPlainText(request->playerId().name());
        m_PlayerLevel->setPlainText(std::to_string(request->playerId().level()));
        m_PlayerPower->setPlainText(std::to_string(request->playerId().power()));
    }

    // Leaves sta as it is, so the row must not have been filled with a request before; otherwise
    // the buttons would answer that request instead of this invitation.
    void Init(const cs_alliance_inviter& invitation, std::function<void()> refresh) {
        inviter = invitation;
        cb = std::move(refresh);
        m_PlayerName->setPlainText(invitation.name);
        m_PlayerLevel->setPlainText(std::to_string(invitation.level));
        m_PlayerPower->setPlainText(std::to_string(invitation.power));
    }

private:
    void OnButtonYes() {
        if (sta) {
            // The callback is empty because the window redraws its request rows from the
            // alliance's own events, not from this answer.
            sta->accept(whileWaiting(onSuccess([] {})));
            return;
        }
        // The lambda copies cb rather than capturing this, so it does not depend on the row still
        // existing when the answer comes. If allowed, the list closes before the alliance window
        // opens; if not, the list is fetched again.
        invites().Accept(inviter.alliance_id, whileWaiting([refresh = cb](const Verdict& verdict) {
                             if (allowed(verdict)) {
                                 UIWindowMgr::close();
                                 return UIWindowMgr::open("UI_Alliance");
                             }
                             if (refresh) refresh();
                         }));
    }

    void OnButtonNo() {
        if (sta) {
            sta->decline(whileWaiting(onSuccess([] {})));
            return;
        }
        // The list is asked for anew before the message is shown, and both steps belong to the
        // success path only.
        invites().Decline(inviter.alliance_id, whileWaiting(onSuccess([refresh = cb] {
                              if (refresh) refresh();
                              UIDlgMgr::showMessage("ui_tips_alliance_invite_refuse_success");
                          })));
    }

    Ref<UIText> m_PlayerName;
    Ref<UIText> m_PlayerLevel;
    Ref<UIText> m_PlayerPower;
    // Set only for invitations and empty in request rows, hence the test before each call.
    std::function<void()> cb;
    std::shared_ptr<AllianceRequest> sta;
    cs_alliance_inviter inviter;
};
LEGIONS_COMPONENT(UI_AllianceRequestList_One);

class UI_AllianceRequestList final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_TitleUItext", m_TitleUItext);
        f.field("m_NameUItext", m_NameUItext);
        f.field("m_PowerUItext", m_PowerUItext);
        f.field("m_BtnUItext", m_BtnUItext);
        f.field("m_BtnUItext1", m_BtnUItext1);
        f.field("m_Cell", m_Cell);
        f.field("m_Grid_Member", m_Grid_Member);
        f.method("OnOpen", &UI_AllianceRequestList::OnOpen);
        f.method("OnButtonOkAll", &UI_AllianceRequestList::OnButtonOkAll);
        f.method("OnButtonNoAll", &UI_AllianceRequestList::OnButtonNoAll);
    }

private:
    // The mode must be stored before UIInit, which reads it. Invitations return early, so alliance
    // stays null in that mode and no request events are subscribed to. A player without an
    // alliance gets the headings but no rows.
    void OnOpen(const UI_AllianceRequestListData& data) {
        CurRequestType = data.curRequestType;
        UIInit();
        if (CurRequestType == Mode::Invited) return initOrRefershInivte();
        alliance = allianceOf(PlayerState::current());
        if (!alliance) return;
        // A new request and a deleted one both lead to a full rebuild, so the rows follow
        // alliance->requests() without tracking single changes.
        alliance->eventRequestNew.subscribe(this, &UI_AllianceRequestList::showRequests);
        alliance->eventRequestDelete.subscribe(this, &UI_AllianceRequestList::showRequests);
        showRequests();
    }

    void UIInit() {
        const bool invited = CurRequestType == Mode::Invited;
        m_TitleUItext->setTranslateText(invited ? "ui_alliance_buttons_request_invite_list"
                                                : "ui_alliance_buttons_request_list");
        m_NameUItext->setTranslateText(invited ? "ui_alliance_request_alliance" : "ui_alliance_request_player");
        m_PowerUItext->setTranslateText(invited ? "ui_alliance_total_power" : "ui_alliance_request_power");
        // Exactly one of these two nodes is active at a time.
        m_BtnUItext->setActive(!invited);
        m_BtnUItext1->setActive(invited);
    }

    void showRequests() {
        if (!alliance) return;
        fillCells(*m_Grid_Member, *m_Cell, alliance->requests(),
                  [](UI_AllianceRequestList_One& row, const auto& request) { row.Init(request); });
        m_Grid_Member->get<Stripes>().refresh();
    }

    // Each row receives its own copy of refresh and may run it after a server answer, which is why
    // the closure holds keep(this) and not a bare pointer.
    void showInvitations(const std::vector<cs_alliance_inviter>& inviters) {
        const auto refresh = [self = keep(this)] { self->initOrRefershInivte(); };
        fillCells(
            *m_Grid_Member, *m_Cell, inviters,
            [&](UI_AllianceRequestList_One& row, const cs_alliance_inviter& inviter) { row.Init(inviter, refresh); });
        m_Grid_Member->get<Stripes>().refresh();
    }

    // Runs on opening and again after rows are answered. Unless the state says OK, nothing is
    // requested and the grid is filled from an empty list. Otherwise the rows are redrawn only
    // once the request succeeds, with Inviters() read at that moment, not when the request was
    // sent.
    void initOrRefershInivte() {
        if (invites().CanAllianceInviteInfo() != AllianceInviteState::E_CanAllianceInviteInfo::OK)
            return showInvitations({});
        invites().AlianceInviteInfo(
            whileWaiting(onSuccess([self = keep(this)] { self->showInvitations(invites().Inviters()); })));
    }

    // Invitations are not accepted in bulk: in that mode the button leaves for the list of
    // alliances. For requests, the final true accepts them all, and an empty list sends nothing.
    void OnButtonOkAll() {
        if (CurRequestType == Mode::Invited) {
            UIWindowMgr::close();
            return UIWindowMgr::open("UI_AllianceList");
        }
        if (alliance && !alliance->requests().empty()) alliance->RequestAll(whileWaiting(onSuccess([] {})), true);
    }

    void OnButtonNoAll() {
        if (CurRequestType == Mode::claimed) {
            // The same call as in OnButtonOkAll, with false to turn every request down.
            if (alliance && !alliance->requests().empty()) alliance->RequestAll(whileWaiting(onSuccess([] {})), false);
            return;
        }
        // Takes the verdict itself instead of going through onSuccess, since the list is fetched
        // again whether or not the deletion worked; only the message depends on the outcome.
        invites().AllianceGhostDelete(whileWaiting([self = keep(this)](const Verdict& verdict) {
            self->initOrRefershInivte();
            UIDlgMgr::showMessage(verdict.done() ? "ui_tips_alliance_noall_refuse_success"
                                                 : "ui_tips_alliance_noall_refuse_failed");
        }));
    }

    Ref<UIText> m_TitleUItext;
    Ref<UIText> m_NameUItext;
    Ref<UIText> m_PowerUItext;
    Ref<Node> m_BtnUItext;
    Ref<Node> m_BtnUItext1;
    Ref<UI_AllianceRequestList_One> m_Cell;
    Ref<Node> m_Grid_Member;
    Mode CurRequestType = Mode::claimed;
    // Null for invitations and for a player without an alliance, so the handlers test it before
    // use.
    std::shared_ptr<AllianceState> alliance;
};
LEGIONS_COMPONENT(UI_AllianceRequestList);

}  // namespace
}  // namespace legions
