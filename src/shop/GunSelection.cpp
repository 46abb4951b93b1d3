/*
 * Runs the gun shop on top of the stored settings, which hold balance, ownership and bullet
 * counts. SetUp loads the catalogue and seeds a first run, then EntryRoutine fills the screen and
 * may raise a pop-up. ShowGunInfo shows one gun and, if it is owned, calls ShowBulletsInfo, which
 * leaves the offer in clipPack and clipPrize for BuyBullets to charge. BuyGun opens the purchase
 * pop-ups and DisableAlerts closes them. Guns are numbered from 1, so lists are read at gun - 1,
 * or at gun - 2 where they start with gun 2.
 */
#include "shop/GunSelection.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/settings/Settings.h"
#include "presentation/MusicPlayingScript.h"
#include "shop/GunListScroll.h"
#include "state/GameStatics.h"
#include "state/HubCodes.h"
#include "state/Monitor.h"
#include "state/Saturating.h"
#include "state/StoredKeys.h"
#include "weapons/BulletInfo.h"
#include "weapons/ObjectRotater.h"

namespace {
template <class T>
void Show(const lf::Ref<T>& ui, bool on) {
    if (T* c = ui.Get()) c->object().SetActiveFlag(on);
}
void Show(const lf::Ref<lf::SceneObject>& o, bool on) {
    if (lf::SceneObject* g = o.Get()) g->SetActiveFlag(on);
}
void Write(const lf::Ref<lf::UiText>& label, const std::string& text) {
    if (lf::UiText* t = label.Get()) t->text = text;
}
template <class T>
T* At(const std::vector<lf::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}
}  // namespace

int GunSelection::Bullets(int gun) const {
    return engine().Get<lf::Settings>().GetInt(StoredKeys::availableBullets(gun));
}
bool GunSelection::Owned(int gun) const {
    return engine().Get<lf::Settings>().GetInt(StoredKeys::gunStatus(gun)) != 0;
}
int GunSelection::Balance() const {
    return engine().Get<lf::Settings>().GetInt(StoredKeys::availableBalance);
}
int GunSelection::Price(int gun) const {
    if (gun < 1 || gun > static_cast<int>(gunPrizeArray.size())) return 0;
    return gunPrizeArray[static_cast<std::size_t>(gun - 1)];
}
const std::string& GunSelection::Name(int gun) const {
    static const std::string none;
    if (gun < 1 || gun > static_cast<int>(gunsNameStr.size())) return none;
    return gunsNameStr[static_cast<std::size_t>(gun - 1)];
}

void GunSelection::SetUp() {
    delegateObj = this;
    engine().time().SetTimeScale(1);
    lf::Settings& store = engine().Get<lf::Settings>();
    // Seeding comes before the reads of the selected gun and the balance below, since it writes
    // both.
    if (store.GetInt(StoredKeys::firstTimeShop) == 0) SeedFirstRun();

    gunsNameStr = catalogueNames;
    gunPrizeArray = cataloguePrices;
    gunPrizeArray.resize(std::max<std::size_t>(gunPrizeArray.size(), 10), 0);
    Show(button_Buy, true);
    auto sizeOf = [](const lf::Ref<lf::LayoutRect>& bar) {
        return bar ? bar->sizeOffset : glm::vec2(0);
    };
    // These sizes are the full bars. They must be taken before ShowGunInfo first scales the bars,
    // because SetBar works from them.
    actualSize_Damage = sizeOf(rectTransform_Damage);
    actualSize_clipSize = sizeOf(rectTransform_clipPack);
    actualSize_reload = sizeOf(rectTransform_Reload);
    actualSize_FireRate = sizeOf(rectTransform_FireRate);
    isBuyButtonPressed = 0;

    for (int i = 0; i < static_cast<int>(gunsLockImages.size()); ++i)
        if (Owned(i + 2)) Show(gunsLockImages[static_cast<std::size_t>(i)], false);

    selectedGunNum = store.GetInt(StoredKeys::selectedGun);
    totalCash = Balance();
    if (store.GetInt(StoredKeys::selectedLevel) == 0) store.SetInt(StoredKeys::selectedLevel, 1);
    Write(levelName, "Level : " + std::to_string(store.GetInt(StoredKeys::selectedLevel)));
}

