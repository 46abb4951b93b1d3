#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "ui/widgets/ButtonListener.h"

class TouchpadTweaking;
namespace lf {
class UiText;
}

// The settings panel's buttons: open and close the panel, switch an on/off option
// ("option3" the music, "option4" the enemies' sounds) or step the aiming
// sensitivity up or down.
class SettingsControl : public ButtonListener {
public:
    enum class Action { open, close, toggle, step };

    Action action = Action::open;
    std::string key;
    float delta = 0;
    lf::Ref<lf::SceneObject> panel;
    lf::Ref<lf::UiText> label;
    // The aiming sensitivity the step buttons change.
    lf::Ref<TouchpadTweaking> touchpad;

    void Click();

protected:
    void OnUpdate() override;
    void OnButtonClicked() override { Click(); }

private:
    void ShowValue();
};
