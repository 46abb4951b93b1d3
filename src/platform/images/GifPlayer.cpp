/*
 * Shows a decoded GIF on the object's UiRawImage, one frame after another. Play hands the bytes to
 * PictureDecoder, whose answer fills picture_ and shows frame 0; from then on FrameStep moves on
 * whenever the current delay has passed.
 */
#include "platform/images/GifPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/UiRawImage.h"

namespace lf {

// Replacing request_ drops the token of an earlier Play that is still decoding, so its answer is
// thrown away.
void GifPlayer::Play(std::string gifBytes) {
    picture_.reset();
    frame_ = 0;
    request_ = engine().Get<PictureDecoder>().Decode(
        std::move(gifBytes), PictureDecoder::Kind::Gif,
        [this](const Result<PictureDecoder::Picture>& result) {
            // Done before the events are raised, because a handler may call Play and store a new
            // request here.
            request_.Cancel();
            if (!result) {
                OnFailed.Raise(result.error().message);
                return;
            }
            picture_ = *result;
            Show(0);
            OnReady.Raise();
        });
}

std::shared_ptr<const Image> GifPlayer::currentFrame() const {
    if (!picture_ || picture_->frames.empty()) return nullptr;
    return picture_->frames[static_cast<std::size_t>(frame_)];
}

int GifPlayer::frameCount() const {
    return picture_ ? static_cast<int>(picture_->frames.size()) : 0;
}

void GifPlayer::Show(int frame) {
    frame_ = frame;
    shownAt_ = engine().time().realSinceStart();
    if (auto* raw = Find<UiRawImage>()) raw->texture = currentFrame();
}

void GifPlayer::FrameStep() {
    if (!autoplay || !picture_ || picture_->frames.size() < 2) return;
    const double now = engine().time().realSinceStart();
    const double delay = picture_->delays[static_cast<std::size_t>(frame_)];
    // Show restarts the clock, so a long stall moves on by one frame and does not skip ahead.
    if (now - shownAt_ < delay) return;
    Show((frame_ + 1) % static_cast<int>(picture_->frames.size()));
}

void GifPlayer::OnRemoved() {
    request_.Cancel();
}

}  // namespace lf
