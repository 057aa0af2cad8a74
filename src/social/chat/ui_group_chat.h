#pragma once

#include "protocol/enums.h"

namespace legions {

/// The panel of the group channels, which slides in from the left over whatever is shown.
namespace GroupChat {

/// On the channel last chosen, or on the world's the first time.
void Show();
void Show(cs_groupchat_channel channel);
bool IsShowing();

}  // namespace GroupChat
}  // namespace legions
