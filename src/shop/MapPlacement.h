#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Image.h"

// Lays a map piece's rect out where its transform stands (the map moves transforms, the
// screen UI draws rects). Screen UI does not turn, so a piece given `turnFrames` shows the
// picture drawn at its current turn about the screen axis instead.
class MapPlacement : public lf::Behaviour {
public:
    std::vector<std::shared_ptr<const lf::Image>> turnFrames;  // evenly over one full turn

protected:
    void LateFrameStep() override;
};
