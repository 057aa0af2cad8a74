/*
 * Fills single chat lines from player and system messages, and keeps the capped list that such
 * lines stand in. A line remembers its player message in _msg, from which later taps on the icon
 * or a link are answered; a system message clears it, so those taps do nothing. The list stores
 * each message at once but builds cells only while Showing, and SetShowing catches up. Cells and
 * messages are matched by index from the oldest on, so both must lose their front together.
 */
#include "social/chat/chat_msgs.h"

#include "base/text/date_time.h"
#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "engine/object/node.h"
#include "engine/routines/routine.h"
#include "engine/text/rich_label.h"
#include "engine/ui/controls/scroll_view.h"
#include "player/identity/player_info.h"
#include "player/identity/profile_operations.h"
#include "player/widgets/ui_player_icon.h"
#include "social/contacts/social_state.h"
#include "social/players/player_interactive_data.h"
#include "tables/table_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr const char* kSenderColor = "#E6FF00";

/// The popup on a sender, with whispering; the recent list is not where he was found.
void openSender(const std::shared_ptr<SocialRole>& sender, const cs_player_info& info) {
    SocialRodata data;
    data.SocialRole = sender;
    data.player = info;
    data.CanWhisper = true;
    UIWindowMgr::open("UI_PlayerInteractive", data);
}

// Prefers the contact the player already has, so that the popup works on that object rather than
// on the one made for the message.
std::shared_ptr<SocialRole> contactOrNew(const SocialCastMsg& msg) {
    const auto known = PlayerState::current().feature<SocialState>().roleOf(msg.record().sender.id);
    return known ? known : msg.Sender;
}

}  // namespace

LEGIONS_COMPONENT(UI_Chat_Msg);

void UI_Chat_Msg::describe(Fields& f) {
    // The brief and the system lines show only some of these.
    f.optional("ChannelText", ChannelText);
    f.field("Content", Content);
    f.optional("GroupChatPne", GroupChatPne);
    f.optional("LevelText", LevelText);
    f.optional("PlayerIcon", PlayerIcon);
    f.optional("PlayerName", PlayerName);
    f.optional("TimeText", TimeText);
    f.optional("VIPNumText", VIPNumText);
    f.optional("VIPPne", VIPPne);
    f.optional("WhisperPne", WhisperPne);
    f.method("OnClickPlayerHeadIcon", &UI_Chat_Msg::OnClickPlayerHeadIcon);
}

void UI_Chat_Msg::onStart() {
    if (!Content) return;
    // Only a Content with a rich label reports taps on links.
    if (const Ref<RichLabel> rich = Content->tmp())
        rich->onLink.subscribe(this, [this](const std::string& link) { EventClickLink(link); });
}

bool UI_Chat_Msg::IsMine() const {
    return _msg && _msg->record().sender.id == PlayerState::current().playerId();
}

// The text key is built from the enumerator's name, so renaming a channel's enumerator changes the
// key that is looked up.
std::string UI_Chat_Msg::GetChannel(cs_groupchat_channel channel) {
    return StringUtil::ToLocal("ui_chatchannel_" + std::string(enumName(channel)));
}

std::string UI_Chat_Msg::GetChannelColor(cs_groupchat_channel channel) {
    if (channel == cs_groupchat_channel::system) return "#00b8df";
    if (channel == cs_groupchat_channel::union_) return "#f244cf";
    return "#c35c00";
}

/// The typed tags become emoji and the link; anything else in the text or the name stays inert.
std::string UI_Chat_Msg::renderedText() const {
    const Bytes& link = _msg->LinkBytes();
    return RichTextUtil::ParseChatTag(_msg->Content(), LinkPayload(link.data(), link.size()),
                                      _msg->record().sender.name, false);
}

