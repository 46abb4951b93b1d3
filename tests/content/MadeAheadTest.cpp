/*
 * Exercises a value that is made in the background ahead of need. Start queues the work, Get waits
 * for the value or makes it when nothing was started, and IfMadeAlready gives a pointer, null
 * until the value is there, without setting anything off. The tests count how often and in what
 * order the making functions run, with atomics and a mutex because those may run on another
 * thread.
 */
#include "content/MadeAhead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(MadeAhead, MakesItsValueOnceHoweverOftenItIsStartedAndAskedFor) {
    std::atomic<int> makes{0};
    MadeAhead<int> made([&makes] {
        ++makes;
        return 42;
    });
    made.Start();
    made.Start();
    EXPECT_EQ(made.Get(), 42);
    EXPECT_EQ(made.Get(), 42);
    EXPECT_EQ(makes.load(), 1);
}

TEST(MadeAhead, IsMadeWhenAskedForWithoutBeingStarted) {
    MadeAhead<std::vector<int>> made([] { return std::vector<int>{1, 2, 3}; });
    EXPECT_EQ(made.Get(), (std::vector<int>{1, 2, 3}));
}

// Looking whether it is made starts nothing: the launch starts it when its first frame is out.
TEST(MadeAhead, LookingWhetherItIsMadeAlreadyStartsNothing) {
    std::atomic<int> makes{0};
    MadeAhead<int> made([&makes] {
        ++makes;
        return 7;
    });
    EXPECT_EQ(made.IfMadeAlready(), nullptr);
    // A make started by mistake on another thread gets 20 ms to show itself; without the pause the
    // count could still be 0 by luck.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(makes.load(), 0);
    EXPECT_EQ(made.IfMadeAlready(), nullptr);
    made.Start();
    EXPECT_EQ(made.Get(), 7);
    ASSERT_NE(made.IfMadeAlready(), nullptr);
    EXPECT_EQ(*made.IfMadeAlready(), 7);
}

TEST(MadeAhead, AFailedMakeReachesTheOneWhoAsks) {
    // The return type is written out because a lambda that only throws would be deduced to return
    // void.
    MadeAhead<int> made([]() -> int { throw std::runtime_error("no music"); });
    EXPECT_THROW(made.Get(), std::runtime_error);
}

// One piece at a time, in the order started: the first piece the launch waits for is never
// slowed by the ones queued after it.
TEST(MadeAhead, PiecesAreMadeOneAtATimeInTheOrderStarted) {
    std::mutex m;
    std::vector<int> order;
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    auto piece = [&](int n) {
        // n is copied because it is a parameter that is gone once piece returns, while the
        // counters and the list outlive the jobs and are held by reference.
        return [&, n] {
            int now = ++running;
            mostAtOnce = std::max(mostAtOnce.load(), now);
            // The pause makes each job long enough that two running side by side would overlap and
            // push mostAtOnce to 2.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            {
                std::lock_guard lock(m);
                order.push_back(n);
            }
            --running;
            return n;
        };
    };
    MadeAhead<int> first(piece(1)), second(piece(2)), third(piece(3));
    first.Start();
    second.Start();
    third.Start();
    // The last piece is asked for first, which must not move it ahead of the other two: the order
    // stays 1, 2, 3.
    EXPECT_EQ(third.Get(), 3);
    EXPECT_EQ(first.Get(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(mostAtOnce.load(), 1);
}

}  // namespace
