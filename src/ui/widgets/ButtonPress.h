#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Image.h"
#include "ui/widgets/OverlayPress.h"

// A picture of the flat overlay that shrinks a little about its centre while pressed.
class ButtonPress : public lf::Behaviour {
public:
    std::shared_ptr<const lf::Image> normalTexture;
    float ConstantPercentage = 5.5f;
    float height = 0, width = 0;
    float ActualHeight = 0, ActualWidth = 0, ActualX = 0, ActualY = 0;

protected:
    void StartStep() override;
    void FrameStep() override;

private:
    void Shrink();
    void Restore();

    OverlayPress press_;
};
