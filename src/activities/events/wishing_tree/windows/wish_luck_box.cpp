/*
 * Fills one line of the luck rank in two texts: a congratulation with the winner's name, and the
 * reward with its count. The reward's name is looked up by type and id, translated, and coloured
 * by rarity before it goes into the sentence.
 */
#include "activities/events/wishing_tree/windows/wish_luck_box.h"

#include "activities/events/wishing_tree/activity_wishing_tree_state.h"
#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "engine/text/markup.h"
#include "player/rewards/rwd_util.h"
#include "ui/text/ui_text.h"

namespace legions {

void UI_HeroWish_LuckBox::describe(Fields& f) {
    f.field("Name", Name);
    f.field("Res", Res);
}

void UI_HeroWish_LuckBox::init(const ActivityWishingTreeRank& entry) {
    // Another player's name is shown as it stands, never read as markup.
    Name->setMarkup(StringUtil::ToLocal("ui_herowish_congrats", escapeMarkup(entry.PlayerName)));
    if (entry.RewardType == 0) return;
    std::string name = StringUtil::ToLocal(RwdUtil::GetName(entry.RewardType, entry.RewardId));
    // Rarity 0 or below leaves the name uncoloured.
    if (const int rarity = RwdUtil::GetRarity(entry.RewardType, entry.RewardId); rarity > 0)
        name = StringUtil::ToColor(name, rarity);
    Res->setMarkup(StringUtil::ToLocal("ui_herowish_congrats1") + " " +
                   StringUtil::ToLocal("ui_herowish_congrats2", name, entry.RewardNumber));
}

LEGIONS_COMPONENT(UI_HeroWish_LuckBox);

}  // namespace legions