void UI_Chat_Msg::Initialize(const CastMsgPtr& msg, ChatType chatType, bool loadPlayerIcon) {
    _chatType = chatType;
    // Set before the icon and the text, which both read it.
    _msg = msg;
    if (loadPlayerIcon) LoadPlayerIcon();
    Content->setMarkup(renderedText());
    const cs_player_id& sender = msg->record().sender;
    const bool group = chatType == ChatType::Group;
    if (GroupChatPne) GroupChatPne->setActive(group);
    if (WhisperPne) WhisperPne->setActive(!group);
    // PlayerName stands for the whole group layout: a line that has it must also have VIPPne,
    // VIPNumText and ChannelText, which are used here without a test. A group line without it
    // shows the bare level if it has LevelText.
    if (group && PlayerName) {
        PlayerName->setPlainText(StringUtil::ToLocal("ui_groupchat_playername", sender.level, sender.name));
        VIPPne->setActive(!Edition::HideVIP && sender.vip > 0);
        VIPNumText->setText(StringUtil::ToLocal("ui_common_vipname", sender.vip));
        ChannelText->setText(GetChannel(msg->Channel()));
    } else if (LevelText) {
        LevelText->setText(std::to_string(sender.level));
    }
    if (TimeText) TimeText->setText(msg->STS().tsTimeStr());
}

void UI_Chat_Msg::Initialize(const SocialSystemMsg& msg) {
    _msg.reset();
    if (ChannelText) ChannelText->setText(StringUtil::ToLocal("ui_chatchannel_" + std::string(enumName(msg.Type))));
    // A barrage is text that a player wrote, so it is shown as it is; the other system messages
    // may carry markup.
    if (msg.Type == SocialSystemMsg::SystemMsgType::barrage) return Content->setPlainText(msg.Content());
    Content->setMarkup(msg.Content());
}

void UI_Chat_Msg::InitBrief(const CastMsgPtr& msg) {
    _msg = msg;
    const std::string channel =
        StringUtil::ToColor("[" + GetChannel(msg->Channel()) + "]\u00a0", GetChannelColor(msg->Channel()));
    // The name goes into markup here, so Inert keeps tags typed in it from taking effect.
    const std::string sender = StringUtil::ToColor(RichTextUtil::Inert(msg->record().sender.name) + ":", kSenderColor);
    Content->setMarkup(channel + sender + renderedText());
}

void UI_Chat_Msg::InitBrief(const SocialSystemMsg& msg) {
    _msg.reset();
    const std::string channel = "[" + StringUtil::ToLocal("ui_chatchannel_" + std::string(enumName(msg.Type))) + "]";
    // One markup string holds the channel and the text, so a barrage cannot be set as plain text
    // as in the full form and is made inert instead.
    const bool players = msg.Type == SocialSystemMsg::SystemMsgType::barrage;
    Content->setMarkup(StringUtil::ToColor(channel + "\u00a0", GetChannelColor(cs_groupchat_channel::system)) +
                       (players ? RichTextUtil::Inert(msg.Content()) : msg.Content()));
}

void UI_Chat_Msg::LoadPlayerIcon() {
    if (!PlayerIcon || !_msg) return;
    if (IsMine()) return PlayerIcon->initializeSelf();
    PlayerIcon->initializeOther(_msg->record().sender);
}

void UI_Chat_Msg::OnClickPlayerHeadIcon() {
    if (!_msg) return;
    const auto sender = contactOrNew(*_msg);
    // The callback captures the sender and not this line, which may have been dropped from the
    // list by the time the answer comes.
    Profile::GetPlayerInfo(_msg->record().sender.id,
                           whileWaiting(onSuccess([sender](const cs_player_info& info) { openSender(sender, info); })));
}

/// An unknown link does nothing.
void UI_Chat_Msg::EventClickLink(const std::string& linkId) {
    if (!_msg) return;
    if (linkId.starts_with("PlayerId")) {
        // For the reader's own message the popup is filled from the local player info, without a
        // request.
        if (IsMine()) openSender(contactOrNew(*_msg), {.player_id = PlayerState::current().playerInfo().raw()});
        return;
    }
    const Bytes& link = _msg->LinkBytes();
    ChatLinkKind::open(linkId, LinkPayload(link.data(), link.size()), node());
}

