/*
 * Turns SDL controller events into calls on Input, merging the buttons and axes of the controllers
 * into a single pad. open_ maps instance ids to handles, and its size is the pad count Input hears
 * after a controller comes or goes. A controller that could not be opened still has an entry, with
 * a null handle. Button and axis events are forwarded without regard to which controller sent
 * them.
 */
#include "platform/input/detail/SdlPads.h"

#include <optional>

#include <SDL.h>

#include "platform/input/Input.h"

namespace lf {

namespace {

// Buttons outside this list, such as the guide button and the stick clicks, give nullopt. Handle
// then reports nothing to Input but still returns true, since the event was a controller's.
std::optional<PadButton> FromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

std::optional<PadAxis> FromSdlAxis(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return PadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

}  // namespace

// started_ remembers whether the subsystem came up. If it did not, Handle opens no controllers and
// the destructor skips the matching quit.
SdlPads::SdlPads() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

SdlPads::~SdlPads() {
    // Handles are closed first because they belong to the subsystem that the next line may shut
    // down.
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlPads::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // For this event `which` is the device index; the instance id comes from the pad.
            SDL_GameController* pad = started_ ? SDL_GameControllerOpen(e.cdevice.which) : nullptr;
            // Real instance ids start at zero, so a controller that failed to open gets a negative
            // one: with two entries already in open_ it becomes -3.
            SDL_JoystickID id = pad ? SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))
                                    : -1 - static_cast<SDL_JoystickID>(open_.size());
            if (!open_.contains(id)) open_[id] = pad;
            input.InjectPadCount(static_cast<int>(open_.size()));
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Here `which` is already the instance id, unlike in the added event, so it can be
            // looked up directly.
            auto it = open_.find(e.cdevice.which);
            if (it == open_.end() && !open_.empty()) it = open_.begin();  // one we could not open
            if (it != open_.end()) {
                if (it->second) SDL_GameControllerClose(it->second);
                open_.erase(it);
            }
            // Whatever the pulled pad held must not stay held.
            input.InjectPadCount(0);
            // With two controllers open and one pulled, Input hears 0 and then 1, so the remaining
            // one counts again within the same event.
            input.InjectPadCount(static_cast<int>(open_.size()));
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto b = FromSdl(e.cbutton.button))
                input.InjectPadButton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (auto axis = FromSdlAxis(e.caxis.axis)) {
                // SDL's axis values run from -32768 to 32767, so a stick pushed fully right gives
                // 1.0 and one fully left about -1.00003. Triggers start at 0 and give 0 to 1.
                float v = static_cast<float>(e.caxis.value) / 32767.0f;
                // SDL's sticks read down as positive; the game's axes read up.
                if (*axis == PadAxis::LeftY || *axis == PadAxis::RightY) v = -v;
                input.InjectPadAxis(*axis, v);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace lf
