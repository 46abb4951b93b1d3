#pragma once

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <SDL_events.h>

#include "platform/input/Input.h"
#include "platform/input/detail/SdlPads.h"

namespace lf {

// Input from SDL's event queue, read in BeginFrame. On a desktop the left mouse button
// also acts as one finger (the lowest free finger id, 0 unless a real finger holds it),
// so the game plays as on a phone. Real touch screens give real multi-touch with small
// finger ids that stay put while the finger is down; the mouse events SDL makes up from
// touches, and the touches it makes up from the mouse, are ignored so nothing counts twice.
//
// Mouse coordinates are scaled from window points to pixels and flipped with the
// engine's screen height (see Input::Attach); finger coordinates are SDL's normalized
// ones times the screen size. Game controllers are opened as they are plugged in.
class SdlInputSource : public Input {
public:
    using EventListener = std::function<void(const SDL_Event&)>;

    SdlInputSource();
    ~SdlInputSource() override;

    void BeginFrame(std::int64_t frame) override;

    void SetMouseAsTouch(bool on);
    bool mouseAsTouch() const { return mouseAsTouch_; }

    // Every raw event goes to the listeners before input handles it (the window reacts
    // to resizes and F11 this way). Returns an id for RemoveEventListener.
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

private:
    void Handle(const SDL_Event& e);
    void HandleMouseButton(const SDL_MouseButtonEvent& e, bool down);
    void HandleFinger(const SDL_TouchFingerEvent& e);
    glm::vec2 FromWindow(std::uint32_t windowId, float x, float y) const;
    glm::vec2 FromNormalized(std::uint32_t windowId, float x, float y) const;
    int AllocateFinger();
    void FreeFinger(int id);

    bool eventsStarted_ = false;
    SdlPads pads_;
    bool mouseAsTouch_ = true;
    int mouseFinger_ = -1;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    std::set<int> usedFingers_;
    std::vector<std::pair<int, EventListener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace lf
