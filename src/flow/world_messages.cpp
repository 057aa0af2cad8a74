#include "flow/world_messages.h"

#include "base/log.h"
#include "core/session/svr_push_msg.h"
#include "core/text/color_util.h"
#include "core/text/display_names.h"
#include "protocol/messages/social.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions::WorldMessages {
namespace {

using Type = cs_worldMsg_type;

/// A draw is announced only once the player has had time to see it.
constexpr float kDrawWait = 30;

size_t valuesNeeded(Type type) {
    return type == Type::lucky_round ? 4 : type == Type::new_turnplate ? 3 : 0;
}

cs_world_msg luckRoundAnnouncement(cs_world_msg message) {
    const uint32_t type = StringUtil::ToUint(message.values[1].value);
    const uint32_t id = StringUtil::ToUint(message.values[2].value);
    const uint32_t count = StringUtil::ToUint(message.values[3].value);
    std::string reward = StringUtil::ToLocal(rewardNameKey(type, id));
    if (const int rarity = rewardRarity(type, id); rarity > 0) reward = StringUtil::ToColor(reward, rarity);
    if (count > 1) reward += "X" + std::to_string(count);
    message.values = {{message.values[0].value, false}, {reward, false}};
    return message;
}

void route(cs_world_msg& message) {
    if (!UIWindowMgr::inst()) return;
    const Type type = message.type;
    if (message.values.size() < valuesNeeded(type))
        return logWarning("passing over a world message of type {} with only {} values", enumName(type),
                          message.values.size());
    switch (type) {
        case Type::draw: toMarquee(message, kDrawWait); break;
        case Type::player: toBarrage(message); break;
        case Type::lucky_round:
            toLuckRound(message);
            toMarquee(luckRoundAnnouncement(message), 0);
            break;
        case Type::new_turnplate: toTurnplate(message); break;
        default: toMarquee(message, 0);
    }
    toChat(message);
}

const SvrPushMsg<cs_s_push_type::new_world_msg> handle_new_world_msg(&route);

}  // namespace
}  // namespace legions::WorldMessages
