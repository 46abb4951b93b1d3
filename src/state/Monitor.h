#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "state/HubCodes.h"
#include "state/HubOverlay.h"

namespace lf {
class UiImage;
class UiRawImage;
class UiText;
}  // namespace lf

// The hub: the shared state through which the game's scripts exchange status codes,
// flags, texts and a few object references. One instance lives on the overlay canvas
// of every scene; the first one of a run keeps itself across loads, later copies
// destroy themselves.
class Monitor : public lf::Behaviour {
public:
    enum class PlayerStatus : int {
        actived = 0,
        deActived = 1,
        paused = 2,
        plrRunning = 3,
        collideWithRight = 4,
        collideWithLeft = 5,
        noStatus = 6,
        finishedEnm = 7,
        win = 8,
        load = 9,
        gunLoading = 10,
        tempHalt = 11,
        zeroAmmo = 12,
        gameOver = 13,
    };
    enum class ReloadType : int {
        none = 0,
        reloadAfterEmptyClip = 1,
        reloadWithButton = 2,
    };

    // --- shared state, in declared order
    static inline PlayerStatus playerStatus = PlayerStatus::actived;
    static inline ReloadType reloadType = ReloadType::none;
    static inline lf::Event<int> OnShowAd;
    static inline lf::Event<> OnHideAd;
    static inline bool isCreated = false;
    static inline int alertStatus = AlertStatus::none;
    static inline int gameStatus = GameStatus::menu;
    static inline std::string responseHeading;
    static inline std::string responseDescription;
    static inline std::string enemiesLabel;
    static inline std::string finalLabel;
    static inline int prevTimeTaken = 0;
    static inline int timeTaken = 0;
    static inline int lapCount = 0;
    static inline int requiredKeys = 0;
    static inline int availableKeys = 0;
    static inline int score = 0;
    static inline int outOfAmmoScore = 0;
    static inline int deductOutOfAmmoScore = 0;
    static inline bool backCam = false;
    static inline lf::Ref<Monitor> delegateObject;
    static inline std::vector<int> inAppCashGiven;
    static inline std::vector<float> inAppGemsPrice;
    static inline float fireRate = 0;
    static inline float activeFlash = 0;
    static inline float damagePerShoot = 0;
    static inline int isBuyRutimeBulletPressed = BulletPurchase::idle;
    static inline int displayLowAmmoFlag = 0;
    static inline int bulletUSed = 0;
    static inline int shootFlag = 0;
    static inline bool gameStatusFlag = false;
    static inline lf::Ref<lf::Transform> transformOfPlayer;
    static inline lf::Ref<lf::Transform> gun;
    static inline std::vector<int> restartPrice;
    static inline std::string str_restartPrice;
    static inline std::string str_continuePrice;
    static inline bool isContinuePressed = false;
    static inline int inappPurchaseLocation = PurchaseLocation::shopOrMenu;
    static inline bool isShowingAd = false;
    static inline bool isGameInterfaceActive = false;

    // An advert occasion (an AdOccasion) begins.
    static void showAd(int a);
    static void hideAd();

    Monitor();
    ~Monitor() override;

    // --- scene values of the hub's tables (element i is level group i)
    std::vector<int> restartPrices;

    // --- the overlay canvas, in declared order
    lf::Ref<lf::UiRawImage> onlyPlayButton;
    lf::Ref<lf::UiRawImage> continue_Play_Buttons;
    lf::Ref<lf::UiRawImage> shopAndHelpButton;
    lf::Ref<lf::UiRawImage> onlyHelpButton;
    lf::Ref<lf::SceneObject> loadingBg;
    lf::Ref<lf::SceneObject> blackBg;
    lf::Ref<lf::SceneObject> responseAlert;
    lf::Ref<lf::SceneObject> responseAlert222;
    lf::Ref<lf::SceneObject> responseAlert333;
    lf::Ref<lf::SceneObject> responseAlert444;
    lf::Ref<lf::SceneObject> responseAlert555;
    lf::Ref<lf::SceneObject> responseAlert666;
    lf::Ref<lf::SceneObject> responseAlert777;
    lf::Ref<lf::SceneObject> responseAlert888;
    lf::Ref<lf::SceneObject> gameplayInterface;
    lf::Ref<lf::SceneObject> pauseMenu;
    lf::Ref<lf::SceneObject> gameWinMenu;
    lf::Ref<lf::SceneObject> gameLooseMenu;
    lf::Ref<lf::SceneObject> wrongWay;
    bool isFrameHorizontal = true;
    lf::Ref<lf::SceneObject> leftFrame;
    lf::Ref<lf::SceneObject> rightFrame;
    glm::vec3 alertNewScale{1};
    // The countdown shown when play resumes after bullets are bought.
    lf::Ref<lf::UiText> resumeText;
    glm::vec3 newTargetPosition{0};
    glm::vec3 pauseMenuPosition{0};
    lf::Ref<lf::UiText> text_bulletInfo;
    lf::Ref<lf::UiImage> image_loadingEffect;
    lf::Ref<lf::UiRawImage> rawImg_ReloadButton;
    lf::Template dashEffect;  // the burst where an enemy rams the player
    lf::ClipRef dashSound;    // the crunch of that ram
    lf::Ref<lf::UiRawImage> shopButton;
    // Scene switches: the shop and cash-pack offers; the gun shop's first gift of cash.
    bool isShopActive = false;
    bool wantUnlimitedMoney = false;
    // When not 0, the level map loads this level instead of the stored one.
    int levelToPlay = 0;

    // Hides the backdrop, every dialog and the loading image.
    void OffAllAlerts();
    // The loading image alone, while a scene load is on its way (only for alert code 1).
    void activateLoading();
    void OnOnlyLoadingImage();
    void OnOnlySeasonComplete();
    void OffOnlySeasonComplete();
    void OffResponseAlert888();
    // The door transition: the two frames slide apart, or together at the screen centre.
    void openDoor();
    void closeDoor();
    void afterClose();

protected:
    void SetUp() override;
    void StartStep() override;
    // The overlay step: shows the objects the current alert and game codes ask for.
    void FrameStep() override;

private:
    // Entries of the cash-pack tables; entry n is catalogue position n, entry 0 stays 0.
    static constexpr int kCashPackEntries = 10;
    void FillCashPacks();
    // Everything the hub shows is switched by its presenter.
    std::unique_ptr<HubOverlay> overlay_;
};
