/*
 * Describes two objects: the purchase manager with its confirmation dialog, and a bridge that
 * holds a single component. The manager's root carries the billing and product handling, while the
 * dialog is built beneath it as a canvas of its own, complete but hidden. The small helpers at the
 * top make the dialog's rectangles, fills, labels and buttons. Each template is made on the first
 * request and the same one is returned from then on.
 */
#include "scenes/PurchaseTemplates.h"

#include "monetisation/InappHandler.h"
#include "monetisation/JCBridge.h"
#include "monetisation/LocalBillingManager.h"
#include "monetisation/PurchaseConfirmDialog.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiText.h"
#include "scenes/UiKit.h"
#include "ui/menus/EscapeTarget.h"

namespace PurchaseTemplates {

namespace {

// Above the hub's overlay, so the question is never hidden behind an alert.
constexpr int kDialogSortingOrder = 30;
// How long the store may stay silent about a request before the player is told.
constexpr float kAnswerTimeoutSeconds = 20;

constexpr glm::vec4 kDim{0, 0, 0, 0.6f};
constexpr glm::vec4 kBox{0.08f, 0.1f, 0.16f, 0.96f};
constexpr glm::vec4 kBoxEdge{0.95f, 0.78f, 0.18f, 1};
constexpr glm::vec4 kConfirm{0.16f, 0.55f, 0.24f, 1};
constexpr glm::vec4 kCancel{0.55f, 0.16f, 0.14f, 1};
constexpr glm::vec4 kHeading{0.95f, 0.78f, 0.18f, 1};
constexpr glm::vec4 kNote{0.75f, 0.8f, 0.88f, 1};

// Both anchors sit at the parent's middle, so the offset is measured from there and the size is
// the full size, whatever the parent's own.
lf::SceneObject& Rect(lf::SceneObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    lf::SceneObject& o = parent.engine().CreateObject(name, &parent.transform());
    auto& rect = o.Add<lf::LayoutRect>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.anchorOffset = at;
    rect.sizeOffset = size;
    return o;
}

// Touches are ignored unless asked for, so decoration does not block what lies under it; the
// backdrop and the buttons pass true.
lf::UiImage& Fill(lf::SceneObject& o, glm::vec4 colour, bool hit = false) {
    auto& image = o.Add<lf::UiImage>();
    image.color = colour;
    image.catchesTouches = hit;
    return image;
}

// The text never takes touches, so a tap on a button's caption still reaches the button's face.
lf::UiText& Label(lf::SceneObject& parent, const char* name, const char* text, int size,
                  glm::vec2 at, glm::vec2 box, glm::vec4 colour, bool bold = true) {
    lf::SceneObject& o = Rect(parent, name, at, box);
    auto& label = o.Add<lf::UiText>();
    label.text = text;
    label.fontSize = size;
    label.fontStyle = bold ? lf::FontStyle::Bold : lf::FontStyle::Normal;
    label.alignment = lf::TextAnchor::MiddleCenter;
    label.color = colour;
    label.catchesTouches = false;
    return label;
}

// Gives only the look and a face that can be touched. What a press does is left to the dialog,
// which receives the object.
lf::SceneObject& Button(lf::SceneObject& parent, const char* name, const char* text, glm::vec2 at,
                        glm::vec4 colour) {
    lf::SceneObject& button = Rect(parent, name, at, {260, 80});
    Fill(button, colour, true);
    Label(button, "Label", text, 34, {0, 0}, {260, 80}, {1, 1, 1, 1});
    return button;
}

// The dialog component sits on the canvas object and not on the panel, so hiding the panel does
// not switch off the component that has to show it again.
void BuildDialog(lf::SceneObject& root) {
    lf::SceneObject& canvasObject = root.engine().CreateObject("PurchaseDialog", &root.transform());
    auto& canvas = UiKit::ScreenCanvas(canvasObject);
    canvas.sortingOrder = kDialogSortingOrder;
    canvasObject.Add<lf::LayoutRect>();
    auto& dialog = canvasObject.Add<PurchaseConfirmDialog>();

    // The zero size does not matter, as Stretch makes the panel cover the canvas at once.
    lf::SceneObject& panel = Rect(canvasObject, "Panel", {0, 0}, {0, 0});
    panel.Find<lf::LayoutRect>()->Stretch();
    Fill(panel, kDim, true);  // the dim backdrop takes the taps meant for the game behind
    // Eight units larger than the box each way and made before it, so a border of four units shows
    // all round.
    lf::SceneObject& edge = Rect(panel, "Edge", {0, 0}, {728, 408});
    Fill(edge, kBoxEdge);
    lf::SceneObject& box = Rect(panel, "Box", {0, 0}, {720, 400});
    Fill(box, kBox);
    Label(box, "Heading", "CASH STORE", 40, {0, 145}, {680, 60}, kHeading);
    // Empty at first: the text depends on what is being bought, and the dialog holds this label to
    // set it.
    dialog.question = Label(box, "Question", "", 44, {0, 60}, {680, 80}, {1, 1, 1, 1});
    Label(box, "Note",
          "Nothing is charged: this is the desktop version.\nThe cash is given for free.", 24,
          {0, -20}, {680, 70}, kNote, false);
    // At 260 wide and 150 either side of the middle, the two buttons keep a gap of 40 between
    // them.
    dialog.confirmButton = Button(box, "Confirm", "CONFIRM", {-150, -125}, kConfirm);
    lf::SceneObject& cancel = Button(box, "Cancel", "CANCEL", {150, -125}, kCancel);
    dialog.cancelButton = cancel;
    auto& escape = cancel.Add<EscapeTarget>();
    escape.rank = EscapeTarget::kStoreDialog;
    // Escape answers no, like cancelling. The handler holds a Ref and checks it on each press,
    // because the dialog may be gone by then.
    escape.press = [answering = lf::Ref<PurchaseConfirmDialog>(dialog)] {
        if (PurchaseConfirmDialog* d = answering.Get()) d->Answer(false);
    };
    dialog.panel = panel;
    // Starts hidden, so the dim backdrop does not take the game's touches before there is a
    // question to ask.
    panel.SetActiveFlag(false);
}

// Everything hangs on one root, so the dialog is spawned and kept together with the components
// that need it.
void BuildManager(lf::SceneObject& root) {
    root.Add<LocalBillingManager>().answerTimeout = kAnswerTimeoutSeconds;
    // The catalogue's product that removes adverts (data/store.json).
    root.Add<InappHandler>().removeAdsProduct = "remove_ads";
    BuildDialog(root);
}

void BuildBridge(lf::SceneObject& root) {
    root.Add<JCBridge>();
}

}  // namespace

// The static is built on the first call and lives until the program ends, so callers may hold on
// to the reference.
const lf::Template& Manager() {
    static const lf::Template prefab("InAppManager", BuildManager);
    return prefab;
}

const lf::Template& Bridge() {
    static const lf::Template prefab("JCBridge", BuildBridge);
    return prefab;
}

}  // namespace PurchaseTemplates
