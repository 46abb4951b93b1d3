#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"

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
    static inline int alertStatus = 0;
    static inline int gameStatus = 0;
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
    static inline int isBuyRutimeBulletPressed = 0;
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
    static inline int inappPurchaseLocation = 0;
    static inline bool isShowingAd = false;
    static inline bool isGameInterfaceActive = false;

    // An advert occasion begins: 0 main menu, 1 pause, 2 lost, 3 won.
    static void showAd(int a);
    static void hideAd();

    // Back to the values of a fresh application start.
    static void ResetStatics();
    static nlohmann::ordered_json DumpStatics();

    // --- scene values of the hub's tables (element i is pack or level group i)
    std::vector<int> cashPackCash;
    std::vector<float> cashPackPrices;
    std::vector<int> restartPrices;

    // --- the hub's effects, copied and played by the enemies
    lf::Prefab dashEffect;  // the burst where an enemy rams the player
    lf::ClipRef dashSound;  // the crunch of that ram
    // --- overlay objects the gun and the firing input write (the in-game HUD)
    lf::Ref<lf::GameObject> gameplayInterface;
    lf::Ref<lf::UiText> text_bulletInfo;
    lf::Ref<lf::UiImage> image_loadingEffect;
    lf::Ref<lf::UiRawImage> rawImg_ReloadButton;
    // The countdown shown when play resumes after bullets are bought.
    lf::Ref<lf::UiText> resumeText;
    // Scene switches: the shop and cash-pack offers; the gun shop's first gift of cash.
    bool isShopActive = false;
    bool wantUnlimitedMoney = false;
    // When not 0, the level map loads this level instead of the stored one.
    int levelToPlay = 0;

protected:
    void Awake() override;
    void Start() override;
};
