/*
 * Polls press_ against the object's picture each frame and swaps the texture by the events it
 * returns; leaving the picture restores the normal face without a sound.
 */
#include "ui/menus/Help.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/OverlayPicture.h"
#include "platform/input/Input.h"

void Help::SetUp() {
    // Added only when absent, so a source already on the object is kept.
    if (!Find<lf::SoundSource>()) object().Add<lf::SoundSource>();
}

void Help::FrameStep() {
    auto* picture = Find<lf::OverlayPicture>();
    if (!picture) return;
    OverlayPress::Events e = press_.Poll(engine().Get<lf::Input>(), *picture);
    if (e.began) picture->texture = texture_helpGlow;
    if (e.left) picture->texture = texture_helpNormal;
    if (e.releasedOver) {
        picture->texture = texture_helpNormal;
        if (auto* source = Find<lf::SoundSource>(); source && sfx_btn) source->PlayOnce(sfx_btn);
    }
}