void GunSelection::SeedFirstRun() {
    lf::Settings& store = engine().Get<lf::Settings>();
    store.SetInt(StoredKeys::firstTimeShop, 1);
    store.SetInt(StoredKeys::selectedGun, 1);
    for (int n = 1; n <= GunCount(); ++n) {
        const BulletInfo* info = bulletInfoGunImg[static_cast<std::size_t>(n - 1)].Get();
        BulletInfo defaults;
        if (!info) info = &defaults;
        store.SetInt(StoredKeys::availableBullets(n), 100);
        // A gun the player already owns (marked by the catalogue panel, or restored from an
        // older save) is never taken back by the shop's own first run.
        if (store.GetInt(StoredKeys::gunStatus(n)) == 0) store.SetInt(StoredKeys::gunStatus(n), 0);
        store.SetFloat(StoredKeys::damage_(n), info->damagePerShot);
        store.SetInt(StoredKeys::clipSize(n), info->clipSize);
        store.SetInt(StoredKeys::clipPack(n), info->clipPack);
        store.SetFloat(StoredKeys::reloadDur(n), info->reloadDur);
        store.SetFloat(StoredKeys::fireRate(n), info->fireRate);
        store.SetInt(StoredKeys::clipPrize(n), info->clipPrize);
    }
    // The starting cash is a gift on top of whatever the player already has: a cash pack
    // bought in the cash shop before the first visit here is theirs and stays.
    Monitor* hub = Monitor::delegateObject.Get();
    const bool unlimited = hub && hub->wantUnlimitedMoney;
    // A negative balance counts as 0. The sum is made in 64 bits and cut to the largest int, so a
    // large balance cannot wrap: 500 becomes 1300, while 2147483600 plus 800 becomes 2147483647.
    const long long held = std::max(store.GetInt(StoredKeys::availableBalance), 0);
    const long long seeded = held + (unlimited ? 800000 : 800);
    store.SetInt(StoredKeys::availableBalance,
                 static_cast<int>(std::min<long long>(seeded, INT32_MAX)));
    if (unlimited) engine().log().Write("Unlimited Money Transfer");
    // Comes after the loop, which leaves gun 1 at 0 on a fresh install; without it the player
    // would start without that gun.
    store.SetInt(StoredKeys::gunStatus(1), 1);
}

void GunSelection::StartStep() {
    StartRoutine(EntryRoutine());
}

// Gun 1 gives 1, the top, and gun 6 gives 0. Gun 7 works out at 1 - 6/5 = -0.2; GunListScroll
// clamps the value it reads, so the column still stops at its end.
void GunSelection::SetScrollFor(int gun) {
    if (lf::UiScrollbar* bar = scrollBar.Get())
        bar->SetValue(1 - static_cast<float>(Saturating::Sub(gun, 1)) / 5);
}

void GunSelection::ShowOnlyGunModel(int gun) {
    lf::SceneObject* parent = gunsParent.Get();
    if (!parent) return;
    for (int i = 0; i < parent->transform().childCount(); ++i)
        parent->transform().GetChild(i)->object().SetActiveFlag(i == Saturating::Sub(gun, 1));
}

void GunSelection::SetShopInteractive(bool on) {
    if (lf::SceneObject* parent = gunsParent.Get())
        if (auto* collider = parent->Find<lf::BoxCollider>()) collider->SetEnabled(on);
    if (GunListScroll* list = scrolRect.Get()) list->SetEnabled(on);
}

// Shows at most one pop-up, because the others are hidden in the same pass; -1 matches none and so
// closes them all.
void GunSelection::ShowAlert(int index) {
    for (int i = 0; i < static_cast<int>(image_alerts.size()); ++i)
        Show(image_alerts[static_cast<std::size_t>(i)], i == index);
}

