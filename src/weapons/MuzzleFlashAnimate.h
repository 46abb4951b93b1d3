#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/render/MeshDrawer.h"

// The flickering flash at a gun's muzzle: shown when the gun asks for it, for half the
// gun's shot interval, and hidden at once when the fire button is let go.
class MuzzleFlashAnimate : public lf::Behaviour {
public:
    float timer = 0;
    float shootDelay = 0;
    float effectsDisplayTime = 0;
    glm::vec3 actualScale{1};
    static inline lf::Ref<MuzzleFlashAnimate> delegateObj;

    void DisableEffects();
    void EnableFlash() {}
    bool shown() const;

protected:
    void SetUp() override;
    void StartStep() override;
    void FrameStep() override;

private:
    void Show(bool show);
    std::vector<lf::Ref<lf::MeshDrawer>> renderers_;
};
