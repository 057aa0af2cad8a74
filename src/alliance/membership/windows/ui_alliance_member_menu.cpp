// What the player may do with another member: the post actions, which his post may forbid, and the social ones.
#include <algorithm>

#include "alliance/membership/windows/alliance_open_data.h"
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_state.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/functions/func_util.h"
#include "player/identity/profile_operations.h"
#include "player/profile/player_role_data.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "social/contacts/social_role.h"
#include "social/contacts/social_state.h"
#include "social/windows/social_open_data.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/text/ui_text_style.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr Color allowed{1, 1, 1, 1};
constexpr Color grey{150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1};

SocialState& social() {
    return PlayerState::current().feature<SocialState>();
}

/// A quarter of the row's width to the left of its middle, kept on the screen.
void placeBesideRow(Node& body, Node& row) {
    const Rect rowBox = UiRect::of(row).worldBounds();
    const Rect bodyBox = UiRect::of(body).worldBounds();
    const Rect screen = UiRect::of(*body.parent()).worldBounds();
    const Vec2 half = bodyBox.size() / 2.0f;
    const Vec2 wanted{rowBox.center().x - 0.25f * rowBox.width, rowBox.center().y};
    const Vec2 kept{std::clamp(wanted.x, screen.x + half.x, std::max(screen.x + half.x, screen.xMax() - half.x)),
                    std::clamp(wanted.y, screen.y + half.y, std::max(screen.y + half.y, screen.yMax() - half.y))};
    const Vec2 move = kept - bodyBox.center();
    body.setPosition(body.position() + Vec3(move.x, move.y, 0));
}

bool unlocked(E_g_function function) {
    if (FuncUtil::GetFuncUnlocked(function)) return true;
    FuncUtil::FunctionIsCloseTip(function);
    return false;
}

class UI_AllianceMemberMenu final : public Component {
public:
    void describe(Fields& f) override {
        f.field("frame", m_Body);
        f.field("m_PlayerName", m_PlayerName);
        f.field("m_VIP", m_VIP);
        f.field("m_Lv", m_Lv);
        f.field("m_Power", m_Power);
        f.field("m_PlayerIcon", m_PlayerIcon);
        f.field("txt_Ignore", txt_Ignore);
        f.field("txt_Friend", txt_Friend);
        f.field("havefriend", havefriend);
        f.field("friend", friend_);
        f.field("m_TransferImage", m_TransferImage);
        f.field("m_RankUpImage", m_RankUpImage);
        f.field("m_RankDownImage", m_RankDownImage);
        f.field("m_KickImage", m_KickImage);
        f.method("OnOpen", &UI_AllianceMemberMenu::OnOpen);
        f.method("OnButtonRankUp", &UI_AllianceMemberMenu::OnButtonRankUp);
        f.method("OnButtonRankDown", &UI_AllianceMemberMenu::OnButtonRankDown);
        f.method("OnButtonKick", &UI_AllianceMemberMenu::OnButtonKick);
        f.method("OnButtonTransfer", &UI_AllianceMemberMenu::OnButtonTransfer);
        f.method("OnClick_LookInfo", &UI_AllianceMemberMenu::OnClick_LookInfo);
        f.method("OnClick_PrivateChat", &UI_AllianceMemberMenu::OnClick_PrivateChat);
        f.method("OnClick_Ingroe", &UI_AllianceMemberMenu::OnClick_Ingroe);
        f.method("OnClick_Friend", &UI_AllianceMemberMenu::OnClick_Friend);
    }

private:
    void OnOpen(const UI_AllianceMemberMenuData& data) {
        if (data.transform && m_Body) placeBesideRow(*m_Body, *data.transform);
        memberSta = data.sta;
        if (!memberSta) return;
        showMember();
        memberSta->eventUpdate.subscribe(this, [this](const std::shared_ptr<AllianceMember>&) { showMember(); });
        memberSta->allianceState().eventMemberLeave.subscribe(this, &UI_AllianceMemberMenu::memberLeft);
    }

    /// The member as the server tells him now: renamed, risen or grown stronger while the menu is open, say.
    void showMember() {
        const PlayerInfo player = memberSta->playerId();
        m_PlayerName->setPlainText(player.name());
        m_VIP->setPlainText(StringUtil::ToLocal("ui_vip_level", player.vip()));
        m_Lv->setPlainText(StringUtil::ToLocal("ui_alliance_memberMenu_level", player.level()));
        m_Power->Initialize(player.power(), UI_PowerShow::DescType::Power);
        m_PlayerIcon->initializeOther(player.raw());
        initButtonsState();
    }

    /// A menu of one who has left, or been expelled, offers nothing more: it closes, and says why unless the player
    /// expelled him from it.
    void memberLeft(const std::shared_ptr<AllianceMember>& member) {
        if (member != memberSta) return;
        if (!kickSent_)
            UIDlgMgr::showMessage("ui_alliance_memberMenu_left", true,
                                  {RichTextUtil::Inert(member->playerId().name())});
        UIWindowMgr::closeSelf(node());
    }

