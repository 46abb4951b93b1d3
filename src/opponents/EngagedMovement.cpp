/*
 * Turns a word into a movement style, and attaches or removes the one movement component that the
 * style calls for. The marker only picks the variant and a car without one counts as plain;
 * whether a car is engaged is told by the movement component itself.
 */
#include "opponents/EngagedMovement.h"

#include "opponents/MoveOpponent.h"
#include "opponents/MoveOpponent1.h"
#include "opponents/MoveOpponent2.h"
#include "opponents/MoveOpponent3.h"
#include "opponents/MoveOpponent4.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

std::optional<EngagedMovement::Style> EngagedMovement::Parse(std::string_view word) {
    if (word == "plain") return Style::plain;
    if (word == "wanderer") return Style::wanderer;
    if (word == "swerver") return Style::swerver;
    if (word == "dasher") return Style::dasher;
    if (word == "nibbler") return Style::nibbler;
    return std::nullopt;
}

bool EngagedMovement::Engage(lf::SceneObject& car) {
    // The four variants derive from BandMover but MoveOpponent does not, so it takes both lookups
    // to cover every movement attached below.
    if (car.Find<MoveOpponent>() || car.Find<BandMover>()) return false;
    const auto* marker = car.Find<EngagedMovement>();
    switch (marker ? marker->style : Style::plain) {
        case Style::plain:
            car.Add<MoveOpponent>();
            break;
        case Style::wanderer: {
            // The wanderer's band is the plain enemy's.
            auto& move = car.Add<MoveOpponent1>();
            // MoveOpponent1 sets no band of its own, and BandMover's zeros would send each move to
            // x 0, z 0.
            move.minX = -6.6f;
            move.maxX = 6.6f;
            move.minZ = 195;
            move.maxZ = 208;
            move.minZVar = -15;
            move.maxZVar = 15;
            break;
        }
        case Style::swerver:
            car.Add<MoveOpponent2>();
            break;
        case Style::dasher:
            car.Add<MoveOpponent3>();
            break;
        case Style::nibbler:
            car.Add<MoveOpponent4>();
            break;
    }
    return true;
}

void EngagedMovement::Disengage(lf::SceneObject& car) {
    if (auto* move = car.Find<MoveOpponent>()) move->removeMe();
    if (auto* variant = car.Find<BandMover>()) car.engine().Destroy(*variant);
}
