/*
 * Runs the sliding group chat panel: a message list for each of four channels, the tabs between
 * them and the sending of what the input hands over. Messages come from the social state, first
 * its cache and then its events, and are sorted into lists by channel. The chosen tab decides
 * where a message is sent and which of the input, tips and settings show, all of it settled in
 * RefreshTips. Other code reaches the panel through the GroupChat functions or the window hook,
 * both of which go by the one instance that onCreate sets.
 */
#include "social/chat/ui_group_chat.h"

#include <map>

#include "engine/object/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "player/state/group_chat_level.h"
#include "social/chat/chat_msgs.h"
#include "social/chat/ui_chat_input.h"
#include "social/contacts/social_state.h"
#include "social/social_hooks.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/interface_panel.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/adapt/safe_area.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

using Channel = cs_groupchat_channel;

// A count of 99 is written out; 100 becomes "99+".
constexpr int kMostUnreadShown = 99;

SocialState& social() {
    return PlayerState::current().feature<SocialState>();
}

// An unfilled hook counts as having no alliance.
bool hasAlliance() {
    return SocialHooks::hasAlliance.filled() && SocialHooks::hasAlliance();
}

/// A player channel: the player's own messages on the right. A lock keeps the view where it is, and counts what
/// arrives meanwhile.
class UI_GroupChat_NormalMsgs final : public UI_ChatMsgs {
public:
    void describe(Fields& f) override {
        UI_ChatMsgs::describe(f);
        f.field("MineMsgPrefab", MineMsgPrefab);
        f.field("OtherMsgPrefab", OtherMsgPrefab);
        f.field("LockToggle", LockToggle);
        f.field("UnreadPne", UnreadPne);
        f.field("UnreadNumText", UnreadNumText);
        f.method("GotoUnread", &UI_GroupChat_NormalMsgs::GotoUnread);
    }

    void ResetToDefault() override {
        UI_ChatMsgs::ResetToDefault();
        _unReadNum = 0;
        if (UnreadPne) UnreadPne->setActive(false);
    }

    // Counts only while the view is locked, the player's own messages included.
    void AddMsg(std::shared_ptr<SocialMsg> msg) override {
        UI_ChatMsgs::AddMsg(std::move(msg));
        if (Locking) {
            ++_unReadNum;
            RefreshUnread();
        }
    }

private:
    void onStart() override {
        LockToggle->onValueChanged.subscribe(this, [this](bool locked) { ToggleLock(locked); });
        RefreshUnread();
    }

    // The cast to a reference throws on a message of another type, so this list must be given
    // player messages only; it also bears out the static cast below. The sender's id picks the
    // prefab.
    Node& GetCellView(const std::shared_ptr<SocialMsg>& msg) override {
        const auto& cast = dynamic_cast<const SocialCastMsg&>(*msg);
        const bool mine = cast.record().sender.id == PlayerState::current().playerId();
        UI_Chat_Msg& cell = addCell(*content, mine ? *MineMsgPrefab : *OtherMsgPrefab);
        cell.Initialize(std::static_pointer_cast<SocialCastMsg>(msg), chatType);
        return cell.node();
    }

    // Position 0 is the bottom of the list, with a small margin for the float. Unlocking at 0.004
    // clears the count, as the newest lines are in view; unlocking at 0.2 keeps it, so the way to
    // the unread lines stays on offer.
    void ToggleLock(bool locked) {
        Locking = locked;
        if (!locked && Scroller->verticalNormalizedPosition() <= 0.005f) _unReadNum = 0;
        RefreshUnread();
    }

    // The toggle is switched silently because ToggleLock would judge the position before the
    // scroll; hence the flag and the count are set here by hand.
    void GotoUnread() {
        LockToggle->setOnSilently(false);
        Locking = false;
        Scroller->setVerticalNormalizedPosition(0);
        _unReadNum = 0;
        RefreshUnread();
    }

    /// A list that fits its view has nothing to lock.
    bool IsLockValid() { return Scroller->visibleFraction(AxisY) < 1; }

