#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Module.h"
#include "platform/core/Result.h"
#include "platform/images/GifDecoder.h"

namespace lf {

// Keeps a decode wanted; dropping it means the answer is thrown away.
class PictureRequest {
public:
    PictureRequest() = default;
    bool active() const { return static_cast<bool>(token_); }
    void Cancel() { token_.reset(); }

private:
    friend class PictureDecoder;
    std::shared_ptr<int> token_;
};

// Decodes pictures that came from outside on a worker thread of its own, so a large GIF
// never holds up a frame. Answers are handed out at frame begin, on the main thread, never
// in the frame that asked. A module (order kOrder).
class PictureDecoder : public Module {
public:
    static constexpr int kOrder = 175;
    enum class Kind { Gif, Still };
    using Picture = std::shared_ptr<const DecodedPicture>;
    using Completion = std::function<void(const Result<Picture>&)>;

    static std::unique_ptr<PictureDecoder> CreateDefault();
    explicit PictureDecoder(PictureLimits limits = {});
    ~PictureDecoder() override;
    int order() const override { return kOrder; }
    void OnFrameBegin() override;

    PictureRequest Decode(std::string bytes, Kind kind, Completion done);
    const PictureLimits& limits() const { return limits_; }

    // Waits until the worker has nothing left to do; for tests.
    void WaitIdle();

protected:
    void Attached() override { attached_ = true; }

private:
    struct Job {
        std::uint64_t id;
        std::string bytes;
        Kind kind;
    };
    struct Finished {
        std::uint64_t id;
        Result<Picture> result;
    };
    struct Waiting {
        std::uint64_t id;
        Completion done;
        std::weak_ptr<int> token;
        std::int64_t askedFrame;
    };
    void Work();

    PictureLimits limits_;
    bool attached_ = false;
    std::uint64_t nextId_ = 1;
    std::vector<Waiting> waiting_;  // main thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<Finished> finished_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace lf
