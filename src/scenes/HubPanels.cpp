/*
 * Builds the overlay panels of the game: the main menu, the play HUD, the pause card, the two
 * result cards and the settings. Each builder hangs new objects under the root it is given and
 * attaches the components that answer presses or fill in values. The menu, HUD, pause and result
 * builders also leave references in the Monitor, so the hub can reach those pieces later. The
 * settings panel takes no Monitor: it hands itself to the settings controls already under the
 * root, so it has to be built after the menu and the pause card.
 */
#include <cmath>
#include <memory>

#include "content/Palette.h"
#include "content/ShopPictures.h"
#include "platform/core/Engine.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "play/GameOver.h"
#include "scenes/HubParts.h"
#include "scenes/MenuButtons.h"
#include "scenes/UiKit.h"
#include "state/Monitor.h"
#include "state/StoredKeys.h"
#include "ui/menus/ButtonNumbers.h"
#include "ui/menus/ButtonResponder.h"
#include "ui/menus/EscapeTarget.h"
#include "ui/menus/NewButtonResponder.h"
#include "ui/menus/QuitButton.h"
#include "ui/menus/SettingsControl.h"
#include "ui/menus/ShowroomButton.h"
#include "ui/menus/TouchpadJS.h"
#include "ui/widgets/AkBarUpdater.h"
#include "ui/widgets/AkTextUpdater.h"
#include "ui/widgets/CaptionFollowsFace.h"
#include "ui/widgets/SceneGroup.h"
#include "ui/widgets/ShownWithPanels.h"
#include "ui/widgets/TabbedRows.h"
#include "weapons/FireBullets.h"

