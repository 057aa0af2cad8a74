/*
 * Drives the client from login to town, battle, world map and back against a local server, with
 * blank scenes in place of the real ones. The fixture writes down the scenes as they load, and the
 * tests compare that list with the order they expect, often with callbacks noted in the same list.
 * Hooks answer for the features, so a test can hold a change halfway, break the connection there
 * and see what goes on. The later cases cover the back key, town music and muting.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/config/client_settings.h"
#include "core/config/setting_util.h"
#include "core/game_mgr.h"
#include "core/platform_hooks.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/time.h"
#include "flow/back_key.h"
#include "flow/flow_hooks.h"
#include "flow/game_flow.h"
#include "flow/game_sound.h"
#include "support/base/expected_error.h"
#include "support/base/recorded_log.h"
#include "support/engine/scratch_templates.h"
#include "support/flow/game_client.h"
#include "tables/rows/city.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/windows/ui_window_mgr.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

using testing::ElementsAre;

/// The client with blank scenes, and with a town whose avatar the test controls.
class Flow : public testing::Test, public GameClient {
protected:
    // The templates are added before the manager starts, so the scenes are there when it wants
    // them. The city row has the id that the cityId hook below returns, and its map names the
    // scene that is loaded by day.
    Flow() {
        for (const char* scene : {"city", "city_night", "room", "world_map", "field", "Battle", "ui_firstBattle",
                                  "ui_createRole", "login", "UI_Blank"}) {
            templates_.add(scene, "<Node/>");
        }
        for (const char* scene : {"UIS_Town", "UIS_WorldMap", "UIS_Battle"}) templates_.add(scene, "<UIScene/>");
        startManager();
        g_city_k.put({.id = 1, .map = "city"});
        Scenes::eventLoaded().subscribe(&listening_, [this](const std::string& name) { loaded.push_back(name); });
    }

    static GameFlow& flow() { return GameFlow::inst(); }
    static std::string topScene() { return UIWindowMgr::inst()->getTopScene()->name(); }

    // The login's own scenes are dropped from the list, so a test sees just what it causes
    // afterwards.
    void enterTown() {
        logIn();
        loaded.clear();
    }

    void loseConnection() {
        server.disconnect();
        waitForText("connection to the server was lost");
    }

    // A new login takes down the manager, the windows and the dialogs, unlike a restart in place,
    // which keeps the manager. A test that goes on from here has to start a manager again.
    void expectNewLogin() {
        waitUntil([] { return !GameMgr::inst(); }, "the new login");
        EXPECT_EQ(Scenes::current(), "login");
        EXPECT_FALSE(UIWindowMgr::inst());
        EXPECT_FALSE(UIDlgMgr::Inst());
    }

    void back() {
        // A key within ten frames of the last one is ignored, so the frames are let pass first.
        step(10);
        pressBack();
    }

    // This is declared before the subscription's owner and so outlives it, as the callback writes
    // here.
    std::vector<std::string> loaded;
    // The hooks read these two at every call, so a test can change them in the middle of a scene
    // change.
    bool hasAvatar = true;
    bool isDay = true;

private:
    ScratchTemplates templates_;
    Owner listening_;
    Hook<bool()>::Filling town_ = FlowHooks::townHasAvatar.fill([this] { return hasAvatar; });
    Hook<bool()>::Filling day_ = FlowHooks::isDaytime.fill([this] { return isDay; });
    Hook<uint8_t()>::Filling city_ = FlowHooks::cityId.fill([] { return 1; });
    Hook<bool()>::Filling map_ = FlowHooks::worldMapPresent.fill([] { return Scenes::current() == "world_map"; });
};

TEST_F(Flow, ANamedPlayerEntersTheTownWithTheMainInterface) {
    std::vector<std::string> told;
    const auto events = PlatformHooks::extendInfoSubmit.fill([&](const std::string& event) { told.push_back(event); });
    const auto orders = PlatformHooks::checkUnfinishOrders.fill([&] { told.push_back("orders"); });
    // This must come before the login, which picks the town's scene by the time of day.
    isDay = false;
    logIn();
    EXPECT_THAT(loaded, ElementsAre("city_night", "room", "ui_main"));
    EXPECT_THAT(told, ElementsAre("onLogin", "orders", "enterServer"));
    EXPECT_THAT(topScene(), testing::StartsWith("UIS_Town"));
}

TEST_F(Flow, ANewPlayerGoesThroughTheFirstBattleAndRoleCreation) {
    const auto nameless = FlowHooks::playerHasNoName.fill([] { return true; });
    logIn("newcomer");
    // Every step settles before the next, because a change that is asked for while another runs is
    // refused.
    flow().enterCreateRole();
    settle();
    flow().createRoleSucceed();
    settle();
    EXPECT_THAT(loaded, ElementsAre("ui_firstBattle", "ui_createRole", "city", "room", "ui_main"));
}

TEST_F(Flow, TheFirstBattleOfARestartIsNotCutShortByTheOneBefore) {
    const auto nameless = FlowHooks::playerHasNoName.fill([] { return true; });
    logIn("newcomer");
    loaded.clear();
    loseConnection();
    tapText("OK");
    waitUntil([] { return !flow().isReconnecting(); });
    // The first battle of the lost session ends while the restart loads the new one.
    flow().enterCreateRole();
    settle();
    EXPECT_THAT(loaded, ElementsAre("ui_firstBattle"));
    EXPECT_FALSE(UIDlgMgr::isOpenMessageBox());
    // The same call counts once the new first battle stands: what was ignored above was its
    // timing.
    flow().enterCreateRole();
    settle();
    EXPECT_THAT(loaded, ElementsAre("ui_firstBattle", "ui_createRole"));
}

TEST_F(Flow, TheDevelopersStartNeverLeavesTheWaitingScreenUp) {
    cs_error answer{};
    // The hook answers at once, inside the call, with whatever the loop has last put into answer.
    const auto creation =
        FlowHooks::createRole.fill([&](const std::string&, uint8_t, auto answered) { answered(Verdict::of(answer)); });
    UIDlgMgr::createInstance();
    openSession("newcomer");
    // Success has to come last, since it loads scenes and the list is not cleared between rounds.
    for (const cs_error error : {cs_error::player_name_duplicate, cs_error::player_name_invalid, cs_error::ok}) {
        answer = error;
        UIDlgMgr::showWaiting();
        flow().TESTOneKeyStartGame("Liu");
        settle();
        EXPECT_FALSE(UIDlgMgr::isWaiting());
        EXPECT_EQ(loaded.empty(), error != cs_error::ok);
        EXPECT_EQ(UIDlgMgr::isOpenMessageBox(), error != cs_error::ok) << enumName(error);
        UIDlgMgr::CloseNormalMessageBox();
    }
}

TEST_F(Flow, ABattleRemembersTheWorldMapAndTheTownForgetsIt) {
    enterTown();
    // Scenes and callbacks go into one list, which shows that the map is built after its scene has
    // loaded and before the caller is told.
    const auto building =
        FlowHooks::initializeWorldMap.fill([&](bool siege) { loaded.push_back(siege ? "siege" : "map"); });
    flow().initWorldMap([&] { loaded.push_back("entered"); }, true);
    settle();
    flow().initBattle({E_g_battle_type{2}, "field", [&] { loaded.push_back("begun"); }});
    settle();
    EXPECT_THAT(loaded, ElementsAre("world_map", "siege", "entered", "field", "Battle", "begun"));
    EXPECT_THAT(topScene(), testing::StartsWith("UIS_Battle"));
    EXPECT_TRUE(flow().isBackWorldMap());

    flow().enterHomeTown(EnterSceneCB{.param = OpenWindowParam{"UI_Blank"}});
    settle();
    EXPECT_FALSE(flow().isBackWorldMap());
    EXPECT_TRUE(UIWindowMgr::inst()->getTopWindow());
    // This visit opens no window here, so the check shows that the one from the visit before does
    // not stay.
    flow().enterHomeTown(EnterSceneCB{EnterSceneCB::Type::goToMysteryShop});
    settle();
    EXPECT_FALSE(UIWindowMgr::inst()->getTopWindow());
}

TEST_F(Flow, ASecondChangeIsRefusedWhileTheTownWaitsForItsAvatar) {
    enterTown();
    hasAvatar = false;
    flow().enterHomeTown();
    // The town is still waiting for its avatar, so the battle must be dropped and not queued: its
    // callback would fail the test even after the avatar has come.
    flow().initBattle({E_g_battle_type{2}, "field", [] { ADD_FAILURE() << "the battle was refused"; }});
    wait(2);
    EXPECT_TRUE(UIDlgMgr::isLoading());
    hasAvatar = true;
    settle();
    EXPECT_THAT(loaded, ElementsAre("city", "room"));
}

TEST_F(Flow, AMissingSceneLowersTheLoadingScreenAndOffersANewLogin) {
    enterTown();
    // No template has this name, so loading it fails and logs an error that contains it.
    const ExpectedError error("nowhere");
    flow().initBattle({E_g_battle_type{2}, "nowhere", [] {}});
    settle();
    waitForText("could not be loaded");
    tapText("OK");
    expectNewLogin();
}

TEST_F(Flow, ALostConnectionWaitsForOKAndThenRestartsInPlace) {
    enterTown();
    // Holding the manager keeps it from being freed, so a new one could not get the same address
    // and pass for it in the comparison below.
    const Ref<GameMgr> manager = GameMgr::inst();
    UIDlgMgr::showWaiting();
    Time::setScale(2);
    loseConnection();
    // Nothing may log in before the player has tapped OK, so the server still counts the first
    // login alone.
    wait(5);
    EXPECT_EQ(server.logins().size(), 1);

    tapText("OK");
    waitUntil([] { return !flow().isReconnecting(); });
    settle();
    EXPECT_EQ(server.logins().size(), 2);
    EXPECT_EQ(GameMgr::inst(), manager);
    EXPECT_THAT(loaded, ElementsAre("city", "room"));
    EXPECT_EQ(Time::scale(), 1);
    wait(45);
    EXPECT_FALSE(flow().isReconnecting()) << "the new connection is kept alive";
}

TEST_F(Flow, ARestartStopsTheChangeThatWasInterrupted) {
    enterTown();
    hasAvatar = false;
    // The interrupted change would refresh the rivals once the avatar is there. The avatar
    // therefore appears only after the restart is over, when a change left waiting would go on.
    const auto arena = FlowHooks::refreshArenaRivals.fill([] { ADD_FAILURE() << "the old change went on"; });
    flow().enterHomeTown(EnterSceneCB{EnterSceneCB::Type::refreshArenaList});
    wait(1);
    loseConnection();
    tapText("OK");
    waitUntil([] { return !flow().isReconnecting(); });
    hasAvatar = true;
    settle();
}

TEST_F(Flow, NewResourcesLeadToANewLoginWithoutARestart) {
    enterTown();
    const auto check = FlowHooks::checkResources.fill([](auto reported) { reported(ResourceCheckResult::NeedUpdate); });
    loseConnection();
    tapText("OK");
    expectNewLogin();
    // The count stays at 1 because the check of the resources ends the restart before it logs in.
    EXPECT_EQ(server.logins().size(), 1);
}

TEST_F(Flow, ARefusedRestartLeadsToANewLoginThatWorks) {
    enterTown();
    server.refuseLogins(cs_login_result::version_error);
    loseConnection();
    tapText("OK");
    expectNewLogin();

    server.refuseLogins(std::nullopt);
    // The new login took the manager away, so it is started afresh, and the city's row is put in
    // again after it.
    startManager();
    g_city_k.put({.id = 1, .map = "city"});
    logIn();
    EXPECT_TRUE(UIWindowMgr::inst());
}

TEST_F(Flow, OnlyOneNewLoginRuns) {
    enterTown();
    const ExpectedError error("Is Relogining!!!");
    flow().relogin();
    flow().relogin();
    expectNewLogin();
    EXPECT_THAT(loaded, ElementsAre("login"));
}

// Stands in for the group chat. Its order changes only when the test sets it, so the test decides
// whether it lies above or below the window.
struct Chat final : windowHooks::GroupChatPanel {
    int GetSortingOrder() const override { return order; }
    void UpdateSortingOrder(int) override {}
    bool isShowing() const override { return showing; }
    void Hide() override { showing = false; }

    int order = 0;
    bool showing = true;
};

TEST_F(Flow, TheBackKeyTakesAwayOneThingAtATimeFromTheFront) {
    enterTown();
    UIWindowMgr::open("UI_Blank");
    settle();
    Chat chat;
    const auto panel = windowHooks::groupChat.fill([&] { return &chat; });
    // From the back to the front there are now the window, the chat and the message box, and then
    // the waiting screen, which swallows the key without closing anything.
    chat.order = *UIWindowMgr::inst()->topSortingOrder() + 1;
    UIDlgMgr::messageBox({}, "ui_tips_isQuitGame");

    UIDlgMgr::showWaiting();
    back();
    EXPECT_TRUE(UIDlgMgr::isOpenMessageBox());
    UIDlgMgr::hideWaiting();
    back();
    // This key comes without the ten frames' wait. If it counted, it would take the chat away
    // right after the box.
    pressBack();
    EXPECT_TRUE(chat.showing) << "a key that follows within ten frames is ignored";
    back();
    EXPECT_FALSE(UIDlgMgr::isOpenMessageBox()) << "faded out";
    EXPECT_FALSE(chat.showing);
    EXPECT_TRUE(UIWindowMgr::inst()->getTopWindow());

    // A fresh chat shows again and has order 0, which puts it below the window, so the window goes
    // first.
    chat = {};
    back();
    EXPECT_FALSE(UIWindowMgr::inst()->getTopWindow());
    EXPECT_TRUE(chat.showing) << "it lay below the window";
}

TEST_F(Flow, WithNothingOpenTheBackKeyLeavesTheGame) {
    enterTown();
    int handedOver = 0;
    const auto exit = PlatformHooks::gameExit.fill([&] { ++handedOver; });
    {
        // The rule reports the key as used, so the game is not left while the rule lives. After
        // the block the same key reaches the exit hook, which makes one call in all.
        const BackKeyRule worldMap(BackKeyStep::TopWindow + 3, [] { return true; });
        back();
    }
    back();
    EXPECT_EQ(handedOver, 1);

    // On this channel the game asks first and then quits through the engine, so the hook's count
    // stays at 1.
    ClientSettings::current().channel = cs_channel_type::korea;
    back();
    waitForText("Leave the game?");
    tapText("Yes");
    EXPECT_TRUE(Engine::quitRequested());
    EXPECT_EQ(handedOver, 1);
}

/// Five minutes of game time, in frames as long as the engine counts in full; gives the most clips that one frame
/// began.
int passMinutes(const RecordedLog& log) {
    int most = 0;
    for (int frame = 0; frame < 900; ++frame) {
        // Counting per frame tells one loop from two: two that run side by side would begin clips
        // in the same frame. 900 frames for five minutes are a third of a second each.
        const int before = log.count("play bgm : ");
        Engine::frame(Time::longestStep);
        most = std::max(most, log.count("play bgm : ") - before);
    }
    return most;
}

TEST_F(Flow, TownMusicIsOneLoopUntilItIsStopped) {
    enterTown();
    const RecordedLog log;
    GameSound::PlayBGMLoop();
    GameSound::PlayBGMLoop();
    // Clips that PlayBGMLoop itself begins are not in this figure, as the counting starts with the
    // frames that follow.
    EXPECT_EQ(passMinutes(log), 1) << "two loops would begin their clips together";
    const int played = log.count("play bgm : ");
    EXPECT_GT(played, 3);
    GameSound::StopBGMLoop();
    passMinutes(log);
    EXPECT_EQ(log.count("play bgm : "), played);
}

// The share card stops the game's clock; the clip that plays may end, but the next waits for the clock.
TEST_F(Flow, TownMusicWaitsForTheGamesClockBetweenClips) {
    enterTown();
    const RecordedLog log;
    GameSound::PlayBGMLoop();
    ASSERT_EQ(log.count("play bgm : "), 1);
    Time::setScale(0);
    passMinutes(log);
    EXPECT_EQ(log.count("play bgm : "), 1) << "while the clock stands";
    Time::setScale(1);
    passMinutes(log);
    EXPECT_GT(log.count("play bgm : "), 1);
    GameSound::StopBGMLoop();
}

TEST_F(Flow, TheEndOfAFilmLeavesMutedWhatThePlayerMuted) {
    std::vector<bool> music;
    std::vector<bool> effects;
    const auto battleMusic = GameSound::MuteBattleMusic.fill([&](bool mute) { music.push_back(mute); });
    const auto battleEffects = GameSound::MuteBattleSoundEffects.fill([&](bool mute) { effects.push_back(mute); });
    SettingUtil::SetBool(SettingUtil::System_Music, true);
    GameSound::MuteAllGameMusic(true, MuteType::Application);
    GameSound::MuteAllGameSound(true, MuteType::GameSystem);
    GameSound::MuteAllGameSound(false, MuteType::GameSystem);

    // The music is told of all three calls but stays muted in the last, because it was muted on
    // another ground before. The effects had the GameSystem mute alone, so its end lets them sound
    // again.
    EXPECT_THAT(music, ElementsAre(true, true, true));
    EXPECT_THAT(effects, ElementsAre(true, false));
    EXPECT_TRUE(UISoundMgr::isMuted(UISoundMgr::PlayType::Music));
    EXPECT_FALSE(UISoundMgr::isMuted(UISoundMgr::PlayType::UniqueSound));
}

}  // namespace
}  // namespace legions
