/*
 * Prepares the recruit and generals windows for the gallery of pictures. A setup function puts
 * what its window needs into the local server's player, logs in, opens the window and, where it
 * has several states, takes a named picture of each. Server state is written before the login,
 * because that is when the client takes it over. The first table ties window names to these
 * functions, and a name without one needs no setup here. The second table names a window that the
 * random taps cannot reach from the town.
 */
#include "base/failure.h"
#include "heroes/card_hooks.h"
#include "heroes/collections/card_book.h"
#include "heroes/heroes_targets.h"
#include "localserver/features/activities/activities.h"
#include "recruit/generals/generals_data.h"
#include "recruit/recruit_targets.h"
#include "recruit/recycle/recycle_data.h"
#include "recruit/windows/draw_card_data.h"
#include "support/game/gallery.h"
#include "support/game/random_taps.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

void showPools(Gallery& g) {
    localserver::openActivity(g.server.world(), E_g_activity_type::card_set, {.seconds = 3 * 86400, .setId = 2201});
    g.server.player().state.draw_guarante_value = 3;
    // The clock moves on before it is read, so the draws noted below are dated a minute after the
    // limited pool opened.
    g.server.world().advance(60);
    const uint32_t now = g.server.player().now();
    g.server.player().state.activity_card_set_box_l = {{1, {12, now}, {{10}, now}}, {2, {10, now}, {{}, now}}};
    g.logIn();
    g.open("UI_DrawCard", std::make_shared<DrawCardData>());
    g.picture("standing");
    // The same window is opened twice with different data, so the first one is closed before the
    // royal pool is asked for.
    g.closeWindow();
    auto data = std::make_shared<DrawCardData>();
    data->isDiamondReal = true;
    g.open("UI_DrawCard", data);
    g.picture("royal");
}

void showGenerals(Gallery& g) {
    auto& items = g.server.player().state.items;
    // Added to the player's own items, not put in their place.
    items.insert(items.end(), {{15001, 12}, {14004, 30}, {13045, 4}});
    g.logIn();
    g.open("UI_Generals");
    g.picture("heroes");
    g.tap(forceGuide::getName_CardBag_TogglePiece());
    g.settle();
    g.picture("pieces");
    g.tap(forceGuide::targetName("CardBookCardBook"));
    g.settle();
    g.picture("cardBook");
}

/// Three cards of a hero in the card book. The game offers to take out only a card that the client holds; a client that
/// logged in before the cards were given has none to show, and the visit fails.
void showTakeout(Gallery& g) {
    g.server.player().state.cards = {{14001, 3}};
    g.logIn();
    if (!g.player().feature<CardBook>().cardStates().contains(14001)) fail("The client holds no card of hero 14001.");
    auto data = std::make_shared<CardBookTakeoutData>();
    data->heroId = 14001;
    g.open("UI_Generalis_CardBook_Takeout", data);
}

void showPieceRecovery(Gallery& g) {
    g.server.player().state.items.push_back({14004, 12});
    g.logIn();
    // Opened through the game's own hook, by the id of the pieces just given, so the function
    // settles the window itself.
    CardHooks::openPieceRecovery(14004);
    g.settle();
}

void showRecycle(Gallery& g) {
    g.logIn();
    g.open("UI_GeneralRecycle", GeneralRecycleData());
    g.picture("equipment");
    using enum E_g_function;
    // The inheriting tab comes last because it stays selected after the loop, and the two slots
    // tapped below are on it.
    for (const E_g_function tab : {recycle_hero, recycle_hero_piece, recycle_treasure, recycle_hero_inherit}) {
        g.tap(forceGuide::getName_FuncToggle(tab));
        g.settle();
        g.picture(std::string(enumName(tab)));
    }
    // Each slot opens a choice of heroes, and the windows settle between taps so that the next
    // target is there to be hit.
    g.tap("SourceSlot");
    g.settle();
    g.tap(forceGuide::getName_HeroSelect_Hero(15001));
    g.settle();
    g.tap("TargetSlot");
    g.settle();
    g.tap(forceGuide::getName_HeroSelect_Hero(15002));
    g.settle();
    g.picture("chosen");
}

// The preview shows the rewards it is handed, so they are made up here and nothing is recycled.
void showRecyclePreview(Gallery& g) {
    g.logIn();
    RecycleRewardsPreviewData data;
    data.rwds.resources = {{idOf(E_g_res_type::money), 12000}, {idOf(E_g_res_type::recruit_coin), 40}};
    data.rwds.items = {{14001, 10}};
    g.open("UI_GeneralRecycleRewardsPreviewer", data);
}

// An entry's name is the window's own, and its function, if given, brings that window up.
const GalleryEntry windows[] = {
    {"UI_GeneralRecycle", showRecycle},
    {"UI_GeneralRecycleRewardsPreviewer", showRecyclePreview},
    {"UI_HeroManual"},
    {"UI_PrestigeRecovery", showPieceRecovery},
    {"UI_Generals", showGenerals},
    {"UI_Generalis_CardBook_Takeout", showTakeout},
    {"UI_Talent"},
    {"UI_DrawCard", showPools},
    {"UI_CardBagReal"},
};

/// Beyond the reach of the random taps from the town.
const randomTaps::BeyondTheTown beyondTheTown = {
    {"UI_CardBagReal", "the older window of the royal pool: the draw window took its place, and nothing opens it"},
};

}  // namespace
}  // namespace legions