namespace HubParts {

namespace {

using UiKit::Button;
using UiKit::Element;
using UiKit::Label;

// A round fire button face: a disc with a darker ring and a crosshair, in `rgb`.
std::shared_ptr<const lf::Image> FireFace(glm::vec3 rgb) {
    // The opacity reaches its ceiling at r = 0.975 and falls to zero at r = 1, which gives the
    // disc a soft edge. The ceiling is 235/255, about 0.92, so a little of the road shows through.
    return UiKit::RoundPicture(128, [rgb](float dx, float dy, float r) {
        float alpha = std::clamp((1 - r) * 40, 0.0f, 1.0f) * (235.0f / 255);
        // Outside r = 0.82 the colour is darkened to 0.55 of itself: a red of 0.78 becomes about
        // 0.43 in the rim.
        float shade = r > 0.82f ? 0.55f : 1.0f;
        // The arms run from 0.15 to 0.55 of the radius, which leaves a gap in the middle. They end
        // well short of 0.82, so the white marks never meet the dark rim.
        bool cross = (std::abs(dx) < 0.035f || std::abs(dy) < 0.035f) && r < 0.55f && r > 0.15f;
        bool ring = std::abs(r - 0.35f) < 0.03f;
        return glm::vec4((cross || ring) ? glm::vec3(1) : rgb * shade, alpha);
    });
}

// A counter along the top of the HUD: a dark plate and the hub value `number` shows.
void Counter(lf::SceneObject& hud, const char* name, glm::vec2 at, float width, int number,
             glm::vec4 colour) {
    // The name is more than a label: GameplayInterface finds the cash plate again by the name
    // passed in here.
    lf::SceneObject& panel = Element(hud, name, {0.5f, 1}, at, {width, 60});
    panel.Add<lf::UiRawImage>().texture =
        UiKit::RoundedRect(static_cast<int>(width), 60, 18, {0.05f, 0.07f, 0.12f, 0.7f},
                           {0.05f, 0.07f, 0.12f, 0.55f}, {1, 1, 1, 0.25f}, 2);
    // The child has to be called "Text", because the cash counter looks it up by that name to make
    // room for its coin.
    lf::UiText& text = Label(panel, "Text", "", 30, {0, 0}, {width, 60}, colour);
    text.object().Add<AkTextUpdater>().number = number;
}

// Degrees: negative pitches the gun's aim down (the gun looks back along the road).
constexpr float kGunRestPitch = -12;

// Esc presses this button while it is on screen (see EscapeTarget for which wins).
template <class Button>
Button& OnEscape(Button& button, int rank = EscapeTarget::kScreen) {
    // The word template is needed because the type of button depends on the parameter; without it
    // the compiler would read the < after Add as a comparison. The same component is returned, so
    // the call can be wrapped round Numbered.
    button.object().template Add<EscapeTarget>().rank = rank;
    return button;
}

}  // namespace

// The player's health along the top of the HUD: a bar that shortens towards its left end.
void HealthBar(lf::SceneObject& hud, glm::vec2 at) {
    // A 200 bar centred in a 260 plate leaves 30 free at each end.
    constexpr float kWidth = 260, kBar = 200;
    lf::SceneObject& panel = Element(hud, "HealthBar", {0.5f, 1}, at, {kWidth, 60});
    panel.Add<lf::UiRawImage>().texture =
        UiKit::RoundedRect(static_cast<int>(kWidth), 60, 18, {0.05f, 0.07f, 0.12f, 0.7f},
                           {0.05f, 0.07f, 0.12f, 0.55f}, {1, 1, 1, 0.25f}, 2);
    lf::SceneObject& track = Element(panel, "Track", {0.5f, 0.5f}, {0, 0}, {kBar, 18});
    track.Add<lf::UiImage>().color = Palette::uiHealthTrack;
    lf::SceneObject& fill = Element(track, "Fill", {0, 0.5f}, {0, 0}, {kBar, 18});
    // The anchor and the pivot are both on the left edge, so a change of width moves only the
    // right end. With a centred pivot the bar would draw in from both sides.
    fill.Find<lf::LayoutRect>()->pivot = {0, 0.5f};
    fill.Add<lf::UiImage>().color = Palette::uiHealthFill;
    fill.Add<AkBarUpdater>().number = 1;
}

// Two layouts share the same places: the lone PLAY button and the continue pair both stand at y =
// -60, the lone help button and the shop pair both at y = -282. Nothing here hides either one. The
// hub gets a reference to each of the four, and showing both of a kind would stack them.
void MainMenuButtons(lf::SceneObject& root, Monitor& hub) {
    lf::SceneObject& menu = UiKit::Fill(root, "mainMenu");
    // The SceneGroup sits on the outer object and points at the inner one, so the buttons can be
    // switched without touching the object that holds the component.
    menu.Add<SceneGroup>().sceneNames = {"FirstScene", "Menu"};
    lf::SceneObject& group = UiKit::Fill(menu, "mainMenuButtons");
    menu.Find<SceneGroup>()->group = group;

    // The title across the top of the road.
    lf::SceneObject& band = Element(group, "TitleBand", {0.5f, 1}, {0, -130}, {2400, 190});
    band.Add<lf::UiImage>().color = Palette::uiBand;
    // The band is 2400 wide and only decoration, so it must not take touches meant for what lies
    // behind it.
    band.Find<lf::UiImage>()->catchesTouches = false;
    lf::UiText& title =
        Label(band, "Title", "LANEFIRE", 112, {0, 18}, {1100, 130}, Palette::uiTitle);
    title.object().name = "Title";
    Label(band, "Tagline", "HOLD THE ROAD  -  DRAG TO AIM  -  HOLD TO FIRE", 26, {0, -62},
          {1100, 40}, Palette::uiSoftText);

    const glm::vec2 big{380, 96};
    lf::SceneObject& play =
        Button(group, "onlyPlayButton", "PLAY", {0, -60}, big, Palette::uiPrimary);
    Numbered(play, MenuButton::newGame);
    hub.onlyPlayButton = *play.Find<lf::UiRawImage>();

    lf::SceneObject& pair = Element(group, "continue_Play_Buttons", {0.5f, 0.5f}, {0, -60}, big);
    // The hub refers to the pair through a UiRawImage, just as it does to the lone button, so this
    // empty parent needs one too. It is fully transparent and lets touches through.
    pair.Add<lf::UiRawImage>().color = {0, 0, 0, 0};
    pair.Find<lf::UiRawImage>()->catchesTouches = false;
    Numbered(Button(pair, "continueButton", "CONTINUE", {0, 0}, big, Palette::uiPrimary),
             MenuButton::continueGame);
    // Carries the same number as the lone PLAY button, so both lead to the same action. Its place
    // is relative to the pair: -60 - 112 puts it at -172 in the menu.
    Numbered(Button(pair, "playButton", "NEW GAME", {0, -112}, {380, 80}, Palette::uiSecondary),
             MenuButton::newGame);
    hub.continue_Play_Buttons = *pair.Find<lf::UiRawImage>();

    lf::SceneObject& help =
        Button(group, "onlyHelpButton", "HOW TO PLAY", {0, -282}, {300, 70}, Palette::uiQuiet);
    Numbered(help, MenuButton::help);
    hub.onlyHelpButton = *help.Find<lf::UiRawImage>();

    // The width of 620 covers both buttons: 300 wide each and centred at -160 and 160, they span
    // -310 to -10 and 10 to 310, with a gap of 20 between them.
    lf::SceneObject& both = Element(group, "shopAndHelpButton", {0.5f, 0.5f}, {0, -282}, {620, 70});
    both.Add<lf::UiRawImage>().color = {0, 0, 0, 0};
    both.Find<lf::UiRawImage>()->catchesTouches = false;
    lf::SceneObject& shop =
        Button(both, "cashShopButton", "CASH SHOP", {-160, 0}, {300, 70}, Palette::uiGood);
    Numbered(shop, MenuButton::cashShop);
    Numbered(Button(both, "helpButton", "HOW TO PLAY", {160, 0}, {300, 70}, Palette::uiQuiet),
             MenuButton::help);
    hub.shopAndHelpButton = *both.Find<lf::UiRawImage>();
    // The menu's one way to the cash shop: the shop switch shows it with its pair.
    hub.shopButton = *shop.Find<lf::UiRawImage>();

    // Over the settings: the garage, where the pickup shows off its gun.
    lf::SceneObject& garage =
        Button(group, "garageButton", "GARAGE", {130, 172}, {220, 64}, Palette::uiGarage, {0, 0});
    PressedLook(garage.Add<ShowroomButton>());
    lf::SceneObject& settings =
        Button(group, "settingsButton", "SETTINGS", {130, 92}, {220, 64}, Palette::uiQuiet, {0, 0});
    // Only the action is set here. The panel to open does not exist yet; SettingsPanel fills it
    // in.
    settings.Add<SettingsControl>().action = SettingsControl::Action::open;
    lf::SceneObject& quit =
        Button(group, "quitButton", "EXIT", {-110, 92}, {180, 64}, Palette::uiQuiet, {1, 0});
    // Takes the kLeave rank instead of the default one, so that leaving the game is told apart
    // from the ordinary Esc buttons.
    OnEscape(quit.Add<QuitButton>(), EscapeTarget::kLeave);
}

// Everything but the resume countdown hangs from one object, so the hub can show or hide the whole
// HUD through a single reference.
void GameplayInterface(lf::SceneObject& root, Monitor& hub) {
    lf::SceneObject& hud = UiKit::Fill(root, "gameplayInterface");
    hub.gameplayInterface = hud;

    lf::SceneObject& fire = Element(hud, "FireButton", {1, 0}, {-150, 150}, {210, 210});
    auto& face = fire.Add<lf::UiRawImage>();
    auto& button = fire.Add<FireBullets>();
    // The gun's muzzle stands some 2.8 above the road, higher than any enemy's roof, so a
    // level barrel shoots over every car. At rest it looks down the lanes behind the
    // player, where the enemies close in: the shot line runs through the cars some 7 to 12
    // back and meets the road about 13 back. A drag up from there reaches further back.
    button.restVerticalAngle = kGunRestPitch;
    button.texture_rightNormal = FireFace({0.78f, 0.16f, 0.14f});
    button.texture_rightGlow = FireFace({1.0f, 0.55f, 0.1f});
    // The face starts with the resting picture, so the button has one before any press. The two
    // pictures above must be made first, since this copies one of them.
    face.texture = button.texture_rightNormal;

    lf::SceneObject& ammo = Element(hud, "BulletInfo", {1, 0}, {-150, 300}, {240, 56});
    ammo.Add<lf::UiRawImage>().texture =
        UiKit::RoundedRect(240, 56, 16, {0.05f, 0.07f, 0.12f, 0.7f}, {0.05f, 0.07f, 0.12f, 0.55f},
                           {1, 1, 1, 0.25f}, 2);
    hub.text_bulletInfo =
        Label(ammo, "text_bulletInfo", "", 36, {0, 0}, {240, 56}, {1.0f, 0.86f, 0.45f, 1});

    // The reload dial fills round the fire button while the gun reloads.
    lf::SceneObject& dial = Element(hud, "image_loadingEffect", {1, 0}, {-150, 150}, {250, 250});
    auto& fill = dial.Add<lf::UiImage>();
    fill.type = lf::UiImage::Type::Filled;
    fill.sprite = UiKit::DialRing();
    // A filled image with an amount of 0 draws nothing, so the dial stays unseen until the amount
    // is raised.
    fill.fillAmount = 0;
    fill.color = {1.0f, 0.85f, 0.3f, 0.95f};
    // The dial covers the whole fire button; if it caught touches, it could take the presses meant
    // for firing.
    fill.catchesTouches = false;
    hub.image_loadingEffect = fill;

    lf::SceneObject& reload = Element(hud, "ReloadButton", {1, 0}, {-330, 90}, {130, 60});
    auto& reloadFace = reload.Add<lf::UiRawImage>();
    reloadFace.texture = UiKit::ButtonFace(Palette::uiSecondary, false, {130, 60});
    // The button starts with its picture off. The caption below is tied to this same component, so
    // the word and the face go together.
    reloadFace.SetEnabled(false);
    hub.rawImg_ReloadButton = reloadFace;
    // This button answers through NewButtonResponder with a ShopButton number, not through
    // Numbered with a MenuButton one, so the two sets of numbers must not be mixed.
    reload.Add<NewButtonResponder>().buttonNumber = ShopButton::reload;
    lf::UiText& caption = Label(reload, "Label", "RELOAD", 24, {0, 0}, {130, 60}, Palette::uiText);
    caption.object().Add<CaptionFollowsFace>().face = reloadFace;

    Counter(hud, "text_cash", {-380, -50}, 260, 6, {1.0f, 0.86f, 0.3f, 1});
    // The cash counter reads as cash: a coin at its left, the figure beside it.
    if (lf::Transform* cash = hud.transform().Find("text_cash")) {
        lf::SceneObject& coin = Element(cash->object(), "Coin", {0, 0.5f}, {34, 0}, {38, 38});
        auto& picture = coin.Add<lf::UiRawImage>();
        picture.texture = ShopPictures::Disc({1.0f, 0.78f, 0.2f}, 0.14f);
        picture.catchesTouches = false;
        auto& figure = *cash->Find("Text")->object().Find<lf::LayoutRect>();
        // The coin, 38 wide and centred 34 from the left, ends at 53. The figure shrinks to 260 -
        // 52 - 16 = 192 and moves 26 to the right, so it runs from 60 to 252 within the 260 plate
        // and stays clear of the coin. A new plate width has to be changed here as well.
        figure.anchorOffset.x = 26;
        figure.sizeOffset.x = 260 - 52 - 16;
    }
    // The three plates are spaced by hand: cash spans -510 to -250, this one -210 to 210 and
    // health 250 to 510, which leaves 40 between neighbours. Widening one means moving the others.
    Counter(hud, "text_enemiesKilled", {0, -50}, 420, 1, {1, 1, 1, 1});
    HealthBar(hud, {380, -50});

    lf::SceneObject& pause =
        Button(hud, "PauseButton", "II", {70, -50}, {84, 64}, Palette::uiQuiet, {0, 1});
    OnEscape(Numbered(pause, MenuButton::pause));

    // Hangs from the root and not from the HUD, so the countdown can be shown or hidden whatever
    // state the HUD is in.
    lf::SceneObject& resume = Element(root, "resumeText", {0.5f, 0.5f}, {0, 60}, {900, 200});
    auto& countdown = resume.Add<lf::UiText>();
    countdown.fontSize = 37;
    countdown.fontStyle = lf::FontStyle::Bold;
    countdown.alignment = lf::TextAnchor::MiddleCenter;
    countdown.catchesTouches = false;
    countdown.color = {1.0f, 0.9f, 0.35f, 1};
    hub.resumeText = countdown;
    resume.SetActiveFlag(false);
    // Built hidden: the fire button wakes with the first level, not in a copy of the hub.
    hud.SetActiveFlag(false);
}

void PausePanel(lf::SceneObject& root, Monitor& hub) {
    lf::SceneObject& panel = UiKit::Fill(root, "pauseMenu");
    UiKit::Dim(panel, "Dim");
    lf::SceneObject& card = UiKit::Card(panel, "Card", {0, -10}, {560, 480}, "PAUSED");
    Label(card, "Hint", "The road waits for you.", 26, {0, 120}, {500, 40}, Palette::uiSoftText);
    // Esc on the pause card does what RESUME does, since the target sits on that button.
    OnEscape(
        Numbered(Button(card, "ResumeButton", "RESUME", {0, 40}, {380, 88}, Palette::uiPrimary),
                 MenuButton::resume));
    // Has no number of its own: the SettingsControl handles the press, and it gets its panel from
    // the loop at the end of SettingsPanel.
    Button(card, "SettingsButton", "SETTINGS", {0, -66}, {380, 76}, Palette::uiQuiet)
        .Add<SettingsControl>()
        .action = SettingsControl::Action::open;
    // Uses askBeforeLeaving, while the buttons with the same caption on the result cards use
    // menuWithAdvert, so they are not interchangeable.
    Numbered(Button(card, "MenuButton", "MAIN MENU", {0, -160}, {380, 76}, Palette::uiSecondary),
             MenuButton::askBeforeLeaving);
    hub.pauseMenu = panel;
}

void ResultPanels(lf::SceneObject& root, Monitor& hub) {
    lf::SceneObject& dim = UiKit::Dim(root, "blackBg");
    hub.blackBg = dim;

    // Both cards share one size and one offset because a single set of result texts is laid over
    // whichever is shown. Changing only one card would leave the texts out of place on it.
    const glm::vec2 cardSize{780, 560};
    lf::SceneObject& win = UiKit::Fill(root, "gameWinMenu");
    lf::SceneObject& winCard = UiKit::Card(win, "Card", {0, -20}, cardSize, "LEVEL CLEAR");
    Numbered(
        Button(winCard, "NextButton", "NEXT LEVEL", {160, -210}, {320, 88}, Palette::uiPrimary),
        MenuButton::onFromResult);
    OnEscape(Numbered(
        Button(winCard, "MenuButton", "MAIN MENU", {-170, -210}, {300, 80}, Palette::uiSecondary),
        MenuButton::menuWithAdvert));
    hub.gameWinMenu = win;

    lf::SceneObject& lose = UiKit::Fill(root, "gameLooseMenu");
    lf::SceneObject& loseDim = UiKit::Dim(lose, "Dim");
    // The losing panel has a dim of its own, tinted dark red, beside the shared blackBg; the
    // winning panel adds none.
    loseDim.Find<lf::UiImage>()->color = {0.25f, 0.0f, 0.0f, 0.55f};
    lf::SceneObject& loseCard = UiKit::Card(lose, "Card", {0, -20}, cardSize, "WRECKED");
    Label(loseCard, "RestartPrice", "", 28, {0, -110}, {700, 44}, Palette::uiSoftText)
        .object()
        .Add<AkTextUpdater>()
        .number = 106;
    Numbered(
        Button(loseCard, "RestartButton", "RESTART", {160, -210}, {320, 88}, Palette::uiPrimary),
        MenuButton::restartPaid);
    OnEscape(Numbered(
        Button(loseCard, "MenuButton", "MAIN MENU", {-170, -210}, {300, 80}, Palette::uiSecondary),
        MenuButton::menuWithAdvert));
    hub.gameLooseMenu = lose;

    // One result display over both cards: the typed heading, the time and the summary.
    lf::SceneObject& display = UiKit::Fill(root, "resultDisplay");
    auto& result = display.Add<GameOver>();
    // The labels hang from a child, while GameOver and ShownWithPanels sit on the parent. Hiding
    // the child therefore leaves the object with the components active.
    lf::SceneObject& texts = UiKit::Fill(display, "texts");
    auto& follow = display.Add<ShownWithPanels>();
    follow.target = texts;
    follow.panels = {win, lose};
    result.headingLabel =
        Label(texts, "headingLabel", "", 44, {0, 150}, {740, 60}, Palette::uiText);
    result.timeTaken = Label(texts, "timeTaken", "", 26, {0, 100}, {600, 36}, Palette::uiSoftText);
    result.timeBest = Label(texts, "timeBest", "", 30, {0, -6}, {560, 170}, Palette::uiText,
                            lf::TextAnchor::MiddleLeft);
    // The summary drawn as a table: names on the left, figures lined up on the right.
    auto& rows = texts.Add<TabbedRows>();
    // The table takes its text from the timeBest label, so that label must already be assigned
    // when this line dereferences it.
    rows.source = *result.timeBest;
    // The two columns meet at x = 40: the names span -280 to 40 and the values 40 to 280. Together
    // they cover the same 560 as the timeBest label they are drawn from.
    rows.labels = Label(texts, "summaryLabels", "", 28, {-120, -6}, {320, 170}, Palette::uiSoftText,
                        lf::TextAnchor::MiddleLeft);
    rows.values = Label(texts, "summaryValues", "", 28, {160, -6}, {240, 170}, Palette::uiText,
                        lf::TextAnchor::MiddleRight);
    // Wrapping is off in both columns because a name or figure broken onto a second line would
    // push the rest of its column down, and the rows would no longer match.
    rows.labels->horizontalWrap = false;
    rows.values->horizontalWrap = false;
    result.descriptionLabel =
        Label(texts, "descriptionLabel", "", 34, {0, 20}, {700, 50}, {1.0f, 0.8f, 0.35f, 1});
}

// Call this after the builders whose buttons open the settings, and with the same root. A control
// added later would not be given the panel.
void SettingsPanel(lf::SceneObject& root) {
    lf::SceneObject& panel = UiKit::Fill(root, "settingsPanel");
    UiKit::Dim(panel, "Dim");
    lf::SceneObject& card = UiKit::Card(panel, "Card", {0, -10}, {640, 500}, "SETTINGS");
    auto row = [&card](const char* name, const char* text, float y) {
        Label(card, std::string(name) + "Label", text, 30, {-130, y}, {300, 50}, Palette::uiText,
              lf::TextAnchor::MiddleLeft);
    };
    // A switch is green while on and grey while off.
    const glm::vec2 switchSize{180, 64};
    const auto onFace = UiKit::ButtonFace(Palette::uiGood, false, switchSize);
    const auto offFace = UiKit::ButtonFace(Palette::uiQuiet, false, switchSize);
    // Makes one switch and returns its control, so the caller can add the stored values that
    // differ from switch to switch. The "ON" caption and the green face are only the starting
    // look.
    auto toggle = [&](const char* name, std::string_view key, float y) {
        lf::SceneObject& b = Button(card, name, "ON", {170, y}, switchSize, Palette::uiGood);
        auto& control = b.Add<SettingsControl>();
        control.action = SettingsControl::Action::toggle;
        control.key = std::string(key);
        // Relies on Button naming its caption child "Label"; the lookup has to follow if that name
        // changes.
        control.label = *b.transform().Find("Label")->object().Find<lf::UiText>();
        control.onFace = onFace;
        control.onHeldFace = PressedFace(onFace);
        control.offFace = offFace;
        control.offHeldFace = PressedFace(offFace);
        return &control;
    };
    row("music", "MUSIC", 110);
    // The music plays only at 1; a fresh install has it on.
    SettingsControl* music = toggle("option3", StoredKeys::option3, 110);
    music->onValue = 1;
    music->offValue = 0;
    music->absentValue = 1;
    // On is read only from a stored 1, so a 0 or a 2 would both show the switch as off.
    music->reading = SettingsControl::Reading::onAtOnValue;
    row("enemySound", "ENEMY SOUND", 30);
    // The enemies go quiet only at 2; nothing stored leaves them heard.
    SettingsControl* enemies = toggle("option4", StoredKeys::option4, 30);
    enemies->onValue = 0;
    enemies->offValue = 2;
    enemies->absentValue = 0;
    // The opposite reading to the music switch: off is read only from a stored 2, so a 1 here
    // still counts as on.
    enemies->reading = SettingsControl::Reading::offAtOffValue;
    row("sensitivity", "AIM SPEED", -50);
    lf::UiText& value =
        Label(card, "sensitivityValue", "", 30, {170, -50}, {90, 50}, Palette::uiTitle);
    // Sits on the card because both step buttons share it, and it has to exist before the loop
    // that points them at it.
    auto& sensitivity = card.Add<TouchpadJS>();
    sensitivity.touchpadText = value;
    // The pass with -1 makes "-" at x = 75 with a delta of 1, the pass with 1 makes "+" at x = 265
    // with a delta of -1. The buttons are 64 wide, so each stays 18 clear of the 90 wide value at
    // 170.
    for (float step : {-1.0f, 1.0f}) {
        lf::SceneObject& b = Button(card, step < 0 ? "slower" : "faster", step < 0 ? "-" : "+",
                                    {170 + step * 95, -50}, {64, 64}, Palette::uiSecondary);
        auto& control = b.Add<SettingsControl>();
        control.action = SettingsControl::Action::step;
        // The stored value divides a drag: "-" (slower) raises it, "+" (faster) lowers it.
        control.delta = -step;
        control.touchpad = sensitivity;
    }
    lf::SceneObject& done =
        Button(card, "DoneButton", "DONE", {0, -170}, {300, 80}, Palette::uiPrimary);
    auto& close = done.Add<SettingsControl>();
    close.action = SettingsControl::Action::close;
    // The settings open over the main menu or the pause card, which have Esc targets of their own,
    // so this one carries the kPanel rank to be told apart from them.
    OnEscape(close, EscapeTarget::kPanel);
    // Searches from the root, not from the card, so that the open buttons of the menu and the
    // pause card get the panel along with the switches, the step buttons and DONE.
    for (auto* control : root.FindAllInChildren<SettingsControl>(true)) control->panel = panel;
    panel.SetActiveFlag(false);
}

}  // namespace HubParts
