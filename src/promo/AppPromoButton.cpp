/*
 * Fetches one promotion through a chain of HTTP requests, where a good reply starts the next step:
 * registration, the enabled check, the category, the app list, then picture and orientation side
 * by side. The picture goes to a GIF player or is decoded as a still, and both routes raise
 * adReadyEvent with adNumber. Later steps read what earlier ones left in members such as
 * ClickedAppID and isPortrait. The app list is static, so the buttons draw from one pool.
 */
#include "promo/AppPromoButton.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/LayoutRect.h"
#include "platform/images/GifPlayer.h"
#include "platform/settings/Settings.h"
#include "platform/system/AddressOpener.h"
#include "platform/system/DeviceId.h"
#include "promo/AppPromoTransform.h"
#include "promo/PromoWire.h"
#include "state/GameStatics.h"
#include "state/StoredKeys.h"

namespace {

// Short text replies; a picture may be larger but not much.
lf::HttpOptions TextReply() {
    lf::HttpOptions options;
    options.maxBodyBytes = 16 * 1024;
    return options;
}
lf::HttpOptions PictureReply() {
    lf::HttpOptions options;
    options.maxBodyBytes = 4 * 1024 * 1024;
    options.totalTimeoutMs = 20000;
    return options;
}

}  // namespace

// An object without a LayoutRect is left as it is, so callers need not check for one.
void PromoSize(lf::SceneObject& object, glm::vec2 size) {
    if (auto* rect = object.Find<lf::LayoutRect>()) rect->sizeOffset = size;
}

void PromoPlace(lf::SceneObject& object, glm::vec2 at) {
    if (auto* rect = object.Find<lf::LayoutRect>()) rect->anchorOffset = at;
}

void AppPromoButton::Send(const std::string& address, Reply done, lf::HttpOptions options) {
    // Finished requests are swept out here, at the next send, which keeps the list from growing
    // with every call. The new handle is then held until it finishes or the component is removed.
    std::erase_if(requests_, [](const lf::HttpRequest& r) { return !r.active(); });
    requests_.push_back(engine().Get<lf::HttpClient>().Get(address, std::move(done), options));
}

std::string AppPromoButton::Address(const std::string& pathAndQuery) const {
    return BaseUrl + pathAndQuery;
}

// Reads the parent's sizeOffset, not its size on screen. Without a parent or a LayoutRect the
// answer is zero, and sizes worked out from it are zero too.
glm::vec2 AppPromoButton::ParentSize() const {
    lf::Transform* parent = transform().parent();
    if (!parent) return {0, 0};
    auto* rect = parent->object().Find<lf::LayoutRect>();
    return rect ? rect->sizeOffset : glm::vec2(0);
}

void AppPromoButton::StartStep() {
    lf::Settings& settings = engine().Get<lf::Settings>();
    // The wipe has to come before the flags below are read: after it, both the purchase flag and
    // the registration flag fall back to 0.
    if (AppPromoTransform::DeletePrefsStatic) settings.DeleteAll();
    DeviceID = lf::AppDeviceId(AppPromoTransform::AppIDStatic);
    // With the purchase flag set, setup ends here: no server address is chosen and no request goes
    // out.
    if (settings.GetInt(StoredKeys::isInAppPurchased_RomoveAds_AppPromo, 0) != 0) return;

    const bool android = AppPromoTransform::isAppAndroid;
    DeviceID_withouchSpecialChars = PromoWire::DeviceWireForm(DeviceID);
    BaseUrl = android ? config.androidBaseUrl : config.iosBaseUrl;
    BaseUrlForApp = android ? config.androidStoreBase : config.iosStoreBase;
    defaultAppID = android ? config.androidDefaultApp : config.iosDefaultApp;

    AppID = PromoWire::ToWireId(AppPromoTransform::AppIDStatic);
    // Built afresh from the literal, not added to the old value, because the key is static and a
    // second button would otherwise append the id again.
    IsDeviceRegistered = "IsDeviceRegistered" + AppID;

    // Portrait takes two thirds of the parent's width, landscape two thirds of its height: a 300
    // by 150 parent gives 200 by 150 and 300 by 100.
    const glm::vec2 p = ParentSize();
    const glm::vec2 portrait{p.x - p.x / 3, p.y};
    const glm::vec2 landscape{p.x, p.y - p.y / 3};
    if (RimagePortrait) PromoSize(RimagePortrait->object(), portrait);
    if (portraitButton) PromoSize(*portraitButton, portrait);
    for (auto* picture : {&RimageLandScape, &RimageLandScapeBackground, &RimagePortraitBackground})
        if (*picture) PromoSize((*picture)->object(), landscape);
    if (LandScapeButton) PromoSize(*LandScapeButton, landscape);

    currentTransform = &transform();
    // Out of view until there is something to show. ShowStill brings the object back itself; for a
    // GIF the canvas does it.
    PromoPlace(object(), kParking);

    // Both ways lead to GetIsAdEnabled, but an unregistered device gets there only after a good
    // registration reply.
    if (settings.GetInt(IsDeviceRegistered, 0) != 0)
        GetIsAdEnabled(adNumber);
    else
        RegisterDeviceID_AppID();
}

