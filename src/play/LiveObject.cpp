#include "play/LiveObject.h"

#include "platform/core/Engine.h"

void LiveObject::StartStep() {
    if (isCreatedObject) {
        engine().Destroy(object());
        return;
    }
    engine().KeepAcrossSceneLoads(object());
    isCreatedObject = true;
}