    // While the list fits its view the notice is hidden, but the count is kept and can show again
    // once the list outgrows the view.
    void RefreshUnread() {
        if (!IsLockValid()) return UnreadPne->setActive(false);
        UnreadPne->setActive(_unReadNum != 0);
        const std::string count = _unReadNum > kMostUnreadShown ? "99+" : std::to_string(_unReadNum);
        UnreadNumText->format("ui_groupchat_unreadtips", count);
    }

    Ref<UI_Chat_Msg> MineMsgPrefab;
    Ref<UI_Chat_Msg> OtherMsgPrefab;
    Ref<Toggle> LockToggle;
    Ref<Node> UnreadPne;
    Ref<UIText> UnreadNumText;
    uint32_t _unReadNum = 0;
};
LEGIONS_COMPONENT(UI_GroupChat_NormalMsgs);

/// The system channel: announcements and barrages, one line each.
class UI_GroupChat_SystemMsgs final : public UI_ChatMsgs {
public:
    void describe(Fields& f) override {
        UI_ChatMsgs::describe(f);
        f.field("SystemMsgPrefab", SystemMsgPrefab);
    }

private:
    // Takes system messages only; another type makes the cast throw.
    Node& GetCellView(const std::shared_ptr<SocialMsg>& msg) override {
        UI_Chat_Msg& cell = addCell(*content, *SystemMsgPrefab);
        cell.Initialize(dynamic_cast<const SocialSystemMsg&>(*msg));
        return cell.node();
    }

    Ref<UI_Chat_Msg> SystemMsgPrefab;
};
LEGIONS_COMPONENT(UI_GroupChat_SystemMsgs);

// Declared ahead so that the instance can stand before the class whose onCreate sets it.
class UI_GroupChat;
Ref<UI_GroupChat> instance;

/// The panel: a tab a channel, the input on the player channels and the chat settings on the system one.
class UI_GroupChat final : public Component, public windowHooks::GroupChatPanel, public IChat {
public:
    void describe(Fields& f) override {
        f.field("ChatInput", ChatInput);
        f.field("ShrinkDur", ShrinkDur);
        f.field("NoUnionTips", NoUnionTips);
        f.field("SettingsPne", SettingsPne);
        f.field("NoMsgTips", NoMsgTips);
        f.field("Panel", panel_);
        f.field("toggleContainer", toggleContainer);
        f.field("systemMsgs", systemMsgs_);
        f.field("worldMsgs", worldMsgs_);
        f.field("unionMsgs", unionMsgs_);
        f.field("hegemonyMsgs", hegemonyMsgs_);
        f.method("Hide", &UI_GroupChat::Hide);
    }

    // Can be called while the panel is already open, to raise it or change its tab. The running
    // slide is killed first, or two tweens would pull at the same coordinate. The channel is used
    // when asked for and on the first opening; later openings keep the last tab.
    void Show(bool changeChannel, Channel channel) {
        if (const Ref<UIWindowMgr> windows = UIWindowMgr::inst())
            UpdateSortingOrder(windows->GetGroupChatSortingOrder());
        UpdateShowing(true);
        slide_.kill();
        slide_ =
            tweenAnchoredPosition(UiRect::of(*panel_), AxisX, SafeArea::PaddingLeft(), ShrinkDur).ease(Ease::OutExpo);
        if (changeChannel || isNoneChannel) {
            isNoneChannel = false;
            SwitchChannel(channel);
        }
    }

    Channel current() const { return curChannel; }

    // The early return keeps a second call from giving back the sorting order twice. The panel
    // counts as hidden at once, though it is still sliding out: a panel 600 wide ends at -600, the
    // place where onStart first put it.
    void Hide() override {
        if (!IsShowing) return;
        UpdateShowing(false);
        if (const Ref<UIWindowMgr> windows = UIWindowMgr::inst()) windows->ReleaseSortingOrder();
        slide_.kill();
        const float width = UiRect::of(*panel_).size().x;
        slide_ =
            tweenAnchoredPosition(UiRect::of(*panel_), AxisX, -width, ShrinkDur).ease(Ease::InOutBack).delay(0.05f);
    }