void AppPromoButton::OnRemoved() {
    // The reply and decode callbacks capture this component, so their handles must not be kept
    // past its removal.
    requests_.clear();
    decoding_.Cancel();
}

void AppPromoButton::RegisterDeviceID_AppID() {
    Send(
        Address("registerappiddeviceid?AppID=" + lf::PercentEncode(AppID) +
                "&DeviceID=" + lf::PercentEncode(DeviceID_withouchSpecialChars)),
        [this](const lf::HttpReply& reply) {
            if (reply.ok) GetIsAdEnabled(adNumber);
        },
        TextReply());
}

void AppPromoButton::GetIsAdEnabled(int index) {
    const std::string address =
        Address("getisadenabledfromappid?AppID=" + lf::PercentEncode(AppID));
    // The address is captured by value because the reply arrives after this method has returned.
    Send(
        address,
        [this, address, index](const lf::HttpReply& reply) {
            Log(address);
            if (!reply.ok) return;
            Log(PromoWire::Without(reply.body, "\""));
            // The body is compared as it came, without the quote stripping used for the log, so
            // only a bare 1 counts as enabled. Anything else hides both click targets and ends the
            // chain.
            if (reply.body == "1") {
                GetCategoryIDFromAppID(AppID, index);
                isAdEnabled = true;
            } else {
                isAdEnabled = false;
                if (portraitButton) portraitButton->SetActiveFlag(false);
                if (LandScapeButton) LandScapeButton->SetActiveFlag(false);
            }
        },
        TextReply());
}

void AppPromoButton::GetCategoryIDFromAppID(const std::string& APPID, int /*index*/) {
    Send(
        Address("getcategoryidfromourappid?AppID=" + lf::PercentEncode(APPID)),
        [this](const lf::HttpReply& reply) {
            if (!reply.ok) return;
            const std::string category = PromoWire::Without(reply.body, "\"");
            Log(category);
            GetAllAppIDsFromDeviceID(category);
        },
        TextReply());
}

void AppPromoButton::GetAllAppIDsFromDeviceID(const std::string& CategoryID) {
    Send(
        Address("getallappidsfromdeviceid?DeviceID=" +
                lf::PercentEncode(DeviceID_withouchSpecialChars) +
                "&CategoryID=" + lf::PercentEncode(CategoryID)),
        [this](const lf::HttpReply& reply) {
            lf::Settings& settings = engine().Get<lf::Settings>();
            if (!reply.ok) {
                // When the list can't be fetched, a click still has a page to open: the one stored
                // at an earlier pick or, if none is stored, the default app's. No picture is
                // requested on this path.
                resultString = settings.GetString(
                    savedURLPlayerPref, BaseUrlForApp + PromoWire::FromWireId(defaultAppID));
                resultString = PromoWire::Without(resultString, "\"[");
                return;
            }
            // The first reply fills the shared list. While it has entries, later replies,
            // including those of other buttons, only trigger a draw and their bodies are ignored.
            if (splittedAppIDsArray.empty()) {
                splittedAppIDsArray = PromoWire::ParseIdList(reply.body);
                for (const std::string& id : splittedAppIDsArray) Log(id);
            }
            const int n = static_cast<int>(splittedAppIDsArray.size());
            if (n < 1) return;
            // The upper bound is exclusive: the last entry is drawn only when it is alone.
            const int index = n == 1 ? 0 : engine().random().Range(0, n - 1);
            ClickedAppID = splittedAppIDsArray[static_cast<std::size_t>(index)];
            // Taking the drawn id out gives the next button a different one, until a single id is
            // left, which stays for all later draws. From a, b, c a draw of index 1 takes b, the
            // next takes a, and c then serves every draw after that.
            if (n > 1) splittedAppIDsArray.erase(splittedAppIDsArray.begin() + index);
            // Picture address and orientation are asked for at the same time; neither request
            // waits for the other.
            GetImageURL(PromoWire::ToWireId(ClickedAppID), adNumber);
            GetOrientation(PromoWire::ToWireId(ClickedAppID), adNumber);
            resultString = BaseUrlForApp + PromoWire::FromWireId(ClickedAppID);
            // Stored when the app is picked, before any click, for the fallback above.
            settings.SetString(savedURLPlayerPref, resultString);
        },
        TextReply());
}

