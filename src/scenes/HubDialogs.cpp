/*
 * Builds the hub's dialogs, the loading screen and the two doors under the canvas root, and stores
 * each in its Monitor field so the hub can show and hide them. A dialog is a card with a title and
 * description, to which Buttons adds a centred row of numbered buttons. BindResponse is added
 * where the words come from the hub rather than from here. The root must already carry its Canvas
 * before LoadingAndDoors runs, and HubCanvas reads several of the stored fields once both
 * functions are done.
 */
#include <string>

#include "content/Palette.h"
#include "platform/core/Engine.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "scenes/HubParts.h"
#include "scenes/MenuButtons.h"
#include "scenes/UiKit.h"
#include "state/Monitor.h"
#include "ui/menus/ButtonNumbers.h"
#include "ui/menus/ButtonResponder.h"
#include "ui/menus/EscapeTarget.h"
#include "ui/menus/QuitButton.h"
#include "ui/widgets/AkTextUpdater.h"
#include "ui/widgets/DoorFrame.h"

namespace HubParts {

namespace {

using UiKit::Button;
using UiKit::Label;

// Every dialog has this size, and the button row is laid out against it. The row is centred 130
// below the middle and is 76 tall, so it ends 32 above the card's lower edge.
const glm::vec2 kDialogSize{700, 400};

// The label is both the words on the face and the start of the object's name: "STAY" makes
// "STAYButton". Two buttons with the same label in one row would share a name.
struct DialogButton {
    const char* label;
    int number;
    glm::vec3 colour;
};

// A dialog card. A heading and a body of -1 show the hub's response texts instead.
lf::SceneObject& Dialog(lf::SceneObject& parent, const char* name, const char* heading,
                        const char* body) {
    lf::SceneObject& card = UiKit::Card(parent, name, {0, 0}, kDialogSize, heading);
    lf::UiText& text = Label(card, "Description", body, 26, {0, 30}, {640, 160}, Palette::uiText);
    text.horizontalWrap = true;
    return card;
}

// Binds the dialog's title and description to the hub's response heading and description.
void BindResponse(lf::SceneObject& dialog) {
    // Both children are looked up by name and used without a check, so the card must already have
    // a "Title" and a "Description". Number 101 picks the heading and 102 the description.
    dialog.transform().Find("Title")->object().Add<AkTextUpdater>().number = 101;
    dialog.transform().Find("Description")->object().Add<AkTextUpdater>().number = 102;
}

// The buttons along the bottom of a dialog; Esc presses the one numbered `escape` (closing
// the dialog, or its way out when it has no close).
void Buttons(lf::SceneObject& dialog, std::initializer_list<DialogButton> buttons,
             int escape = MenuButton::closeAlert) {
    // Three buttons of 200 with gaps of 24 take 648 of the card's 700. A fourth would need 872 and
    // run off the card.
    float width = buttons.size() > 2 ? 200.0f : 260.0f;
    float gap = width + 24;
    // Starts half the row's span left of the middle, so the row is centred: one button sits at 0,
    // two at -142 and 142, three at -224, 0 and 224.
    float x = -gap * static_cast<float>(buttons.size() - 1) / 2;
    for (const DialogButton& b : buttons) {
        lf::SceneObject& face = Button(dialog, std::string(b.label) + "Button", b.label, {x, -130},
                                       {width, 76}, b.colour);
        Numbered(face, b.number);
        // Only a button whose number equals `escape` becomes the Esc target. A row without
        // closeAlert must name another of its own numbers, or Esc finds nothing in it.
        if (b.number == escape) face.Add<EscapeTarget>().rank = EscapeTarget::kDialog;
        x += gap;
    }
}

// Dialogs are built shown, so that their buttons start with the scene as every menu
// button does; the hub's start-up puts them away.
lf::SceneObject& Hidden(lf::SceneObject& o) {
    // Nothing is switched off here: the object comes back unchanged and still active.
    return o;
}

}  // namespace

void Dialogs(lf::SceneObject& root, Monitor& hub) {
    lf::SceneObject& dialogs = UiKit::Fill(root, "dialogs");

    lf::SceneObject& generic = Dialog(dialogs, "responseAlert", "", "");
    BindResponse(generic);
    Buttons(generic, {{"OK", MenuButton::closeAlert, Palette::uiPrimary}});
    hub.responseAlert = Hidden(generic);

    lf::SceneObject& response = Dialog(dialogs, "responseAlert222", "", "");
    BindResponse(response);
    Buttons(response, {{"OK", MenuButton::closeAlert, Palette::uiPrimary}});
    hub.responseAlert222 = Hidden(response);

    // STAY carries closeAlert, the default for Esc, so Esc keeps the player in the game and
    // leaving takes a press of LEAVE.
    lf::SceneObject& leave = Dialog(dialogs, "responseAlert333", "", "");
    BindResponse(leave);
    Buttons(leave, {{"STAY", MenuButton::closeAlert, Palette::uiSecondary},
                    {"LEAVE", MenuButton::menuWithAdvert, Palette::uiDanger}});
    hub.responseAlert333 = Hidden(leave);

    lf::SceneObject& lowAmmo = Dialog(dialogs, "responseAlert444", "", "");
    BindResponse(lowAmmo);
    // Neither button closes the dialog, so Esc is given to GUN SHOP.
    Buttons(lowAmmo,
            {{"GUN SHOP", MenuButton::gunShop, Palette::uiSecondary},
             {"BUY BULLETS", MenuButton::buyBulletsInPlay, Palette::uiPrimary}},
            MenuButton::gunShop);
    hub.responseAlert444 = Hidden(lowAmmo);

    lf::SceneObject& quit = Dialog(dialogs, "responseAlert555", "Leave Lanefire?",
                                   "Your progress, cash and guns are saved.");
    // QUIT works through its own QuitButton component instead of a menu number, so it cannot go in
    // this list. Alone in its row, STAY is placed at 0 and has to be moved afterwards.
    Buttons(quit, {{"STAY", MenuButton::closeAlert, Palette::uiSecondary}});
    lf::SceneObject& quitFace =
        Button(quit, "QuitButton", "QUIT", {142, -130}, {260, 76}, Palette::uiDanger);
    // Moves STAY to -142, the mirror of QUIT at 142, which is where Buttons would have put a pair.
    // The lookup relies on the name made from the label, so changing "STAY" above means changing
    // it here too.
    quit.transform().Find("STAYButton")->object().Find<lf::LayoutRect>()->anchorOffset = {-142,
                                                                                          -130};
    quitFace.Add<QuitButton>().confirmed = true;
    hub.responseAlert555 = Hidden(quit);

    lf::SceneObject& noCash = Dialog(dialogs, "responseAlert666", "", "");
    BindResponse(noCash);
    // Two rows share the same place on this card, each under its own parent so that it can be
    // switched as a whole. Both are active when built, and each has its own Esc target on GUN
    // SHOP.
    lf::SceneObject& cash = UiKit::Fill(noCash, "cash");
    Buttons(cash,
            {{"GUN SHOP", MenuButton::gunShop, Palette::uiSecondary},
             {"BUY CASH", MenuButton::buyCashInPlay, Palette::uiGood}},
            MenuButton::gunShop);
    lf::SceneObject& withOutCash = UiKit::Fill(noCash, "withOutCash");
    Buttons(withOutCash, {{"GUN SHOP", MenuButton::gunShop, Palette::uiPrimary}},
            MenuButton::gunShop);
    hub.responseAlert666 = Hidden(noCash);

    lf::SceneObject& purchase = Dialog(dialogs, "responseAlert777", "", "");
    BindResponse(purchase);
    Buttons(purchase, {{"OK", MenuButton::closeAlert, Palette::uiPrimary}});
    hub.responseAlert777 = Hidden(purchase);

    lf::SceneObject& resume =
        Dialog(dialogs, "responseAlert888", "Welcome Back!",
               "Carry on from the level you reached,\nor start again from level 1.");
    // Esc goes to BACK, which carries closeAlert. CONTINUE uses the same number as the GUN SHOP
    // buttons, so it takes the same route as they do.
    Buttons(resume, {{"BACK", MenuButton::closeAlert, Palette::uiQuiet},
                     {"NEW GAME", MenuButton::newGameFromPrompt, Palette::uiSecondary},
                     {"CONTINUE", MenuButton::gunShop, Palette::uiPrimary}});
    hub.responseAlert888 = Hidden(resume);
}

void LoadingAndDoors(lf::SceneObject& root, Monitor& hub) {
    lf::SceneObject& loading = UiKit::Fill(root, "loadingBg");
    loading.Find<lf::LayoutRect>()->Stretch(-400);
    loading.Add<lf::UiImage>().color = {0.03f, 0.04f, 0.07f, 1};
    // A fixed block of 1280 by 720 in the middle of the screen, so the title, text and bar keep
    // their distances whatever the screen's shape.
    lf::SceneObject& centre = UiKit::Element(loading, "Centre", {0.5f, 0.5f}, {0, 0}, {1280, 720});
    Label(centre, "Title", "LANEFIRE", 80, {0, 60}, {900, 110}, Palette::uiTitle);
    Label(centre, "Loading", "LOADING...", 34, {0, -40}, {600, 50}, Palette::uiSoftText);
    lf::SceneObject& bar = UiKit::Element(centre, "Road", {0.5f, 0.5f}, {0, -100}, {420, 10});
    bar.Add<lf::UiRawImage>().texture = UiKit::RoundedRect(
        420, 10, 5, {Palette::uiPrimary, 1}, {Palette::uiPrimary, 1}, {1, 1, 1, 0}, 0);
    hub.loadingBg = Hidden(loading);

    // The doors: full-screen frames whose halves meet in the middle when closed.
    auto* canvas = root.Find<lf::Canvas>();
    // A `side` below zero builds the left door, otherwise the right. The canvas is dereferenced
    // here, so a root without one fails at once.
    auto door = [&](const char* name, float side) -> lf::SceneObject& {
        lf::SceneObject& frame = UiKit::Fill(root, name);
        frame.Add<DoorFrame>().canvas = *canvas;
        lf::SceneObject& half =
            UiKit::Element(frame, "Half", {side < 0 ? 0.0f : 0.5f, 0.0f}, {0, 0}, {0, 0});
        auto& rect = *half.Find<lf::LayoutRect>();
        // Element takes a single anchor point, so the anchors are spread here to cover half the
        // screen's width, 0 to 0.5 or 0.5 to 1, and its full height.
        rect.anchorMin = {side < 0 ? 0.0f : 0.5f, 0.0f};
        rect.anchorMax = {side < 0 ? 0.5f : 1.0f, 1.0f};
        rect.sizeOffset = {0, 0};
        // The outer, top and bottom edges overhang by 400 while the inner edge stays at 0, so the
        // halves meet without overlapping. On a canvas 1280 wide the left one runs from -400 to
        // 640 and the right one from 640 to 1680.
        rect.SetOffsets({side < 0 ? -400.0f : 0.0f, -400}, {side < 0 ? 0.0f : 400.0f, 400});
        auto& plate = half.Add<lf::UiImage>();
        plate.color = {0.1f, 0.11f, 0.14f, 1};
        // The doors lie over the whole hub, so plate and stripe let presses through; otherwise
        // they could block the buttons beneath.
        plate.catchesTouches = false;
        // The stripe is fixed to the inner edge, the right side of the left half and the left side
        // of the right half, so the two come together when the doors close.
        lf::SceneObject& edge =
            UiKit::Element(half, "Edge", {side < 0 ? 1.0f : 0.0f, 0.5f}, {0, 0}, {10, 4000});
        auto& stripe = edge.Add<lf::UiImage>();
        stripe.color = {Palette::uiPrimary, 1};
        stripe.catchesTouches = false;
        return frame;
    };
    // An element of no size with no image or text: it draws nothing and only gives the hub an
    // object to hold.
    hub.wrongWay = Hidden(UiKit::Element(root, "wrongWay", {0.5f, 0.5f}, {0, 0}, {0, 0}));
    // The doors are added last because later children are drawn over earlier ones, and they must
    // cover the loading screen too.
    hub.leftFrame = door("leftFrame", -1);
    hub.rightFrame = door("rightFrame", 1);
}

}  // namespace HubParts
