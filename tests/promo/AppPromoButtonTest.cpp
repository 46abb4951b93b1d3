/*
 * Runs the promotion buttons' chain of requests against a fake server and checks what each reply
 * leads to. The chain goes from registering to the enabled flag, category, list of games, picture
 * address and picture; a reply set before StartDisplay changes one link of it. Tests wait on the
 * server's hit counts or on the frame on screen, then read the buttons through the fixture. A hit
 * is counted when a request arrives, not when its reply is handled, so checks that something did
 * not happen step more frames first.
 */
#include "promo/PromoFixture.h"

#include <set>

#include "promo/PromoWire.h"
#include "state/StoredKeys.h"

namespace {

using Reply = FakePromoServer::Reply;

TEST_F(PromoFixture, FullChainShowsAMovingFrameAndCountsAnImpression) {
    StartDisplay();
    ASSERT_TRUE(RunUntil([&] { return FrameOnScreen() >= 0; }));
    // The frame can be on screen before its impression request reaches the server, so this waits
    // again instead of reading the count at once.
    EXPECT_TRUE(RunUntil([&] { return server_.Hits("appidimpressioncount") >= 1; }));
    // Every button registered, asked and picked on its own.
    EXPECT_EQ(server_.Hits("registerappiddeviceid"), 3);
    EXPECT_EQ(server_.Hits("getallappidsfromdeviceid"), 3);
    const std::string query = server_.LastQuery("registerappiddeviceid");
    // The configured id com.maker.lanefire travels with each dot written as _DOT_.
    EXPECT_NE(query.find("AppID=com_DOT_maker_DOT_lanefire"), std::string::npos)
        << "[" << query << "]";
    // The device travels as an app-specific hash, letters and digits only.
    const std::string device = query.substr(query.find("DeviceID=") + 9);
    // The substring runs to the end of the query, so this length also requires DeviceID to be the
    // last parameter.
    EXPECT_EQ(device.size(), 64u);
    EXPECT_EQ(device.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The frame's picture plays: its frame changes within a second.
    AppPromoButton* shown = PromoFrames::ButtonOf(
        AppPromoTransform::appPromoFramesStatic[static_cast<std::size_t>(FrameOnScreen())]);
    ASSERT_TRUE(shown && shown->RimageLandScape);
    const auto first = shown->RimageLandScape->texture;
    ASSERT_TRUE(first);
    // Sixty steps are one second of game time.
    EXPECT_TRUE(RunUntil([&] { return shown->RimageLandScape->texture != first; }, 60));
}

TEST_F(PromoFixture, ThreeQuotedIdsInBracketsArePromotedOnceEach) {
    StartDisplay();
    // The picture address is asked for by game id, so by the third such request every button has
    // made its pick.
    ASSERT_TRUE(RunUntil([&] { return server_.Hits("getimagefromappid") >= 3; }));
    std::set<std::string> promoted;
    for (AppPromoButton* b : Buttons()) {
        promoted.insert(b->ClickedAppID);
        EXPECT_EQ(b->resultString,
                  "https://store.example/details?id=" + PromoWire::FromWireId(b->ClickedAppID));
    }
    // A set drops duplicates, so three buttons fill it with three ids only if no two picked the
    // same game.
    EXPECT_EQ(promoted, (std::set<std::string>{"com_DOT_maker_DOT_one", "com_DOT_maker_DOT_two",
                                               "com_DOT_maker_DOT_three"}));
    // Whichever button picked last decides the saved page, so only the part common to all three is
    // compared; rfind from position 0 yields 0 only for a prefix.
    EXPECT_EQ(settings()
                  .GetString("lastPromotedStorePage")
                  .rfind("https://store.example/details?id=com.maker.", 0),
              0u);
}

TEST_F(PromoFixture, ASingleIdIsPromotedByEveryButton) {
    // A bare id, without brackets or quotes, is accepted as a list of one.
    server_.Set("getallappidsfromdeviceid", {200, "com_DOT_maker_DOT_only"});
    StartDisplay();
    ASSERT_TRUE(RunUntil([&] { return server_.Hits("getimagefromappid") >= 3; }));
    for (AppPromoButton* b : Buttons()) {
        EXPECT_EQ(b->ClickedAppID, "com_DOT_maker_DOT_only");
        EXPECT_EQ(b->resultString, "https://store.example/details?id=com.maker.only");
    }
}

TEST_F(PromoFixture, EnabledOneInQuotesIsNotEnabled) {
    // The body is three characters, quotes included, whereas the default reply is a bare 1.
    server_.Set("getisadenabledfromappid", {200, "\"1\""});
    StartDisplay();
    ASSERT_TRUE(RunUntil([&] { return server_.Hits("getisadenabledfromappid") >= 3; }));
    // The third hit only means that the request arrived; these frames let the replies be handled
    // before the zero count below is read.
    Run(30);
    EXPECT_EQ(server_.Hits("getcategoryidfromourappid"), 0);
    for (AppPromoButton* b : Buttons()) {
        EXPECT_FALSE(b->isAdEnabled);
        EXPECT_FALSE(b->portraitButton->activeFlag());
        EXPECT_FALSE(b->LandScapeButton->activeFlag());
    }
}

TEST_F(PromoFixture, ListFailureFallsBackToTheDefaultStorePage) {
    // The body would be a usable list under status 200, so this shows that the status alone rules
    // it out.
    server_.Set("getallappidsfromdeviceid", {500, "[\"com_DOT_maker_DOT_one\"]"});
    StartDisplay();
    ASSERT_TRUE(RunUntil([&] { return server_.Hits("getallappidsfromdeviceid") >= 3; }));
    Run(30);
    for (AppPromoButton* b : Buttons())
        EXPECT_EQ(b->resultString, "https://store.example/details?id=com.maker.fallback");
    // The fallback fills in only the store page: with no promoted game there is no picture to ask
    // for, so no frame appears.
    EXPECT_EQ(server_.Hits("getimagefromappid"), 0);
    EXPECT_EQ(FrameOnScreen(), -1);
}

TEST_F(PromoFixture, ListFailureUsesTheSavedStorePageFirst) {
    // The saved text starts with a stray quote and bracket, and the page expected below has
    // neither: they are stripped when it is read back.
    settings().SetString("lastPromotedStorePage",
                         "\"[https://store.example/details?id=com.maker.saved");
    server_.Set("getallappidsfromdeviceid", {500, ""});
    StartDisplay();
    ASSERT_TRUE(RunUntil([&] { return server_.Hits("getallappidsfromdeviceid") >= 3; }));
    Run(20);
    for (AppPromoButton* b : Buttons())
        EXPECT_EQ(b->resultString, "https://store.example/details?id=com.maker.saved");
}

// Replies that end a button's chain where they come: nothing shows and nothing breaks.
struct ChainEnd {
    const char* name;
    // Name of the request whose reply is replaced, as the fake server counts it.
    const char* request;
    Reply reply;
    // The request that would come next in the chain; its count must stay zero.
    const char* notSent;
};

class PromoChainEndTest : public PromoFixture, public ::testing::WithParamInterface<ChainEnd> {};

TEST_P(PromoChainEndTest, NothingShowsAndTheNextRequestIsNeverSent) {
    server_.Set(GetParam().request, GetParam().reply);
    StartDisplay();
    // All three buttons must have reached the replaced reply, or the zero count below could merely
    // mean that the chain was still on its way.
    ASSERT_TRUE(RunUntil([&] { return server_.Hits(GetParam().request) >= 3; }));
    Run(120);
    EXPECT_EQ(server_.Hits(GetParam().notSent), 0);
    EXPECT_EQ(FrameOnScreen(), -1);
    EXPECT_EQ(readyCount_, 0);
}

// Each row spoils one link and names the following one. RegisterServerError keeps the good body 1
// and changes only the status, while ListEmpty and ListOfZero succeed but name no game. The row's
// name becomes part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, PromoChainEndTest,
    ::testing::Values(
        ChainEnd{
            "RegisterServerError", "registerappiddeviceid", {500, "1"}, "getisadenabledfromappid"},
        ChainEnd{"EnabledZero", "getisadenabledfromappid", {200, "0"}, "getcategoryidfromourappid"},
        ChainEnd{"CategoryHugeBody",
                 "getcategoryidfromourappid",
                 {200, std::string(100000, 'x')},
                 "getallappidsfromdeviceid"},
        ChainEnd{"PictureAddressMissing", "getimagefromappid", {404, "no"}, "picture:promo.gif"},
        ChainEnd{"ListEmpty", "getallappidsfromdeviceid", {200, "[]"}, "getimagefromappid"},
        ChainEnd{"ListOfZero", "getallappidsfromdeviceid", {200, "0"}, "getimagefromappid"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromoFixture, RefusedConnectionShowsNothing) {
    // StartDisplay fills in the fake server's address only when this one is empty, so setting it
    // here keeps the closed port in use.
    config_.androidBaseUrl = config_.iosBaseUrl =
        "http://127.0.0.1:" + std::to_string(lf::test::ClosedLoopbackPort()) + "/api/";
    StartDisplay(false);
    Run(200);
    EXPECT_EQ(FrameOnScreen(), -1);
    EXPECT_EQ(readyCount_, 0);
    // The frames stay registered although none can be shown.
    EXPECT_EQ(AppPromoTransform::appPromoFramesStatic.size(), 3u);
}

TEST_F(PromoFixture, BrokenGifIsNeverShownAndIsRequestedAgain) {
    // The replies below contain the server's own picture addresses, so it starts here and
    // StartDisplay is told not to start it.
    ASSERT_TRUE(server_.Start());
    // Each promoted game has its own picture; the second one's is cut short.
    server_.Set("getallappidsfromdeviceid", {200, "[\"one\",\"two\",\"three\"]"});
    // The part after the question mark is matched against the request's PromoAppID, so game "two"
    // is sent to two.gif, counted as "picture:two.gif".
    for (const char* id : {"one", "two", "three"})
        server_.Set("getimagefromappid?" + std::string(id),
                    {200, "\"" + server_.PictureUrl(std::string(id) + ".gif") + "\""});
    server_.Set("picture:one.gif", {200, server_.gif(), "image/gif"});
    server_.Set("picture:two.gif", {200, server_.gif().substr(0, 60), "image/gif"});
    server_.Set("picture:three.gif", {200, server_.gif(), "image/gif"});
    StartDisplay(false);
    ASSERT_TRUE(RunUntil([&] { return server_.Hits("picture:two.gif") >= 1; }));
    // The rotation passes over the broken frame every time, asking for its picture again.
    EXPECT_TRUE(RunUntil([&] { return server_.Hits("picture:two.gif") >= 3; }, 1500));
    // Looks at every single frame for ten seconds of game time, two turns of five seconds, so even
    // a brief showing of the broken picture is caught.
    for (int i = 0; i < 600; ++i) {
        const int shown = FrameOnScreen();
        if (shown >= 0) {
            ASSERT_NE(PromoFrames::ButtonOf(
                          AppPromoTransform::appPromoFramesStatic[static_cast<std::size_t>(shown)])
                          ->ClickedAppID,
                      "two");
        }
        engine().Step();
    }
}

TEST_F(PromoFixture, StillPictureIsReadyAtOnceButNeverShown) {
    ASSERT_TRUE(server_.Start());
    server_.Set("getimagefromappid", {200, "\"" + server_.PictureUrl("promo.png") + "\""});
    // A picture whose address lacks the three letters is a still, whatever its bytes.
    server_.Set("picture:promo.png", {200, server_.gif(), "image/png"});
    StartDisplay(false);
    // The ready event fires for a still too, although isGifReady stays false and the rotation goes
    // by that.
    ASSERT_TRUE(RunUntil([&] { return readyCount_ >= 1; }));
    AppPromoButton* withPicture = nullptr;
    for (AppPromoButton* b : Buttons())
        if (b->RimageLandScape->texture) withPicture = b;
    ASSERT_TRUE(withPicture);
    EXPECT_FALSE(withPicture->isGifReady);
    EXPECT_EQ(withPicture->RimagePortrait->texture, withPicture->RimageLandScape->texture);
    // The three buttons' first requests make three hits, so five means that passed-over frames
    // asked again.
    EXPECT_TRUE(RunUntil([&] { return server_.Hits("picture:promo.png") >= 5; }, 600));
    EXPECT_EQ(FrameOnScreen(), -1);
}

TEST_F(PromoFixture, TwoClicksBeforeTheCountReturnsOpenTheStorePageOnce) {
    // The 300 ms delay keeps the first click's count unanswered while the second click is made.
    server_.Set("appidclickcount", {200, "1", "text/plain", 300});
    StartDisplay();
    ASSERT_TRUE(RunUntil([&] { return FrameOnScreen() >= 0; }));
    AppPromoButton* button = PromoFrames::ButtonOf(
        AppPromoTransform::appPromoFramesStatic[static_cast<std::size_t>(FrameOnScreen())]);
    button->OpenURL();
    engine().Step();
    button->OpenURL();
    ASSERT_EQ(opener_->opened.size(), 1u);
    EXPECT_EQ(opener_->opened[0], button->resultString);
    // didOpenURL stays set from the click until its count has been answered, and a click made
    // meanwhile is ignored; once it clears, the next click opens the page again.
    ASSERT_TRUE(RunUntil([&] { return !button->didOpenURL; }));
    EXPECT_EQ(server_.Hits("appidclickcount"), 1);
    EXPECT_EQ(server_.Hits("appiddeviceidconversioncount"), 1);
    button->OpenURL();
    EXPECT_EQ(opener_->opened.size(), 2u);
}

TEST_F(PromoFixture, HideFlagSendsNothingAtAll) {
    // Set before the display wakes, so that not even the registering request goes out.
    settings().SetInt(StoredKeys::isInAppPurchased_RomoveAds_AppPromo, 1);
    StartDisplay();
    Run(120);
    EXPECT_EQ(server_.AllHits(), 0);
    EXPECT_EQ(FrameOnScreen(), -1);
}

}  // namespace

namespace {

TEST_F(PromoFixture, ButtonsGoneMidChainNeverHearTheirReplies) {
    // The hit is counted before the 200 ms delay starts, so the canvas is destroyed while the
    // three replies are still held back.
    server_.Set("getcategoryidfromourappid", {200, "\"racing\"", "text/plain", 200});
    StartDisplay();
    ASSERT_TRUE(RunUntil([&] { return server_.Hits("getcategoryidfromourappid") >= 3; }));
    ASSERT_TRUE(AppPromoCanvas::instance);
    engine().Destroy(AppPromoCanvas::instance->object());
    Run(60);
    EXPECT_FALSE(AppPromoCanvas::instance);
    EXPECT_EQ(server_.Hits("getallappidsfromdeviceid"), 0);
    // The client must hold no request of the destroyed buttons either.
    EXPECT_EQ(engine().Get<lf::HttpClient>().inFlight(), 0u);
}

}  // namespace
