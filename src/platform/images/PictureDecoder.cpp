/*
 * Decodes pictures on one worker thread and hands the answers back on the main thread. Decode
 * records the completion in waiting_ and queues a job under mutex_; Work takes jobs in order and
 * puts results in finished_; OnFrameBegin matches the two by id and runs the completions.
 */
#include "platform/images/PictureDecoder.h"

#include <algorithm>
#include <span>

#include "platform/core/Engine.h"

namespace lf {

std::unique_ptr<PictureDecoder> PictureDecoder::CreateDefault() {
    return std::make_unique<PictureDecoder>();
}

PictureDecoder::PictureDecoder(PictureLimits limits) : limits_(limits) {}

// Queued jobs are dropped, but one already being decoded runs to its end before join returns.
PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

PictureRequest PictureDecoder::Decode(std::string bytes, Kind kind, Completion done) {
    PictureRequest request;
    request.token_ = std::make_shared<int>(0);
    const std::uint64_t id = nextId_++;
    const std::int64_t frame = attached_ ? engine().time().frameCount() : 0;
    // waiting_ keeps a weak_ptr, so the answer stays wanted just as long as a PictureRequest holds
    // the token.
    waiting_.push_back({id, std::move(done), request.token_, frame});
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({id, std::move(bytes), kind});
        // The thread starts with the first picture: an engine that never decodes has none.
        if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    wake_.notify_one();
    return request;
}

void PictureDecoder::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock that took the job, so WaitIdle cannot see an empty queue and
        // think the work is done.
        busy_ = true;
        // Decoding runs unlocked so that Decode and OnFrameBegin on the main thread do not wait
        // for it.
        lock.unlock();
        std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(job.bytes.data()),
                                            job.bytes.size());
        Result<DecodedPicture> decoded =
            job.kind == Kind::Gif ? DecodeGif(bytes, limits_) : DecodeStill(bytes, limits_);
        Result<Picture> result = decoded ? Result<Picture>(std::make_shared<const DecodedPicture>(
                                               std::move(decoded).value()))
                                         : Result<Picture>(decoded.error());
        lock.lock();
        finished_.push_back({job.id, std::move(result)});
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

void PictureDecoder::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stop_ || (jobs_.empty() && !busy_); });
}

void PictureDecoder::OnFrameBegin() {
    if (waiting_.empty()) return;
    const std::int64_t frame = attached_ ? engine().time().frameCount() : 0;
    std::vector<Finished> finished;
    {
        std::lock_guard lock(mutex_);
        finished.swap(finished_);
    }
    std::vector<Finished> later;
    std::vector<std::pair<Completion, Result<Picture>>> ready;
    for (Finished& f : finished) {
        auto it = std::find_if(waiting_.begin(), waiting_.end(),
                               [&](const Waiting& w) { return w.id == f.id; });
        if (it == waiting_.end()) continue;
        // An answer to a picture asked for in frame 10 goes back to finished_ until frame 11,
        // however fast the worker was.
        if (it->askedFrame >= frame) {
            later.push_back(std::move(f));
            continue;
        }
        if (!it->token.expired()) ready.push_back({std::move(it->done), std::move(f.result)});
        waiting_.erase(it);
    }
    if (!later.empty()) {
        std::lock_guard lock(mutex_);
        for (Finished& f : later) finished_.push_back(std::move(f));
    }
    // Completions run last, with mutex_ free and the walk over waiting_ finished, because one may
    // call Decode, which locks the mutex and adds to waiting_.
    for (auto& [done, result] : ready)
        if (done) done(result);
}

}  // namespace lf
