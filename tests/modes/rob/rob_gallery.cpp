#include <vector>

#include "localserver/world/player.h"
#include "modes/modes_targets.h"
#include "support/game/gallery.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// A veteran with two pieces of the war drum, and the protection running for a while.
void seed(Gallery& g) {
    auto& state = g.server.player().state;
    state.items.push_back({.id = 33011, .count = 1});
    state.items.push_back({.id = 33012, .count = 2});
    state.rob.ts_antiEnd = g.server.player().now() + 5400;
    state.rob_reports = {{.target_player_id = {.id = 9, .name = "Red Crane", .level = 40, .power = 52000},
                          .is_robber = true,
                          .is_win = true,
                          .piece_item_id = 33011,
                          .ts = g.server.player().now() - 600},
                         {.target_player_id = {.id = 8, .name = "Old Pine", .level = 38, .power = 48000},
                          .is_robber = false,
                          .is_win = false,
                          .piece_item_id = 0,
                          .ts = g.server.player().now() - 7200}};
}

void showTreasure(Gallery& g) {
    seed(g);
    g.logIn();
    g.open("UI_Rob_Treasure");
    g.wait(1);
}

/// The five pieces of the seal around it.
void showFivePieces(Gallery& g) {
    seed(g);
    g.server.player().state.items.push_back({.id = 35022, .count = 1});
    g.logIn();
    g.open("UI_Rob_Treasure");
    g.tapText("Heirloom Seal");
    g.wait(1);
}

/// No treasure to work on: every treasure is rarer than blue and none of their pieces is held.
void showEmpty(Gallery& g) {
    g.logIn();
    std::vector<g_hero_magic_weapon> treasures(g_hero_magic_weapon_k.begin(), g_hero_magic_weapon_k.end());
    for (g_hero_magic_weapon& treasure : treasures) {
        treasure.rarity = 4;
        g_hero_magic_weapon_k.put(treasure);
    }
    g.reconnect();
    g.open("UI_Rob_Treasure");
    g.wait(1);
}

/// The light of a compound, halfway.
void showCompound(Gallery& g) {
    seed(g);
    g.server.player().state.items.push_back({.id = 33013, .count = 1});
    g.logIn();
    g.open("UI_Rob_Treasure");
    g.wait(1);
    g.tap("m_Btn_UsePiece");
    g.wait(0.2f);
}

void showRivals(Gallery& g) {
    showTreasure(g);
    g.tap(forceGuide::getName_RobPiece() + "/m_Button");
    g.wait(1);
}

void showResult(Gallery& g) {
    showRivals(g);
    g.tap("m_Btn_Rob");
    g.wait(0.5f);
    if (g.showsText("Rob all the same?")) g.tapText("Yes");
    g.wait(1);
}

void showReports(Gallery& g) {
    seed(g);
    g.logIn();
    g.open("UI_Rob_Reports");
    g.wait(1);
}

/// A short truce token held, so that its offer is used rather than bought.
void showProtect(Gallery& g) {
    g.server.player().state.items.push_back({.id = g_rob_anti_k.at(E_g_rob_anti::shortTime).item_id, .count = 1});
    g.logIn();
    g.open("UI_Rob_BuyProtect");
    g.wait(1);
}

const GalleryEntry windows[] = {
    {"UI_Rob_Treasure", showTreasure},
    {"UI_Rob_Treasure_FivePieces", showFivePieces},
    {"UI_Rob_Treasure_Compound", showCompound},
    {"UI_Rob_Treasure_Empty", showEmpty},
    {"UI_Rob_Rivals", showRivals},
    {"UI_RobResult", showResult},
    {"UI_Rob_Reports", showReports},
    {"UI_Rob_BuyProtect", showProtect},
};

}  // namespace
}  // namespace legions
