/*
 * Maps curve names to Ease values and back through one table, and computes the curves with the
 * tweeny library. A new curve needs a row in kNames and a case in Evaluate.
 */
#include "platform/tween/Easing.h"

#include <array>
#include <cstdint>
#include <utility>

#include <tweeny/tweeny.h>

namespace lf {

namespace {
constexpr std::array<std::pair<Ease, std::string_view>, 8> kNames{{
    {Ease::linear, "linear"},
    {Ease::easeInSine, "easeInSine"},
    {Ease::easeInOutSine, "easeInOutSine"},
    {Ease::easeInOutQuad, "easeInOutQuad"},
    {Ease::easeOutExpo, "easeOutExpo"},
    {Ease::easeOutElastic, "easeOutElastic"},
    {Ease::easeInOutBack, "easeInOutBack"},
    {Ease::easeOutBack, "easeOutBack"},
}};
}  // namespace

// Names match exactly, including case; an unknown one gives an empty optional, leaving the
// fallback to the caller.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (auto [ease, n] : kNames)
        if (n == name) return ease;
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    for (auto [e, n] : kNames)
        if (e == ease) return n;
    return "linear";
}

// Values of t outside 0..1 are held to the ends. Between them the result is not clamped, because
// the back and elastic curves swing past 0 or 1 on purpose. Halfway, easeInOutQuad gives 0.5 and
// at 0.25 it gives 0.125.
float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::linear:
            return E::linear.run(t, 0.f, 1.f);
        case Ease::easeInSine:
            return E::sinusoidalIn.run(t, 0.f, 1.f);
        case Ease::easeInOutSine:
            return E::sinusoidalInOut.run(t, 0.f, 1.f);
        case Ease::easeInOutQuad:
            return E::quadraticInOut.run(t, 0.f, 1.f);
        case Ease::easeOutExpo:
            return E::exponentialOut.run(t, 0.f, 1.f);
        case Ease::easeOutElastic:
            return E::elasticOut.run(t, 0.f, 1.f);
        case Ease::easeInOutBack:
            return E::backInOut.run(t, 0.f, 1.f);
        case Ease::easeOutBack:
            return E::backOut.run(t, 0.f, 1.f);
    }
    // Reached only by a value that is none of the enumerators; it then acts as linear.
    return t;
}

}  // namespace lf
