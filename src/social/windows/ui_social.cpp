/*
 * Shows the contacts window with its talk and mailbox, and routes the friend and mail functions to
 * it. OnOpen turns a request into a tab, or into a contact to talk with, and calls show, which
 * builds the tabs; a switch then goes through OnToggle to RefreshRoleList. Changes of relation and
 * of the recent talks run the same refresh, so the cells are rebuilt from SocialState, not
 * patched. `_curRole` ties the list to the talk and outlasts a switch of tabs unless the new
 * contact list is empty. Each cell follows its own contact's updates and polls the whisper hints
 * for its dot.
 */
#include "engine/object/node.h"
#include "player/functions/func_util.h"
#include "player/identity/profile_operations.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_player_vip.h"
#include "social/chat/ui_whisper.h"
#include "social/contacts/social_state.h"
#include "social/hints/interactive_hint.h"
#include "social/players/player_interactive_data.h"
#include "social/windows/social_open_data.h"
#include "town/town_hooks.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/hint_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using RolePtr = SocialState::RolePtr;

// Looked up at each call instead of being kept, so the code below works on whichever player state
// is current.
SocialState& social() {
    return PlayerState::current().feature<SocialState>();
}

void openMails() {
    SocialTabData data;
    data.TabType = SocialTab::mails;
    UIWindowMgr::open("UI_Social", data);
}

// Names the window without a tab, which leaves UI_Social to fall back to the recent contacts.
const FunctionRoute friendRoute(E_g_function::friend_, "UI_Social");
const FunctionRoute mailRoute(E_g_function::mail, &openMails);
// The town's hook and the function above share a name; this fills the one with the other, so that
// button and the mail function open the same tab.
const auto mailButton = TownHooks::openMails.fill(&openMails);

/// Whether a contact belongs on a tab of contacts.
bool listedOn(SocialTab tab, const SocialRole& role) {
    // The recent tab goes by the player's id in RecentRoles, whatever the relation, and the other
    // two by the relation alone. A friend with a recent talk is therefore listed on both recent
    // and follow.
    switch (tab) {
        case SocialTab::recent: return social().RecentRoles.Contains(role.PlayerId());
        case SocialTab::follow:
            return role.FirstRelation() == cs_relation::followed || role.FirstRelation() == cs_relation::friend_;
        case SocialTab::shield: return role.FirstRelation() == cs_relation::shielded;
        default: return false;
    }
}

// Null while there is no hint manager or no interactive hint; the cells then show no dot.
std::shared_ptr<WhisperHint> whisperHint() {
    const Ref<HintMgr> hints = HintMgr::Instance();
    const auto top = hints ? hints->GetHintSystem<InteractiveHint>() : nullptr;
    return top ? top->SocialSystem->WhisperSys : nullptr;
}

/// One contact: his head, name, level, VIP and relation, a dot for his unread whispers, and his popup.
class UI_Social_Role final : public Component {
public:
    void describe(Fields& f) override {
        f.field("PlayerIcon", PlayerIcon);
        f.field("PlayerName", PlayerName);
        f.field("PlayerLevel", PlayerLevel);
        f.field("RelationTag", RelationTag);
        f.field("VIPPanel", VIPPanel);
        f.field("SelectedBackground", SelectedBackground);
        f.field("DeselectedBackground", DeselectedBackground);
        f.field("HintIcon", HintIcon);
        f.method("OnClick", &UI_Social_Role::OnClick);
        f.method("OnClickDetails", &UI_Social_Role::OnClickDetails);
    }

    // `role` must not be null. A cell given another contact first leaves the old one's event,
    // while `role_` still points to him; otherwise his updates would go on redrawing this cell.
    void Initialize(RolePtr role, std::function<void(UI_Social_Role&)> pressed) {
        if (role_) role_->EventUpdate.unsubscribe(this);
        role_ = std::move(role);
        pressed_ = std::move(pressed);
        UpdateInfo();
        role_->EventUpdate.subscribe(this, [this] { UpdateInfo(); });
        _hintSystem = whisperHint();
    }

    // Changes the look only; which contact is chosen is kept by UI_Social.
    void Select(bool selected) {
        SelectedBackground->setActive(selected);
        DeselectedBackground->setActive(!selected);
    }

