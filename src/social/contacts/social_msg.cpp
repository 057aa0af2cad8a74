/*
 * Builds the chat message objects.
 */
#include "social/contacts/social_msg.h"

namespace legions {

SocialCastMsg::SocialCastMsg(const cs_chat_cast_msg& record)
    : SocialMsg(record.msg),
      Sender(std::make_shared<SocialRole>(record.sender)),
      _castmsg(record),
      sts_(record.timestamp) {}

void SocialCastMsg::SetVoiceText(std::string text) {
    // Both copies must change together: Content() reads `_msg`, record() gives `_castmsg`. The
    // copy comes first because the move empties `text`.
    _castmsg.msg.content = text;
    _msg.content = std::move(text);
}

SocialSystemMsg::SocialSystemMsg(std::string content, SystemMsgType type)
    : SocialMsg(cs_chat_msg{.content = std::move(content)}), Type(type) {}

}  // namespace legions
