#include "presentation/ShowroomView.h"

#include "platform/core/Transform.h"

void ShowroomView::StartStep() {
    Show();
}

void ShowroomView::SetFreeLook(bool on) {
    lf::SceneObject* from = turntableCamera.Get();
    lf::SceneObject* orbit = freeLookCamera.Get();
    if (on && !freeLook_ && from && orbit) {
        // Placed before it wakes: the orbit camera measures its distance and angles from
        // where it stands when it is switched on.
        orbit->transform().SetPosition(from->transform().position());
        orbit->transform().SetRotation(from->transform().rotation());
        if (lf::SceneObject* centre = freeLookCentre.Get())
            if (lf::SceneObject* looked = focus.Get())
                centre->transform().SetPosition(looked->transform().position());
    }
    freeLook_ = on;
    Show();
}

void ShowroomView::Show() {
    // The one to show first, so there is always a camera on.
    if (freeLook_) {
        if (lf::SceneObject* o = freeLookCamera.Get()) o->SetActiveFlag(true);
        if (lf::SceneObject* o = turntableCamera.Get()) o->SetActiveFlag(false);
    } else {
        if (lf::SceneObject* o = turntableCamera.Get()) o->SetActiveFlag(true);
        if (lf::SceneObject* o = freeLookCamera.Get()) o->SetActiveFlag(false);
    }
    if (lf::SceneObject* o = turntableHint.Get()) o->SetActiveFlag(!freeLook_);
    if (lf::SceneObject* o = freeLookHint.Get()) o->SetActiveFlag(freeLook_);
    if (lf::UiText* caption = switchCaption.Get())
        caption->text = freeLook_ ? toTurntableCaption : toFreeLookCaption;
}
