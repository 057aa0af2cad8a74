/*
 * Fills the popup about another player and carries out its buttons. OnOpen tells the two kinds of
 * opening data apart, and both end in init, which sets the texts, the buttons and the state that
 * the handlers read later. The relation flags are taken at opening and decide both the label and
 * the request of the follow and shield buttons. A successful change of a relation closes the
 * popup, so the labels need no refresh.
 */
#include "engine/object/node.h"
#include "modes/pvp/challenge.h"
#include "player/functions/func_util.h"
#include "player/identity/profile_operations.h"
#include "player/profile/player_role_data.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_player_vip.h"
#include "player/widgets/ui_power_show.h"
#include "social/contacts/social_state.h"
#include "social/players/player_interactive_data.h"
#include "social/social_hooks.h"
#include "social/windows/social_open_data.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Fetched from the current player state at each call, so no reference is kept between clicks.
SocialState& social() {
    return PlayerState::current().feature<SocialState>();
}

/// A locked function shows why, and the button does nothing more.
bool unlocked(E_g_function function) {
    if (FuncUtil::GetFuncUnlocked(function)) return true;
    FuncUtil::FunctionIsCloseTip(function, true);
    return false;
}

/// What the player can do with another: look at him, follow or shield him, and what later features add.
class UI_PlayerInteractive final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_name", m_name);
        f.field("Alliance", Alliance);
        f.field("PlayerIcon", PlayerIcon);
        f.field("btn_Chat", btn_Chat);
        f.field("btn_PVP", btn_PVP);
        f.field("btn_InviteAlliance", btn_InviteAlliance);
        f.field("txt_Ignore", txt_Ignore);
        f.field("txt_Friend", txt_Friend);
        f.field("Btn_RemoveRecent", Btn_RemoveRecent);
        f.field("powershow", powershow);
        f.field("VIP", VIP);
        f.method("OnOpen", &UI_PlayerInteractive::OnOpen);
        f.method("OnClick_LookInfo", &UI_PlayerInteractive::OnClick_LookInfo);
        f.method("OnClick_PrivateChat", &UI_PlayerInteractive::OnClick_PrivateChat);
        f.method("OnClick_Friend", &UI_PlayerInteractive::OnClick_Friend);
        f.method("OnClick_Ingroe", &UI_PlayerInteractive::OnClick_Ingroe);
        f.method("OnClick_PVP", &UI_PlayerInteractive::OnClick_PVP);
        f.method("OnClick_InviteAlliance", &UI_PlayerInteractive::OnClick_InviteAlliance);
        f.method("OnClick_RemoveRecent", &UI_PlayerInteractive::OnClick_RemoveRecent);
    }

