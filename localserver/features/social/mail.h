#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "localserver/world/goods.h"
#include "protocol/messages/social.h"

namespace legions::localserver {

/// The most mails that a box holds: one more drops the oldest.
inline constexpr size_t kMailboxSize = 100;

/// Sends a week-long mail from the Council, titled and worded by the texts "sysMail_title_" and "sysMail_content_"
/// followed by `key`, holding `goods` until collected; pushed at once while the player is online. `values` fill the
/// wording's places. In a full box it takes the place of the oldest mail.
void sendSystemMail(Player& player, const std::string& key, std::vector<Goods> goods,
                    std::vector<cs_mail_value> values = {});

}  // namespace legions::localserver