// The flag decides only the case of exactly lowAmmoSize bullets: at 50, with the default
// threshold, the tile is red when it is true and white when it is false. 49 is red either way.
void GunSelection::SetTile(int gun, int bullets, bool redWhenAtThreshold) {
    lf::UiText* tile = At(label_availableBullets, Saturating::Sub(gun, 1));
    if (!tile) return;
    tile->text = std::to_string(bullets);
    bool low = redWhenAtThreshold ? bullets <= lowAmmoSize : bullets < lowAmmoSize;
    tile->color = low ? kLowText : kPlentyText;
}

// Fills most of the screen before its first wait. If the low-cash pop-up comes up, the highlights,
// the gun details and the unlock offer follow a quarter of a second later.
lf::Routine GunSelection::EntryRoutine() {
    engine().log().Write(std::to_string(selectedGunNum));
    SetScrollFor(selectedGunNum);

    if (lf::SceneObject* offer = image_alerts.empty() ? nullptr : image_alerts[0].Get()) {
        lf::Transform* withShop = offer->transform().Find("shop");
        lf::Transform* withoutShop = offer->transform().Find("withOutShop");
        Monitor* hub = Monitor::delegateObject.Get();
        bool shopActive = hub && hub->isShopActive;
        if (shopActive && withoutShop) {
            withoutShop->object().SetActiveFlag(false);
            if (withShop) withShop->object().SetActiveFlag(true);
        } else if (!shopActive && withShop) {
            if (withoutShop) withoutShop->object().SetActiveFlag(true);
            withShop->object().SetActiveFlag(false);
        }
    }
    if (lf::SceneObject* unlock = image_alerts.size() > 4 ? image_alerts[4].Get() : nullptr)
        if (lf::Transform* slot = unlock->transform().Find("displayGun"))
            displayGun = slot->object().Find<lf::UiRawImage>();
    Monitor::alertStatus = AlertStatus::none;

    for (int i = 0; i < static_cast<int>(label_availableBullets.size()); ++i) {
        int n = i + 1;
        if (Owned(n)) {
            SetTile(n, Bullets(n), true);
        } else if (lf::UiText* tile = At(label_availableBullets, i)) {
            tile->text = " " + std::to_string(Price(n));
            tile->color = kPlentyText;
        }
    }
    Write(label_availableBalance, std::to_string(Balance()));
    Write(label_selectedGunName, Name(selectedGunNum));
    Write(label_gunName, Name(selectedGunNum) + "\nAmmo");
    Write(label_totalBullets, "Total\nBullets\n" + std::to_string(Bullets(selectedGunNum)));

    ShowOnlyGunModel(selectedGunNum);
    if (GunListScroll* list = scrolRect.Get()) list->SetEnabled(true);
    Show(image_Black, false);
    ShowAlert(-1);
    Show(indicator_BuyBullets, false);

    lf::Settings& store = engine().Get<lf::Settings>();
    if (Balance() < store.GetInt(StoredKeys::clipPrize(1)) && Bullets(selectedGunNum) <= 0) {
        SetShopInteractive(false);
        Show(image_Black, true);
        ShowAlert(3);
        co_await lf::Seconds{0.25f};
        Monitor::alertStatus = AlertStatus::keepOverlays;
        engine().log().Write("Lowwww");
    }

    for (int i = 0; i < static_cast<int>(highlighterImage.size()); ++i)
        Show(highlighterImage[static_cast<std::size_t>(i)], i + 1 == selectedGunNum);
    ShowGunInfo(selectedGunNum);

    // Offers the lowest-numbered gun from 2 to 7 that is affordable and not owned. With 800 in
    // cash, gun 2 owned, gun 3 at 1500 and gun 4 at 700, the offer is gun 4.
    int offer = 0;
    for (int g = 2; g <= 7 && g <= GunCount(); ++g)
        if (totalCash >= Price(g) && !Owned(g)) {
            offer = g;
            break;
        }
    if (offer == 0) co_return;
    co_await lf::Seconds{0.1f};
    // Makes BuyGun act on the offered gun. The stored selectedGun stays as it was, and that is
    // what DisableAlerts(0) returns to.
    selectedGunNum = offer;
    Show(image_Black, true);
    ShowAlert(4);
    Monitor::alertStatus = AlertStatus::keepOverlays;
    if (lf::UiRawImage* picture = displayGun.Get()) {
        std::size_t k = static_cast<std::size_t>(offer - 2);
        if (k < consumableGunImages.size()) picture->texture = consumableGunImages[k];
    }
    if (lf::SceneObject* unlock = image_alerts.size() > 4 ? image_alerts[4].Get() : nullptr)
        if (lf::Transform* line = unlock->transform().Find("Text_Description"))
            if (auto* text = line->object().Find<lf::UiText>()) text->text = UnlockOfferText(offer);
    if (offer == 3) engine().log().Write("####33333333333333");
}

