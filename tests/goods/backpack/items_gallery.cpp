/*
 * Sets the bag's windows up for pictures. A table at the end pairs each window's name with the
 * function that prepares it, and an entry without one needs no steps here. Each function logs in
 * and then opens its window, after seeding the server where it needs to.
 */
#include "goods/backpack/windows/knapsack_util.h"
#include "goods/backpack/windows/ui_item_sale.h"
#include "goods/backpack/windows/ui_item_select.h"
#include "player/cells/ui_tips_item.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

void showTips(Gallery& gallery) {
    gallery.logIn();
    // The wait for the text below makes sure that the tip is filled before it is shown.
    UIWindowMgr::showTips("UITips_Item", {500, 400, 0}, TipsItemData(E_g_reward_type::item, 101, true, 12));
    gallery.waitForText("Owned");
    gallery.wait(0.5f);
}

// Takes the first page without a name, then one picture named after each tab.
void showBackpack(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_BackPack");
    gallery.wait(2);
    gallery.picture();
    for (const char* tab : {"Shards", "Equipment", "Treasures", "Jades"}) {
        gallery.tapText(tab);
        gallery.picture(tab);
    }
}

void showTemporaryBag(Gallery& gallery) {
    // Seeded before the login, one entry of each kind: a hero, a piece of equipment and an item.
    gallery.server.player().state.temp.items = {{1, idOf(E_g_reward_type::hero), 15001},
                                                {2, idOf(E_g_reward_type::hero_equip), 2401},
                                                {3, idOf(E_g_reward_type::item), 101}};
    gallery.logIn();
    gallery.open("UI_Backpack_temporary");
}

void showSale(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_ItemSale", ItemSaleData(211));
}

void showExpansion(Gallery& gallery) {
    gallery.logIn();
    KnapsackUtil::Expansionknapsack(E_g_knapsack_expansion::equip);
}

void showPicker(Gallery& gallery) {
    gallery.logIn();
    ItemSelectOptions options(SeMode::MultipleSelect);
    options.Filter = [](const ItemState& item) { return item.id() < 200; };
    options.MaxSelectNum = 3;
    gallery.open("UI_ItemSelect", options);
}

const GalleryEntry windows[] = {
    {"UITips_Item", showTips},     {"UI_Currency"},
    {"UI_BackPack", showBackpack}, {"UI_Backpack_temporary", showTemporaryBag},
    {"UI_ItemSale", showSale},     {"UI_KnapsackBuy", showExpansion},
    {"UI_ItemSelect", showPicker},
};

}  // namespace
}  // namespace legions