void AppPromoButton::GetImageURL(const std::string& APPID, int PromoAppDetailsIndex) {
    // An id of 0 or an empty one means there is no app to ask about, so no request is made.
    if (APPID == "0" || APPID.empty()) return;
    Send(
        Address("getimagefromappid?PromoAppID=" + lf::PercentEncode(APPID)),
        [this, PromoAppDetailsIndex](const lf::HttpReply& reply) {
            if (reply.ok) GetTexture(PromoWire::Without(reply.body, "\""), PromoAppDetailsIndex);
        },
        TextReply());
}

void AppPromoButton::GetOrientation(const std::string& APPID, int /*PromoAppDetailsIndex*/) {
    Send(
        Address("getorientationfromappid?PromoAppID=" + lf::PercentEncode(APPID)),
        [this](const lf::HttpReply& reply) {
            if (!reply.ok) return;
            // The match is exact and case-sensitive; any other answer means landscape.
            isPortrait = PromoWire::Without(reply.body, "\"") == "Portrait";
            if (portraitButton) portraitButton->SetActiveFlag(isPortrait);
            if (LandScapeButton) LandScapeButton->SetActiveFlag(!isPortrait);
        },
        TextReply());
}

// Null both for an unset picture and for one without a player, so callers make one check.
lf::GifPlayer* AppPromoButton::PlayerOf(const lf::Ref<lf::UiRawImage>& picture) const {
    return picture ? picture->Find<lf::GifPlayer>() : nullptr;
}

void AppPromoButton::GetTexture(const std::string& URL, int PromoAppDetailsIndex) {
    // Address and index are kept so that the canvas can ask for the same picture again when the
    // frame has nothing to show.
    imageURL = URL;
    PromoAppDetailsIndex1 = PromoAppDetailsIndex;
    Send(
        URL,
        [this, URL](const lf::HttpReply& reply) {
            if (!reply.ok) return;
            for (auto* picture : {&RimagePortrait, &RimageLandScape, &RimageLandScapeBackground,
                                  &RimagePortraitBackground})
                if (*picture) (*picture)->object().SetActiveFlag(true);
            const glm::vec2 p = ParentSize();
            // The route is chosen by the text gif anywhere in the address, not by the content. The
            // search is case-sensitive, so an address with GIF in capitals goes to the still
            // decoder.
            if (URL.find("gif") != std::string::npos) {
                isGifReady = true;
                if (portraitButton) portraitButton->SetActiveFlag(isPortrait);
                if (LandScapeButton) LandScapeButton->SetActiveFlag(!isPortrait);
                // GifReady comes later, and isPortrait may have changed by then, so the layout is
                // fixed to the picture that received the data.
                gifPortrait_ = isPortrait;
                lf::Ref<lf::UiRawImage>& target = isPortrait ? RimagePortrait : RimageLandScape;
                if (isPortrait && RimagePortrait)
                    PromoSize(RimagePortrait->object(), {p.x - p.x / 3, p.y});
                if (lf::GifPlayer* player = PlayerOf(target)) {
                    player->autoplay = true;
                    // GetTexture can run more than once, and a second subscription would announce
                    // the same GIF twice. There is a flag for each layout because each picture has
                    // its own player. Subscribing comes before Play so that the ready event can't
                    // be missed.
                    bool& subscribed = isPortrait ? subscribedPortrait_ : subscribedLandscape_;
                    if (!subscribed) {
                        subscribed = true;
                        player->OnReady.Add([this] { GifReady(); });
                    }
                    player->Play(reply.body);
                }
                if (!isPortrait) PromoSize(object(), {p.x, p.y - p.y / 3});
                return;
            }
            // The handle is kept so that OnRemoved can cancel a decode still under way.
            decoding_ = engine().Get<lf::PictureDecoder>().Decode(
                reply.body, lf::PictureDecoder::Kind::Still,
                [this](const lf::Result<lf::PictureDecoder::Picture>& still) {
                    if (still)
                        ShowStill((*still)->frames.front());
                    else
                        Log("Promotion picture: " + still.error().message);
                });
        },
        PictureReply());
}

