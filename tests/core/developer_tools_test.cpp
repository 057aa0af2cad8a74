/*
 * Builds small node trees from markup, lets frames or time pass, and checks what three developer
 * components did to their nodes or wrote to the log.
 */
#include "base/system/files.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/assets.h"
#include "engine/object/easy_caller.h"
#include "support/base/folders.h"
#include "support/base/recorded_log.h"
#include "support/engine/engine_fixture.h"

namespace legions {
namespace {

using DeveloperTools = EngineFixture;

TEST_F(DeveloperTools, ThePanelTakesItsWholeTreeAway) {
    // The component sits two levels down, yet the root goes too; a Ref to a destroyed node reads
    // as false.
    const Ref<Node> top = make("<Node><Node><GM/></Node></Node>");
    runFrames();
    EXPECT_FALSE(top);
}

TEST_F(DeveloperTools, TheActivatorWaitsForItsDelay) {
    Node& target =
        make(R"(<DelayedActivator DelayTime="1"><Node name="OBJ" active="false"/></DelayedActivator>)").child("OBJ");
    // 0.9 seconds fall short of the delay of 1, and the further 0.3 make 1.2.
    runFor(0.9);
    EXPECT_FALSE(target.activeSelf());
    runFor(0.3);
    EXPECT_TRUE(target.activeSelf());
}

TEST_F(DeveloperTools, TheSlideShowLoopsOverFilesByNumber) {
    const TemporaryFolder content;
    // Sorted as text, "10.png" would come before "9.png". The third file must be left out although
    // its ending is in capitals.
    for (const char* name : {"10.png", "9.png", "9.png.META"}) writeFile(content.path() / "masks" / name, "");
    Assets::mount(std::make_shared<FolderSource>(content.path()));
    Node& show = make(R"(<SlideShow MaskPath="Assets/masks"><Label name="LoopText"/></SlideShow>)");
    const RecordedLog log;
    EasyCaller::CallMethod(show, "Next");
    EasyCaller::CallMethod(show, "Show");
    runFor(2.5);
    EasyCaller::CallMethod(show, "Previous");
    runFor(2);
    EXPECT_TRUE(log.contains("9.png\n10.png\n9.png\n9.png\n"));
    EXPECT_EQ(log.count(".png"), 4);
}

}  // namespace
}  // namespace legions