std::string GunSelection::UnlockOfferText(int g) const {
    std::string name = Name(g), price = std::to_string(Price(g));
    switch (g) {
        case 2:
            return "UNLOCK \n" + name + " GUN \n FOR " + price;
        case 3:
            return "UNLOCK \n" + name + " GUN \n FOR  " + price + ".";
        case 4:
            return "UNLOCK \n " + name + " GUN \n FOR  " + price + ".";
        case 7:
            return "UNLOCK \n" + name + " GUN \n FOR  " + price + ".";
        default:
            return "UNLOCK \n" + name + " GUN \n FOR " + price + ".";
    }
}

// Scales from the full size and not from the current one, so repeated calls do not shrink the bar
// further. The fraction is not clamped: 1.2 draws a bar a fifth longer than full.
void GunSelection::SetBar(lf::Ref<lf::LayoutRect>& bar, glm::vec2 full, float fraction) {
    if (lf::LayoutRect* rect = bar.Get()) rect->sizeOffset = {full.x * fraction, full.y};
}

// Accepts owned and locked guns alike. Only an owned gun is written to the stored selectedGun, so
// looking at a locked one changes selectedGunNum but not the gun DisableAlerts returns to.
void GunSelection::ShowGunInfo(int gunNumber) {
    selectedGunNum = gunNumber;
    for (int i = 0; i < static_cast<int>(highlighterImage.size()); ++i)
        Show(highlighterImage[static_cast<std::size_t>(i)], i + 1 == gunNumber);
    for (int i = 0; i < static_cast<int>(imageColorArray.size()); ++i)
        if (lf::UiImage* tile = At(imageColorArray, i))
            tile->color = i + 1 == gunNumber ? kSelectedTint
                          : Owned(i + 1)     ? kOwnedTint
                                             : kLockedTint;

    const BulletInfo* info = At(bulletInfoGunImg, Saturating::Sub(gunNumber, 1));
    if (info) {
        damageFraction = info->damagePerShot / maximum_damage;
        clipSizeFraction = static_cast<float>(info->clipSize) / maximum_clipSize;
        // Turned upside down, because a shorter reload is better: with minimum_reload at 1, a
        // reloadDur of 2 fills half the bar and 4 fills a quarter. reloadDur must not be 0.
        reloadFraction = minimum_reload / info->reloadDur;
        fireRateFraction = info->fireRate / maximum_fireRate;
        SetBar(rectTransform_Damage, actualSize_Damage, damageFraction);
        SetBar(rectTransform_clipPack, actualSize_clipSize, clipSizeFraction);
        SetBar(rectTransform_Reload, actualSize_reload, reloadFraction);
        SetBar(rectTransform_FireRate, actualSize_FireRate, fireRateFraction);
    }
    Write(label_selectedGunName, Name(gunNumber));
    if (ObjectRotater* turntable = ObjectRotater::delegateObj.Get()) turntable->Restart();
    ShowOnlyGunModel(gunNumber);

    if (Owned(gunNumber)) {
        Show(image_BulletInFo, true);
        Show(image_lock, false);
        Write(label_buyInfo, "");
        if (info) {
            // Taken afresh from the gun, because ShowBulletsInfo may have cut clipPack and
            // clipPrize down to a part pack earlier.
            clipPack = info->clipPack;
            clipPrize = info->clipPrize;
        }
        engine().Get<lf::Settings>().SetInt(StoredKeys::selectedGun, gunNumber);
        ShowBulletsInfo(clipPack, clipPrize);
    } else {
        Show(image_BulletInFo, false);
        Show(image_lock, true);
        Write(label_unlockPrice, std::to_string(Price(gunNumber)));
        Write(label_buyInfo, "Buy this gun \nfor " + std::to_string(Price(gunNumber)));
    }
}

