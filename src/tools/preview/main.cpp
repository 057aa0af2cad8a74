// legions-preview TEMPLATE PICTURE: draws one template of the theme, without a player, into a PNG file.
#include <cstdio>

#include "base/failure.h"
#include "base/system/files.h"
#include "engine/platform/display.h"
#include "engine/runtime/engine.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/canvas.h"
#include "tables/index/table_loading.h"

int main(int argc, char** argv) {
    using namespace legions;
    if (argc != 3) {
        std::fputs("Usage: legions-preview TEMPLATE PICTURE.png\n", stderr);
        // A wrong call ends with 2, a drawing that failed with 1.
        return 2;
    }
    const bool drawn = guarded("the preview", [&] {
        // The tables come first, so that whatever the template builds can already look up its
        // rows.
        loadAllTables(packedContentFolder() / "resources");
        Display::open({.mode = DisplayOptions::Mode::Offscreen});
        Node& screen = Node::create("screen");
        screen.add<Canvas>();
        Assets::load<Template>(argv[1])->instantiate(&screen);
        // Ten frames of 0.1 pass before the screenshot, so it shows the template after its first
        // updates and not as it was just instantiated.
        for (int frame = 0; frame < 10; ++frame) Engine::frame(0.1);
        Display::saveScreenshot(argv[2]);
    });
    Engine::shutDown();
    return drawn ? 0 : 1;
}
