/*
 * Feeds the main screen's short list of recent chat lines and runs the buttons around it that open
 * the group chat, the friends' window and the chat settings. Messages arrive from the social
 * state, pass the channel's display setting and are drawn in pooled cells. The settings window and
 * the brief meet only in the stored setting: the toggles write it and the brief reads it as a
 * message comes in, so turning a channel off leaves the lines already drawn. The friends' button
 * instead listens to the hint tree and must drop its old subscriptions before it takes a new one.
 */
#include <optional>
#include <utility>

#include "core/config/setting_util.h"
#include "engine/object/node.h"
#include "social/chat/chat_msgs.h"
#include "social/chat/ui_group_chat.h"
#include "social/contacts/social_state.h"
#include "social/hints/interactive_hint.h"
#include "social/windows/social_open_data.h"
#include "tables/table_util.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/hints/hint_mgr.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Channel = cs_groupchat_channel;

SocialState& social() {
    return PlayerState::current().feature<SocialState>();
}

// The key ends in the enumerator's name, so renaming a channel in the enum loses the choice that a
// player stored under the old name.
std::string channelKey(Channel channel) {
    return SettingUtil::ChatBriefDisplayChannel + std::string(enumName(channel));
}

/// Every channel shows in the brief until the player turns it off.
bool briefShows(Channel channel) {
    // A missing key reads as 1, hence shown; a stored value other than 1 hides the channel.
    return SettingUtil::GetInt(channelKey(channel), 1) == 1;
}

/// The latest lines of the channels on the main screen; a tap opens the group chat. A channel's lines go when the
/// social state forgets them, as the alliance's when he leaves it or is expelled.
class UI_ChatBrief final : public Component {
public:
    // The most lines held at once: the 31st message reuses the cell of the first.
    static constexpr int cacheNum = 30;

    void describe(Fields& f) override {
        f.field("MsgCell", MsgCell);
        f.field("grid", grid);
        f.field("NoMsgTips", NoMsgTips);
        f.method("OnClick", &UI_ChatBrief::OnClick);
    }

private:
    /// A line of the brief, and the channel it was said on; none for a system line.
    struct Line {
        // Tested before use, as a cell can be gone while its line is still listed.
        Ref<UI_Chat_Msg> cell;
        std::optional<Channel> channel;
    };

    // The cached messages go in before the subscriptions, so older lines stand above newer ones.
    // The last refresh is needed when nothing was cached or shown, since GetMsg, which refreshes
    // too, has then not run.
    void onStart() override {
        for (const CastMsgPtr& msg : social().CacheManager->GetGroupCacheMsgs()) OnMessage(msg);
        social().OnGroupChatReceive.subscribe(this, [this](const CastMsgPtr& msg) { OnMessage(msg); });
        social().OnWorldMsgReceive.subscribe(this, [this](const SystemMsgPtr& msg) { OnMessage(*msg); });
        social().OnGroupMsgsForgotten.subscribe(this, [this](Channel channel) { forgetLines(channel); });
        RefreshTips();
    }

    // The setting is checked before GetMsg, because GetMsg may already give up the oldest line to
    // make room.
    void OnMessage(const CastMsgPtr& msg) {
        if (briefShows(msg->Channel())) GetMsg(msg->Channel()).InitBrief(msg);
    }

    // A system line is stored without a channel, so forgetLines never matches it, whichever
    // channel is forgotten.
    void OnMessage(const SocialSystemMsg& msg) {
        if (briefShows(Channel::system)) GetMsg(std::nullopt).InitBrief(msg);
    }

    /// The oldest line makes room for the newest, at the bottom.
    UI_Chat_Msg& GetMsg(std::optional<Channel> channel) {
        // Lines whose cells are gone leave first; otherwise they would count towards the limit,
        // and the front one could be reused without a cell.
        std::erase_if(_caches, [](const Line& line) { return !line.cell; });
        if (std::ssize(_caches) < cacheNum) {
            _caches.push_back({&addCell(*grid, *MsgCell), channel});
        } else {
            // Copied out before the erase, which would leave a reference to the front dangling.
            // Moving the node to the end keeps the grid in the order of the list, and the new
            // channel replaces the old one, or forgetting the old channel would remove the new
            // message.
            Line oldest = _caches.front();
            _caches.erase(_caches.begin());
            oldest.cell->node().moveToLast();
            oldest.channel = channel;
            _caches.push_back(oldest);
        }
        RefreshTips();
        return *_caches.back().cell;
    }

    // Destroys the cells of the channel along with their lines, and sweeps out lines of other
    // channels whose cells are already gone. The tip is refreshed after that, as the list may now
    // be empty.
    void forgetLines(Channel channel) {
        std::erase_if(_caches, [channel](const Line& line) {
            if (line.channel != channel) return !line.cell;
            if (line.cell) line.cell->node().destroy();
            return true;
        });
        RefreshTips();
    }

    void RefreshTips() { NoMsgTips->setActive(_caches.empty()); }

    void OnClick() { GroupChat::Show(); }

    Ref<UI_Chat_Msg> MsgCell;
    Ref<Node> grid;
    Ref<Node> NoMsgTips;
    // Oldest first, in the same order as the cells stand in the grid.
    std::vector<Line> _caches;
};
LEGIONS_COMPONENT(UI_ChatBrief);

/// Opens the group chat; on the alliance's channel when it is the alliance's button.
class UI_TipButton_GroupChat final : public Component {
public:
    void describe(Fields& f) override {
        f.field("isForceUnion", isForceUnion);
        f.method("OnClick", &UI_TipButton_GroupChat::OnClick);
    }

private:
    // Without a channel the panel keeps the tab it last had, or takes the world channel on its
    // first opening.
    void OnClick() {
        if (isForceUnion) return GroupChat::Show(Channel::union_);
        GroupChat::Show();
    }

