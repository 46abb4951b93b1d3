/*
 * Shrinks a picture while it is pressed and restores it afterwards. Start records the normal
 * texture, inset and shrink amounts; Update polls the press and calls Shrink or Restore, which
 * both work from those records.
 */
#include "ui/ButtonPress.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/GuiTexture.h"
#include "platform/input/Input.h"

void ButtonPress::Start() {
    auto* picture = GetComponent<lf::GuiTexture>();
    if (!picture) return;
    normalTexture = picture->texture;
    ActualX = picture->pixelInset.x;
    ActualY = picture->pixelInset.y;
    ActualWidth = picture->pixelInset.z;
    ActualHeight = picture->pixelInset.w;
    height = ActualHeight * ConstantPercentage / 100;
    width = ActualWidth * ConstantPercentage / 100;
}

void ButtonPress::Update() {
    auto* picture = GetComponent<lf::GuiTexture>();
    if (!picture) return;
    OverlayPress::Events e = press_.Poll(engine().Get<lf::Input>(), *picture);
    if (e.began) Shrink();
    // Sliding off restores the picture as well as a release over it, so it is not left small.
    if (e.left || e.releasedOver) Restore();
}

void ButtonPress::Shrink() {
    auto* picture = GetComponent<lf::GuiTexture>();
    float w = ActualWidth - width;
    float h = ActualHeight - height;
    // Half of the lost size goes to each side, keeping the centre in place: a width of 200 at 10
    // percent becomes 180, moved by 10.
    picture->pixelInset = {ActualX + (ActualWidth - w) / 2, ActualY + (ActualHeight - h) / 2, w, h};
}

void ButtonPress::Restore() {
    auto* picture = GetComponent<lf::GuiTexture>();
    picture->texture = normalTexture;
    picture->pixelInset = {ActualX, ActualY, ActualWidth, ActualHeight};
}
