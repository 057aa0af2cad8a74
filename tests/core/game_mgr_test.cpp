/*
 * Checks the game manager from its creation to its end: the single instance, cache saving on
 * pause, the start with missing or damaged tables, the built-in texts and the default settings.
 * The tests fill hooks with lambdas to observe what the manager reports to other layers, and hold
 * what fill returns until they end. Destroying a node with destroy() needs frames to run before
 * its effects are checked.
 */
#include "core/game_mgr.h"

#include <gmock/gmock.h>

#include "base/system/files.h"
#include "core/config/client_build.h"
#include "core/config/setting_util.h"
#include "core/debug_mgr.h"
#include "core/keep_across_scenes.h"
#include "core/session/session_hooks.h"
#include "engine/assets/damaged_asset.h"
#include "engine/runtime/engine.h"
#include "engine/services/preferences.h"
#include "support/base/expected_error.h"
#include "support/base/recorded_log.h"
#include "support/engine/asset_folder.h"
#include "support/session/client_rig.h"
#include "tables/texts/built_in_texts.h"

namespace legions {

/// This layer knows the player's state by name only.
class PlayerState {};

namespace {

class Manager : public testing::Test, public ClientRig {};

TEST_F(Manager, ThereIsOneAtATimeWhileTheFrameCountRunsOn) {
    EXPECT_EQ(DebugMgr::getFrameCounter(), 0);
    GameMgr::createInstance();
    const Ref<GameMgr> first = GameMgr::inst();
    GameMgr::createInstance();
    EXPECT_EQ(GameMgr::inst(), first);

    first->node().destroy();
    // These three frames both let the manager go and set the number in the log text below; the new
    // manager does not start the count again.
    runFrames(3);
    EXPECT_FALSE(GameMgr::inst());
    GameMgr::createInstance();
    EXPECT_TRUE(GameMgr::inst());

    const RecordedLog log;
    // Logged before the debug build is switched on, so it must leave no trace, while the same call
    // afterwards does.
    DebugMgr::Log("hidden", "Net");
    setDebugBuild(true);
    DebugMgr::Log("connected", "Net");
    EXPECT_FALSE(log.contains("hidden"));
    EXPECT_TRUE(log.contains("Net: connected | Frame number:3"));
}

TEST_F(Manager, CachesAreSavedAndStoppedOnlyForALoggedInPlayer) {
    int saves = 0;
    int leaves = 0;
    const auto factory =
        SessionHooks::makePlayerState.fill([](cs_player_state&) { return std::make_shared<PlayerState>(); });
    const auto saving = GameMgrHooks::saveCaches.fill([&](PlayerState&) { ++saves; });
    const auto leaving = GameMgrHooks::playerLeaving.fill([&](PlayerState&) { ++leaves; });
    startManager();
    Engine::pause(true);
    // Without a login playerState() throws, whereas findPlayerState(), used at the end, answers
    // null.
    EXPECT_THROW(GameMgr::playerState(), std::runtime_error);

    openSession("veteran");
    Engine::pause(true);
    Engine::pause(false);
    // Pausing and resuming after the login save once each. The pause before it had no player to
    // save and adds nothing.
    EXPECT_EQ(saves, 2);
    // Destroying the manager also ends the session: the leaving hook runs once, the player's state
    // is dropped and the server sees the player offline.
    GameMgr::inst()->node().destroy();
    runFrames(2);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(GameMgr::findPlayerState(), nullptr);
    EXPECT_FALSE(server.player().online());
}

TEST_F(Manager, KeptNodesAreListedOnceAndLeaveWhenDestroyed) {
    Node& first = Node::create("first").add<KeepAcrossScenes>().node();
    Node& second = Node::create("second").add<KeepAcrossScenes>().node();
    // The component has already listed this node, so adding it by hand must not list it twice.
    GameMgr::keepAcrossScenes_add(second);
    // destroyNow() acts at once, so no frame is needed before the list is taken.
    first.destroyNow();
    EXPECT_THAT(GameMgr::takeKeepAcrossScenesObjs(), testing::ElementsAre(&second));
}

TEST_F(Manager, MissingTablesAreShownAndStopTheStart) {
    std::string shown;
    // The data folder has no tables in this test, so pointing the resource directory at it makes
    // them missing.
    const auto directory = ClientBuild::updatedResourceDirectory.fill([&] { return dataFolder(); });
    const auto showing = GameMgrHooks::showTableProblem.fill([&](const std::string& text) { shown = text; });
    const ExpectedError error("_table.bytes");
    GameMgr::createInstance();
    GameMgr::loadBuildInLocTextAsset();
    // The callback is what would continue the game; reaching it fails the test.
    GameMgr::inst()->initGame([] { ADD_FAILURE() << "the game must not go on"; });
    runFrames(3);
    EXPECT_THAT(shown, testing::HasSubstr("data is incomplete"));
}

/// Half a table is not served: the start stops as for a missing one, naming the file.
TEST_F(Manager, ATableCutInHalfIsShownAndStopsTheStart) {
    // All tables are copied so that the one cut below is the only fault. The cut is made in the
    // copy and leaves the packed content as it was.
    std::filesystem::copy(packedContentFolder() / "resources" / "tables", dataFolder() / "tables");
    const std::filesystem::path cut = dataFolder() / "tables" / "g_global_var_table.bytes";
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    std::string shown;
    const auto directory = ClientBuild::updatedResourceDirectory.fill([&] { return dataFolder(); });
    const auto showing = GameMgrHooks::showTableProblem.fill([&](const std::string& text) { shown = text; });
    // Two errors are expected for the one file: one names the class that could not be decoded, the
    // other the file.
    const ExpectedError decoding("class name(g_global_var_table)");
    const ExpectedError error("g_global_var_table.bytes is damaged");
    GameMgr::createInstance();
    GameMgr::loadBuildInLocTextAsset();
    GameMgr::inst()->initGame([] { ADD_FAILURE() << "the game must not go on"; });
    runFrames(3);
    EXPECT_THAT(shown, testing::AllOf(testing::HasSubstr("data is incomplete"),
                                      testing::HasSubstr("g_global_var_table.bytes is damaged")));
}

TEST_F(Manager, BuiltInTextsThatCannotBeReadAreToldAsADamagedInstall) {
    std::vector<std::string> told;
    const auto listening = assetDamaged.fill([&](const std::string& path) { told.push_back(path); });
    const AssetFolder copy;
    for (const std::string& bytes : {std::string(), std::string("not the texts"), std::string(100, '\xff')}) {
        copy.put(builtInTextsFile, bytes);
        // Declared inside the loop, so each of the three contents has to log an error of its own:
        // an empty file, plain text, and 100 bytes of FF.
        const ExpectedError error("built-in texts");
        GameMgr::loadBuildInLocTextAsset();
    }
    EXPECT_EQ(told, std::vector<std::string>(3, builtInTextsFile));
}

TEST_F(Manager, SettingDefaultsNeverReplaceAChoice) {
    // Stored before the defaults are read, so the false below is the player's choice. The other
    // two keys in that list read false with nothing stored.
    Preferences::setInt("HeroRecycle_AutoChocie_white", 0);
    for (const char* key :
         {"ChatBriefDisplayChannel_world", "HeroTrain_AutoChoice_Educated", "HerPieceRecycle_AutoChocie_blue"})
        EXPECT_TRUE(SettingUtil::GetBool(key)) << key;
    for (const char* key : {"HeroRecycle_AutoChocie_white", "System_Music", "HeroTreasurePromote_AutoChoiceEducated"})
        EXPECT_FALSE(SettingUtil::GetBool(key)) << key;
    EXPECT_EQ(SettingUtil::GetInt("ChatAutoPlayVoiceChannel"), 2);
    // The keys are compared letter by letter, so their uneven spelling is part of what is stored
    // and must stay.
    EXPECT_EQ(SettingUtil::HeroTreasurePromote_AutoChoice_Raritys().at(3), "HeroTreasurePromote_AutoChoiceblue");
    EXPECT_EQ(SettingUtil::HeroPromote_AutoChoice_HeroType().at(2), "HeroTrain_AutoChoice_exp");
}

}  // namespace
}  // namespace legions
