#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "ui/widgets/ButtonListener.h"

class ShowroomView;

// The showroom's buttons: GARAGE opens the showroom from the screen it is on (the main menu
// or the gun shop), BACK returns there, and the view switch swaps the turntable's camera for
// free look and back.
class ShowroomButton : public ButtonListener {
public:
    enum class Action { open, back, switchView };

    static constexpr const char* kScene = "Showroom";
    // The scene the showroom was opened from, where BACK goes.
    static inline std::string returnScene = "FirstScene";

    Action action = Action::open;
    lf::Ref<ShowroomView> view;

    void Click();

protected:
    void OnUpdate() override;
    void OnButtonClicked() override { Click(); }
};