LEGIONS_COMPONENT(UI_Chat_TimeStamp);

void UI_Chat_TimeStamp::describe(Fields& f) {
    f.field("TimeStampText", TimeStampText);
}

void UI_Chat_TimeStamp::Initialize(uint64_t seconds) {
    const DateTime local = DateTime::localFromUnix(static_cast<int64_t>(seconds));
    TimeStampText->setText(clockText(local.hour, local.minute));
}

// 13:07 gives "13:07", 9:30 gives "9:30", and five past midnight gives "05".
std::string UI_Chat_TimeStamp::clockText(int hour, int minute) {
    const std::string minutes = (minute < 10 ? "0" : "") + std::to_string(minute);
    return hour >= 1 ? std::to_string(hour) + ":" + minutes : minutes;
}

void UI_ChatMsgs::describe(Fields& f) {
    f.field("Scroller", Scroller);
    f.field("content", content);
}

void UI_ChatMsgs::Initialize(ChatType type) {
    chatType = type;
    Clear();
    // At least 1, because AddMsg erases the front as soon as the count reaches the limit; with 0
    // it would erase from an empty list.
    MaxCacheMsgCount = std::max(1, TableUtil::GetGlobalVarInt(E_g_global_var::social_groupMsg_MaxCacheCount_showing));
}

// Removes the cells alone. The messages stay, so addMissingCells can build all the cells anew. A
// cell may already be gone, hence the test.
void UI_ChatMsgs::ResetToDefault() {
    for (const Ref<Node>& cell : cells_)
        if (cell) cell->destroy();
    cells_.clear();
}

void UI_ChatMsgs::Clear() {
    msgsData.clear();
    ResetToDefault();
}

void UI_ChatMsgs::AddMsg(std::shared_ptr<SocialMsg> msg) {
    // Message and cell leave together, or every later cell would stand for the wrong message. With
    // a limit of 3, messages A, B, C and cells for A and B, adding D leaves B, C, D and the cell
    // of B; C and D get theirs when the list shows.
    if (MsgCount() >= MaxCacheMsgCount) {
        msgsData.erase(msgsData.begin());
        if (!cells_.empty()) {
            if (cells_.front()) cells_.front()->destroy();
            cells_.erase(cells_.begin());
        }
    }
    msgsData.push_back(std::move(msg));
    // Hidden lists stop here, with the message stored and no cell made.
    if (!Showing) return;
    addMissingCells();
    if (!Locking) scrollToBottom();
}

void UI_ChatMsgs::SetShowing(bool showing) {
    Showing = showing;
    // With no cell missing there is nothing new, and the scroll position stays as the reader left
    // it.
    if (!showing || cells_.size() == msgsData.size()) return;
    addMissingCells();
    if (!Locking) scrollToBottom();
}

// The number of cells is also the index of the first message without one, so the cells are made
// oldest first and keep the order of the messages.
void UI_ChatMsgs::addMissingCells() {
    while (cells_.size() < msgsData.size()) cells_.emplace_back(&GetCellView(msgsData[cells_.size()]));
}

// Makes up for the scrolls that scrollToBottom skipped while the list was inactive.
void UI_ChatMsgs::onEnable() {
    if (!Locking) scrollToBottom();
}

/// Once the new cell has its size. A list that is not shown goes to its end when it is.
void UI_ChatMsgs::scrollToBottom() {
    if (!node().activeInTree()) return;
    // The list can be destroyed during the frame's wait, so the routine tests self before touching
    // it. Position 0 is the bottom.
    start(routineOf([self = keep(this)]() -> Routine {
        co_await nextFrame();
        if (self && self->Scroller) self->Scroller->setVerticalNormalizedPosition(0);
    }));
}

}  // namespace legions
