/*
 * Plays small tap scripts against real UI and checks what they do to it. A script is parsed from
 * text into steps, then driven by calling beforeFrame() ahead of each frame until isFinished(); a
 * step that waits in vain throws out of that loop. The first fixture plays over markup shown by
 * the test, and ScriptedRun adds what is said once the client's loop has ended. The last fixture
 * hooks the script into Journey's own frames, under a forced guide whose steps come from a
 * namespace-level variable.
 */
#include "app/tap_script.h"

#include <gmock/gmock.h>

#include "app/scripted_run.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/ui/controls/pointer_relays.h"
#include "guide/forced/step_info.h"
#include "player/player_targets.h"
#include "support/engine/ui_fixture.h"
#include "support/game/journey.h"
#include "town/world_map/world_map.h"

namespace legions {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Kind = TapScript::Step::Kind;

class TapScripts : public UiFixture {
protected:
    /// Plays the script frame by frame, as the client's main loop does; gives the frames it took.
    int play(TapScript& script, int limit = 300) {
        int frames = 0;
        // The limit ends the loop without a failure: a script still unfinished after 300 frames
        // just returns, so callers have to check isFinished() themselves.
        for (; !script.isFinished() && frames < limit; ++frames) {
            script.beforeFrame();
            runFrames();
        }
        return frames;
    }
};

TEST_F(TapScripts, ReadStepsAndSkipCommentsAndBlankLines) {
    const TapScript script = TapScript::parse(
        "# a comment\n\ntap UI_Mail/Claim#1  # the second\n  text Claimed 500 \n"
        "wait =Fight\nback\npause 1.5\n");
    const auto& steps = script.steps();
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].kind, Kind::Tap);
    // The "#1" directly after the path stays in the argument; the "# the second" set off by blanks
    // is cut away as a comment.
    EXPECT_EQ(steps[0].argument, "UI_Mail/Claim#1");
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].kind, Kind::Text);
    EXPECT_EQ(steps[1].argument, "Claimed 500");
    EXPECT_EQ(steps[2].argument, "=Fight");
    EXPECT_EQ(steps[3].kind, Kind::Back);
    EXPECT_EQ(steps[4].seconds, 1.5);
}

TEST_F(TapScripts, RefuseALineThatIsNoStep) {
    const std::pair<const char*, const char*> cases[] = {{"tap a\nclick b", "Line 2 of the tap script: \"click\""},
                                                         {"tap", "needs what it is about"},
                                                         {"back now", "takes nothing"},
                                                         {"pause soon", "no number of seconds"},
                                                         {"pause -1", "no number of seconds"}};
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { TapScript::parse(text); }, ThrowsMessage<std::exception>(HasSubstr(message))) << text;
    }
}

TEST_F(TapScripts, TapWhatAppearsAndWaitForWhatFollows) {
    show(R"(<PressRelay name="go" size="100"><Image size="100"/></PressRelay>
            <Label name="done" text="All done" active="false"/>)");
    std::vector<std::string> heard;
    named<PressRelay>("go").tapped.subscribe(nullptr, [&] {
        heard.emplace_back("tap");
        // The label starts inactive and only the tap turns it on, so "wait done" cannot pass
        // unless the tap arrived.
        named("done").setActive(true);
    });
    // "text All do" matches the label "All done": a part of the shown text is enough.
    TapScript script = TapScript::parse("pause 1\ntap go\nwait done\ntext All do\nback\n");
    const int frames = play(script);
    EXPECT_TRUE(script.isFinished());
    // The lower bound shows that "pause 1" is spent in frames and not skipped.
    EXPECT_GE(frames, 30);
    EXPECT_THAT(heard, testing::ElementsAre("tap"));
    // "back" arrives as the Escape key; as the last step, its press can still be read after the
    // loop has stopped.
    EXPECT_TRUE(Input::wasKeyPressed(Key::Escape));
}

TEST_F(TapScripts, AStepThatWaitsInVainTellsWhereAndWhatTheScreenShows) {
    // The blocker comes later and is larger than the relay, so the tap finds its target but cannot
    // reach it.
    show(R"(<PressRelay name="go" size="100"><Image size="100"/></PressRelay><Image name="blocker" size="400"/>)");
    const std::pair<const char*, const char*> cases[] = {{"tap go", "line 1, \"tap go\": "},
                                                         {"tap go", "/go (100 x 100"},
                                                         {"tap go", "is covered by"},
                                                         {"\nwait gone", "line 2, \"wait gone\""},
                                                         {"text Victory", "controls: go"}};
    for (const auto& [text, message] : cases) {
        TapScript script = TapScript::parse(text);
        // Patience has to run out within the 300 frames of play(), which would otherwise return
        // without a throw.
        script.patience = 1;
        EXPECT_THAT([&] { play(script); }, ThrowsMessage<std::exception>(HasSubstr(message))) << text;
        EXPECT_FALSE(script.isFinished());
    }
}

