#pragma once

#include <string>
#include <vector>

#include "localserver/world/goods.h"

namespace legions::localserver {

/// Sends a week-long mail from the Council, titled and worded by the texts "sysMail_title_" and "sysMail_content_"
/// followed by `key`, holding `goods` until collected; pushed at once while the player is online.
void sendSystemMail(Player& player, const std::string& key, std::vector<Goods> goods);

}  // namespace legions::localserver
