#pragma once

#include <memory>

#include "social/chat/chat_msgs.h"
#include "social/chat/ui_chat_input.h"

namespace legions {

class SocialRole;

/// The player's whispers in a talk: his own from one cell template, the contact's from the other.
class UI_Whisper_Msgs final : public UI_ChatMsgs {
public:
    void describe(Fields& f) override;
    void Initialize(ChatType type) override;

private:
    Node& GetCellView(const std::shared_ptr<SocialMsg>& msg) override;

    Ref<UI_Chat_Msg> MineMsgPrefab;
    Ref<UI_Chat_Msg> OtherMsgPrefab;
};

/// The talk with one contact, beside the contacts of the social window: what the cache holds and what arrives, the
/// input to whisper, and a warning when he is no relation.
class UI_Whisper final : public Component, public IChat {
public:
    void describe(Fields& f) override;
    void Initialize(std::shared_ptr<SocialRole> role);
    void SendText(const std::string& raw, const std::string& formatted, cs_chat_link_type linkType,
                  const Bytes* linkObject) override;

private:
    void onStart() override;
    void onDestroy() override;
    void OnWhisperReceive(const CastMsgPtr& msg);
    void showRelation(const SocialRole& role);
    void OnClickClearScreen();

    Ref<UI_ChatInput> ChatInput;
    Ref<UI_Whisper_Msgs> MsgsInst;
    Ref<Node> NoRelationWarnning;
    Ref<UIText> title_;
    std::shared_ptr<SocialRole> _role;
};

}  // namespace legions