    const RolePtr& role() const { return role_; }

private:
    void UpdateInfo() {
        PlayerIcon->Initialize(role_->PlayerInfo());
        PlayerName->setPlainText(role_->PlayerName());
        PlayerLevel->setText(std::to_string(role_->PlayerLevel()));
        const cs_relation relation = role_->FirstRelation();
        // The tag's parent is switched, not the tag, so that what surrounds the text goes with it.
        // A contact of no relation has no text to look up either.
        RelationTag->node().parent()->setActive(relation != cs_relation::none);
        if (relation != cs_relation::none)
            RelationTag->setTranslateText("ui_social_relation_" + std::string(enumName(relation)));
        // Shown from VIP 1 on, and in an edition that hides VIP at no level.
        VIPPanel->setActive(!Edition::HideVIP && role_->PlayerVip() > 0);
        VIPPanel->get<UI_PlayerVip>().Initialize(role_->PlayerVip());
    }

    // The dot is polled every frame, as the cell subscribes to no hint event. An entry lights it
    // by its flag or its count: with IsHint false and HintNum 2 it is lit, with no entry it is
    // dark. The node is touched only on a change.
    void lateUpdate() override {
        const auto entry = _hintSystem && role_ ? _hintSystem->RoleHints.GetValueOrDefault(role_->PlayerId()) : nullptr;
        const bool lit = entry && (entry->IsHint || entry->HintNum > 0);
        if (HintIcon->activeSelf() != lit) HintIcon->setActive(lit);
    }

    void OnClick() {
        if (pressed_) pressed_(*this);
    }

    /// The recent list may lose a contact of no relation from there.
    void OnClickDetails() {
        // The answer comes later, when this cell may be refilled or destroyed, so the callback
        // holds the contact himself and not the cell. The relation is likewise read when the
        // answer arrives.
        const RolePtr role = role_;
        Profile::GetPlayerInfo(role->PlayerId(), whileWaiting(onSuccess([role](const cs_player_info& info) {
                                   SocialRodata data;
                                   data.SocialRole = role;
                                   data.player = info;
                                   data.ShowRemoveRecent = role->FirstRelation() == cs_relation::none;
                                   UIWindowMgr::open("UI_PlayerInteractive", data);
                               })));
    }

    // The contact is shared and can outlive the cell; his event would otherwise call into a
    // destroyed one.
    void onDestroy() override {
        if (role_) role_->EventUpdate.unsubscribe(this);
    }

    Ref<UI_PlayerIcon> PlayerIcon;
    Ref<UIText> PlayerName;
    Ref<UIText> PlayerLevel;
    Ref<UIText> RelationTag;
    Ref<Node> VIPPanel;
    Ref<Node> SelectedBackground;
    Ref<Node> DeselectedBackground;
    Ref<Node> HintIcon;
    RolePtr role_;
    std::shared_ptr<WhisperHint> _hintSystem;
    std::function<void(UI_Social_Role&)> pressed_;
};
LEGIONS_COMPONENT(UI_Social_Role);

/// The player's contacts on three tabs, recent, followed and blocked, beside the talk with the chosen one; and the
/// mailbox on a fourth.
class UI_Social final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ToggleContainer", tabs_);
        f.field("ContactsPage", contactsPage_);
        f.field("MailPage", mailPage_);
        f.field("RoleCell", RoleCell);
        f.field("roles", rolesList_);
        f.field("Whisper", Whisper);
        f.field("NothingText", NothingText);
        f.method("OnOpen", &UI_Social::OnOpen);
    }

