#include "content/LaunchClips.h"

#include "content/ContentWorker.h"
#include "content/GunSounds.h"
#include "content/GunTable.h"
#include "content/SoundBank.h"

namespace LaunchClips {

void StartMaking() {
    // Each clip is kept where the scenes ask for it, so making it here is all it takes. One
    // job a clip: a run that ends during the launch waits for one clip, not for them all.
    ContentWorker::Run([] { SoundBank::Click(); });
    ContentWorker::Run([] { SoundBank::Cash(); });
    ContentWorker::Run([] { SoundBank::Crunch(); });
    for (int gun = 1; gun <= GunTable::kGunCount; ++gun)
        ContentWorker::Run([gun] { GunSounds::Shot(gun); });
    ContentWorker::Run([] { GunSounds::ReloadStart(); });
    ContentWorker::Run([] { GunSounds::ReloadEnd(); });
    ContentWorker::Run([] { GunSounds::BoltStart(); });
    ContentWorker::Run([] { GunSounds::BoltEnd(); });
}

}  // namespace LaunchClips
