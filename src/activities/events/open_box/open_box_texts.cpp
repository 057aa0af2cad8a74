/*
 * Turns a prize's type, id and count into one translated line of markup, colouring the name before
 * it is put into the sentence.
 */
#include "activities/events/open_box/open_box_texts.h"

#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "player/rewards/rwd_util.h"

namespace legions::OpenBoxTexts {

std::string prize(uint8_t rewardType, uint32_t rewardId, uint32_t count) {
    std::string name = StringUtil::ToLocal(RwdUtil::GetName(rewardType, rewardId));
    // A rarity of 0 or less leaves the name uncoloured.
    if (const int rarity = RwdUtil::GetRarity(rewardType, rewardId); rarity > 0)
        name = StringUtil::ToColor(name, rarity);
    return StringUtil::ToLocal("ui_openboxcongrats2", name, count);
}

}  // namespace legions::OpenBoxTexts
