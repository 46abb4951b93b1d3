/*
 * Checks the coroutines a behaviour can start: when they run and resume, what ends them, and how
 * their frame memory is reused. The Runner's routines write frame numbers or markers into a list,
 * and the tests step the engine and compare that list. StartRoutine runs a routine up to its first
 * wait before returning; the rest runs inside later engine steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

using namespace lf;

namespace {

class Runner : public Behaviour {
public:
    std::vector<std::int64_t> frames;
    // Notes first and waits afterwards, so the last wait is followed by one more resume in which
    // the routine ends. Ticks(3) started in frame 1 notes 1, 2 and 3 and is over in frame 4.
    Routine Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            frames.push_back(engine().time().frameCount());
            co_await NextFrame{};
        }
    }
    Routine Child() {
        co_await Seconds{0.5};
        frames.push_back(engine().time().frameCount());
    }
    Routine Parent() {
        co_await Child();
        // The minus sign tells the parent's entry from the child's in the shared list.
        frames.push_back(-engine().time().frameCount());
    }
    Routine StopsItself() {
        frames.push_back(1);
        co_await NextFrame{};
        StopRoutines();
        frames.push_back(2);  // still runs: a routine stops at its next wait
        co_await NextFrame{};
        frames.push_back(3);
    }
    // The coroutine keeps a reference, not a copy, so the caller's variable must outlive the wait.
    Routine Gate(bool& open) {
        co_await WaitUntil{[&open] { return open; }};
        frames.push_back(engine().time().frameCount());
    }
};

struct RoutineTest : ::testing::Test {
    Engine engine;
    // Declared after the engine it comes from, because members are initialised in that order.
    Runner& runner = engine.CreateObject("r").Add<Runner>();
};

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrame) {
    engine.Step();
    runner.StartRoutine(runner.Ticks(3));
    EXPECT_EQ(runner.frames, (std::vector<std::int64_t>{1}));
    engine.StepFrames(3);
    EXPECT_EQ(runner.frames, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(engine.routines().Count(), 0);
}

TEST_F(RoutineTest, AwaitingARoutineResumesAfterItEnds) {
    runner.StartRoutine(runner.Parent());
    engine.StepFrames(40);
    ASSERT_EQ(runner.frames.size(), 2u);
    EXPECT_EQ(runner.frames[0], 30);
    // The child's 0.5 s end in frame 30, at 1/60 s a frame, and the parent resumes one frame
    // later, in frame 31.
    EXPECT_EQ(runner.frames[1], -31);
}

TEST_F(RoutineTest, EndsWhenTheObjectIsDeactivatedOrDestroyed) {
    runner.StartRoutine(runner.Ticks(100));
    engine.StepFrames(2);
    runner.object().SetActiveFlag(false);
    // Deactivating ends the routine at once, without a Step. The count of 2 further down shows
    // that reactivating does not bring it back.
    EXPECT_EQ(engine.routines().Count(), 0);
    runner.object().SetActiveFlag(true);
    runner.StartRoutine(runner.Ticks(100));
    runner.StartRoutine(runner.Ticks(100));
    EXPECT_EQ(engine.routines().CountFor(runner), 2);
    engine.Destroy(runner.object());
    engine.Step();
    EXPECT_EQ(engine.routines().Count(), 0);
}

TEST_F(RoutineTest, ARoutineMayStopItselfSafely) {
    runner.StartRoutine(runner.StopsItself());
    engine.StepFrames(3);
    EXPECT_EQ(runner.frames, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(engine.routines().Count(), 0);
}

TEST_F(RoutineTest, WaitUntilIsPolledEachFrame) {
    bool open = false;
    runner.StartRoutine(runner.Gate(open));
    engine.StepFrames(5);
    EXPECT_TRUE(runner.frames.empty());
    open = true;
    engine.Step();
    // The gate opens after five frames, so the sixth is the first whose poll sees it open.
    EXPECT_EQ(runner.frames, (std::vector<std::int64_t>{6}));
}

TEST_F(RoutineTest, RoutinesDoNotStartOnInactiveObjects) {
    runner.object().SetActiveFlag(false);
    // A refused start returns 0, and the body does not run even as far as its first wait.
    EXPECT_EQ(runner.StartRoutine(runner.Ticks(3)), 0u);
    EXPECT_TRUE(runner.frames.empty());
}

// A routine started again and again, as a hit's flash is, reuses the frames of the last
// ones instead of taking new memory each time; a frame still running is never handed out.
TEST_F(RoutineTest, EndedRoutineFramesAreReused) {
    // The two overlap, so they need two separate frames at the same time.
    auto startTwo = [&] {
        runner.StartRoutine(runner.Ticks(1));
        runner.StartRoutine(runner.Ticks(1));
    };
    startTwo();
    engine.Step();
    engine.Step();
    // Read once the first pair has ended. The count is static and may hold frames from earlier
    // tests, so the checks use differences from it.
    std::size_t kept = RoutineFrameAllocator::KeptCount();
    ASSERT_GE(kept, 2u);
    for (int i = 0; i < 5; ++i) {
        startTwo();
        EXPECT_EQ(RoutineFrameAllocator::KeptCount(), kept - 2) << i;
        engine.Step();
        engine.Step();
        EXPECT_EQ(RoutineFrameAllocator::KeptCount(), kept) << i;
    }
    // Six pairs were started, one before the loop and five in it, and each routine notes one
    // entry: 6 * 2 = 12.
    EXPECT_EQ(runner.frames.size(), 12u);
}

}  // namespace