    int GetSortingOrder() const override { return node().get<Canvas>().sortingOrder(); }
    void UpdateSortingOrder(int order) override { node().get<Canvas>().setSortingOrder(order); }
    bool isShowing() const override { return IsShowing; }

    /// The mute is told first, before the panel's own check of the level, though the state checks it again.
    void SendText(const std::string&, const std::string& formatted, cs_chat_link_type linkType,
                  const Bytes* linkObject) override {
        if (social().canSendGroupMsg() == SocialState::E_CanSendGroupMsg::Mute)
            return UIDlgMgr::showMessage("ui_failTips_groupchatmute");
        if (PlayerState::current().level() < kGroupChatLevel)
            return UIDlgMgr::showMessage("ui_failTips_groupchat_needPlayerlevel");
        // Goes to the channel of the tab open at this moment. Nothing is added to the list on
        // success; lines come in only through the social state's cache and its receive events.
        social().SendGroupMsg(formatted, linkType, linkObject, curChannel, whileWaiting(onSuccess([] {})));
    }

    bool IsShowing = false;
    // In seconds, for the slide in and the slide out alike; the described field can replace the
    // default.
    float ShrinkDur = 0.5f;

private:
    void onCreate() override { instance = this; }

    // The map of lists is filled first, as the tabs, Initialize and RefreshTips all read it. The
    // panel is then put just beyond the left edge, one panel width out.
    void onStart() override {
        lists_ = {{Channel::system, systemMsgs_},
                  {Channel::world, worldMsgs_},
                  {Channel::union_, unionMsgs_},
                  {Channel::hegemony, hegemonyMsgs_}};
        ChatInput->Initialize(*this);
        UiRect::of(*panel_).setAnchoredPosition(AxisX, -UiRect::of(*panel_).size().x);
        // The map yields the channels in the order of their enum values, and the container is
        // addressed by that same value here, in lateUpdate and in SwitchChannel. A new channel has
        // to keep the two in step.
        std::vector<UIToggleContainer::Tab> tabs;
        for (const auto& [channel, list] : lists_)
            tabs.push_back({"ui_chatchannel_" + std::string(enumName(channel)), list->node(),
                            [this, channel] { OnToggle(channel); }});
        toggleContainer->showTabs(tabs, static_cast<int>(curChannel));
        Initialize();
    }

    // The lists learn their chat type before messages go in, since the cells are built with it.
    // Cached messages come before the subscriptions, which keeps the older ones on top.
    void Initialize() {
        for (const auto& [channel, list] : lists_) list->Initialize(ChatType::Group);
        for (const CastMsgPtr& msg : social().CacheManager->GetGroupCacheMsgs()) AddGroupMsg(msg);
        social().OnGroupChatReceive.subscribe(this, [this](const CastMsgPtr& msg) { AddGroupMsg(msg); });
        social().OnWorldMsgReceive.subscribe(this, [this](const SystemMsgPtr& msg) { AddSystemMsg(msg); });
        social().OnGroupMsgsForgotten.subscribe(this, [this](Channel channel) { ForgetMsgs(channel); });
    }

    /// A player's message never goes to the system channel, whose lines are the client's own.
    void AddGroupMsg(const CastMsgPtr& msg) {
        // A channel without a list is ignored instead of gaining an empty entry, as indexing the
        // map would do.
        const auto list = lists_.find(msg->Channel());
        if (list == lists_.end() || msg->Channel() == Channel::system) return;
        list->second->AddMsg(msg);
        RefreshTips();
    }

    // The only way into the system list, since AddGroupMsg turns that channel away.
    void AddSystemMsg(const SystemMsgPtr& msg) {
        systemMsgs_->AddMsg(msg);
        RefreshTips();
    }

