#pragma once

#include <memory>

#include "platform/audio/SoundClip.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Image.h"
#include "ui/widgets/OverlayPress.h"

// The help button of the flat overlay: glows while pressed and clicks when let go over it.
class Help : public lf::Behaviour {
public:
    std::shared_ptr<const lf::Image> texture_helpNormal;
    std::shared_ptr<const lf::Image> texture_helpGlow;
    lf::ClipRef sfx_btn;

protected:
    void SetUp() override;
    void FrameStep() override;

private:
    OverlayPress press_;
};
