#pragma once

#include <glm/vec3.hpp>

class Monitor;

namespace lf {
class SceneObject;
}

// What the hub shows: the overlay's buttons, dialogs, panels and door transition, switched
// from the hub's alert and game codes. The hub owns one; the objects it switches are the
// hub's own overlay fields.
class HubOverlay {
public:
    explicit HubOverlay(Monitor& hub) : hub_(hub) {}

    // The menu buttons the stored progress and the shop switch ask for.
    void SetUpButtons();
    // The overlay step: on the first one every overlay is put away and the doors open.
    void Step();

    void OffAllAlerts();
    void activateLoading();
    void OnOnlyLoadingImage();
    void OnOnlySeasonComplete();
    void OffOnlySeasonComplete();
    void OffResponseAlert888();
    void openDoor();
    void closeDoor();

private:
    void StartUp();
    // An even alert code's overlay is shown and the code moves on to the odd one.
    void ApplyAlertRequest();
    void ApplyGameScreen();
    // Shows `only` (or none) among every dialog, with the backdrop and no loading image.
    void ShowOnlyDialog(lf::SceneObject* only);
    void MoveFrame(lf::SceneObject* frame, glm::vec3 to, bool callAfterClose);

    Monitor& hub_;
    bool startedUp_ = false;
};
