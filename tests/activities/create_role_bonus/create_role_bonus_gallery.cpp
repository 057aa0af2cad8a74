#include "localserver/world/player.h"
#include "support/game/gallery.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The first box, still shut, over the town; then its window.
void showTheBox(Gallery& g) {
    g.server.player().state.create_role_bonus = {.bonus_id = 1, .timer = g.server.player().timer(600)};
    g.logIn();
    g.settle();
    g.tap("UI_CreateRoleBonus/Panel");
    g.waitFor("UI_CreateRoleBonus_Show");
    g.picture();
}

/// The box whose time is up, on the main screen; then its window, whose reward can be taken.
void showTheOpenBox(Gallery& g) {
    g.server.player().state.create_role_bonus = {.bonus_id = 1, .timer = {}};
    g.logIn();
    g.settle();
    g.picture();
    g.tap("UI_CreateRoleBonus/Panel");
    g.waitFor("UI_CreateRoleBonus_Show");
    g.picture("opened");
}

const GalleryEntry windows[] = {
    {"UI_CreateRoleBonus_Show", showTheBox},
    {"UI_CreateRoleBonus", showTheOpenBox},
};

}  // namespace
}  // namespace legions
