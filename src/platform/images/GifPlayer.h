#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/images/PictureDecoder.h"

namespace lf {

class UiRawImage;

// Plays an animated GIF into the picture of its object (a UiRawImage): give it the file's
// bytes, it has them decoded off the main thread, then shows each frame for the file's own
// delay, in real time so it keeps moving while the game is paused. OnReady is raised, on
// the main thread, when the first frame is in place; OnFailed when the bytes are no GIF
// this game plays.
class GifPlayer : public Behaviour {
public:
    bool autoplay = true;
    Event<> OnReady;
    Event<std::string> OnFailed;

    void Play(std::string gifBytes);
    // The frame on show now, or null before the first one is decoded.
    std::shared_ptr<const Image> currentFrame() const;
    int frameIndex() const { return frame_; }
    int frameCount() const;

protected:
    void FrameStep() override;
    void OnRemoved() override;

private:
    void Show(int frame);

    PictureRequest request_;
    PictureDecoder::Picture picture_;
    int frame_ = 0;
    double shownAt_ = 0;
};

}  // namespace lf
