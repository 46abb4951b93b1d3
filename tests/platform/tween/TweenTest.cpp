/*
 * Runs tweens on scene objects and checks where the objects stand after a counted number of
 * frames. Apart from the first test, which looks at the curves alone, a test makes its own engine,
 * starts a tween through Tweener and steps. The counts rest on 60 frames a second, so a tween of
 * 0.5 s ends with frame 30.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/tween/Tweener.h"

using namespace lf;

namespace {

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const char* name : {"linear", "easeInSine", "easeInOutSine", "easeInOutQuad",
                             "easeOutExpo", "easeOutElastic", "easeInOutBack", "easeOutBack"}) {
        auto ease = EaseFromName(name);
        ASSERT_TRUE(ease) << name;
        EXPECT_EQ(EaseName(*ease), name);
        // Compared exactly, since an object must start and land without a jump. The plain
        // easeOutExpo formula gives 1 - 2^-10, about 0.999, at time 1, so the end needs care of
        // its own.
        EXPECT_EQ(Evaluate(*ease, 0), 0) << name;
        EXPECT_EQ(Evaluate(*ease, 1), 1) << name;
    }
    EXPECT_FALSE(EaseFromName("easeSideways"));
    EXPECT_NEAR(Evaluate(Ease::linear, 0.25f), 0.25f, 1e-6f);
    EXPECT_LT(Evaluate(Ease::easeInSine, 0.5f), 0.5f);
    EXPECT_GT(Evaluate(Ease::easeOutExpo, 0.5f), 0.9f);
    EXPECT_LT(Evaluate(Ease::easeInOutBack, 0.1f), 0.0f);  // it backs off first
}

TEST(TweenTest, MoveLandsExactlyAndThenCallsBack) {
    Engine engine;
    SceneObject& o = engine.CreateObject("o");
    int calls = 0;
    engine.Get<Tweener>().MoveTo(
        o, {10, 0, 0}, {.time = 0.5f, .ease = Ease::easeOutExpo, .onComplete = [&] { ++calls; }});
    EXPECT_EQ(engine.Get<Tweener>().Count(o), 1);
    // 15 frames are half the time, but this curve is then about 0.97 of the way: x is near 9.7,
    // past 5 and short of 10.
    engine.StepFrames(15);
    EXPECT_GT(o.transform().position().x, 5);
    EXPECT_LT(o.transform().position().x, 10);
    EXPECT_EQ(calls, 0);
    engine.StepFrames(15);
    // Exact equality: the last frame must put the object on the target itself, free of rounding.
    EXPECT_EQ(o.transform().position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine.Get<Tweener>().Count(o), 0);
}

TEST(TweenTest, StopLeavesTheObjectWhereItIs) {
    Engine engine;
    SceneObject& o = engine.CreateObject("o");
    bool called = false;
    engine.Get<Tweener>().ScaleTo(
        o, {3, 3, 3}, {.time = 1, .ease = Ease::linear, .onComplete = [&] { called = true; }});
    engine.StepFrames(30);
    engine.Get<Tweener>().Stop(o);
    glm::vec3 mid = o.transform().localScale();
    // Long enough for the tween to have finished and called back, had Stop not removed it.
    engine.StepFrames(60);
    EXPECT_EQ(o.transform().localScale(), mid);
    // The scale starts at 1, so half of the way to 3 is 2.
    EXPECT_NEAR(mid.x, 2, 0.05f);
    EXPECT_FALSE(called);
}

TEST(TweenTest, RotationsAndShakes) {
    Engine engine;
    SceneObject& spin = engine.CreateObject("spin");
    // RotateBy takes whole turns, so 0.25 ends at 90 degrees; RotateTo below takes degrees.
    engine.Get<Tweener>().RotateBy(spin, {0, 0.25f, 0}, {.time = 0.5f, .ease = Ease::linear});
    SceneObject& turn = engine.CreateObject("turn");
    turn.transform().SetEulerAngles({0, 350, 0});
    engine.Get<Tweener>().RotateTo(turn, {0, 10, 0}, {.time = 0.5f, .ease = Ease::linear});
    SceneObject& shake = engine.CreateObject("shake");
    shake.transform().SetLocalPosition({1, 2, 3});
    // A shake moves the object about the position it had at the start and must give exactly that
    // position back at the end.
    engine.Get<Tweener>().ShakePosition(shake, {1, 1, 1}, {.time = 0.5f, .ease = Ease::linear});
    engine.StepFrames(15);
    // Halfway, the short way round from 350 to 10 passes through 0.
    EXPECT_NEAR(turn.transform().eulerAngles().y, 0, 0.5f);
    EXPECT_NE(shake.transform().localPosition(), glm::vec3(1, 2, 3));
    engine.StepFrames(15);
    EXPECT_NEAR(spin.transform().eulerAngles().y, 90, 1e-3f);
    EXPECT_NEAR(turn.transform().eulerAngles().y, 10, 1e-3f);
    EXPECT_EQ(shake.transform().localPosition(), glm::vec3(1, 2, 3));
}

TEST(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    Engine engine;
    // 30 frames are 0.5 s of real time but only 0.0005 s of scaled time, so the scaled object gets
    // to about x = 0.001.
    engine.time().SetTimeScale(0.001f);
    SceneObject& scaled = engine.CreateObject("scaled");
    SceneObject& real = engine.CreateObject("real");
    engine.Get<Tweener>().MoveTo(scaled, {1, 0, 0}, {.time = 0.5f, .ease = Ease::linear});
    engine.Get<Tweener>().MoveTo(real, {1, 0, 0},
                                 {.time = 0.5f, .ease = Ease::linear, .ignoreTimeScale = true});
    engine.StepFrames(30);
    EXPECT_EQ(real.transform().position().x, 1);
    EXPECT_LT(scaled.transform().position().x, 0.01f);
}

TEST(TweenTest, ATweenOnADestroyedObjectEndsQuietly) {
    Engine engine;
    SceneObject& o = engine.CreateObject("o");
    bool called = false;
    engine.Get<Tweener>().MoveTo(o, {1, 0, 0},
                                 {.time = 0.2f, .onComplete = [&] { called = true; }});
    // Destroyed before a single frame has run; the 30 frames that follow far outlast the tween's
    // 0.2 s.
    engine.Destroy(o);
    engine.StepFrames(30);
    EXPECT_FALSE(called);
    // The object is gone, so the count is asked for without naming one.
    EXPECT_EQ(engine.Get<Tweener>().Count(), 0);
}

}  // namespace