private:
    // Data of any other type matches neither cast and fills nothing.
    void OnOpen(const OpenData& data) {
        if (const auto* found = dynamic_cast<const Interactivedata*>(&data)) return openOn(*found);
        if (const auto* contact = dynamic_cast<const SocialRodata*>(&data)) return openOn(*contact);
    }

    /// A player who is no contact yet gets a fresh one, made from his record.
    void openOn(const Interactivedata& data) {
        // Both must be set before init, which takes the VIP level from _playerInfo when infoGiven_
        // is true.
        _playerInfo = data.player;
        infoGiven_ = true;
        // A known contact is used as it stands, so the buttons act on the object the social state
        // already holds.
        _role = social().roleOf(data.player.player_id.id);
        if (!_role) _role = std::make_shared<SocialRole>(data.player.player_id);
        btn_Chat->setActive(true);
        init(data.player.player_id.id, data.player.player_id.name, data.player);
    }

    void openOn(const SocialRodata& data) {
        _role = data.SocialRole;
        // Name, id and VIP level all come from the contact on this path, so init cannot run
        // without one.
        if (!_role) return;
        Btn_RemoveRecent->setActive(data.ShowRemoveRecent);
        btn_Chat->setActive(data.CanWhisper);
        init(_role->PlayerId(), _role->PlayerName(), data.player);
    }

    void init(uint32_t id, const std::string& name, const cs_player_info& record) {
        // Read before the next line overwrites _playerInfo. A popup opened on a contact takes the
        // level from the contact, not from the record that came with it.
        const uint8_t vip = infoGiven_ ? _playerInfo.player_id.vip : _role->PlayerVip();
        _playerInfo = record;
        VIP->setActive(!Edition::HideVIP);
        VIP->get<UI_PlayerVip>().Initialize(vip);
        playerId = id;
        powershow->Initialize("  " + std::to_string(record.player_id.power), UI_PowerShow::DescType::Power);
        PlayerIcon->Initialize(record.player_id);
        m_name->setPlainText(name);
        const cs_alliance_id& alliance = record.alliance_id;
        // A name or a nonzero id is enough to count as a member. With id 0 and an empty name, the
        // localised "no alliance" text goes into the format instead.
        const bool inAlliance = !alliance.name.empty() || alliance.id != 0;
        Alliance->formatWith("ui_playerInteractive_alliance",
                             {inAlliance ? alliance.name : Localization::findLocText("ui_playerPanel_noalliance")});
        btn_PVP->setActive(true);
        // OnClick_InviteAlliance calls the hook without a test of its own and relies on the button
        // being hidden while the hook is not filled.
        btn_InviteAlliance->setActive(SocialHooks::allianceInvite.filled());
        showButtonState();
    }

    // Needs playerId, so init sets that first and calls this at its end.
    void showButtonState() {
        _isMineFriend = social().HasRelation(playerId, cs_relation::followed);
        txt_Friend->setTranslateText(_isMineFriend ? "ui_social_btn_cancelbubby" : "ui_social_btn_addbubby");
        _isShield = social().HasRelation(playerId, cs_relation::shielded);
        txt_Ignore->setTranslateText(_isShield ? "ui_social_cell_btnRemoveBlacklist" : "ui_chat_shield");
    }

    void OnClick_LookInfo() {
        // Asks by id alone and so works without a contact. The callback captures nothing of this
        // popup, so it does not depend on the popup still being there when the answer comes.
        Profile::getPlayerShow(playerId, whileWaiting(onSuccess([](const cs_player_show& shown) {
                                   auto data = std::make_shared<PlayerRoleData>();
                                   data->otherPlayerInfo = shown;
                                   UIWindowMgr::open("UI_PlayerRole", data);
                               })));
    }

    /// The talk opens in the social window, and the player joins the recent talks.
    void OnClick_PrivateChat() {
        if (!unlocked(E_g_function::player_list_function_whisper) || !_role) return;
        // Closing comes before opening: with "UI_Social" on top, closeSelf would find that this
        // window is not the top one and leave it open.
        closeSelf();
        WhisperData data;
        data.Role = _role;
        data.Context = "UI_PlayerInteractive";
        UIWindowMgr::open("UI_Social", data);
    }

    void OnClick_Ingroe() {
        if (!unlocked(E_g_function::player_list_function_shield) || !_role) return;
        // The answer may come after the popup is gone, so the callback is bound to the life of
        // this component. A refusal leaves the popup open.
        auto answered = whileWaiting(onSuccess(whileAlive(this, [this] { closeSelf(); })));
        if (_isShield) {
            social().UnShieldRole(_role->PlayerId(), answered);
        } else {
            social().ShieldRole(_role->PlayerId(), answered);
        }
    }

    void OnClick_Friend() {
        if (!unlocked(E_g_function::player_list_function_friend) || !_role) return;
        auto answered = whileWaiting(onSuccess(whileAlive(this, [this] { closeSelf(); })));
        // The flag from the opening picks the opposite action: a player already followed is
        // unfollowed, any other is followed.
        if (_isMineFriend) {
            social().UnFollowRole(_role->PlayerId(), answered);
        } else {
            social().FollowRole(_role->PlayerId(), answered);
        }
    }

    /// Codes 0 and 1 are told by the duel itself.
    void OnClick_PVP() {
        // This check does not go through unlocked(), because a locked duel is told in a message
        // box and not by the function's own tip.
        if (!FuncUtil::GetFuncUnlocked(E_g_function::challenge)) {
            return UIDlgMgr::messageBox({}, "ui_common_function_not_open");
        }
        // The handler is not wrapped in onSuccess, so it sees the refusals and picks which to
        // tell. Code 1 stays silent, code 2 is told, and so is a refusal that carries no error
        // code.
        Challenge::current().RequestChallenge(playerId, whileWaiting([](const Verdict& verdict) {
                                                  if (!verdict.refused()) return;
                                                  const std::optional<cs_error> error = verdict.refusal().error();
                                                  if (!error || static_cast<int>(*error) >= 2) tell(verdict.refusal());
                                              }));
    }

    void OnClick_InviteAlliance() {
        SocialHooks::allianceInvite(
            _playerInfo, whileWaiting(onSuccess([] { UIDlgMgr::showMessage("ui_playerPanel_allianceInvited"); })));
    }

    void OnClick_RemoveRecent() {
        // Closes at once without waiting for an answer; without a contact, closing is all it does.
        if (_role) social().RemoveRoleFromRecent(_role, true, true);
        closeSelf();
    }

    /// An answer may come when another window is on top, which must stay.
    void closeSelf() {
        if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
    }

    Ref<UIText> m_name;
    Ref<UIText> Alliance;
    Ref<UI_PlayerIcon> PlayerIcon;
    Ref<Node> btn_Chat;
    Ref<Node> btn_PVP;
    Ref<Node> btn_InviteAlliance;
    Ref<UIText> txt_Ignore;
    Ref<UIText> txt_Friend;
    Ref<Node> Btn_RemoveRecent;
    Ref<UI_PowerShow> powershow;
    Ref<Node> VIP;

    // The id behind the relation checks, the profile request and the duel. The follow and shield
    // requests take theirs from _role.
    uint32_t playerId = 0;
    bool _isMineFriend = false;
    bool _isShield = false;
    // True when the popup was opened with a full player record, and not on a contact.
    bool infoGiven_ = false;
    // Empty until an opening supplies or makes a contact, so the handlers that use it test it
    // first.
    SocialState::RolePtr _role;
    cs_player_info _playerInfo;
};
LEGIONS_COMPONENT(UI_PlayerInteractive);

}  // namespace
}  // namespace legions
