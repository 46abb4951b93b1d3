/*
 * Runs queued jobs one at a time on a single thread that the first job starts. One mutex guards
 * the queue, the stop mark and the thread handle, and is released while a job runs.
 */
#include "content/ContentWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace ContentWorker {

namespace {

class Worker {
public:
    ~Worker() { Stop(); }

    void Stop() {
        std::thread ending;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            jobs_.clear();
            // Moved out so the join happens without the lock, which Loop needs to see the stop
            // mark. It also leaves thread_ empty, so a later Run starts a new thread.
            ending = std::move(thread_);
        }
        wake_.notify_all();
        if (ending.joinable()) ending.join();
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }

    void Run(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        }
        wake_.notify_one();
    }

private:
    void Loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                // The condition also covers spurious wakes and a notify sent before the wait
                // began.
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // An exception leaving a job would end the program.
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void Run(std::function<void()> job) {
    TheWorker().Run(std::move(job));
}

void Stop() {
    TheWorker().Stop();
}

}  // namespace ContentWorker
