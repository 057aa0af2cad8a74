/*
 * Takes DestroyWarning through its message boxes in a logged-in client: a warning whose flag is
 * false or whose type is switched off is passed over, and the callback runs only once the last
 * remaining one is answered Yes.
 */
#include "ui/dialogs/warning_util.h"

#include <gmock/gmock.h>

#include "core/config/setting_util.h"
#include "tests/flow/featureless_client.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

TEST(Warnings, AreAskedInTurnUnlessUnsetOrSwitchedOff) {
    FeaturelessClient client;
    client.logIn();
    int done = 0;
    const auto ask = [&] {
        WarningUtil::DestroyWarning([&] { ++done; },
                                    {{false, "ui_colour_white", DlgTypeWithIgnore::explore_go},
                                     {true, "ui_colour_gold", DlgTypeWithIgnore::hero_train_precious},
                                     {true, "ui_colour_blue", DlgTypeWithIgnore::hero_train_educated}});
    };
    ask();
    client.waitForText("Gold");
    client.tapText("Yes");
    client.waitForText("Blue");
    client.tapText("No");
    // The Yes to gold counts for nothing once blue is refused.
    EXPECT_EQ(done, 0);

    // The key ends in the enumerator's name; gold is now skipped although its flag is still true.
    SettingUtil::SetBool("DlgTypeIgnore_hero_train_precious", true);
    ask();
    client.waitForText("Blue");
    client.tapText("Yes");
    EXPECT_EQ(done, 1);
    client.settle();
    EXPECT_FALSE(UIDlgMgr::isOpenMessageBox());

    const std::vector<PickData> options = WarningUtil::GetRarityPickDatas("K", {4, 5});
    EXPECT_EQ(options.at(0).Key, "Kpurple");
    EXPECT_EQ(options.at(1).Content, "Gold");
}

}  // namespace
}  // namespace legions
