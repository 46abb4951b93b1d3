/*
 * Turns the rotor by an angle scaled with the frame time.
 */
#include "opponents/Helicopter.h"

#include "platform/core/Engine.h"

void Helicopter::PhysicsStep() {
    if (lf::Transform* fan = mainFan.Get())
        fan->Rotate({0, 1, 0}, speed * engine().time().frameTime() * 60, lf::Space::Self);
}
