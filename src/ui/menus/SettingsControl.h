#pragma once

#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "ui/widgets/ButtonListener.h"

class TouchpadJS;
namespace lf {
class UiText;
}

// The settings panel's buttons: open and close the panel, switch an on/off option
// ("option3" the music, "option4" the enemies' sounds) or step the aiming
// sensitivity up or down.
class SettingsControl : public ButtonListener {
public:
    enum class Action { open, close, toggle, step };
    // How a switch's stored value reads: the music plays only at its on value, while the
    // enemies go quiet only at their off value (any other number keeps them heard).
    enum class Reading { onAtOnValue, offAtOffValue };

    Action action = Action::open;
    std::string key;
    int onValue = 1;
    int offValue = 0;
    int absentValue = 1;  // what a fresh install has stored
    Reading reading = Reading::onAtOnValue;
    // The switch's faces, so its state shows by colour as well as by its caption.
    Texture onFace, onHeldFace, offFace, offHeldFace;
    float delta = 0;  // a step button: above 0 raises the stored divisor, below 0 lowers it
    lf::Ref<lf::SceneObject> panel;
    lf::Ref<lf::UiText> label;
    // The aiming sensitivity the step buttons change.
    lf::Ref<TouchpadJS> touchpad;

    void Click();
    bool SwitchedOn() const;

protected:
    void OnUpdate() override;
    void OnButtonClicked() override { Click(); }

private:
    void ShowValue();
};
