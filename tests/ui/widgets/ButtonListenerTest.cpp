/*
 * Checks the button widgets by feeding them fingers and mouse input frame by frame and comparing
 * the hooks they fire, their pictures, colours and scale. A recording subclass notes the hooks,
 * and small Step functions, each worth one frame, are strung together into gestures. One table of
 * gestures is run against both ButtonListener and ButtonListenerCS, so that their differences
 * stand in one place. The remaining tests cover disabled buttons, animation, neighbouring and
 * covered buttons, and the ButtonPress overlay.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"
#include "platform/gui/OverlayPicture.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiRawImage.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweener.h"
#include "support/GameFixture.h"
#include "ui/widgets/ButtonListener.h"
#include "ui/widgets/ButtonListenerCS.h"
#include "ui/widgets/ButtonPress.h"

namespace {

// Writes down every hook it receives, dropping repeats of the one before (the hold hook
// comes every frame, sometimes twice).
template <class Base>
class Recorder : public Base {
public:
    std::vector<std::string> hooks;
    // Counted apart from the list, because a second Down straight after the first would be dropped
    // there as a repeat.
    int downs = 0;

protected:
    void OnButtonEnter() override { Note("Enter"); }
    void OnButtonDown() override {
        ++downs;
        Note("Down");
    }
    void OnButtonHold() override { Note("Hold"); }
    void OnButtonClicked() override { Note("Clicked"); }
    void OnButtonUp() override { Note("Up"); }
    void OnButtonExit() override { Note("Exit"); }

private:
    void Note(const std::string& hook) {
        // Only neighbours are merged, so a hook that comes back later is still listed, as in
        // "Hold,Exit,Hold".
        if (hooks.empty() || hooks.back() != hook) hooks.push_back(hook);
    }
};

std::string Joined(const std::vector<std::string>& hooks) {
    std::string out;
    for (const auto& h : hooks) out += (out.empty() ? "" : ",") + h;
    return out;
}

std::shared_ptr<const lf::Image> Picture() {
    // Each call makes a new empty image, so two pictures differ only by which object they are, and
    // that is enough to see a swap.
    return std::make_shared<lf::Image>();
}

// A 200×100 button in the middle of a 1280×720 screen: x 540..740, y 310..410.
constexpr glm::vec2 kInside{640, 360}, kAlsoInside{700, 380}, kOutside{100, 100};

using Step = std::function<void(lf::Input&)>;

class ButtonTest : public GameFixture {
protected:
    template <class B>
    B& MakeButton(glm::vec2 at = {0, 0}) {
        // The canvas is made for the first button and shared by the later ones of the same test,
        // so they lie on one surface.
        if (!canvas_) {
            canvas_ = &engine().CreateObject("Canvas");
            canvas_->Add<lf::Canvas>();
            canvas_->Add<lf::LayoutRect>();
        }
        lf::SceneObject& o = engine().CreateObject("Button", &canvas_->transform());
        auto& rect = o.Add<lf::LayoutRect>();
        rect.anchorOffset = at;
        rect.sizeOffset = {200, 100};
        o.Add<lf::UiRawImage>().texture = Picture();
        return o.Add<B>();
    }
    // Runs exactly one frame after each step, so the length of the list is the length of the
    // gesture in frames.
    void Play(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            s(engine().Get<lf::Input>());
            engine().Step();
        }
    }
    lf::SceneObject* canvas_ = nullptr;
};

// Injecting finger 0 again while it is down moves it, so the first TouchAt of a gesture is the
// press and those after it are drags.
Step TouchAt(glm::vec2 p) {
    return [p](lf::Input& in) { in.InjectTouch(0, p); };
}
// Injects nothing and so lets a frame pass with every finger and button as it was.
Step Still() {
    return [](lf::Input&) {};
}
Step Lift() {
    return [](lf::Input& in) { in.InjectTouchEnd(0); };
}
// The extra `true` ends the touch as cancelled: the button then gets Up and Exit, where a lift
// over it gives Up and Clicked.
Step Cancel() {
    return [](lf::Input& in) { in.InjectTouchEnd(0, true); };
}
Step MouseDown(glm::vec2 p) {
    return [p](lf::Input& in) {
        in.InjectPointer(p);
        in.InjectMouseButton(0, true);
    };
}
Step MouseTo(glm::vec2 p) {
    return [p](lf::Input& in) { in.InjectPointer(p); };
}
Step MouseUp() {
    return [](lf::Input& in) { in.InjectMouseButton(0, false); };
}
// The desktop's left button, which the window also reports as finger 0.
Step BothDown(glm::vec2 p) {
    // Both reports arrive before the same frame, and the button must treat them as one press with
    // a single Down.
    return [p](lf::Input& in) {
        in.InjectPointer(p);
        in.InjectMouseButton(0, true);
        in.InjectTouch(0, p);
    };
}
Step BothTo(glm::vec2 p) {
    return [p](lf::Input& in) {
        in.InjectPointer(p);
        in.InjectTouch(0, p);
    };
}
Step BothUp() {
    return [](lf::Input& in) {
        in.InjectMouseButton(0, false);
        in.InjectTouchEnd(0);
    };
}

struct HookCase {
    const char* name;
    std::vector<Step> steps;
    const char* hooks;
    const char* csHooks = nullptr;  // where ButtonListenerCS differs
};

// In "mouse slides off and back" the press gives Down and Hold, leaving gives Exit, coming back
// gives Enter and Hold, and the release over the button gives Up and then Clicked. A release
// outside ends with Up alone, and a press begun on empty space gives no hook even if it slides in.
const std::vector<HookCase>& HookCases() {
    static const std::vector<HookCase> cases{
        {"tap", {TouchAt(kInside), Still(), Still(), Lift(), Still()}, "Down,Hold,Up,Clicked"},
        {"tap dragged within",
         {TouchAt(kInside), TouchAt(kAlsoInside), Lift()},
         "Down,Hold,Enter,Hold,Up,Clicked"},
        // The still finger off the button still feeds the hold hook (as any still finger does).
        {"finger slides off",
         {TouchAt(kInside), Still(), TouchAt(kOutside), Still(), Lift()},
         "Down,Hold,Exit,Hold,Up",
         "Down,Hold,Exit,Up"},
        {"finger canceled", {TouchAt(kInside), Still(), Cancel(), Still()}, "Down,Hold,Up,Exit"},
        {"touch begun outside slides in", {TouchAt(kOutside), TouchAt(kInside), Lift()}, ""},
        {"click", {MouseDown(kInside), Still(), MouseUp(), Still()}, "Down,Hold,Up,Clicked"},
        {"mouse slides off",
         {MouseDown(kInside), MouseTo(kOutside), Still(), MouseUp()},
         "Down,Hold,Exit,Up"},
        {"mouse slides off and back",
         {MouseDown(kInside), MouseTo(kOutside), MouseTo(kInside), MouseUp()},
         "Down,Hold,Exit,Enter,Hold,Up,Clicked"},
        {"mouse pressed outside", {MouseDown(kOutside), MouseTo(kInside), MouseUp()}, ""},
        {"desktop click seen as finger too",
         {BothDown(kInside), Still(), BothUp(), Still()},
         "Down,Hold,Up,Clicked"},
        {"desktop press dragged off",
         {BothDown(kInside), BothTo(kOutside), BothUp()},
         "Down,Hold,Exit,Up"},
    };
    return cases;
}

TEST_F(ButtonTest, HooksComeInOrderForFingersAndTheMouse) {
    for (const HookCase& c : HookCases()) {
        auto& button = MakeButton<Recorder<ButtonListener>>();
        // The button gets one frame to start before the first input reaches it.
        engine().Step();
        Play(c.steps);
        EXPECT_EQ(Joined(button.hooks), c.hooks) << c.name;
        EXPECT_LE(button.downs, 1) << c.name << ": one press, one OnButtonDown";
        EXPECT_EQ(button.isSelected, 0) << c.name;
        // Clears whatever the gesture left down and lets the button see it. The button is then
        // destroyed before the next one is made in the same place, so that two never compete for
        // one press.
        engine().Get<lf::Input>().ReleaseAll();
        engine().StepFrames(2);
        engine().Destroy(button.object());
        engine().Step();
    }
}

TEST_F(ButtonTest, TheCsButtonGivesTheSameHooksWithoutTheStillFingersHold) {
    for (const HookCase& c : HookCases()) {
        auto& button = MakeButton<Recorder<ButtonListenerCS>>();
        engine().Step();
        Play(c.steps);
        // A null csHooks means both classes agree; only the "finger slides off" row has a list of
        // its own.
        EXPECT_EQ(Joined(button.hooks), c.csHooks ? c.csHooks : c.hooks) << c.name;
        EXPECT_LE(button.downs, 1) << c.name;
        engine().Get<lf::Input>().ReleaseAll();
        engine().StepFrames(2);
        engine().Destroy(button.object());
        engine().Step();
    }
}

TEST_F(ButtonTest, DisabledButtonsIgnorePressesAndKeepTheirLook) {
    for (bool byMouse : {false, true}) {
        auto& button = MakeButton<Recorder<ButtonListener>>();
        auto& cs = MakeButton<Recorder<ButtonListenerCS>>({0, 200});
        engine().Step();
        button.isEnabled = false;
        cs.isEnabled = false;
        auto picture = button.Find<lf::UiRawImage>()->texture;
        // A picture for the pressed state is set on purpose: if the disabled button reacted, its
        // texture would change from the one kept above.
        button.buttonDown = Picture();
        if (byMouse)
            Play({MouseDown(kInside), Still(), MouseUp()});
        else
            Play({TouchAt(kInside), Still(), Lift()});
        EXPECT_EQ(Joined(button.hooks), "") << byMouse;
        EXPECT_EQ(Joined(cs.hooks), "") << byMouse;
        EXPECT_EQ(button.Find<lf::UiRawImage>()->texture, picture);
        // No running tween means that the shrink was not started either.
        EXPECT_EQ(engine().Get<lf::Tweener>().Count(button.object()), 0);
        engine().Destroy(button.object());
        engine().Destroy(cs.object());
        engine().Step();
    }
}

TEST_F(ButtonTest, TheShrinkLandsExactlyAndComesBackExactly) {
    // A rest scale other than 1 shows that the shrink multiplies the button's own scale: 1.5 goes
    // to 1.2 and back to 1.5.
    for (float rest : {1.0f, 1.5f}) {
        auto& button = MakeButton<ButtonListener>();
        button.transform().SetLocalScale(glm::vec3(rest));
        engine().Step();
        Play({TouchAt(kInside)});
        EXPECT_EQ(engine().Get<lf::Tweener>().Count(button.object()), 1);
        // Waits slightly longer than the tween lasts. The comparison that follows is exact, so the
        // animation has to end on its target and not merely near it.
        engine().StepSeconds(ButtonListener::kScaleDownSeconds + 0.05);
        EXPECT_EQ(button.transform().localScale(), glm::vec3(rest * 0.8f)) << rest;
        // Held and shrunk, the hit area keeps its rest size: a finger near the edge stays on.
        Play({TouchAt({735, 405}), Lift()});
        // At rest scale 1 the finger at (735, 405) is outside the shrunk outline, x 560..720 and y
        // 320..400, yet inside the resting 540..740 by 310..410.
        EXPECT_EQ(button.isSelected, 0);
        engine().StepSeconds(ButtonListener::kScaleBackSeconds + 0.05);
        EXPECT_EQ(button.transform().localScale(), glm::vec3(rest)) << rest;
        engine().Destroy(button.object());
        engine().Step();
    }
}

TEST_F(ButtonTest, WithoutScaleOnHoldNothingAnimatesButPicturesStillSwap) {
    auto& button = MakeButton<Recorder<ButtonListener>>();
    button.scaleOnHold = false;
    auto down = Picture(), hold = Picture(), clicked = Picture();
    button.buttonDown = down;
    button.buttonHold = hold;
    button.buttonClicked = clicked;
    engine().Step();
    auto& raw = *button.Find<lf::UiRawImage>();
    Play({TouchAt(kInside)});
    EXPECT_EQ(raw.texture, hold);  // the hold picture follows the down one in that frame
    EXPECT_EQ(engine().Get<lf::Tweener>().Count(button.object()), 0);
    Play({Lift()});
    // The release frame already shows the clicked picture, with no tween to wait for.
    EXPECT_EQ(raw.texture, clicked);
    EXPECT_EQ(button.transform().localScale(), glm::vec3(1));
    EXPECT_EQ(Joined(button.hooks), "Down,Hold,Up,Clicked");
}

TEST_F(ButtonTest, HeldColourTintsWhileHeldAndTheStartColourComesBack) {
    // Built by hand because MakeButton adds a UiRawImage, while this test watches the tint on a
    // UiImage.
    lf::SceneObject& o = engine().CreateObject("Tinted");
    o.Add<lf::Canvas>();
    auto& rect = o.Add<lf::LayoutRect>();
    (void)rect;
    lf::SceneObject& b = engine().CreateObject("Button", &o.transform());
    b.Add<lf::LayoutRect>().sizeOffset = {200, 100};
    auto& image = b.Add<lf::UiImage>();
    // Set before the button's first frame and different from white, so the check at the end shows
    // that this very colour is brought back.
    image.color = {0.2f, 0.4f, 0.6f, 1};
    auto& button = b.Add<ButtonListener>();
    button.heldColor = {1, 0.5f, 0, 1};
    engine().Step();
    Play({TouchAt(kInside), Still()});
    EXPECT_EQ(image.color, button.heldColor);
    Play({Lift()});
    EXPECT_EQ(image.color, glm::vec4(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(ButtonTest, APressOnOneButtonSlidOntoAnotherSelectsIt) {
    auto& left = MakeButton<Recorder<ButtonListener>>({-300, 0});
    auto& right = MakeButton<Recorder<ButtonListener>>({0, 0});
    engine().Step();
    // The left button spans x 240..440, so the press lands in its middle before the finger jumps
    // to the right one. The left gets Up without Clicked; the right gets Clicked without ever
    // having had a Down. A touch begun on no button would select neither.
    Play({TouchAt({340, 360}), TouchAt(kInside), Lift()});
    EXPECT_EQ(Joined(left.hooks), "Down,Hold,Exit,Up");
    EXPECT_EQ(Joined(right.hooks), "Enter,Hold,Up,Clicked");
}

TEST_F(ButtonTest, AStillSecondFingerAnywhereKeepsEveryHoldHookGoing) {
    auto& button = MakeButton<Recorder<ButtonListener>>();
    engine().Step();
    // The finger at (50, 50) is far from the button and never selects it, so Hold is the only
    // hook. The same rule gives the extra Hold in the "finger slides off" row.
    Play({[](lf::Input& in) { in.InjectTouch(3, {50, 50}); }, Still()});
    EXPECT_EQ(Joined(button.hooks), "Hold");
}

TEST_F(ButtonTest, UiDrawnOverTheButtonTakesThePress) {
    auto& button = MakeButton<Recorder<ButtonListener>>();
    lf::SceneObject& panel = engine().CreateObject("Dialog", &canvas_->transform());
    // The panel is 400×300 about the same centre, so it covers the whole button, and as the later
    // child of the canvas it is drawn on top.
    panel.Add<lf::LayoutRect>().sizeOffset = {400, 300};
    panel.Add<lf::UiImage>();
    engine().Step();
    Play({TouchAt(kInside), Lift()});
    EXPECT_EQ(Joined(button.hooks), "");
    // With the panel hidden the same tap goes through, which also shows that the blocked one left
    // nothing behind.
    panel.SetActiveFlag(false);
    Play({TouchAt(kInside), Lift()});
    EXPECT_EQ(Joined(button.hooks), "Down,Hold,Up,Clicked");
}

TEST_F(ButtonTest, ACsButtonThatMovesWhileHeldDropsThePress) {
    struct Move {
        float by;
        const char* hooks;
    };
    // A shift of 2 still ends in a click, while 2.5 gives Exit and drops the press. The finger
    // stays well inside the button in both cases, so the Exit comes from the button's movement
    // alone.
    for (Move m : {Move{2.0f, "Down,Hold,Up,Clicked"}, Move{2.5f, "Down,Hold,Exit,Up"}}) {
        auto& button = MakeButton<Recorder<ButtonListenerCS>>();
        engine().Step();
        Play({TouchAt(kInside), Still()});
        // The button is moved between two frames while the finger rests, so the next frame sees
        // the whole shift at once.
        button.Find<lf::LayoutRect>()->anchorOffset.x += m.by;
        Play({Still(), Lift()});
        EXPECT_EQ(Joined(button.hooks), m.hooks) << m.by;
        engine().Destroy(button.object());
        engine().StepFrames(2);
    }
}

TEST_F(ButtonTest, AnOverlayButtonShrinksAboutItsCentreWhilePressed) {
    lf::SceneObject& o = engine().CreateObject("Leaderboard");
    auto& picture = o.Add<lf::OverlayPicture>();
    picture.texture = Picture();
    picture.pixelArea = {100, 200, 200, 100};
    o.Add<ButtonPress>();
    engine().Step();
    Play({MouseDown({150, 250})});
    // After one frame the size is 0.945 of the resting 200×100. What is lost is split between both
    // sides to keep the centre: x becomes 100 + 11 / 2 = 105.5, and 105.5 + 189 / 2 is 200 again.
    EXPECT_FLOAT_EQ(picture.pixelArea.z, 189);
    EXPECT_FLOAT_EQ(picture.pixelArea.w, 94.5f);
    EXPECT_FLOAT_EQ(picture.pixelArea.x + picture.pixelArea.z / 2, 200);
    EXPECT_FLOAT_EQ(picture.pixelArea.y + picture.pixelArea.w / 2, 250);
    Play({MouseUp()});
    // The release puts the resting area back within one frame and exactly, so repeated presses
    // cannot make the picture drift.
    EXPECT_EQ(picture.pixelArea, glm::vec4(100, 200, 200, 100));
}

}  // namespace
