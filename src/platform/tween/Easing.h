#pragma once

#include <optional>
#include <string_view>

namespace lf {

// The easing curves the game uses, by their usual names.
enum class Ease {
    linear,
    easeInSine,
    easeInOutSine,
    easeInOutQuad,
    easeOutExpo,
    easeOutElastic,
    easeInOutBack,
    easeOutBack,
};

std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);
// Progress along the curve at t in [0, 1]; exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace lf
