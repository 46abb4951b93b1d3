#pragma once

#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "platform/core/Result.h"

namespace lf {

struct WindowOptions {
    std::string title;  // the game names its window
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    // Never shown: for screenshots and tests. With no display at all it draws through
    // EGL with SDL's offscreen driver, no X server needed.
    bool hidden = false;
    bool vsync = true;
    // Multisampling of the frame; 0 turns it off, -1 picks 4 on a GPU and none on a
    // software rasteriser, where it would halve the frame rate.
    int msaaSamples = -1;
    // An SDL video driver to use instead of the usual choice ("offscreen", "x11"...).
    std::string videoDriver;
};

// An SDL window with an OpenGL 3.3 core context, current on this thread.
class Window {
public:
    // Null, with `error` saying why, when there is no display or no OpenGL 3.3.
    static Result<std::unique_ptr<Window>> Create(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reacts to size changes and to F11; true when the event was the window's business.
    bool HandleEvent(const SDL_Event& event);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }

    // The size in pixels GL draws to (may differ from the window size on high-DPI).
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    float dpi() const { return dpi_; }
    bool hidden() const { return hidden_; }
    // The SDL video driver in use.
    std::string videoDriver() const;

    void MakeCurrent();
    void SwapBuffers();
    void RefreshSize();

    SDL_Window* sdlWindow() const { return window_; }
    SDL_GLContext glContext() const { return context_; }

private:
    void ShowBlack();
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool fullscreen_ = false;
    bool hidden_ = false;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    float dpi_ = 96;
};

}  // namespace lf
