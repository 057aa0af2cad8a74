/*
 * Checks what changes over time: tweens and sequences, an animator's events, timed waits and named
 * routines. The tests advance the time themselves, so each expected value follows from the seconds
 * run so far. Most tween tests drive the fixture's value through a getter and a setter tied to a
 * node, whose end also ends the tween. Callbacks append to a string, which shows both their order
 * and how often they ran.
 */
#include "engine/tween/tween.h"

#include "engine/animation/animator.h"
#include "engine/routines/wait_mgr.h"
#include "engine/routines/y_routine.h"
#include "engine/runtime/time.h"
#include "support/engine/engine_fixture.h"

namespace legions {
namespace {

class Tweens : public EngineFixture {
protected:
    // Linear easing lets the tests work out a value in mid-flight by simple proportion.
    Tween moveTo(float to, float seconds) {
        return tween(
                   node, [this] { return value; }, [this](float now) { value = now; }, to, seconds)
            .ease(Ease::Linear);
    }

    Node& node = Node::create("target");
    float value = 0;
    std::string heard;
};

TEST_F(Tweens, ReadTheStartLateAndLandExactly) {
    moveTo(0.7f, 1).delay(1).onComplete([&] { heard += "done"; });
    runFor(0.5);
    // Set during the delay, this becomes the start: half a second into the motion the value is 0.1
    // + 0.6 / 2 = 0.4. A start read at creation would give 0.35.
    value = 0.1f;
    runFor(1);
    EXPECT_NEAR(value, 0.4f, 1e-4);
    runFor(0.5);
    EXPECT_EQ(value, 0.7f);
    runFor(1);
    EXPECT_EQ(heard, "done");
}

TEST_F(Tweens, LoopInThreeWays) {
    // After 1.2 seconds each is 0.2 into its second loop: Restart is at 2 again, Yoyo is on its
    // way back at 8, and Incremental goes on from 10 to 12.
    for (const auto& [type, expected] :
         {std::pair{LoopType::Restart, 2.0f}, {LoopType::Yoyo, 8.0f}, {LoopType::Incremental, 12.0f}}) {
        value = 0;
        const Tween endless = moveTo(10, 1).loops(-1, type);
        runFor(1.2);
        EXPECT_NEAR(value, expected, 1e-3);
        // An endless tween left alive would go on writing to the value during the next case.
        endless.kill(true);
    }
}

TEST_F(Tweens, FollowTheirClockAndDieWithTheirTarget) {
    Time::setScale(0);
    moveTo(10, 1).onComplete([&] { heard += "completed"; });
    runFor(2);
    EXPECT_EQ(value, 0);
    // With true the tween jumps to its end and reports completion, although its clock stands
    // still.
    killTweens(node, true);
    EXPECT_EQ(value, 10);
    const Tween back = moveTo(0, 1).realTime().onComplete([&] { heard += "never"; });
    runFor(0.5);
    node.destroyNow();
    runFor(1);
    // Destroying the node stops the tween where it was, halfway from 10 to 0, without calling
    // onComplete.
    EXPECT_NEAR(value, 5, 1e-3);
    EXPECT_TRUE(back.isDone());
    EXPECT_EQ(heard, "completed");
}

TEST_F(Tweens, SequencesKeepTheirOrderInEveryLoop) {
    // One loop lasts 4 seconds: a pause, the move to 10 with the scaling beside it, the callback
    // at 2, a pause until 3 and the move to 20. So 3.5 is halfway through the last move, and 4.5
    // lies in the second loop's opening pause, with the value back at 0.
    Sequence(node)
        .append(moveTo(10, 1))
        .join(tweenScale(node, Vec3(2), 0.5f))
        .appendCallback([&] { heard += std::to_string(static_cast<int>(value)) + " "; })
        .append(Sequence(node).appendInterval(1).append(moveTo(20, 1)))
        .prependInterval(1)
        .loops(2);
    runFor(3.5);
    EXPECT_NEAR(value, 15, 1e-3);
    EXPECT_EQ(node.localScale().x, 2);
    runFor(1);
    EXPECT_EQ(value, 0);
    runFor(4);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(heard, "10 10 ");
}

TEST_F(Tweens, AShakeEndsWhereItBeganAndEveryEaseIsContinuous) {
    node.setLocalPosition({1, 2, 3});
    tweenShake(node, 1, {});
    runFor(0.1);
    EXPECT_NE(node.localPosition(), Vec3(1, 2, 3));
    runFor(1);
    EXPECT_EQ(node.localPosition(), Vec3(1, 2, 3));
    for (const Ease ease : enumValues<Ease>()) {
        // Neighbouring samples may differ by 0.05 at most, which finds a jump where one piece of a
        // curve meets the next.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(applyEase(ease, i / 1000.0f), applyEase(ease, (i + 1) / 1000.0f), 0.05) << enumName(ease);
    }
}

struct CueCounter : Component {
    std::string heard;

