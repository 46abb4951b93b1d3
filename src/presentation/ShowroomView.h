#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/UiText.h"

// The showroom's two views, one on at a time: the turntable's follow camera, and a free
// orbit camera a desktop player flies with the mouse. Free look starts from where the
// turntable view stands and about what it looks at, so the switch never jumps; going back
// finds the turntable view as it was left. Each view's hint line shows with it.
class ShowroomView : public lf::Behaviour {
public:
    lf::Ref<lf::SceneObject> turntableCamera;
    lf::Ref<lf::SceneObject> freeLookCamera;
    // What the turntable view looks at, and the orbit camera's centre, put back on it each
    // time free look starts (panning moves the centre).
    lf::Ref<lf::SceneObject> focus;
    lf::Ref<lf::SceneObject> freeLookCentre;
    lf::Ref<lf::SceneObject> turntableHint;
    lf::Ref<lf::SceneObject> freeLookHint;
    // The switch's caption: what a press changes to.
    lf::Ref<lf::UiText> switchCaption;
    std::string toFreeLookCaption = "FREE LOOK";
    std::string toTurntableCaption = "TURNTABLE";

    bool freeLook() const { return freeLook_; }
    void SetFreeLook(bool on);
    void Toggle() { SetFreeLook(!freeLook_); }

protected:
    void StartStep() override;

private:
    void Show();
    bool freeLook_ = false;
};
