#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Component.h"

namespace lf {
class SceneObject;
}

// How an enemy moves once the level hands it over behind the player. Most cars take the
// plain ram-and-fall-back movement; a kind may carry this marker to take a variant
// instead: the wanderer, the swerver, the dasher or the nibbler.
class EngagedMovement : public lf::Component {
public:
    enum class Style { plain, wanderer, swerver, dasher, nibbler };
    Style style = Style::plain;

    // "plain", "wanderer", "swerver", "dasher", "nibbler"; nothing for any other word.
    static std::optional<Style> Parse(std::string_view word);

    // Attaches the car's movement, once; false when it already has one.
    static bool Engage(lf::SceneObject& car);
    // Ends the car's movement where it stands (parked, or shot dead).
    static void Disengage(lf::SceneObject& car);
};