    void hear(std::string_view what) { heard += what; }
    // Lets the markup's call="hear(a)" reach the method by its name.
    void describe(Fields& f) override { f.method("hear", &CueCounter::hear); }
};
LEGIONS_COMPONENT(CueCounter);

TEST_F(Tweens, AnAnimatorRaisesEachEventOnceEvenAcrossALongFrame) {
    Node& top = make(R"xml(<CueCounter with="Animator">
        <state name="open" next="idle">
            <track property="scale" keys="0:0 0.2:2"/>
            <event time="0" call="hear(a)"/><event time="0.2" call="hear(b)"/>
        </state>
        <state name="idle" loop="true" length="1"><event time="0.5" call="hear(c)"/></state>
        <state name="close" trigger="leave"><event time="0.1" call="hear(d)"/></state>
    </CueCounter>)xml");
    // A single frame steps over the events at 0 and at 0.2, and past the end of the state; both
    // must still be heard.
    Engine::frame(0.3);
    EXPECT_EQ(top.localScale().x, 2);
    runFor(2);
    top.get<Animator>().setTrigger("leave");
    runFor(1);
    // Switching the node off and on starts the animator from its first state again, which gives
    // the last "a".
    top.setActive(false);
    top.setActive(true);
    runFrames();
    EXPECT_EQ(top.get<CueCounter>().heard, "abccda");
}

TEST_F(Tweens, WaitsEndByTimeHandleOrWatchedNode) {
    WaitMgr::WaitForTimer([&] { heard += "now "; }, 0);
    WaitMgr::WaitForTimer([&] { heard += "watched "; }, 1, node);
    WaitMgr::StopWaiter(WaitMgr::WaitForTimer([&] { heard += "stopped "; }, 1));
    WaitMgr::WaitForTimer([&] { heard += "later "; }, 1);
    std::promise<void> worker;
    WaitMgr::WaitForThread([&] { heard += "thread"; }, worker.get_future().share());
    // The node goes before its timer's second is up, so "watched" is not heard.
    node.destroy();
    runFor(2);
    worker.set_value();
    runFrames();
    EXPECT_EQ(heard, "now later thread");
}

TEST(YRoutineEnv, StepsOncePerRunAndKillsTheEarlierOfOneName) {
    std::string heard;
    // Takes the string and the letter as parameters because a coroutine keeps its parameters in
    // its own frame, but not the captures of its lambda.
    const auto twice = [](std::string& out, char letter) -> Routine {
        out += letter;
        co_await nextFrame();
        out += letter;
    };
    YRoutineEnv routines;
    routines.start("same", twice(heard, 'a'));
    routines.start("same", twice(heard, 'b'));
    routines.run();
    // Both routines run under one name, and this ends the one started first: "a" is heard once,
    // while "b" goes on to its second letter.
    EXPECT_TRUE(routines.kill("same"));
    routines.run();
    routines.run();
    EXPECT_EQ(heard, "abb");
    EXPECT_FALSE(routines.kill("same"));
}

}  // namespace
}  // namespace legions
