#include "scenes/AfterFirstFrame.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "support/GameFixture.h"

namespace {

class AfterFirstFrameTest : public GameFixture {};

// The content thread's making ahead waits for the launch's first frame, then starts once.
TEST_F(AfterFirstFrameTest, RunsOnceInTheFrameAfterItsScenesFirst) {
    int runs = 0;
    engine().BeginBatch();
    engine().CreateObject("MakingAhead").Add<AfterFirstFrame>().then = [&runs] { ++runs; };
    engine().EndBatch();
    engine().Step();
    EXPECT_EQ(runs, 0) << "not during the first frame";
    engine().Step();
    EXPECT_EQ(runs, 1);
    engine().StepFrames(5);
    EXPECT_EQ(runs, 1);
}

}  // namespace