private:
    // Serves a window that starts without OnOpen. If OnOpen came first, showing the recent tab
    // here would undo its choice.
    void onStart() override {
        if (!opened_) show(SocialTab::recent);
    }

    // Takes the common base and tells the request by its actual type; data of another type opens
    // the recent tab.
    void OnOpen(const OpenData& data) {
        opened_ = true;
        if (const auto* tab = dynamic_cast<const SocialTabData*>(&data)) return show(tab->TabType);
        if (const auto* whisper = dynamic_cast<const WhisperData*>(&data)) return showTalk(*whisper);
        show(SocialTab::recent);
    }

    void showTalk(const WhisperData& data) {
        // A contact who cannot join the recent talks has no talk to show, so the window logs the
        // context and closes.
        if (!social().TryAddRoleToRecent(data.Role, true)) {
            logError("error code : 1 , param : {}", data.Context);
            return UIWindowMgr::close();
        }
        // Takes SocialState's own object for the player instead of the caller's. It is set before
        // show, because the refresh picks the first contact only when none is chosen yet.
        _curRole = social().roleOf(data.Role->PlayerId());
        show(SocialTab::recent);
    }

    void show(SocialTab first) {
        subscribe();
        std::vector<UIToggleContainer::Tab> tabs;
        // The order has to match SocialTab, whose value serves as the index of the first tab:
        // recent 0, follow 1, shield 2, and mails, added last, 3.
        for (const SocialTab tab : {SocialTab::recent, SocialTab::follow, SocialTab::shield}) {
            // These tabs name no page of their own: they share the contacts page, which OnToggle
            // shows and refills.
            tabs.push_back({"ui_social_toggle_" + std::string(enumName(tab)), {}, [this, tab] { OnToggle(tab); }});
        }
        tabs.push_back({"ui_social_toggle_mails", mailPage_, [this] { OnToggle(SocialTab::mails); }});
        tabs_->showTabs(tabs, static_cast<int>(first));
    }

    // All six events lead to a full refresh, whoever the contact is. show can run more than once
    // on a window, hence replace and not another subscription.
    void subscribe() {
        SocialState& state = social();
        for (auto* event : {&state.OnFollowed, &state.OnUnFollowed, &state.OnShielded, &state.OnUnShielded,
                            &state.OnRecentRoleAdd, &state.OnRecentRoleRemove})
            event->replace(this, [this](const RolePtr&) { RefreshRoleList(); });
    }

    void OnToggle(SocialTab tab) {
        _curTab = tab;
        contactsPage_->setActive(tab != SocialTab::mails);
        // The refresh that otherwise decides on this text is skipped for the mailbox, so it is
        // hidden here.
        if (tab == SocialTab::mails) return NothingText->setActive(false);
        RefreshRoleList();
    }

    void RefreshRoleList() {
        // Events still arrive while the mailbox is open. Nothing is lost by ignoring them, as
        // switching back to a contacts tab refreshes the list.
        if (_curTab == SocialTab::mails) return;
        _roles = social().Roles.FindAllValues([this](const RolePtr& role) { return role && listedOn(_curTab, *role); });
        // A chosen contact stays chosen even if this tab does not list him: his talk remains open
        // and no cell is marked.
        if (_roles.empty()) {
            _curRole = nullptr;
        } else if (!_curRole) {
            _curRole = _roles.front();
        }
        WhisperRole(_curRole);
        fillCells();
        NothingText->setActive(_roles.empty());
        if (_roles.empty()) NothingText->setTranslateText("ui_social_nothing_" + std::string(enumName(_curTab)));
    }

    void fillCells() {
        clearCells(*rolesList_, RoleCell->node());
        for (const RolePtr& role : _roles) {
            UI_Social_Role& cell = addCell(*rolesList_, *RoleCell);
            cell.Initialize(role, [this](UI_Social_Role& pressed) { OnRoleClick(pressed); });
            // Compared by id, so the mark does not depend on both pointers being the same object.
            cell.Select(_curRole && _curRole->PlayerId() == role->PlayerId());
        }
    }

    // Only moves the mark between the existing cells. Refilling the list here would clear away the
    // pressed cell while its own click is still running.
    void OnRoleClick(UI_Social_Role& cell) {
        for (Node* other : rolesList_->children())
            if (const Ref<UI_Social_Role> each = other->find<UI_Social_Role>()) each->Select(each.get() == &cell);
        WhisperRole(cell.role());
    }

    // The one place that sets the talk to match the choice; null hides the talk, and the whisper
    // panel is never given a null contact.
    void WhisperRole(const RolePtr& role) {
        _curRole = role;
        Whisper->node().setActive(role != nullptr);
        if (role) Whisper->Initialize(role);
    }

    Ref<UIToggleContainer> tabs_;
    Ref<Node> contactsPage_;
    Ref<Node> mailPage_;
    Ref<UI_Social_Role> RoleCell;
    Ref<Node> rolesList_;
    Ref<UI_Whisper> Whisper;
    Ref<UIText> NothingText;
    SocialTab _curTab = SocialTab::recent;
    std::vector<RolePtr> _roles;
    RolePtr _curRole;
    bool opened_ = false;
};
LEGIONS_COMPONENT(UI_Social);

}  // namespace
}  // namespace legions
