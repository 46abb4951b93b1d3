#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiScrollbar.h"
#include "platform/gui/UiText.h"
#include "platform/render/Image.h"

class BulletInfo;
class GunListScroll;

// The gun shop: seven guns on a turntable with their stat bars, the unlock chain of guns
// bought for cash, bullet packs for owned guns, and the choice of the gun the next level
// uses. A fresh install gets its per-gun stats, bullets and starting cash here. Money and
// ownership live only in the stored settings.
class GunSelection : public lf::Behaviour {
public:
    using Texture = std::shared_ptr<const lf::Image>;

    lf::Ref<GunListScroll> scrolRect;
    lf::Ref<lf::UiScrollbar> scrollBar;
    std::vector<lf::Ref<lf::UiRawImage>> highlighterImage;
    std::vector<lf::Ref<BulletInfo>> bulletInfoGunImg;
    std::vector<lf::Ref<lf::UiText>> label_availableBullets;
    std::vector<lf::Ref<lf::UiImage>> imageColorArray;
    std::vector<lf::Ref<lf::UiRawImage>> gunsLockImages;  // element 0 is gun 2
    std::vector<lf::Ref<lf::SceneObject>> image_alerts;   // the five pop-ups
    lf::Ref<lf::UiRawImage> indicator_BuyBullets;
    lf::Ref<lf::UiText> discription;
    lf::Ref<lf::SceneObject> gunsParent;
    lf::Ref<lf::UiRawImage> button_Buy;
    lf::Ref<lf::UiImage> image_Black;
    lf::Ref<lf::UiImage> lowAmmoImage;
    lf::Ref<lf::UiText> label_selectedGunName;
    lf::Ref<lf::UiText> label_gunName;
    lf::Ref<lf::UiText> label_totalBullets;
    lf::Ref<lf::UiText> label_clipPack;
    lf::Ref<lf::UiText> label_buyInfo;
    lf::Ref<lf::UiText> label_availableBalance;
    lf::Ref<lf::UiText> label_unlockPrice;
    lf::Ref<lf::UiRawImage> image_lock;
    lf::Ref<lf::UiImage> image_BulletInFo;
    static inline lf::Ref<GunSelection> delegateObj;
    int clipPack = 0;
    int clipPrize = 0;
    static inline int selectedGunNum = 0;
    int MaximumBullets = 999;
    lf::Ref<lf::LayoutRect> rectTransform_Damage, rectTransform_clipPack, rectTransform_Reload,
        rectTransform_FireRate;
    glm::vec2 actualSize_Damage{0}, actualSize_clipSize{0}, actualSize_reload{0},
        actualSize_FireRate{0};
    float damageFraction = 0, clipSizeFraction = 0, reloadFraction = 0, fireRateFraction = 0;
    float maximum_damage = 20;
    float maximum_clipSize = 50;
    float minimum_reload = 1;
    float maximum_fireRate = 16;
    std::vector<int> gunPrizeArray;
    std::vector<std::string> gunsNameStr;
    int lowAmmoSize = 50;
    int isBuyButtonPressed = 0;
    int MINIMUM_BULLETS = 30;
    int totalCash = 0;
    std::vector<Texture> consumableGunImages;  // element 0 is gun 2
    lf::Ref<lf::UiRawImage> displayGun;
    lf::Ref<lf::UiText> levelName;

    // --- scene values: the catalogue the shop fills its arrays from at every start
    std::vector<std::string> catalogueNames;  // gun n at n - 1
    std::vector<int> cataloguePrices;         // gun n at n - 1, ten entries

    static constexpr glm::vec4 kSelectedTint{1, 235 / 255.0f, 4 / 255.0f, 1};
    static constexpr glm::vec4 kOwnedTint{1, 1, 1, 1};
    static constexpr glm::vec4 kLockedTint{110 / 255.0f, 100 / 255.0f, 50 / 255.0f, 1};
    static constexpr glm::vec4 kPlentyText{1, 1, 1, 1};
    static constexpr glm::vec4 kLowText{1, 0, 0, 1};

    void ShowGunInfo(int gunNumber);
    void ShowBulletsInfo(int pack, int prize);
    void BuyBullets();
    void BuyGun(int stats);
    void DisableAlerts(int stats);
    lf::Routine DisplayIndicator(int mode);

    // The unlock offer's line for gun g (2..7), as the pop-up shows it.
    std::string UnlockOfferText(int g) const;

protected:
    void SetUp() override;
    void StartStep() override;

private:
    lf::Routine EntryRoutine();
    void SeedFirstRun();
    int Bullets(int gun) const;
    bool Owned(int gun) const;
    int Balance() const;
    int Price(int gun) const;
    const std::string& Name(int gun) const;
    int GunCount() const { return static_cast<int>(bulletInfoGunImg.size()); }
    void ShowOnlyGunModel(int gun);
    void ShowAlert(int index);
    void SetShopInteractive(bool on);
    void SetTile(int gun, int bullets, bool redWhenAtThreshold);
    void SetScrollFor(int gun);
    void SetBar(lf::Ref<lf::LayoutRect>& bar, glm::vec2 full, float fraction);
};
