/*
 * Hides the banner at start and shows it again on removal, but only if a manager was there to hide
 * it.
 */
#include "monetisation/BannerHiddenHere.h"

#include "monetisation/LocalAdManager.h"

void BannerHiddenHere::StartStep() {
    if (LocalAdManager* manager = LocalAdManager::instance.Get()) {
        manager->HideBanerAd();
        hid_ = true;
    }
}

void BannerHiddenHere::OnRemoved() {
    if (!hid_) return;
    if (LocalAdManager* manager = LocalAdManager::instance.Get()) manager->ShowBanerAd();
}
