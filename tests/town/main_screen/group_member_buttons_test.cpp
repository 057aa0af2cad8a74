/*
 * Follows the all_store button of the town to its popup and from there to one shop, checking that
 * the popup is gone once the shop's window is up.
 */
#include "player/functions/func_util.h"
#include "player/player_targets.h"
#include "support/game/journey.h"

namespace legions {
namespace {

using GroupMemberButtonsJourney = Journey;

TEST_F(GroupMemberButtonsJourney, TheShopsButtonGathersTheShopsAndATapClosesThePopupAndOpensTheShop) {
    logIn();
    tap(forceGuide::getName_MainButton_Button(E_g_function::all_store));
    waitFor("UI_GroupMemberButtons");
    settle();
    EXPECT_TRUE(showsText("Shops"));
    EXPECT_TRUE(showsText("Mystic Shop"));
    // The popup's name leads the path, so the tap is aimed at the button inside it.
    tap("UI_GroupMemberButtons/" + forceGuide::getName_MainButton_Button(E_g_function::store_recruit));
    waitFor("UI_Store");
    settle();
    EXPECT_FALSE(isShown("UI_GroupMemberButtons"));
}

}  // namespace
}  // namespace legions