// Sets the low-ammo warning, then picks one of four outcomes: too little money, a whole pack, a
// part pack up to the cap, or no sale because the gun is full. BuyBullets charges the members
// clipPack and clipPrize, so the arguments must match them on entry.
void GunSelection::ShowBulletsInfo(int pack, int prize) {
    int b = Bullets(selectedGunNum);
    Show(button_Buy, true);
    Write(label_totalBullets, "Total\nBullets \n" + std::to_string(b));
    Write(label_gunName, Name(selectedGunNum) + "\nAmmo");
    if (b < lowAmmoSize && Owned(selectedGunNum)) {
        // Cleared before the warning starts, so a blink begun right after a well-stocked
        // gun was shown does not end before its first flash.
        isBuyButtonPressed = 0;
        StartRoutine(DisplayIndicator(1));
        if (MusicPlayingScript::playLowAmmoalertSound != 2)
            MusicPlayingScript::playLowAmmoalertSound = 1;
    } else {
        // A running blink ends when it next reads this 1, up to a quarter of a second later; mode
        // 0 hides the warning without waiting for that.
        isBuyButtonPressed = 1;
        StartRoutine(DisplayIndicator(0));
        MusicPlayingScript::playLowAmmoalertSound = 0;
    }
    SetTile(selectedGunNum, b, false);

    if (Balance() < prize) {
        Show(button_Buy, false);
        Write(label_clipPack, b >= MaximumBullets ? "Ammo is Full" : "Not enough money");
        return;
    }
    // A pack that fills the gun exactly to the cap is still a whole pack at its full price.
    if (Saturating::Add(b, pack) <= MaximumBullets) {
        Write(label_clipPack, "Buy " + std::to_string(pack) + "\nbullets " + std::to_string(prize));
        return;
    }
    if (b < MaximumBullets) {
        int r = MaximumBullets - b;
        // The part pack's price falls in steps. With a pack of 30 at 60 and 985 bullets under a
        // cap of 999, r is 14: below 15, but at least 10, so the price is 60 / 3 = 20. Both
        // results go into the members, so BuyBullets charges what the label says.
        int p = r >= pack / 2 ? prize / 2 : r >= pack / 3 ? prize / 3 : prize / 4;
        clipPack = r;
        clipPrize = p;
        Write(label_clipPack, "Buy " + std::to_string(r) + "\nbullets " + std::to_string(p) + " $");
        return;
    }
    Write(label_clipPack, "Ammo is full ");
    Show(button_Buy, false);
}

void GunSelection::BuyBullets() {
    lf::Settings& store = engine().Get<lf::Settings>();
    int bullets = Saturating::Count(Bullets(selectedGunNum), clipPack);
    store.SetInt(StoredKeys::availableBullets(selectedGunNum), bullets);
    // The price is widened to 64 bits before the minus sign, so the negation cannot overflow an
    // int.
    store.SetInt(StoredKeys::availableBalance,
                 Saturating::Count(Balance(), -std::int64_t{clipPrize}));
    SetTile(selectedGunNum, bullets, false);
    Write(label_availableBalance, std::to_string(Balance()));
    Write(label_totalBullets, "Total\nBullets \n" + std::to_string(bullets));
    ShowBulletsInfo(clipPack, clipPrize);
}

