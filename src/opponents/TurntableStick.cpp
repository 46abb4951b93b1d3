#include "opponents/TurntableStick.h"

#include "opponents/VehicleBase.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

void TurntableStick::FrameStep() {
    VehicleBase* base = Find<VehicleBase>();
    if (!base) return;
    const lf::Input& input = engine().Get<lf::Input>();
    // Pushed right, the near side moves right, as under a finger dragged that way.
    const float across = input.GetAxis("Horizontal");
    if (across != 0) base->speed = -across * turnSpeed;
    const float along = input.GetAxis("Vertical");
    if (along != 0)
        base->OnFollowDistanceDrag.Raise(along * followDistance * engine().time().frameTime());
}