// The client's main loop, which ends when the run is over, or when the client ends for a reason of its own (a damaged
// file, the window closed) after `endsAfter` frames; then what the run says of it.
TEST_F(TapScripts, ARunThatEndsBeforeItsScriptIsDoneFailsNamingTheStepItWasAt) {
    struct Case {
        const char* script;
        // Frames the run is given; with 0 it has no such count and ends with its script or with
        // the client.
        int frames;
        // Frame at which the test itself asks to quit; -1 matches no frame, so the run has to end
        // the loop.
        int endsAfter;
        // Part of the expected message, or null where the script is done in time and
        // afterLastFrame() must not throw.
        const char* failure;
    };
    const Case cases[] = {
        {"tap go\nwait gone", 20, -1, "cut short at line 2, \"wait gone\": the client's frames ran out"},
        {"pause 100", 20, -1, "cut short at line 1, \"pause 100\": the client's frames ran out"},
        {"tap go\n\ntext Victory", 0, 10, "cut short at line 3, \"text Victory\": the client ended"},
        {"wait go\ntap gone", 100, 10, "cut short at line 2, \"tap gone\": the client ended"},
        {"tap go\nwait go", 0, -1, nullptr},
        {"wait go\ntap go", 100, 50, nullptr},
    };
    for (const Case& each : cases) {
        // Each case ends with a quit requested; left standing, it would keep the next case's loop
        // from running at all.
        Engine::reset();
        show(R"(<PressRelay name="go" size="100"><Image size="100"/></PressRelay>)");
        ScriptedRun run(TapScript::parse(each.script), each.frames);
        for (int frame = 0; !Engine::quitRequested() && frame < 300; ++frame) {
            if (frame == each.endsAfter) Engine::quit();
            run.beforeFrame();
            runFrames();
        }
        EXPECT_TRUE(Engine::quitRequested()) << each.script;
        if (each.failure) {
            EXPECT_THAT([&] { run.afterLastFrame(); }, ThrowsMessage<std::exception>(HasSubstr(each.failure)))
                << each.script;
        } else {
            EXPECT_NO_THROW(run.afterLastFrame()) << each.script;
        }
    }
}

// The list below is registered once, and its function returns a copy of whatever this holds when
// it is called, so each test can supply its own steps.
forceGuide::Steps guideUnderTest;
const forceGuide::StepList underTest("TapScriptUnderTest", [] { return guideUnderTest; });

/// The whole client, with a forced guide over the town.
class TapScriptsUnderAGuide : public Journey {
protected:
    void guide(forceGuide::Steps steps) {
        // The steps must be in place before the guide is started by name.
        guideUnderTest = std::move(steps);
        UIWindowMgr::forceGuide("TapScriptUnderTest");
    }

    /// Before each frame, as the client's main loop does, while the server goes on answering.
    void play(TapScript& script) {
        // The earlier hook is kept and called first, because replacing it outright would stop the
        // exchange with the server.
        const auto exchanging = beforeFrame;
        beforeFrame = [&](double seconds) {
            exchanging(seconds);
            script.beforeFrame();
        };
        // The new hook refers to locals of this call and to the script, so it must be gone however
        // play() ends, also when a step throws out of waitUntil().
        const auto restore = [&] { beforeFrame = exchanging; };
        try {
            waitUntil([&] { return script.isFinished(); }, "the end of the script");
        } catch (...) {
            restore();
            throw;
        }
        restore();
    }
};

TEST_F(TapScriptsUnderAGuide, TapTheTargetThroughTheHoleOnceTheHandPointsAtIt) {
    using forceGuide::ForceGuideRoot;
    logIn();
    guide({forceGuide::tip("fguide_dialog_0106f_01", ForceGuideRoot::MainBtn,
                           forceGuide::getName_MainButton_Button(E_g_function::worldMap)),
           {ForceGuideRoot::MainBtn, forceGuide::getName_MainButton_Button(E_g_function::worldMap)}});
    // While the tip speaks, the target is under the lock screen; the tap waits for the hand.
    const std::string worldMap = forceGuide::getName_MainButton_Button(E_g_function::worldMap);
    TapScript script = TapScript::parse("text left in a hurry\ntap lockScreen\ntap " + worldMap + "\n");
    play(script);
    settle();
    EXPECT_TRUE(WorldMap::inst());
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());
}

TEST_F(TapScriptsUnderAGuide, ATargetThatTheHandDoesNotPointAtStaysCovered) {
    logIn();
    // The hand points at the backpack while the script taps the world map, which therefore stays
    // under the lock screen.
    guide({{forceGuide::ForceGuideRoot::MainBtn, forceGuide::getName_MainButton_Button(E_g_function::back_pack)}});
    TapScript script =
        TapScript::parse("wait HandIcon\ntap " + forceGuide::getName_MainButton_Button(E_g_function::worldMap) + "\n");
    script.patience = 1;
    EXPECT_THAT([&] { play(script); },
                ThrowsMessage<std::exception>(HasSubstr("is covered by ui_main/Panels/Canvas_ForceGuide/lockScreen.")));
    EXPECT_FALSE(WorldMap::inst());
    EXPECT_TRUE(UIWindowMgr::inst()->isForceGuiding());
}

}  // namespace
}  // namespace legions
