#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "social/contacts/social_msg.h"

namespace legions {

class Node;
class ScrollView;
class UIText;
class UI_PlayerIcon;

enum class ChatType : int32_t { Whisper, Group };

/// One message on screen: its sender, level, VIP, channel and time, and its text with emoji and link. The brief forms
/// are one line each. A tap on the sender opens his popup.
class UI_Chat_Msg final : public Component {
public:
    void describe(Fields& f) override;

    bool IsMine() const;
    void Initialize(const CastMsgPtr& msg, ChatType chatType, bool loadPlayerIcon = true);
    void Initialize(const SocialSystemMsg& msg);
    void InitBrief(const CastMsgPtr& msg);
    void InitBrief(const SocialSystemMsg& msg);

    static std::string GetChannel(cs_groupchat_channel channel);
    static std::string GetChannelColor(cs_groupchat_channel channel);

private:
    void onStart() override;
    void LoadPlayerIcon();
    void OnClickPlayerHeadIcon();
    void EventClickLink(const std::string& linkId);
    std::string renderedText() const;

    Ref<UIText> ChannelText;
    Ref<UIText> Content;
    Ref<Node> GroupChatPne;
    Ref<UIText> LevelText;
    Ref<UI_PlayerIcon> PlayerIcon;
    Ref<UIText> PlayerName;
    Ref<UIText> TimeText;
    Ref<UIText> VIPNumText;
    Ref<Node> VIPPne;
    Ref<Node> WhisperPne;
    ChatType _chatType = ChatType::Group;
    CastMsgPtr _msg;
};

/// A small clock of a moment on this device's wall: the hour as it is, and the minute in two digits; in the first hour
/// of the day the minute alone.
class UI_Chat_TimeStamp final : public Component {
public:
    void describe(Fields& f) override;
    /// Seconds since 1970, UTC.
    void Initialize(uint64_t seconds);
    static std::string clockText(int hour, int minute);

private:
    Ref<UIText> TimeStampText;
};

/// A list of messages, oldest on top, of at most so many; the newest is scrolled to while the list shows and is not
/// locked. The kinds of list make their own cells, only while the list shows: a busy channel would otherwise build a
/// cell for each of its messages while nobody looks, most of them to be dropped again unseen.
class UI_ChatMsgs : public Component {
public:
    void describe(Fields& f) override;

    int MsgCount() const { return static_cast<int>(msgsData.size()); }
    virtual void Initialize(ChatType type);
    virtual void ResetToDefault();
    /// Every message goes, with its cell.
    void Clear();
    virtual void AddMsg(std::shared_ptr<SocialMsg> msg);

    /// Showing, the list makes the cells of the messages that came while it did not.
    void SetShowing(bool showing);
    bool Showing = false;
    bool Locking = false;

protected:
    /// A cell for the message, under the list's content.
    virtual Node& GetCellView(const std::shared_ptr<SocialMsg>& msg) = 0;
    void onEnable() override;
    void scrollToBottom();
    /// Cells for the newest messages, which have none yet.
    void addMissingCells();

    Ref<ScrollView> Scroller;
    Ref<Node> content;
    std::vector<std::shared_ptr<SocialMsg>> msgsData;
    /// Those of the oldest messages; the newest may have none yet.
    std::vector<Ref<Node>> cells_;
    ChatType chatType = ChatType::Group;
    int MaxCacheMsgCount = 1;
};

}  // namespace legions
