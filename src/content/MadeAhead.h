#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <utility>

#include "content/ContentWorker.h"

// Content that takes long to make (the music, the map's pictures): made once, off the main
// thread, ahead of the scene that shows it, so that scene's load only picks it up. A scene
// that comes sooner waits for it, as it would have made it itself. Everything made ahead
// is made by one thread, one piece at a time in the order started, so the piece the launch
// waits for is not slowed by the ones after it. A maker touches nothing but its own values.
template <class T>
class MadeAhead {
public:
    explicit MadeAhead(std::function<T()> make) : make_(std::move(make)) {}

    // Starts making it, once; later calls do nothing.
    void Start() {
        std::call_once(started_, [this] {
            auto task = std::make_shared<std::packaged_task<T()>>(make_);
            made_ = task->get_future().share();
            ContentWorker::Run([task] { (*task)(); });
        });
    }
    // The made value once it is done, else null (never waits; starts it if need be).
    const T* IfMade() {
        Start();
        if (made_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
        return &made_.get();
    }
    // The made value once it is done, else null; never starts it.
    const T* IfMadeAlready() const {
        if (!made_.valid() || made_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return nullptr;
        return &made_.get();
    }
    // The made value, waiting for it if it is not done yet.
    const T& Get() {
        Start();
        return made_.get();
    }

private:
    std::function<T()> make_;
    std::once_flag started_;
    std::shared_future<T> made_;
};
