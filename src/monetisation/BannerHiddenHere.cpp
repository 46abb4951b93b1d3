#include "monetisation/BannerHiddenHere.h"

#include "monetisation/LocalAdManager.h"

void BannerHiddenHere::Start() {
    if (LocalAdManager* manager = LocalAdManager::instance.Get()) {
        manager->HideBanerAd();
        hid_ = true;
    }
}

void BannerHiddenHere::OnDestroy() {
    if (!hid_) return;
    if (LocalAdManager* manager = LocalAdManager::instance.Get()) manager->ShowBanerAd();
}
