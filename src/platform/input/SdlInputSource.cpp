#include "platform/input/SdlInputSource.h"

#include <SDL.h>

#include "platform/core/Screen.h"

namespace lf {

namespace {

// SDL numbers buttons left 1, middle 2, right 3; the game uses left 0, right 1, middle 2.
int GameButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        // The side buttons follow on: SDL's 4 and 5 become 3 and 4.
        default:
            return sdlButton - 1;
    }
}

}  // namespace

SdlInputSource::SdlInputSource() {
    // SDL counts subsystem starts, so the destructor quits only if this start succeeded. After a
    // failure BeginFrame skips the queue.
    eventsStarted_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!eventsStarted_) Warn(std::string("Input can't read SDL events: ") + SDL_GetError());
}

SdlInputSource::~SdlInputSource() {
    if (eventsStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlInputSource::SetMouseAsTouch(bool on) {
    // Turning this off in mid-press ends the finger here, so it isn't left down until the button
    // is released.
    if (!on && mouseFinger_ >= 0) {
        InjectTouchEnd(mouseFinger_, true);
        FreeFinger(mouseFinger_);
        mouseFinger_ = -1;
    }
    mouseAsTouch_ = on;
}

int SdlInputSource::AddEventListener(EventListener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    // Ids count up and aren't handed out again after a removal, so an old id can't remove a newer
    // listener.
    return nextListener_++;
}

void SdlInputSource::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void SdlInputSource::BeginFrame(std::int64_t frame) {
    SDL_Event e;
    while (eventsStarted_ && SDL_PollEvent(&e)) {
        // A listener may add or remove listeners; it still sees this event through a copy.
        auto listeners = listeners_;
        for (auto& [id, listener] : listeners) listener(e);
        Handle(e);
    }
    // Runs after the queue is empty, so the frame begins with all of its events already injected.
    Input::BeginFrame(frame);
}

void SdlInputSource::Handle(const SDL_Event& e) {
    if (pads_.Handle(e, *this)) return;
    switch (e.type) {
        case SDL_QUIT:
            InjectQuit();
            break;
        case SDL_WINDOWEVENT:
            // Key, button and finger releases may go elsewhere once focus is lost, so everything
            // is let go now. Clearing the finger maps also means a finger still on the glass is
            // ignored until it goes down again.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                ReleaseAll();
                usedFingers_.clear();
                fingers_.clear();
                mouseFinger_ = -1;
            }
            break;
        case SDL_KEYDOWN:
            // SDL repeats key-down events while a key is held; only the first is a press.
            if (!e.key.repeat) InjectKey(e.key.keysym.sym, true);
            break;
        case SDL_KEYUP:
            InjectKey(e.key.keysym.sym, false);
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            glm::vec2 p = FromWindow(e.motion.windowID, static_cast<float>(e.motion.x),
                                     static_cast<float>(e.motion.y));
            InjectPointer(p);
            if (mouseFinger_ >= 0) InjectTouch(mouseFinger_, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            HandleMouseButton(e.button, true);
            break;
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(e.button, false);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // SDL negates the amounts when the direction is flipped, so they are negated back.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InjectScroll(glm::vec2(e.wheel.preciseX, e.wheel.preciseY) * flip);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(e.tfinger);
            break;
        default:
            break;
    }
}

void SdlInputSource::HandleMouseButton(const SDL_MouseButtonEvent& e, bool down) {
    if (e.which == SDL_TOUCH_MOUSEID) return;
    glm::vec2 p = FromWindow(e.windowID, static_cast<float>(e.x), static_cast<float>(e.y));
    // The position goes in before the button, so the press is preceded by the place it happened.
    InjectPointer(p);
    InjectMouseButton(GameButton(e.button), down);
    if (e.button != SDL_BUTTON_LEFT) return;
    // The finger is taken only if none is active, and the release below doesn't ask about
    // mouseAsTouch_: whatever finger a press started is ended.
    if (down && mouseAsTouch_ && mouseFinger_ < 0) {
        mouseFinger_ = AllocateFinger();
        InjectTouch(mouseFinger_, p);
    } else if (!down && mouseFinger_ >= 0) {
        InjectTouch(mouseFinger_, p);
        InjectTouchEnd(mouseFinger_);
        FreeFinger(mouseFinger_);
        mouseFinger_ = -1;
    }
}

void SdlInputSource::HandleFinger(const SDL_TouchFingerEvent& e) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL's finger ids belong to a touch device, so the device id is part of the key.
    auto key = std::make_pair(e.touchId, e.fingerId);
    glm::vec2 p = FromNormalized(e.windowID, e.x, e.y);
    auto it = fingers_.find(key);
    if (e.type == SDL_FINGERDOWN) {
        // A second down for a known finger keeps its id instead of using up another.
        if (it == fingers_.end()) it = fingers_.emplace(key, AllocateFinger()).first;
        InjectTouch(it->second, p);
        return;
    }
    // A move or lift with no recorded down is dropped, as happens after focus loss has cleared the
    // map.
    if (it == fingers_.end()) return;
    InjectTouch(it->second, p);
    if (e.type == SDL_FINGERUP) {
        InjectTouchEnd(it->second);
        FreeFinger(it->second);
        fingers_.erase(it);
    }
}

// With a 400x300 window backed by 800x600 pixels and a screen height of 600, the point (100, 50)
// becomes (200, 500): both axes double, then y is flipped.
glm::vec2 SdlInputSource::FromWindow(std::uint32_t windowId, float x, float y) const {
    float sx = 1, sy = 1;
    int height = screen().height;
    if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GetWindowSizeInPixels(window, &pw, &ph);
        // A window with no size would divide by zero; the scale stays 1 instead.
        if (w > 0 && h > 0) {
            sx = static_cast<float>(pw) / static_cast<float>(w);
            sy = static_cast<float>(ph) / static_cast<float>(h);
        }
        // Without an attached engine the flip uses the window's own pixel height.
        if (!attached()) height = ph;
    }
    return {x * sx, static_cast<float>(height) - y * sy};
}

// SDL's normalized coordinates run from 0 to 1 with y down. On a 1920x1080 screen (0.25, 0.25)
// becomes (480, 810).
glm::vec2 SdlInputSource::FromNormalized(std::uint32_t windowId, float x, float y) const {
    float w = static_cast<float>(screen().width);
    float h = static_cast<float>(screen().height);
    if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
        window && !attached()) {
        int pw = 0, ph = 0;
        SDL_GetWindowSizeInPixels(window, &pw, &ph);
        w = static_cast<float>(pw);
        h = static_cast<float>(ph);
    }
    return {x * w, (1 - y) * h};
}

int SdlInputSource::AllocateFinger() {
    // Takes the lowest gap: with 0 and 2 in use the next finger gets 1.
    int id = 0;
    while (usedFingers_.contains(id)) ++id;
    usedFingers_.insert(id);
    return id;
}

void SdlInputSource::FreeFinger(int id) {
    usedFingers_.erase(id);
}

}  // namespace lf
