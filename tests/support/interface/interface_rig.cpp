/*
 * Sets up the screen, tables, scenes and window manager in the order that a town needs, and steps
 * the interface until it rests.
 */
#include "support/interface/interface_rig.h"

#include "base/system/files.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/screen.h"
#include "tables/index/table_loading.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {

InterfaceRig::InterfaceRig() {
    Screen::setSize(1136, 640);
    loadAllTables(packedContentFolder() / "resources");
    // The blank scenes stand in the templates before anything loads them by name.
    for (const char* scene : {"UIS_Town", "UIS_Battle"}) templates.add(scene, "<UIScene/>");
    UIDlgMgr::createInstance();
    Scenes::loadNow("ui_main", SceneMode::OnTop);
    UIWindowMgr::showScene("UIS_Town");
}

InterfaceRig::~InterfaceRig() {
    Engine::reset();
}

void InterfaceRig::settle() {
    waitUntil([] { return !windows().isOpeningWindow(); }, "the windows to open");
    // Counted only once no window is opening, so that the last one's fade has its time too.
    wait(0.4f);
}

void InterfaceRig::open(const std::string& window, OpenRecord data) {
    UIWindowMgr::open(window, std::move(data));
    settle();
}

}  // namespace legions
