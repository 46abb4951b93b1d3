/*
 * Runs the GIF player inside a real engine: bytes go to Play, a background decoder works on them,
 * and the answer returns through OnReady or OnFailed during a later engine step. The fixture's
 * callbacks record that answer as a frame number or a message, which the stepping helper polls. A
 * good GIF must reach the sibling raw image and advance with engine time; a broken one must leave
 * the image without a texture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/gui/UiRawImage.h"
#include "platform/images/GifPlayer.h"
#include "support/GifWriter.h"

namespace {

class GifPlayerTest : public ::testing::Test {
protected:
    GifPlayerTest() {
        lf::SceneObject& object = engine_.CreateObject("Picture");
        raw_ = &object.Add<lf::UiRawImage>();
        player_ = &object.Add<lf::GifPlayer>();
        player_->OnReady.Add([this] { readyFrame_ = engine_.time().frameCount(); });
        player_->OnFailed.Add([this](const std::string& why) { failure_ = why; });
        engine_.Step();
    }
    // Steps until the decode answered, with the worker given time between frames.
    void StepUntilAnswered() {
        // The bound of 200 turns a decode that never answers into a failed assertion instead of a
        // hang. WaitIdle comes before Step so that the following step can pick up finished work.
        for (int i = 0; i < 200 && readyFrame_ < 0 && failure_.empty(); ++i) {
            engine_.Get<lf::PictureDecoder>().WaitIdle();
            engine_.Step();
        }
    }

    lf::Engine engine_;
    lf::UiRawImage* raw_ = nullptr;
    lf::GifPlayer* player_ = nullptr;
    std::int64_t readyFrame_ = -1;
    std::string failure_;
};

TEST_F(GifPlayerTest, ReadyOnTheMainThreadInALaterFrameThenPlaysAtItsDelays) {
    const std::int64_t asked = engine_.time().frameCount();
    player_->Play(lf::test::MakeGif(4, 4, 3, 10));
    // Play must return before any picture is available, even for a GIF this small.
    EXPECT_EQ(player_->currentFrame(), nullptr);
    StepUntilAnswered();
    ASSERT_GE(readyFrame_, 0) << failure_;
    EXPECT_GT(readyFrame_, asked);
    ASSERT_NE(player_->currentFrame(), nullptr);
    EXPECT_EQ(raw_->texture, player_->currentFrame());
    EXPECT_EQ(player_->frameIndex(), 0);
    // 0.1 s per frame at 60 frames a second: frame 1 shows within seven frames.
    for (int i = 0; i < 7; ++i) engine_.Step();
    EXPECT_EQ(player_->frameIndex(), 1);
    EXPECT_EQ(raw_->texture, player_->currentFrame());
}

TEST_F(GifPlayerTest, BrokenBytesFailAndShowNothing) {
    player_->Play("GIF89a broken");
    StepUntilAnswered();
    EXPECT_LT(readyFrame_, 0);
    EXPECT_FALSE(failure_.empty());
    EXPECT_EQ(player_->currentFrame(), nullptr);
    EXPECT_EQ(raw_->texture, nullptr);
}

}  // namespace
