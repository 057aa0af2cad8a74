/*
 * Brings windows about the player into a state worth a picture. Each function prepares its data,
 * logs in and opens its window, and the table at the end ties it to the window's name; entries
 * without a function name only the window. Where a window depends on the account, the server's
 * state is filled before the login, and where it depends on a change, the change is made between
 * two steps.
 */
#include "player/identity/player_info.h"
#include "player/identity/profile_operations.h"
#include "player/pay/buy_tips_data.h"
#include "player/profile/player_role_data.h"
#include "player/widgets/ui_power_show.h"
#include "support/game/gallery.h"
#include "ui/dialogs/warning_util.h"

namespace legions {
namespace {

void showPurchase(Gallery& g) {
    PayData data;
    data.CurrencySymbol = "$";
    data.Currency = 5;
    data.UseVoucher = 30;
    g.logIn();
    g.open("UI_BuyTips", data);
}

void showChecklist(Gallery& g) {
    PickBoxData data;
    data.options = {{"first", "Rare heroes", "#6cb4ff"}, {"second", "Heroes who have been trained"}};
    g.logIn();
    g.open("UI_PickBox", data);
    g.tapText("Rare heroes");
}

void showPowerChange(Gallery& g) {
    g.logIn();
    // A copy of the player's card, changed and handed back through update. Cache has to run while
    // the power is 999 and Show after it has become 1002, so that there is a change of 3 to
    // display.
    cs_player_id card = g.player().playerInfo().raw();
    card.power = 999;
    g.player().playerInfo().update(card);
    PowerCacher::Cache();
    card.power = 1002;
    g.player().playerInfo().update(card);
    PowerCacher::Show();
    g.wait(2.3f);
    g.picture();
    g.waitUntilGone("grid_power");
}

void showProfile(Gallery& g) {
    g.server.player().state.titles = {{.id = 2, .index = 1, .status = cs_title_status::player_on},
                                      {.id = 1, .index = 1, .status = cs_title_status::player_on}};
    g.logIn();
    g.tap("UI_PlayerInfo");
    g.settle();
    g.picture();
    g.closeWindow();

    // One of the server's own players, as his profile opens from the town.
    Profile::getPlayerShow(g.server.world().bots().back()->id(), [](const Verdict&, const cs_player_show& shown) {
        // The data is made inside the callback, since the other player's details exist only once
        // the answer has come. The wait below covers that time; settling alone would not name the
        // window it needs.
        auto data = std::make_shared<PlayerRoleData>();
        data->otherPlayerInfo = shown;
        UIWindowMgr::open("UI_PlayerRole", data);
    });
    g.waitFor("UI_PlayerRole");
    g.settle();
    g.picture("other");
}

const GalleryEntry windows[] = {
    {"UI_PlayerRole", showProfile},
    {"UI_PlayerRename"},
    {"UI_TakePhotoOrPick"},
    {"UI_SystemSettings"},
    {"UI_BuyTips", showPurchase},
    {"UI_PickBox", showChecklist},
    {"UITips_FlyPower", showPowerChange},
};

}  // namespace
}  // namespace legions