void AppPromoButton::ShowStill(const std::shared_ptr<const lf::Image>& picture) {
    const glm::vec2 p = ParentSize();
    if (RimagePortrait) RimagePortrait->object().SetActiveFlag(true);
    // Both pictures get the texture; ShowLayout then makes the one for the other layout
    // transparent.
    if (RimagePortrait) RimagePortrait->texture = picture;
    if (RimageLandScape) RimageLandScape->texture = picture;
    PromoPlace(object(), {0, 0});
    ShowLayout(isPortrait);
    if (isPortrait) {
        if (RimagePortrait) PromoSize(RimagePortrait->object(), {p.x - p.x / 3, p.y});
        if (portraitButton) portraitButton->SetActiveFlag(true);
        if (LandScapeButton) LandScapeButton->SetActiveFlag(false);
        // Listeners are told only once the texture, position and layout are set, so they find the
        // picture in place.
        adReadyEvent.Raise(adNumber);
        Relight();
        return;
    }
    if (portraitButton) portraitButton->SetActiveFlag(false);
    if (LandScapeButton) LandScapeButton->SetActiveFlag(true);
    adReadyEvent.Raise(adNumber);
    Relight();
    PromoSize(object(), {p.x, p.y - p.y / 3});
}

void AppPromoButton::ShowLayout(bool portrait) {
    // White leaves a picture's own colours alone, and zero alpha hides it while its object stays
    // active.
    const glm::vec4 shown{1, 1, 1, 1}, clear{1, 1, 1, 0};
    if (RimagePortrait) RimagePortrait->color = portrait ? shown : clear;
    if (RimagePortraitBackground) RimagePortraitBackground->color = portrait ? shown : clear;
    if (RimageLandScape) RimageLandScape->color = portrait ? clear : shown;
    if (RimageLandScapeBackground) RimageLandScapeBackground->color = portrait ? clear : shown;
}

// Uses the layout noted when playback was started, not the current isPortrait.
void AppPromoButton::GifReady() {
    ShowLayout(gifPortrait_);
    adReadyEvent.Raise(adNumber);
    Relight();
}

// The parent ends up active even if it was inactive before the call. Without a parent nothing
// happens.
void AppPromoButton::Relight() {
    lf::Transform* parent = transform().parent();
    if (!parent) return;
    parent->object().SetActiveFlag(false);
    parent->object().SetActiveFlag(true);
}

// Reports one showing of the picked app. The reply is not used, so a failed count goes unnoticed.
void AppPromoButton::IncreaseImpressionCount() {
    Send(Address("appidimpressioncount?AppID=" + lf::PercentEncode(AppID) +
                 "&PromoAppID=" + lf::PercentEncode(PromoWire::ToWireId(ClickedAppID)) +
                 "&DeviceID=" + lf::PercentEncode(DeviceID_withouchSpecialChars)),
         nullptr, TextReply());
}

void AppPromoButton::OpenURL() {
    if (didOpenURL) return;
    // Further clicks are ignored until the click count's reply clears this. It is set before that
    // request is sent, so the reply can't be overwritten by a late assignment.
    didOpenURL = true;
    IncreaseClickCount();
    SetAppID_DeviceIDForConversionCount();
    if (auto opened = engine().Get<lf::AddressOpener>().Open(resultString); !opened)
        Log("Promotion click: " + opened.error().message);
}

void AppPromoButton::IncreaseClickCount() {
    Send(
        Address("appidclickcount?AppID=" + lf::PercentEncode(AppID) +
                "&PromoAppID=" + lf::PercentEncode(PromoWire::ToWireId(ClickedAppID)) +
                "&DeviceID=" + lf::PercentEncode(DeviceID_withouchSpecialChars)),
        [this](const lf::HttpReply&) { didOpenURL = false; }, TextReply());
}

void AppPromoButton::SetAppID_DeviceIDForConversionCount() {
    Send(Address("appiddeviceidconversioncount?AppID=" + lf::PercentEncode(AppID) +
                 "&PromoAppID=" + lf::PercentEncode(PromoWire::ToWireId(ClickedAppID)) +
                 "&DeviceID=" + lf::PercentEncode(DeviceID_withouchSpecialChars)),
         nullptr, TextReply());
}

void AppPromoButton::deletePrefs() {
    // Clears every stored setting, not just the promotion's keys.
    engine().Get<lf::Settings>().DeleteAll();
}

namespace {
// Nothing reads this constant; it exists so that Register runs during static initialisation. The
// members listed are the static ones, whose values outlast any single button.
[[maybe_unused]] const bool kAppPromoButtonListed =
    GameStatics::Register(SharedFields("AppPromoButton")
                              .Add(SHARED(AppPromoButton, IsDeviceRegistered))
                              .Add(SHARED(AppPromoButton, adReadyEvent))
                              .Add(SHARED(AppPromoButton, splittedAppIDsArray)));
}  // namespace