    void initButtonsState() {
        const AllianceState& alliance = memberSta->allianceState();
        m_TransferImage->setColor(alliance.mine() == alliance.chief() ? allowed : grey);
        m_KickImage->setColor(memberSta->canKick() ? allowed : grey);
        m_RankDownImage->setColor(memberSta->canDowngrade() ? allowed : grey);
        m_RankUpImage->setColor(memberSta->canUpgrade() == client_error::none ? allowed : grey);
        isMineFriend = social().HasRelation(memberSta->id(), cs_relation::followed);
        isShield = social().HasRelation(memberSta->id(), cs_relation::shielded);
        // A relation the player already has reads in its own look, so that undoing it stands apart from making it.
        txt_Friend->setTranslateText(isMineFriend ? "ui_social_btn_cancelbubby" : "ui_social_btn_addbubby");
        txt_Friend->setStyle(isMineFriend ? havefriend : friend_);
        txt_Ignore->setTranslateText(isShield ? "ui_social_cell_btnRemoveBlacklist" : "ui_chat_shield");
        txt_Ignore->setStyle(isShield ? havefriend : friend_);
    }

    /// The menu closes once the change is made; a refusal leaves it open under its words.
    auto closedWhenDone() {
        return whileWaiting(onSuccess([self = keep(this)] {
            if (UIWindowMgr::isSelfTop(self->node())) UIWindowMgr::close();
        }));
    }

    void OnButtonRankUp() { memberSta->upgrade(closedWhenDone()); }
    void OnButtonRankDown() { memberSta->downgrade(closedWhenDone()); }
    /// His leaving, told before the answer, is no news while the player's own expulsion of him is under way.
    void OnButtonKick() {
        kickSent_ = true;
        memberSta->kick(whileWaiting([self = keep(this)](const Verdict& verdict) {
            self->kickSent_ = false;
            if (legions::allowed(verdict) && UIWindowMgr::isSelfTop(self->node())) UIWindowMgr::close();
        }));
    }

    void OnButtonTransfer() {
        const AllianceState& alliance = memberSta->allianceState();
        if (alliance.mine() != alliance.chief()) return UIDlgMgr::showMessage("ui_alliance_transfer_error");
        const AskedOver asked(node());  // the menu closes once its member leaves
        UIDlgMgr::messageBoxYN(
            [member = memberSta](bool yes) {
                if (!yes) return;
                member->Transfer(toldAsAHandOver);
                UIWindowMgr::close();
            },
            "ui_alliance_transfer_tips");
    }

    /// The hand-over is sent without a waiting screen, the menu closed; its answer comes as a word either way, and a
    /// refusal in the hand-over's own, a common tip of the server being told by the session already.
    static void toldAsAHandOver(const Verdict& verdict) {
        if (verdict.done()) return UIDlgMgr::showMessage("ui_alliance_transfer_ok");
        if (!verdict.refusal().isCommonTip()) UIDlgMgr::showMessage("ui_alliance_transfer_error");
    }

    void OnClick_LookInfo() {
        Profile::getPlayerShow(memberSta->id(), whileWaiting(onSuccess([](const cs_player_show& shown) {
                                   auto data = std::make_shared<PlayerRoleData>();
                                   data->otherPlayerInfo = shown;
                                   UIWindowMgr::open("UI_PlayerRole", data);
                               })));
    }

    void OnClick_PrivateChat() {
        if (!unlocked(E_g_function::player_list_function_whisper)) return;
        UIWindowMgr::close();
        WhisperData data;
        data.Role = social().roleOf(memberSta->id());
        if (!data.Role) data.Role = std::make_shared<SocialRole>(memberSta->playerId().raw());
        data.Context = "UI_AllianceMemberMenu";
        UIWindowMgr::open("UI_Social", data);
    }

    void OnClick_Ingroe() {
        if (!unlocked(E_g_function::player_list_function_shield)) return;
        auto answered = whileWaiting(onSuccess([] { UIWindowMgr::close(); }));
        isShield ? social().UnShieldRole(memberSta->id(), answered) : social().ShieldRole(memberSta->id(), answered);
    }

    void OnClick_Friend() {
        if (!unlocked(E_g_function::player_list_function_friend)) return;
        auto answered = whileWaiting(onSuccess([] { UIWindowMgr::close(); }));
        isMineFriend ? social().UnFollowRole(memberSta->id(), answered)
                     : social().FollowRole(memberSta->id(), answered);
    }

    Ref<Node> m_Body;
    Ref<UIText> m_PlayerName;
    Ref<UIText> m_VIP;
    Ref<UIText> m_Lv;
    Ref<UI_PowerShow> m_Power;
    Ref<UI_PlayerIcon> m_PlayerIcon;
    Ref<UIText> txt_Ignore;
    Ref<UIText> txt_Friend;
    /// The captions' looks: for a relation the player has, and for one he has not.
    std::shared_ptr<UITextStyle> havefriend, friend_;
    Ref<Image> m_TransferImage;
    Ref<Image> m_RankUpImage;
    Ref<Image> m_RankDownImage;
    Ref<Image> m_KickImage;
    std::shared_ptr<AllianceMember> memberSta;
    bool isMineFriend = false;
    bool isShield = false;
    bool kickSent_ = false;
};
LEGIONS_COMPONENT(UI_AllianceMemberMenu);

}  // namespace
}  // namespace legions