    bool isForceUnion = false;
};
LEGIONS_COMPONENT(UI_TipButton_GroupChat);

class UI_TipButton_ChatSettings final : public Component {
public:
    void describe(Fields& f) override { f.method("OnClick", &UI_TipButton_ChatSettings::OnClick); }

private:
    void OnClick() { UIWindowMgr::open("UI_ChatSettings"); }
};
LEGIONS_COMPONENT(UI_TipButton_ChatSettings);

/// The friends' button: a letter while mail waits, else a bubble while whispers do. It opens what waits.
class UI_TipButton_Social final : public Component {
public:
    void describe(Fields& f) override {
        f.field("WhisperIcon", WhisperIcon);
        f.field("MailIcon", MailIcon);
        f.method("OnClick", &UI_TipButton_Social::OnClick);
    }

    // Can run again to bind to the present hint tree. The old listeners go first, while
    // _socialHint still points at the nodes they were put on. The icons are refreshed before the
    // early return, so that both are hidden when there is no hint tree.
    void ReInitialize() {
        RemoveListen();
        const Ref<HintMgr> hints = HintMgr::Instance();
        const auto top = hints ? hints->GetHintSystem<InteractiveHint>() : nullptr;
        _socialHint = top ? top->SocialSystem : nullptr;
        OnSocialHintStateChange();
        if (!_socialHint) return;
        // The parent and both children are watched, since the icons depend on the children's own
        // states. RemoveListen must name the same three nodes.
        for (HintSystem* node : {static_cast<HintSystem*>(_socialHint.get()), static_cast<HintSystem*>(whispers()),
                                 static_cast<HintSystem*>(_socialHint->MailSys.get())})
            node->OnHintStateChange.subscribe(this, [this] { OnSocialHintStateChange(); });
    }

private:
    void onStart() override { ReInitialize(); }
    void onDestroy() override { RemoveListen(); }

    WhisperHint* whispers() const { return _socialHint ? _socialHint->WhisperSys.get() : nullptr; }

    void RemoveListen() {
        if (!_socialHint) return;
        _socialHint->OnHintStateChange.unsubscribe(this);
        _socialHint->WhisperSys->OnHintStateChange.unsubscribe(this);
        _socialHint->MailSys->OnHintStateChange.unsubscribe(this);
    }

    // Mail wins: with both waiting only the letter shows, and the bubble appears once the mail
    // hint clears.
    void OnSocialHintStateChange() {
        const bool mail = _socialHint && _socialHint->MailSys->IsHint;
        const bool whisper = _socialHint && whispers()->IsHint;
        MailIcon->setActive(mail);
        WhisperIcon->setActive(whisper && !mail);
    }

    // Follows the icons' order, mail before whispers. When the whisper hint is on but no unread
    // sender is found, it falls through to the window without a chosen tab.
    void OnClick() {
        if (_socialHint && _socialHint->MailSys->IsHint) {
            SocialTabData data;
            data.TabType = SocialTab::mails;
            return UIWindowMgr::open("UI_Social", data);
        }
        if (whispers() && whispers()->IsHint) {
            if (auto first = whispers()->GetFirstNoReadRole()) {
                WhisperData data;
                data.Role = std::move(first);
                data.Context = "UI_TipButton_Social";
                return UIWindowMgr::open("UI_Social", data);
            }
        }
        UIWindowMgr::open("UI_Social");
    }

    Ref<Node> WhisperIcon;
    Ref<Node> MailIcon;
    // Shared ownership keeps the hint alive until RemoveListen has unsubscribed from it.
    std::shared_ptr<SocialHint> _socialHint;
};
LEGIONS_COMPONENT(UI_TipButton_Social);

/// Which channels the brief shows, the clearing of every talk, and the way to the blocked players.
class UI_ChatSettings final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ToggleCell", ToggleCell);
        f.field("ChatBriefShowMsgChannelContainer", container_);
        f.method("OnButtonClearAllCache", &UI_ChatSettings::OnButtonClearAllCache);
        f.method("OnButtonShields", &UI_ChatSettings::OnButtonShields);
    }

private:
    // The toggle gets its stored state before the subscription, so filling the window writes
    // nothing back. The handler captures the channel by value, because the loop variable is gone
    // by the time the player taps.
    void onStart() override {
        for (const Channel channel : {Channel::system, Channel::world, Channel::union_, Channel::hegemony}) {
            UIToggle& toggle = addCell(*container_, *ToggleCell);
            toggle.SetText(Localization::findLocText("ui_chatchannel_" + std::string(enumName(channel))));
            toggle.TryChangeCheckState(briefShows(channel), false);
            toggle.EventCheckedStateChanged.subscribe(
                this, [channel](bool shown) { SettingUtil::SetInt(channelKey(channel), shown ? 1 : 0); });
        }
    }

    void OnButtonClearAllCache() {
        UIDlgMgr::messageBoxYN(
            [](bool yes) {
                // The social state is looked up when the answer comes, not when the question is
                // asked.
                if (yes) social().CacheManager->ClearAllCache();
            },
            "ui_warning_clearAllCache");
    }

    void OnButtonShields() {
        SocialTabData data;
        data.TabType = SocialTab::shield;
        UIWindowMgr::open("UI_Social", data);
    }

    Ref<UIToggle> ToggleCell;
    Ref<Node> container_;
};
LEGIONS_COMPONENT(UI_ChatSettings);

}  // namespace
}  // namespace legions
