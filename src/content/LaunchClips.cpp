#include "content/LaunchClips.h"

#include "content/ContentWorker.h"
#include "content/GunSounds.h"
#include "content/GunTable.h"
#include "content/SoundBank.h"

namespace LaunchClips {

void StartMaking() {
    // Each clip is kept where the scenes ask for it, so making it here is all it takes.
    ContentWorker::Run([] {
        SoundBank::Click();
        SoundBank::Cash();
        SoundBank::Crunch();
        for (int gun = 1; gun <= GunTable::kGunCount; ++gun) GunSounds::Shot(gun);
        GunSounds::ReloadStart();
        GunSounds::ReloadEnd();
        GunSounds::BoltStart();
        GunSounds::BoltEnd();
    });
}

}  // namespace LaunchClips
