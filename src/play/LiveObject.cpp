/*
 * Decides by one flag shared by all copies: the first StartStep finds it false and keeps its
 * object, later ones destroy theirs.
 */
#include "play/LiveObject.h"

#include "platform/core/Engine.h"
#include "state/GameStatics.h"

void LiveObject::StartStep() {
    if (isCreatedObject) {
        engine().Destroy(object());
        return;
    }
    engine().KeepAcrossSceneLoads(object());
    isCreatedObject = true;
}

namespace {
[[maybe_unused]] const bool kLiveObjectListed =
    GameStatics::Register(SharedFields("LiveObject").Add(SHARED(LiveObject, isCreatedObject)));
}  // namespace
