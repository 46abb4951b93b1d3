#include "platform/render/Window.h"

#include <algorithm>
#include <cstdlib>

#include "platform/render/detail/Gl.h"

namespace lf {

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Create(const WindowOptions& options) {
    // Left to itself SDL would fall back to a driver that shows nothing, and a window meant
    // to be seen would open where nobody can see it.
    if (!options.hidden && options.videoDriver.empty() && !HasDisplay() &&
        !std::getenv("SDL_VIDEODRIVER")) {
        return Error{"no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)"};
    }
    if (!options.videoDriver.empty()) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str(),
                                SDL_HINT_OVERRIDE);
    } else if (options.hidden && !HasDisplay() && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // A driver asked for by name applies to this window only.
    if (!options.videoDriver.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0) {
        return Error{std::string("Couldn't start SDL video: ") + SDL_GetError()};
    }
    std::unique_ptr<Window> w(new Window());
    w->hidden_ = options.hidden;

    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Multisampling, when wanted, happens in the renderer's own buffers.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen && !options.hidden) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!w->window_) {
        return Error{std::string("Couldn't open a window: ") + SDL_GetError()};
    }
    w->fullscreen_ = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        return Error{std::string("Couldn't create an OpenGL 3.3 core context: ") + SDL_GetError()};
    }
    int major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major * 10 + minor < 33) {
        return Error{"OpenGL 3.3 is needed, this system has " + std::to_string(major) + "." +
                     std::to_string(minor)};
    }
    // Late swaps tear rather than stall when adaptive sync is there.
    if (options.vsync && !options.hidden && SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    if (!options.vsync || options.hidden) SDL_GL_SetSwapInterval(0);

    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(w->window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        w->dpi_ = ddpi;
    w->RefreshSize();
    if (!options.hidden) w->ShowBlack();
    return w;
}

void Window::ShowBlack() {
    // The driver makes a window's buffers on their first use, which costs a software
    // rasteriser a good part of a frame: a black frame as the window opens spares the first
    // real one that, and shows black rather than whatever the screen held there.
    glViewport(0, 0, std::max(drawableWidth_, 1), std::max(drawableHeight_, 1));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window_);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_)) {
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_RESIZED) {
            RefreshSize();
            return true;
        }
        return false;
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
        if (!event.key.repeat) ToggleFullscreen();
        return true;
    }
    return false;
}

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = fullscreen;
    RefreshSize();
}

std::string Window::videoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

void Window::MakeCurrent() {
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
}

}  // namespace lf
