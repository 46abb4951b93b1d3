/*
 * Swaps the help picture between glowing and normal textures as it is pressed, and plays a sound
 * on a release over it.
 */
#include "ui/Help.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/GuiTexture.h"
#include "platform/input/Input.h"

void Help::Awake() {
    // A source already on the object is kept; one is added only where there is none.
    if (!GetComponent<lf::AudioSource>()) gameObject().AddComponent<lf::AudioSource>();
}

void Help::Update() {
    auto* picture = GetComponent<lf::GuiTexture>();
    if (!picture) return;
    OverlayPress::Events e = press_.Poll(engine().Get<lf::Input>(), *picture);
    if (e.began) picture->texture = texture_helpGlow;
    // Sliding off ends the glow without a sound.
    if (e.left) picture->texture = texture_helpNormal;
    if (e.releasedOver) {
        picture->texture = texture_helpNormal;
        if (auto* source = GetComponent<lf::AudioSource>(); source && sfx_btn)
            source->PlayOneShot(sfx_btn);
    }
}
