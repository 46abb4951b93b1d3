#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "content/ContentWorker.h"

namespace {

using namespace std::chrono_literals;

// Sets its promise when the last copy of the job holding it is let go.
class SignalsWhenDropped {
public:
    explicit SignalsWhenDropped(std::promise<void>& dropped) : dropped_(dropped) {}
    SignalsWhenDropped(const SignalsWhenDropped&) = delete;
    SignalsWhenDropped& operator=(const SignalsWhenDropped&) = delete;
    ~SignalsWhenDropped() { dropped_.set_value(); }

private:
    std::promise<void>& dropped_;
};

// The job in hand runs to its end; a job not begun is dropped, never run; the next job
// after a stop starts the thread again.
TEST(ContentWorker, StopFinishesTheJobInHandDropsTheRestAndRunStartsAgain) {
    std::promise<void> started, dropped;
    std::atomic<int> ran{0};
    std::atomic<bool> releasedByTheDrop{false};
    std::future<void> released = dropped.get_future();
    ContentWorker::Run([&] {
        started.set_value();
        // A stop that ran the second job instead of dropping it would keep this one
        // waiting: the wait gives up in time, and the test says so.
        releasedByTheDrop = released.wait_for(10s) == std::future_status::ready;
        ++ran;
    });
    auto signal = std::make_shared<SignalsWhenDropped>(dropped);
    ContentWorker::Run([&ran, signal = std::move(signal)] { ran += 10; });
    started.get_future().wait();
    ContentWorker::Stop();
    EXPECT_TRUE(releasedByTheDrop);
    EXPECT_EQ(ran, 1);

    std::promise<void> again;
    ContentWorker::Run([&] { again.set_value(); });
    EXPECT_EQ(again.get_future().wait_for(10s), std::future_status::ready);
    ContentWorker::Stop();
}

}  // namespace
