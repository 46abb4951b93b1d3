#include <string>

#include "platform/core/Engine.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/gui/UiText.h"
#include "scenes/HubParts.h"
#include "scenes/MenuButtons.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "state/Monitor.h"
#include "ui/AkTextUpdater.h"
#include "ui/ButtonResponder.h"
#include "ui/DoorFrame.h"
#include "ui/EscapeTarget.h"
#include "ui/QuitButton.h"

namespace HubParts {

namespace {

using UiKit::Button;
using UiKit::Label;

const glm::vec2 kDialogSize{700, 400};

struct DialogButton {
    const char* label;
    int number;
    glm::vec3 colour;
};

// A dialog card. A heading and a body of -1 show the hub's response texts instead.
lf::GameObject& Dialog(lf::GameObject& parent, const char* name, const char* heading,
                       const char* body) {
    lf::GameObject& card = UiKit::Card(parent, name, {0, 0}, kDialogSize, heading);
    lf::UiText& text = Label(card, "Description", body, 30, {0, 30}, {620, 160}, Palette::uiText);
    text.horizontalWrap = true;
    return card;
}

// Binds the dialog's title and description to the hub's response heading and description.
void BindResponse(lf::GameObject& dialog) {
    dialog.transform().Find("Title")->gameObject().AddComponent<AkTextUpdater>().number = 101;
    dialog.transform().Find("Description")->gameObject().AddComponent<AkTextUpdater>().number = 102;
}

// The buttons along the bottom of a dialog; Esc presses the one numbered `escape` (closing
// the dialog, or its way out when it has no close).
void Buttons(lf::GameObject& dialog, std::initializer_list<DialogButton> buttons,
             int escape = 160) {
    float width = buttons.size() > 2 ? 200.0f : 260.0f;
    float gap = width + 24;
    float x = -gap * static_cast<float>(buttons.size() - 1) / 2;
    for (const DialogButton& b : buttons) {
        lf::GameObject& face = Button(dialog, std::string(b.label) + "Button", b.label, {x, -130},
                                      {width, 76}, b.colour);
        Numbered(face, b.number);
        if (b.number == escape) face.AddComponent<EscapeTarget>().rank = EscapeTarget::kDialog;
        x += gap;
    }
}

// Dialogs are built shown, so that their buttons start with the scene as every menu
// button does; the hub's start-up puts them away.
lf::GameObject& Hidden(lf::GameObject& o) {
    return o;
}

}  // namespace

void Dialogs(lf::GameObject& root, Monitor& hub) {
    lf::GameObject& dialogs = UiKit::Fill(root, "dialogs");

    lf::GameObject& generic = Dialog(dialogs, "responseAlert", "", "");
    BindResponse(generic);
    Buttons(generic, {{"OK", 160, Palette::uiPrimary}});
    hub.responseAlert = Hidden(generic);

    lf::GameObject& response = Dialog(dialogs, "responseAlert222", "", "");
    BindResponse(response);
    Buttons(response, {{"OK", 160, Palette::uiPrimary}});
    hub.responseAlert222 = Hidden(response);

    lf::GameObject& leave = Dialog(dialogs, "responseAlert333", "", "");
    BindResponse(leave);
    Buttons(leave, {{"STAY", 160, Palette::uiSecondary}, {"LEAVE", 104, Palette::uiDanger}});
    hub.responseAlert333 = Hidden(leave);

    lf::GameObject& lowAmmo = Dialog(dialogs, "responseAlert444", "", "");
    BindResponse(lowAmmo);
    Buttons(lowAmmo,
            {{"GUN SHOP", 8, Palette::uiSecondary}, {"BUY BULLETS", 106, Palette::uiPrimary}}, 8);
    hub.responseAlert444 = Hidden(lowAmmo);

    lf::GameObject& quit = Dialog(dialogs, "responseAlert555", "Leave Lanefire?",
                                  "Your progress, cash and guns are saved.");
    Buttons(quit, {{"STAY", 160, Palette::uiSecondary}});
    lf::GameObject& quitFace =
        Button(quit, "QuitButton", "QUIT", {142, -130}, {260, 76}, Palette::uiDanger);
    quit.transform()
        .Find("STAYButton")
        ->gameObject()
        .GetComponent<lf::RectTransform>()
        ->anchoredPosition = {-142, -130};
    quitFace.AddComponent<QuitButton>().confirmed = true;
    hub.responseAlert555 = Hidden(quit);

    lf::GameObject& noCash = Dialog(dialogs, "responseAlert666", "", "");
    BindResponse(noCash);
    lf::GameObject& cash = UiKit::Fill(noCash, "cash");
    Buttons(cash, {{"GUN SHOP", 8, Palette::uiSecondary}, {"BUY CASH", 108, Palette::uiGood}}, 8);
    lf::GameObject& withOutCash = UiKit::Fill(noCash, "withOutCash");
    Buttons(withOutCash, {{"GUN SHOP", 8, Palette::uiPrimary}}, 8);
    hub.responseAlert666 = Hidden(noCash);

    lf::GameObject& purchase = Dialog(dialogs, "responseAlert777", "", "");
    BindResponse(purchase);
    Buttons(purchase, {{"OK", 160, Palette::uiPrimary}});
    hub.responseAlert777 = Hidden(purchase);

    lf::GameObject& resume =
        Dialog(dialogs, "responseAlert888", "Welcome Back!",
               "Carry on from the level you reached,\nor start again from level 1.");
    Buttons(resume, {{"BACK", 160, Palette::uiQuiet},
                     {"NEW GAME", 161, Palette::uiSecondary},
                     {"CONTINUE", 8, Palette::uiPrimary}});
    hub.responseAlert888 = Hidden(resume);
}

void LoadingAndDoors(lf::GameObject& root, Monitor& hub) {
    lf::GameObject& loading = UiKit::Fill(root, "loadingBg");
    loading.GetComponent<lf::RectTransform>()->Stretch(-400);
    loading.AddComponent<lf::UiImage>().color = {0.03f, 0.04f, 0.07f, 1};
    lf::GameObject& centre = UiKit::Element(loading, "Centre", {0.5f, 0.5f}, {0, 0}, {1280, 720});
    Label(centre, "Title", "LANEFIRE", 80, {0, 60}, {900, 110}, Palette::uiTitle);
    Label(centre, "Loading", "LOADING...", 34, {0, -40}, {600, 50}, Palette::uiSoftText);
    lf::GameObject& bar = UiKit::Element(centre, "Road", {0.5f, 0.5f}, {0, -100}, {420, 10});
    bar.AddComponent<lf::UiRawImage>().texture = UiKit::RoundedRect(
        420, 10, 5, {Palette::uiPrimary, 1}, {Palette::uiPrimary, 1}, {1, 1, 1, 0}, 0);
    hub.loadingBg = Hidden(loading);

    // The doors: full-screen frames whose halves meet in the middle when closed.
    auto* canvas = root.GetComponent<lf::Canvas>();
    auto door = [&](const char* name, float side) -> lf::GameObject& {
        lf::GameObject& frame = UiKit::Fill(root, name);
        frame.AddComponent<DoorFrame>().canvas = *canvas;
        lf::GameObject& half =
            UiKit::Element(frame, "Half", {side < 0 ? 0.0f : 0.5f, 0.0f}, {0, 0}, {0, 0});
        auto& rect = *half.GetComponent<lf::RectTransform>();
        rect.anchorMin = {side < 0 ? 0.0f : 0.5f, 0.0f};
        rect.anchorMax = {side < 0 ? 0.5f : 1.0f, 1.0f};
        rect.sizeDelta = {0, 0};
        rect.SetOffsets({side < 0 ? -400.0f : 0.0f, -400}, {side < 0 ? 0.0f : 400.0f, 400});
        auto& plate = half.AddComponent<lf::UiImage>();
        plate.color = {0.1f, 0.11f, 0.14f, 1};
        plate.raycastTarget = false;
        lf::GameObject& edge =
            UiKit::Element(half, "Edge", {side < 0 ? 1.0f : 0.0f, 0.5f}, {0, 0}, {10, 4000});
        auto& stripe = edge.AddComponent<lf::UiImage>();
        stripe.color = {Palette::uiPrimary, 1};
        stripe.raycastTarget = false;
        return frame;
    };
    hub.wrongWay = Hidden(UiKit::Element(root, "wrongWay", {0.5f, 0.5f}, {0, 0}, {0, 0}));
    hub.leftFrame = door("leftFrame", -1);
    hub.rightFrame = door("rightFrame", 1);
}

}  // namespace HubParts
