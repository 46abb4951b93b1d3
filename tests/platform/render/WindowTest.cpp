/*
 * Exercises the window and the renderer's frame handling: failed creation, resizing, the
 * fullscreen key, reading frames back, screenshots, multisampling and switching drawing off.
 * Frames come from Frame() or engine().Step(), and the readback calls work on what the latest
 * frame left. Order therefore matters: SaveScreenshot needs a frame already drawn, whereas
 * RequestScreenshot only takes effect during the next step. Window events are built by hand and
 * passed straight to HandleEvent.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderScene.h"
#include "platform/render/ImageIO.h"
#include "support/ScratchDir.h"

using namespace lf;

namespace {

TEST(WindowTest, AMissingVideoDriverGivesAnErrorNotACrash) {
    WindowOptions options;
    options.hidden = true;
    // SDL has no driver of this name, so its video start-up fails and Create must hand back an
    // error instead of a renderer.
    options.videoDriver = "no-such-driver";
    auto made = GlRenderer::Create(options);
    ASSERT_FALSE(made);
    EXPECT_NE(made.error().message.find("SDL"), std::string::npos) << made.error().message;
}

using RendererWindow = RenderScene;

TEST_F(RendererWindow, ScreenFollowsTheDrawableSize) {
    // A wrong width is planted so that the check below proves the frame itself writes the screen
    // size.
    engine().screen().width = 1;
    Image frame = Frame();
    EXPECT_EQ(engine().screen().width, kWidth);
    EXPECT_EQ(engine().screen().height, kHeight);

    SDL_SetWindowSize(renderer().window().sdlWindow(), 200, 100);
    // Handing the event over directly spares the test from waiting for the window system to
    // deliver one. It carries the window's own id, as a real one would.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.windowID = SDL_GetWindowID(renderer().window().sdlWindow());
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    EXPECT_TRUE(renderer().window().HandleEvent(resized));
    EXPECT_EQ(renderer().window().drawableWidth(), 200);
    // The window knows its new size as soon as the event is handled, but the engine's screen only
    // takes it over with the next frame.
    frame = Frame();
    EXPECT_EQ(engine().screen().width, 200);
    EXPECT_EQ(engine().screen().height, 100);
    EXPECT_EQ(frame.width, 200);
    EXPECT_EQ(frame.height, 100);
}

TEST_F(RendererWindow, F11TogglesFullscreenAndOtherKeysPass) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    EXPECT_FALSE(renderer().window().HandleEvent(key));
    key.key.keysym.sym = SDLK_F11;
    bool before = renderer().window().fullscreen();
    // A true result means the window used the key. The zeroed event has repeat at 0, so this
    // counts as a fresh press.
    EXPECT_TRUE(renderer().window().HandleEvent(key));
    EXPECT_NE(renderer().window().fullscreen(), before);
    key.key.repeat = 1;  // holding the key down does not flicker
    // A repeat is still consumed, yet the mode must stay as the first press left it.
    EXPECT_TRUE(renderer().window().HandleEvent(key));
    EXPECT_NE(renderer().window().fullscreen(), before);
}

TEST_F(RendererWindow, NothingToReadBeforeTheFirstFrame) {
    // Without a frame, ReadPixels gives an empty image, and saving must fail without leaving a
    // file behind.
    EXPECT_EQ(renderer().ReadPixels().width, 0);
    test::ScratchDir dir;
    Status saved = renderer().SaveScreenshot((dir / "never.png").string());
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().message.find("no rendered frame"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "never.png"));
}

TEST_F(RendererWindow, ScreenshotIsTheLastFrameAsPng) {
    MakeCamera({0, 1, 0, 1});
    MakeMesh(Primitives::Box(), Unlit({1, 0, 0, 1}), {0, 0, 5});
    Image frame = Frame();
    test::ScratchDir dir;
    auto path = dir / "shot.png";
    Status saved = renderer().SaveScreenshot(path.string());
    ASSERT_TRUE(saved) << saved.error().message;
    ImageResult shot = LoadImageFile(path.string());
    ASSERT_TRUE(shot) << shot.error().message;
    EXPECT_EQ((*shot)->width, kWidth);
    EXPECT_EQ((*shot)->height, kHeight);
    // PNG is lossless, so the loaded file must equal the frame byte for byte, row order included.
    EXPECT_EQ((*shot)->rgba, frame.rgba);
    EXPECT_EQ(Pixel(**shot, kWidth / 2, kHeight / 2), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(**shot, 0, kHeight - 1), glm::ivec4(0, 255, 0, 255));
}

TEST_F(RendererWindow, MultisampledFramesMatchPlainOnesAwayFromEdges) {
    auto render = [&](int samples) {
        // The old engine goes first, taking its renderer with it. From here until it is set again,
        // renderer_ must not be used.
        engine_.reset();
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.msaaSamples = samples;
        auto made = GlRenderer::Create(options);
        EXPECT_TRUE(made) << (made ? "" : made.error().message);
        // An empty image has width 0, so a failed multisampled renderer stops the test at the
        // width check below.
        if (!made) return Image{};
        std::unique_ptr<GlRenderer> r = std::move(*made);
        // The plain pointer has to be taken before r is moved into the services, as r is empty
        // afterwards.
        renderer_ = r.get();
        EXPECT_EQ(r->msaaSamples(), samples);
        Services services;
        services.Provide<Renderer>(std::move(r));
        engine_ = std::make_unique<Engine>(std::move(services));
        // Behind the box, the sky: laid into a multisampled target as into a plain one.
        MakeCamera().clearFlags = CameraClear::Sky;
        MakeMesh(Primitives::Box(), Unlit({1, 0, 0, 1}), {0, 0, 5});
        return Frame();
    };
    Image plain = render(0);
    Image smooth = render(4);
    ASSERT_EQ(smooth.width, kWidth);
    EXPECT_EQ(Pixel(smooth, kWidth / 2, kHeight / 2), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(smooth, kWidth / 2, kHeight / 2), Pixel(plain, kWidth / 2, kHeight / 2));
    // Opposite corners lie clear of the box, so both renders should agree there exactly, without
    // any edge blending.
    for (glm::ivec2 corner : {glm::ivec2(1, 1), glm::ivec2(kWidth - 2, kHeight - 2)}) {
        glm::ivec4 sky = Pixel(plain, corner.x, corner.y);
        EXPECT_NE(sky, glm::ivec4(255, 0, 0, 255));
        EXPECT_NE(sky, glm::ivec4(0, 0, 0, 255)) << "the sky shows behind the box";
        EXPECT_EQ(Pixel(smooth, corner.x, corner.y), sky);
    }
    // Along the box's slanted silhouette multisampling blends some pixels.
    int blended = 0;
    for (std::size_t i = 0; i < smooth.rgba.size(); i += 4)
        if (smooth.rgba[i] > 0 && smooth.rgba[i] < 255) ++blended;
    EXPECT_GT(blended, 0);
}

TEST_F(RendererWindow, FramesAreKeptOnlyWhenAsked) {
    MakeCamera();
    renderer().SetKeepLastFrame(false);
    // Unkept, the frame is read back from the window after the fact.
    Image unkept = Frame();
    ASSERT_EQ(unkept.width, kWidth);
    EXPECT_EQ(Pixel(unkept, 3, 3), glm::ivec4(0, 0, 255, 255));
    test::ScratchDir dir;
    auto path = dir / "request.png";
    // The request only notes the path. The following step draws the frame, writes the file and
    // clears the pending flag, even though frames are not being kept.
    renderer().RequestScreenshot(path.string());
    EXPECT_TRUE(renderer().screenshotPending());
    engine().Step();
    EXPECT_FALSE(renderer().screenshotPending());
    EXPECT_EQ(renderer().screenshotError(), "");
    ImageResult shot = LoadImageFile(path.string());
    ASSERT_TRUE(shot) << shot.error().message;
    EXPECT_EQ(Pixel(**shot, 3, 3), glm::ivec4(0, 0, 255, 255));
}

// A headless run that only wants its last frame turns drawing off until then.
TEST_F(RendererWindow, WithDrawingOffNothingIsDrawnButTheScreenIsKept) {
    MakeCamera();
    MakeMesh(Primitives::Box(), Unlit({1, 0, 0, 1}), {0, 0, 5});
    renderer().SetDrawing(false);
    // The planted width shows that a step still updates the screen size while drawing is off.
    engine().screen().width = 1;
    engine().Step();
    EXPECT_EQ(engine().screen().width, kWidth);
    EXPECT_EQ(renderer().stats().meshesDrawn, 0);
    // No frame has been drawn yet, so there is nothing to read, just as before a first frame.
    EXPECT_EQ(renderer().ReadPixels().width, 0);
    renderer().SetDrawing(true);
    engine().Step();
    EXPECT_EQ(renderer().stats().meshesDrawn, 1);
    EXPECT_EQ(Pixel(renderer().ReadPixels(), kWidth / 2, kHeight / 2), glm::ivec4(255, 0, 0, 255));
}

TEST_F(RendererWindow, AFailedScreenshotSaysWhy) {
    MakeCamera();
    // The request itself reports nothing. The write fails during the step, and the reason is then
    // found in screenshotError().
    renderer().RequestScreenshot("/nonexistent/dir/shot.png");
    engine().Step();
    EXPECT_NE(renderer().screenshotError(), "");
}

}  // namespace
