#pragma once

#include <memory>
#include <string>

#include "core/time/server_time_stamp.h"
#include "protocol/messages/social.h"
#include "social/contacts/social_role.h"

namespace legions {

/// One chat message, of a player or made by the client from an announcement.
class SocialMsg {
public:
    explicit SocialMsg(cs_chat_msg msg) : _msg(std::move(msg)) {}
    virtual ~SocialMsg() = default;

    /// Only the low 16 bits of the parameter name the channel.
    cs_groupchat_channel Channel() const { return static_cast<cs_groupchat_channel>(_msg.param & 0xffff); }
    uint32_t TargetPlayerId() const { return _msg.param; }
    cs_chat_msg_type MsgType() const { return _msg.msg_type; }
    const std::string& Content() const { return _msg.content; }
    float VoiceDuration() const { return _msg.voice_dur; }
    const std::string& VoiceName() const { return _msg.voice_fileName; }
    const Bytes& LinkBytes() const { return _msg.link_obj; }

protected:
    cs_chat_msg _msg;
};

/// A message that a player sent, in a channel or as a whisper.
class SocialCastMsg final : public SocialMsg {
public:
    explicit SocialCastMsg(const cs_chat_cast_msg& record);

    const cs_chat_cast_msg& record() const { return _castmsg; }
    uint32_t Timestamp() const { return _castmsg.timestamp; }
    const ServerTimeStamp& STS() const { return sts_; }
    /// Came while the client ran; not for what the cache held, nor for the player's own whispers.
    bool IsNewMsg = false;

    /// A new role made from the sender alone: the social state keeps it only for a sender who is no contact yet.
    std::shared_ptr<SocialRole> Sender;

    void SetVoiceText(std::string text);

private:
    cs_chat_cast_msg _castmsg;
    ServerTimeStamp sts_;
};

/// A line that the client makes for the system channel: an announcement, or a player's barrage.
class SocialSystemMsg final : public SocialMsg {
public:
    LEGIONS_MEMBER_ENUM(SystemMsgType, int32_t, barrage, system);

    SocialSystemMsg(std::string content, SystemMsgType type);

    SystemMsgType Type;
};

using CastMsgPtr = std::shared_ptr<SocialCastMsg>;
using SystemMsgPtr = std::shared_ptr<SocialSystemMsg>;

}  // namespace legions