// Code 1 asks to buy and opens a pop-up, 2 completes the purchase and 3 backs out. All three first
// lock the shop and darken the screen; 2 and 3 undo that through DisableAlerts(0).
void GunSelection::BuyGun(int stats) {
    int s = selectedGunNum;
    SetShopInteractive(false);
    Monitor::alertStatus = AlertStatus::keepOverlays;
    Show(image_Black, true);
    if (stats == 3) DisableAlerts(0);
    if (stats == 2) {
        lf::Settings& store = engine().Get<lf::Settings>();
        // Ownership is stored before ShowGunInfo runs, which then treats the gun as owned and
        // stores it as selectedGun. DisableAlerts(0) reads that key, so the new gun stays
        // selected.
        store.SetInt(StoredKeys::gunStatus(s), 1);
        store.SetInt(StoredKeys::availableBalance,
                     Saturating::Count(Balance(), -std::int64_t{Price(s)}));
        Write(label_availableBalance, std::to_string(Balance()));
        ShowGunInfo(s);
        if (lf::UiRawImage* lock = At(gunsLockImages, s - 2)) lock->object().SetActiveFlag(false);
        DisableAlerts(0);
    }
    if (stats == 1) {
        if (Balance() < Price(s)) {
            ShowAlert(0);
        } else if (s >= 2 && s <= 7) {
            // Guns are unlocked in order: for gun 4, pop-up 1 appears if gun 3 is owned, and
            // pop-up 2 names gun 3 if it is not.
            if (Owned(s - 1)) {
                ShowAlert(1);
            } else {
                Write(discription, "You need to unlock\ngun " + Name(s - 1));
                ShowAlert(2);
            }
        }
    }
    SetScrollFor(selectedGunNum);
}

// Codes 0 to 2 close the pop-ups and free the shop. 2 stops there, 0 also goes back to the stored
// gun, and 1 goes on to trade the whole balance for MINIMUM_BULLETS bullets in that gun; other
// codes do nothing.
void GunSelection::DisableAlerts(int stats) {
    if (stats < 0 || stats > 2) return;
    ShowAlert(-1);
    Show(image_Black, false);
    SetShopInteractive(true);
    Monitor::alertStatus = AlertStatus::none;
    if (stats == 2) return;
    lf::Settings& store = engine().Get<lf::Settings>();
    selectedGunNum = store.GetInt(StoredKeys::selectedGun);
    if (stats == 0) return;
    store.SetInt(StoredKeys::availableBalance, 0);
    store.SetInt(StoredKeys::availableBullets(selectedGunNum), MINIMUM_BULLETS);
    Write(label_availableBalance, std::to_string(Balance()));
    SetTile(selectedGunNum, MINIMUM_BULLETS, true);
    Write(label_totalBullets, "Total\nBullets\n" + std::to_string(MINIMUM_BULLETS));
}

lf::Routine GunSelection::DisplayIndicator(int mode) {
    if (mode == 0) {
        Show(indicator_BuyBullets, false);
        Show(lowAmmoImage, false);
        co_return;
    }
    if (mode != 1) co_return;
    // Blinks until isBuyButtonPressed becomes 1, so it must not be 1 when the routine starts. The
    // first pass has counter 1, which shows lowAmmoImage and black text; the next turns the text
    // red and hides the image.
    for (int counter = 1; isBuyButtonPressed != 1; ++counter) {
        bool odd = counter % 2 == 1;
        bool affordable = Balance() >= clipPrize;
        Show(indicator_BuyBullets, affordable);
        if (lf::UiRawImage* hint = indicator_BuyBullets.Get())
            if (auto* text = hint->object().FindInChildren<lf::UiText>(true))
                text->color = odd ? glm::vec4(0, 0, 0, 1) : glm::vec4(1, 0, 0, 1);
        Show(lowAmmoImage, odd);
        co_await lf::Seconds{0.25f};
    }
}

namespace {
// Exists for its initializer, which registers the two static fields when the program's globals are
// set up.
[[maybe_unused]] const bool kGunSelectionListed =
    GameStatics::Register(SharedFields("GunSelection")
                              .Add(SHARED(GunSelection, delegateObj))
                              .Add(SHARED(GunSelection, selectedGunNum)));
}  // namespace
