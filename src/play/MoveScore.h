#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace lf {
class LayoutRect;
class UiText;
}  // namespace lf

// A floating cash label: it eases upwards and fades out, then switches itself off so that
// the level's label pool can launch it again.
class MoveScore : public lf::Behaviour {
public:
    lf::Ref<lf::UiText> label;
    lf::Ref<lf::LayoutRect> rectTransform;

    // Back to a fresh random start spot for the next launch.
    void ResetText();

protected:
    void SetUp() override;
    void FrameStep() override;
};
