/*
 * Declares a display whose shared part outlives a scene: the frame list, the current frame number
 * and the on/off flag are static, while timing, subscription and showingAds belong to each object.
 * Ready events enter through adReady, and the turns then run in changeAD.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/gui/LayoutRect.h"
#include "promo/AppPromoCanvas.h"
#include "promo/AppPromoFrame.h"

// The in-scene promotion display: a rectangle in a scene where the kept canvas's frames
// take turns, each for changeAdAfterSeconds.
class AppPromoTransform : public lf::Behaviour {
public:
    // Begins at 2 so that the first StartStep wraps to frame 0; the steps keep it within 0 to 2.
    static inline int ShowAdNumber = 2;
    static inline std::vector<lf::Ref<AppPromoFrame>> appPromoFramesStatic;
    lf::Template appPromoCanvasTemplate;
    static inline lf::Ref<AppPromoTransform> instance;
    static inline lf::Ref<AppPromoCanvas> appPromoCanvas;
    bool isAndroid = true;
    static inline bool isAppAndroid = true;
    int changeAdAfterSeconds = 5;
    static inline float width = 0, height = 0;
    static inline std::string AppIDStatic;
    std::string AppID;
    static inline lf::Ref<lf::LayoutRect> framePosition;
    static inline std::string isInAppPurchased = "isInAppPurchased_RomoveAds_AppPromo";
    static inline std::string hideFirstFewTimes = "hideFirstFewTimes";
    static inline int hideNumberOfTimesInBegining = 2;
    static inline int changeAdAfterSecondsStatic = 0;
    static inline int delayBetweenAdSecondsStatic = 0;
    int delayBetweenAdSeconds = 0;
    bool DeletePrefs = false;
    static inline bool DeletePrefsStatic = false;
    static inline bool isAdActive = true;
    // Once adReady has set it, later ready events neither lay out a frame nor request a picture.
    bool showingAds = false;
    static inline bool isAdReadyStatic = false;
    // While false, adReady and changeAD hide the overlay canvas's promotion before going on.
    static inline bool hideAfterAdReady = false;

    void adReady(int index);
    void showAd();
    void HideAd();
    void inAppPurchased_RemoveAds();

protected:
    void SetUp() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void StartStep() override;

private:
    lf::Routine setFrame();
    lf::Routine changeAD(int index, float delay);
    void ReloadPicture(int index);

    // True while readyToken_ names a registered handler.
    bool subscribed_ = false;
    std::size_t readyToken_ = 0;
};