    /// A channel that is no longer his: the alliance's tab of one who has left it shows nothing of it, nor once he
    /// joins another.
    void ForgetMsgs(Channel channel) {
        // Refreshed afterwards, because the open tab may just have become empty and then needs its
        // tip.
        if (const auto list = lists_.find(channel); list != lists_.end()) list->second->Clear();
        RefreshTips();
    }

    // Polls membership each frame and touches the nodes only when something differs. When the
    // hegemony ends while its tab is open, the panel moves to the world channel, so the player is
    // not left on a tab that has just been hidden.
    void lateUpdate() override {
        // An alliance founded, joined or left while the panel lives shows or hides the union channel's input at once.
        if (const bool inAlliance = hasAlliance(); inAlliance != inAlliance_) {
            inAlliance_ = inAlliance;
            RefreshTips();
        }
        const bool hegemony = SocialHooks::inHegemony();
        if (UIToggle* tab = toggleContainer->GetOne(static_cast<int>(Channel::hegemony)))
            if (tab->node().activeSelf() != hegemony) tab->node().setActive(hegemony);
        if (!hegemony && curChannel == Channel::hegemony) SwitchChannel(Channel::world);
    }

    // Does not set curChannel itself: the checked tab calls OnToggle, which does, so taps and
    // calls from code take the same path.
    void SwitchChannel(Channel channel) { toggleContainer->SetChecked(static_cast<int>(channel), true); }

    void OnToggle(Channel channel) {
        curChannel = channel;
        RefreshTips();
    }

    // The world and hegemony tabs show the input; the alliance tab shows it to members and a tip
    // to others; the system tab shows the settings instead. It also stores the membership it used,
    // so lateUpdate does not refresh again for the same change. The map must already hold the
    // current channel, as at throws otherwise.
    void RefreshTips() {
        const bool system = curChannel == Channel::system;
        const bool union_ = curChannel == Channel::union_;
        const bool inAlliance = inAlliance_ = hasAlliance();
        ChatInput->node().setActive(!system && (!union_ || inAlliance));
        NoUnionTips->setActive(union_ && !inAlliance);
        SettingsPne->setActive(system);
        NoMsgTips->setActive(lists_.at(curChannel)->MsgCount() == 0);
    }

    // Tells every list, not just the one on the open tab.
    void UpdateShowing(bool showing) {
        IsShowing = showing;
        for (const auto& [channel, list] : lists_) list->SetShowing(showing);
    }

    Ref<UI_ChatInput> ChatInput;
    Ref<Node> NoUnionTips;
    Ref<Node> SettingsPne;
    Ref<Node> NoMsgTips;
    Ref<Node> panel_;
    Ref<UIToggleContainer> toggleContainer;
    Ref<UI_ChatMsgs> systemMsgs_;
    Ref<UI_ChatMsgs> worldMsgs_;
    Ref<UI_ChatMsgs> unionMsgs_;
    Ref<UI_ChatMsgs> hegemonyMsgs_;
    std::map<Channel, Ref<UI_ChatMsgs>> lists_;
    Tween slide_;
    // True until the first opening, which has to choose a tab even when the caller names none.
    bool isNoneChannel = true;
    Channel curChannel = Channel::world;
    // The membership that the last refresh was drawn with; lateUpdate compares against it.
    bool inAlliance_ = false;
};
LEGIONS_COMPONENT(UI_GroupChat);

const InterfacePanel panel(InterfacePanel::Host::Main, "UI_GroupChat");
// Asks for the instance at each call, so the hook gives null until the panel has been created.
const auto chatPanel = windowHooks::groupChat.fill([]() -> windowHooks::GroupChatPanel* { return instance.get(); });

}  // namespace

namespace GroupChat {

// The world channel matters only on the first opening; after that the panel stays on its last tab.
// Without a panel the call does nothing.
void Show() {
    if (instance) instance->Show(false, Channel::world);
}

void Show(cs_groupchat_channel channel) {
    if (instance) instance->Show(true, channel);
}

// False as well while no panel exists.
bool IsShowing() {
    return instance && instance->IsShowing;
}

}  // namespace GroupChat
}  // namespace legions
