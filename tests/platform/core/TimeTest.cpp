/*
 * Steps an engine a known number of frames and checks, in frame counts, how long coroutine waits
 * last and how often physics steps run. Waiter notes the frame count before and after its one
 * wait, so a test reads the difference once the stepping is over.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

using namespace lf;

namespace {

class Waiter : public Behaviour {
public:
    std::int64_t startFrame = -1;
    // Stays at -1 if the wait never ends, so the difference can't come out positive.
    std::int64_t endFrame = -1;
    double wait = 1.25;
    bool real = false;
    void StartStep() override { StartRoutine(Run()); }
    Routine Run() {
        startFrame = engine().time().frameCount();
        if (real)
            co_await RealSeconds{wait};
        else
            co_await Seconds{wait};
        endFrame = engine().time().frameCount();
    }
};

TEST(TimeTest, WaitsAreExactAtSixtyFramesPerSecond) {
    for (double wait : {0.5, 1.0, 1.25, 2.0, 0.1}) {
        Engine engine;
        auto& w = engine.CreateObject("w").Add<Waiter>();
        w.wait = wait;
        engine.StepFrames(400);
        // Adding 0.5 before the cast rounds to the nearest frame: 1.25 s gives 75.5, cut to 75.
        EXPECT_EQ(w.endFrame - w.startFrame, static_cast<std::int64_t>(wait * 60 + 0.5))
            << "wait " << wait;
    }
}

TEST(TimeTest, GameWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    Engine engine;
    engine.time().SetTimeScale(0.5f);
    auto& game = engine.CreateObject("g").Add<Waiter>();
    auto& real = engine.CreateObject("r").Add<Waiter>();
    real.real = true;
    engine.StepFrames(200);
    // At half speed 1.25 s of game time takes 2.5 s of frames, 150 at 60 a second.
    EXPECT_EQ(game.endFrame - game.startFrame, 150);
    EXPECT_EQ(real.endFrame - real.startFrame, 75);
    EXPECT_FLOAT_EQ(engine.time().frameTime(), 0.5f / 60.0f);
    EXPECT_FLOAT_EQ(engine.time().realFrameTime(), 1.0f / 60.0f);
}

class FixedCounter : public Behaviour {
public:
    int fixed = 0;
    float fixedDelta = 0;
    void PhysicsStep() override {
        ++fixed;
        // Read inside a physics step, the frame time must be the fixed step and not 1/60.
        fixedDelta = engine().time().frameTime();
    }
};

TEST(TimeTest, FixedStepsRunEveryFiftiethOfASecondOfGameTime) {
    Engine engine;
    auto& c = engine.CreateObject("c").Add<FixedCounter>();
    engine.StepFrames(60);  // 1 s of frames
    EXPECT_EQ(c.fixed, 50);
    EXPECT_FLOAT_EQ(c.fixedDelta, 0.02f);
    EXPECT_EQ(engine.time().frameCount(), 60);
    EXPECT_NEAR(engine.time().time(), 1.0f, 1e-6f);
}

}  // namespace
