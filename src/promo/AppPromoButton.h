#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/gui/UiRawImage.h"
#include "platform/http/HttpClient.h"
#include "platform/images/PictureDecoder.h"
#include "promo/PromoConfig.h"
#include "state/StoredKeys.h"

namespace lf {
class GifPlayer;
class Transform;
}  // namespace lf

// One promotion frame's client of the promotion server and its clickable content: it
// registers the device, asks whether promotion is on for this game, for the game's category
// and the list of games to promote, picks one, fetches its picture and orientation, puts
// the picture in place and announces it. The displays show and count it; a click counts and
// opens the promoted game's store page.
class AppPromoButton : public lf::Behaviour {
public:
    int adNumber = 0;
    lf::Ref<lf::UiRawImage> RimagePortrait;
    lf::Ref<lf::UiRawImage> RimageLandScape;
    lf::Ref<lf::UiRawImage> RimageLandScapeBackground;
    lf::Ref<lf::UiRawImage> RimagePortraitBackground;
    bool isGifReady = false;
    lf::Ref<lf::SceneObject> portraitButton;
    lf::Ref<lf::SceneObject> LandScapeButton;
    std::string resultString;
    std::string ClickedAppID;
    std::string AppID;
    std::string DeviceID;
    std::string DeviceID_withouchSpecialChars;
    std::string BaseUrl;
    std::string BaseUrlForApp;
    std::string defaultAppID;
    static inline std::string IsDeviceRegistered = "IsDeviceRegistered";
    bool isAdEnabled = false;
    // The stored text that keeps the last store page opened by a click.
    std::string savedURLPlayerPref{StoredKeys::lastPromotedStorePage};
    bool isPortrait = false;
    lf::Ref<lf::Transform> currentTransform;
    static inline lf::Event<int> adReadyEvent;
    std::string imageURL;
    int PromoAppDetailsIndex1 = 0;
    static inline std::vector<std::string> splittedAppIDsArray;
    bool didOpenURL = false;

    // Where the server and the store pages are (scene content).
    PromoConfig config;

    void RegisterDeviceID_AppID();
    void GetIsAdEnabled(int index);
    void GetCategoryIDFromAppID(const std::string& APPID, int index);
    void GetAllAppIDsFromDeviceID(const std::string& CategoryID);
    void GetImageURL(const std::string& APPID, int PromoAppDetailsIndex);
    void GetOrientation(const std::string& APPID, int PromoAppDetailsIndex);
    void GetTexture(const std::string& URL, int PromoAppDetailsIndex);
    void GifReady();
    void IncreaseImpressionCount();
    void OpenURL();
    void IncreaseClickCount();
    void SetAppID_DeviceIDForConversionCount();
    void deletePrefs();

    // The parking spot, far outside the view, in the parent's units.
    static constexpr glm::vec2 kParking{3453, 3453};

protected:
    void StartStep() override;
    void OnRemoved() override;

private:
    using Reply = std::function<void(const lf::HttpReply&)>;
    void Send(const std::string& address, Reply done, lf::HttpOptions options = {});
    std::string Address(const std::string& pathAndQuery) const;
    glm::vec2 ParentSize() const;
    void ShowStill(const std::shared_ptr<const lf::Image>& picture);
    void Relight();  // deactivate, then reactivate, the parent frame
    // Shows the picture and backdrop of one layout; the other two stay clear, since an
    // empty picture would otherwise draw as a plain white block.
    void ShowLayout(bool portrait);
    lf::GifPlayer* PlayerOf(const lf::Ref<lf::UiRawImage>& picture) const;

    std::vector<lf::HttpRequest> requests_;
    lf::PictureRequest decoding_;
    lf::Event<>::Token portraitReady_ = 0, landscapeReady_ = 0;
    bool subscribedPortrait_ = false, subscribedLandscape_ = false;
    bool gifPortrait_ = false;
};

// Sets a UI object's size or place in its parent, the promotion layouts' two moves.
void PromoSize(lf::SceneObject& object, glm::vec2 size);
void PromoPlace(lf::SceneObject& object, glm::vec2 at);
