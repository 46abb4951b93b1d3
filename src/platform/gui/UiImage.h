#pragma once

#include <memory>

#include "platform/gui/UiGraphic.h"
#include "platform/render/Image.h"

namespace lf {

// A sprite, or a plain colour block without one, stretched over the rect. Filled images
// show `fillAmount` of a full turn, starting at the top, as for cooldown dials.
class UiImage : public UiGraphic {
public:
    enum class Type { Simple, Filled };

    std::shared_ptr<const Image> sprite;
    Type type = Type::Simple;
    float fillAmount = 1;
    bool fillClockwise = true;

    void Populate(const RectFrame& frame, UiDrawList& out) override;
};

}  // namespace lf
